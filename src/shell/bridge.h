// The single QML entry to core: interface elements by path and named actions. Screens bind to
// it; no screen has C++ of its own.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <string>

#include "shell/element_proxy.h"
#include "shell/palette_proxy.h"

class QQmlEngine;
class QJSEngine;

namespace sapper {
class Scene;
}

namespace sapper::shell {

class Bridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Core)
    QML_SINGLETON
    Q_PROPERTY(sapper::shell::PaletteProxy* palette READ palette CONSTANT)

  public:
    explicit Bridge(Scene& scene);

    // Makes this bridge the singleton that engine's QML sees; call before loading QML.
    void AttachTo(QQmlEngine& engine);
    // The bridge attached to engine, for the engine and for C++ items living in it.
    static Bridge* From(QQmlEngine* engine);
    static Bridge* create(QQmlEngine* engine, QJSEngine*);

    // The proxy of the element at path; an unknown path warns once and reads as defaults.
    Q_INVOKABLE sapper::shell::ElementProxy* element(const QString& path);
    // The caption element of a localisation key, whose text follows the language; a key without
    // one is logged once and shows itself.
    Q_INVOKABLE sapper::shell::ElementProxy* caption(const QString& key);
    // Whether core has an element at path, for parts core adds to only some items.
    Q_INVOKABLE bool has(const QString& path) const;
    // How many elements prefix0, prefix1, ... exist: a pool that core grows as it needs.
    Q_INVOKABLE int count(const QString& prefix) const;
    // Runs the named action with an optional text or number argument; false for unknown names.
    Q_INVOKABLE bool invoke(const QString& name, const QVariant& arg = QVariant());

    // After each frame: hands the elements core changed to their proxies. Allocates nothing once
    // every changed element has been seen.
    void Sync();

    Scene& scene() { return scene_; }
    PaletteProxy* palette() { return &palette_; }

  signals:
    // Core's frame ran and its changes reached the proxies.
    void synced();

  private:
    ElementProxy* Keep(const QString& path, const ui::ElementState& state);
    // What a core element last resolved to; the path tells a recycled address from the element.
    struct Binding {
        ElementProxy* proxy = nullptr;
        std::string path;
    };
    ElementProxy* ProxyOf(const ui::Element& element);

    Scene& scene_;
    PaletteProxy palette_;
    QHash<QString, ElementProxy*> proxies_;
    QHash<const ui::Element*, Binding> bindings_;
    // count()'s probe path, kept so probing allocates nothing.
    mutable std::string probe_;
};

}  // namespace sapper::shell

// Proxies are made on first use and kept, so every binding to a path shares one object.
#include "shell/bridge.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtDebug>
#include <charconv>
#include <string>

#include "scene/scene.h"

namespace sapper::shell {

namespace {
// The engine carries its bridge, so several engines (tests) never share one through a static.
constexpr const char* kEngineProperty = "sapperBridge";
}  // namespace

Bridge::Bridge(Scene& scene) : scene_(scene), palette_(scene.palette(), this) {
    QJSEngine::setObjectOwnership(&palette_, QJSEngine::CppOwnership);
}

void Bridge::AttachTo(QQmlEngine& engine) {
    engine.setProperty(kEngineProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

Bridge* Bridge::From(QQmlEngine* engine) {
    if (!engine) return nullptr;
    return qobject_cast<Bridge*>(engine->property(kEngineProperty).value<QObject*>());
}

Bridge* Bridge::create(QQmlEngine* engine, QJSEngine*) {
    Bridge* bridge = From(engine);
    if (!bridge) {
        qCritical("No core is attached to this QML engine");
        return nullptr;
    }
    // The application owns the bridge; the engine must not delete it.
    QJSEngine::setObjectOwnership(bridge, QJSEngine::CppOwnership);
    return bridge;
}

ElementProxy* Bridge::element(const QString& path) {
    if (ElementProxy* proxy = proxies_.value(path)) return proxy;
    const ui::Element* core = scene_.elements().Find(path.toStdString());
    if (!core) qWarning("Unresolved element path \"%s\"", qUtf8Printable(path));
    return Keep(path, core ? core->state() : ui::ElementState{});
}

ElementProxy* Bridge::caption(const QString& key) {
    const ui::Element& caption = scene_.captions().Caption(key.toStdString());
    const QString path = QString::fromStdString(caption.path());
    if (ElementProxy* proxy = proxies_.value(path)) return proxy;
    return Keep(path, caption.state());
}

ElementProxy* Bridge::Keep(const QString& path, const ui::ElementState& state) {
    auto* proxy = new ElementProxy(path, state, this);
    QJSEngine::setObjectOwnership(proxy, QJSEngine::CppOwnership);
    proxies_.insert(path, proxy);
    // Sync may have seen the element before it had a proxy.
    if (const ui::Element* core = scene_.elements().Find(path.toStdString())) {
        bindings_.insert(core, {proxy, core->path()});
    }
    return proxy;
}

bool Bridge::has(const QString& path) const {
    return scene_.elements().Find(path.toStdString()) != nullptr;
}

int Bridge::count(const QString& prefix) const {
    probe_.clear();
    for (QChar c : prefix)
        probe_.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?');
    const std::size_t base = probe_.size();
    int n = 0;
    for (;; ++n) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        probe_.resize(base);
        probe_.append(digits, end);
        if (!scene_.elements().Find(probe_)) return n;
    }
}

bool Bridge::invoke(const QString& name, const QVariant& arg) {
    const std::string action = name.toStdString();
    if (!scene_.actions().Has(action)) {
        qWarning("Unknown action \"%s\"", qUtf8Printable(name));
        return false;
    }
    const QString text = arg.isValid() && !arg.isNull() ? arg.toString() : QString();
    return scene_.actions().Invoke(action, ActionArg{text.toStdString()});
}

ElementProxy* Bridge::ProxyOf(const ui::Element& element) {
    auto it = bindings_.find(&element);
    if (it != bindings_.end() && it->path == element.path()) return it->proxy;
    // First sight of this element (or of a new one at a freed address): resolve by path once.
    ElementProxy* proxy = proxies_.value(QString::fromStdString(element.path()));
    bindings_.insert(&element, {proxy, element.path()});
    return proxy;
}

void Bridge::Sync() {
    for (const ui::Element* changed : scene_.elements().TakeDirty()) {
        if (!changed) continue;
        if (ElementProxy* proxy = ProxyOf(*changed)) proxy->Apply(changed->state());
    }
    palette_.Sync();
    emit synced();
}

}  // namespace sapper::shell

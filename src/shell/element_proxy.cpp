// Signals only the properties whose values moved, so QML re-evaluates only what changed.
#include "shell/element_proxy.h"

#include <utility>

#include "shell/qt_colour.h"

namespace sapper::shell {

ElementProxy::ElementProxy(QString path, const ui::ElementState& state, QObject* parent)
    : QObject(parent), path_(std::move(path)), state_(state) {}

QColor ElementProxy::color() const {
    return ToQColor(state_.color);
}

void ElementProxy::Apply(const ui::ElementState& state) {
    const ui::ElementState old = std::exchange(state_, state);
    if (old.active != state.active) emit activeChanged();
    if (old.alpha != state.alpha) emit alphaChanged();
    if (old.color != state.color) emit colorChanged();
    if (old.scale != state.scale) emit scaleChanged();
    if (old.rotation != state.rotation) emit rotationChanged();
    if (old.position != state.position) emit positionChanged();
    if (old.size != state.size) emit sizeChanged();
    if (old.sprite != state.sprite) emit spriteChanged();
    if (old.text != state.text) emit textChanged();
    if (old.font != state.font) emit fontChanged();
    if (old.fontSize != state.fontSize) emit fontSizeChanged();
    if (old.fill != state.fill) emit fillChanged();
    if (old.interactable != state.interactable) emit interactableChanged();
    if (old.order != state.order) emit orderChanged();
}

}  // namespace sapper::shell

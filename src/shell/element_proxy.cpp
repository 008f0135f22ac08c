// Signals only the properties whose values moved, so QML re-evaluates only what changed.
#include "shell/element_proxy.h"

#include <array>
#include <utility>

#include "shell/qt_colour.h"

namespace sapper::shell {

// The first state is copied without any signal, since nothing can be connected to the proxy yet;
// later changes go through Apply.
ElementProxy::ElementProxy(QString path, const ui::ElementState& state, QObject* parent)
    : QObject(parent), path_(std::move(path)), state_(state) {}

QColor ElementProxy::color() const {
    return ToQColor(state_.color);
}

void ElementProxy::Apply(const ui::ElementState& state) {
    using Signal = void (ElementProxy::*)();
    // Every value is taken before any signal, so a handler reads the whole new state.
    std::array<Signal, 15> moved{};
    // Counts the used slots of moved, whose fifteen places fit the worst case: fourteen calls of
    // take and activeChanged.
    std::size_t n = 0;
    auto take = [&](auto& field, const auto& value, Signal signal) {
        if (field == value) return;
        field = value;
        moved[n++] = signal;
    };
    ui::ElementState& s = state_;
    // Has to be read before awake and active are overwritten. When awake goes from true to false
    // while active goes from false to true, shown changes but active() stays true, so only
    // shownChanged is queued.
    const bool wasActive = active();
    // No property exposes awake by itself, so it is stored without a signal and shows only through
    // active().
    s.awake = state.awake;
    take(s.active, state.active, &ElementProxy::shownChanged);
    if (active() != wasActive) moved[n++] = &ElementProxy::activeChanged;
    take(s.alpha, state.alpha, &ElementProxy::alphaChanged);
    take(s.color, state.color, &ElementProxy::colorChanged);
    take(s.scale, state.scale, &ElementProxy::scaleChanged);
    take(s.rotation, state.rotation, &ElementProxy::rotationChanged);
    take(s.position, state.position, &ElementProxy::positionChanged);
    take(s.size, state.size, &ElementProxy::sizeChanged);
    take(s.sprite, state.sprite, &ElementProxy::spriteChanged);
    take(s.text, state.text, &ElementProxy::textChanged);
    take(s.font, state.font, &ElementProxy::fontChanged);
    take(s.fontSize, state.fontSize, &ElementProxy::fontSizeChanged);
    take(s.fill, state.fill, &ElementProxy::fillChanged);
    take(s.interactable, state.interactable, &ElementProxy::interactableChanged);
    take(s.order, state.order, &ElementProxy::orderChanged);
    for (std::size_t i = 0; i < n; ++i) (this->*moved[i])();
}

}  // namespace sapper::shell

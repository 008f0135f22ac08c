// The canvas runs down where the design's text ran up, so the offset's vertical sign turns.
#include "presentation/fx_drop_shadow.h"

namespace sapper {

TMDropShadow::TMDropShadow(ui::ElementRegistry& registry, std::string path, const ui::Element* text)
    : shadow(registry, std::move(path),
             {.alpha = alpha,
              .color = {0.0f, 0.0f, 0.0f, 1.0f},
              .position = {offsetX * kUnit, -offsetY * kUnit}}),
      text_(text) {
    Start();
}

void TMDropShadow::Start() {
    if (text_) shadow.SetText(text_->text());
}

}  // namespace sapper

// A board small enough to play whole is shrunk to fit and fixed; a larger one is played at full
// scale and scrolled, and may be zoomed out until it fits.
#include "board/zoom.h"

#include <algorithm>

#include "board/board.h"
#include "platform/layout.h"

namespace sapper {

namespace {

// Boards up to this many tiles a side are fitted whole.
constexpr int kFittedSide = 9;

}  // namespace

Zoom::Zoom(ui::ElementRegistry& registry, const Layout& layout, const Board& board)
    : scrollArea(registry, "game/board/zoom", {.interactable = false}),
      view(registry, "game/board/view"),
      layout_(layout),
      board_(board) {}

bool Zoom::Measure() {
    viewport_ = layout_.BoardViewport();
    // The usable size stays clear of the edge's rounding.
    vpWidth = viewport_.width - 0.4f;
    vpHeight = viewport_.height - 1.0f;
    measured_ = vpWidth > 0 && vpHeight > 0;
    return measured_;
}

void Zoom::CheckZoom() {
    zoomOutMin = zoomOutMax = zoomScale = 1.0f;
    Hon = Von = false;
    saWidth = board_.scrollAreaSize.x;
    saHeight = board_.scrollAreaSize.y;
    if (Measure()) {
        if (board_.boardWidth > kFittedSide || board_.boardHeight > kFittedSide) {
            Hon = saWidth > vpWidth;
            Von = saHeight > vpHeight;
        } else {
            const Vec2 f = Fit();
            zoomOutMin = zoomOutMax = zoomScale = std::min({f.x, f.y, 1.0f});
        }
    }
    scrollArea.SetInteractable(Hon || Von);
    Apply();
}

void Zoom::zoom(float increment) {
    zoomScale = std::clamp(zoomScale - increment, zoomOutMin, zoomOutMax);
    Apply();
    if (!measured_) return;
    const Vec2 f = Fit();
    if (f.x < zoomOutMax || f.y < zoomOutMax) zoomOutMin = std::min(f.x, f.y);
}

void Zoom::Update() {
    const Rect now = layout_.BoardViewport();
    if (now.width != viewport_.width || now.height != viewport_.height) {
        CheckZoom();
    } else {
        viewport_ = now;
    }
    zoom(0.0f);
}

void Zoom::Apply() {
    if (zoomScale != shownScale_) {
        scrollArea.SetScale(zoomScale);
        shownScale_ = zoomScale;
    }
    scrollArea.SetSize({saWidth, saHeight});
    scrollArea.SetPosition((board_.scrollAreaSize - board_.boardAreaSize) * 0.5f);
    // The scroll area is centred across the viewport and hangs from its top.
    const Vec2 shown{std::min(viewport_.width, saWidth * zoomScale),
                     std::min(viewport_.height, saHeight * zoomScale)};
    view.SetSize(shown);
    view.SetPosition({(viewport_.width - shown.x) * 0.5f, 0.0f});
}

Rect Zoom::View() const {
    const Vec2 at = view.position();
    const Vec2 size = view.size();
    return {viewport_.x + at.x, viewport_.y + at.y, size.x, size.y};
}

}  // namespace sapper

// The board's fit to the viewport the shell reports: the zoom fields, the scale the scroll area
// is drawn at, the range it may be zoomed in, and the part of the viewport it takes.
#pragma once

#include "platform/element.h"
#include "platform/geometry.h"

namespace sapper {

class Board;
class Layout;

class Zoom {
  public:
    Zoom(ui::ElementRegistry& registry, const Layout& layout, const Board& board);
    Zoom(const Zoom&) = delete;
    Zoom& operator=(const Zoom&) = delete;

    // Scale of the scroll area and its allowed range.
    float zoomScale = 1.0f;
    float zoomOutMin = 1.0f;
    float zoomOutMax = 1.0f;
    // The scroll area at scale 1, and the viewport's usable size.
    float saWidth = 0.0f;
    float saHeight = 0.0f;
    float vpWidth = 0.0f;
    float vpHeight = 0.0f;
    // The board overflows the viewport horizontally, vertically.
    bool Hon = false;
    bool Von = false;

    // "game/board/zoom": scale zoomScale, size the scroll area at scale 1, position the tiles'
    // offset in it at scale 1, interactable while the board scrolls.
    ui::Element scrollArea;
    // "game/board/view": the part of the viewport the scroll area shows, in viewport units.
    ui::Element view;

    // Fits the board as laid out now. Boards up to 9 x 9 shrink to fit, are never enlarged and
    // cannot be zoomed; larger ones start at scale 1 and scroll when they overflow.
    void CheckZoom();
    // zoomScale less increment, within the range; then the range reaches down to the fit.
    void zoom(float increment);
    // Per frame: fits again when the viewport changed size, then zoom(0).
    void Update();
    // Shows zoomScale and the view it gives.
    void Apply();
    // The view in canvas units.
    Rect View() const;

  private:
    // Reads the viewport; false while the shell has not laid it out.
    bool Measure();
    Vec2 Fit() const { return {vpWidth / saWidth, vpHeight / saHeight}; }

    const Layout& layout_;
    const Board& board_;
    Rect viewport_;
    bool measured_ = false;
    // The scale last shown, so a tween of the element's scale (the shake) runs undisturbed.
    float shownScale_ = 0.0f;
};

}  // namespace sapper

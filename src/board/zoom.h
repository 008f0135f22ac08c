// The board's fit to the viewport the shell reports, and the player's zoom and scroll of it: the
// zoom fields, the scale the scroll area is drawn at and the range it may be zoomed in, the part
// of the viewport it takes, the scroll, pinch and wheel zoom about the fingers or the pointer, a
// finger's drag, and the worried face while a finger is on the board.
#pragma once

#include "platform/element.h"
#include "platform/geometry.h"

namespace sapper {

class Board;
class Layout;

class Zoom {
  public:
    // A finger that moves this far (canvas units) from where it pressed drags the board.
    static constexpr float kDragDistance = 24.0f;
    // The scale one unit of spread between two fingers adds.
    static constexpr float kPinchRate = 0.001f;

    Zoom(ui::ElementRegistry& registry, const Layout& layout, Board& board);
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

    // "game/board/zoom": scale zoomScale (shaken after a mine), size the scroll area at scale 1,
    // position the tiles' offset in it at scale 1, interactable while the board scrolls.
    ui::Element scrollArea;
    // "game/board/view": the part of the viewport the scroll area shows, in viewport units.
    ui::Element view;
    // "game/board/scroll": position the scroll, 0 to 1 on each axis from the top left.
    ui::Element scroll;
    // "game/board/content": position the scroll area's top left in the view (0 or less), scale
    // zoomScale.
    ui::Element content;

    // Fits the board as laid out now. Boards up to 9 x 9 shrink to fit, are never enlarged and
    // cannot be zoomed; larger ones start at scale 1 and scroll when they overflow.
    void CheckZoom();
    // zoomScale less increment, within the range; then the range reaches down to the fit.
    void zoom(float increment);
    // Per frame: fits again when the viewport changed size; while the game screen shows, a
    // finger's drag scrolls and, during play, two fingers pinch, the wheel zooms and a finger on
    // the board worries the smiley; zoom(0) runs first.
    void Update();
    // Shows zoomScale, the view it gives and the scroll.
    void Apply();
    // The view in canvas units.
    Rect View() const;
    // A point of the board area (tile placements) on the reference canvas.
    Vec2 BoardToCanvas(Vec2 boardPoint) const;
    // The scroll, 0 to 1 on each axis.
    void SetScroll(Vec2 normalised);

  private:
    // Reads the viewport; false while the shell has not laid it out.
    bool Measure();
    Vec2 Fit() const { return {vpWidth / saWidth, vpHeight / saHeight}; }
    // How far the scaled scroll area reaches past the view on each axis.
    Vec2 Overflow() const;
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    // zoom(increment) keeping the board's point under `anchor` (canvas) under `to`.
    void ZoomAbout(float increment, Vec2 anchor, Vec2 to);
    void FollowFingers(bool playing);

    const Layout& layout_;
    Board& board_;
    Rect viewport_;
    bool measured_ = false;
    // The scale last shown, so a tween of the element's scale (the shake) runs undisturbed.
    float shownScale_ = 0.0f;
    // The finger that pressed the board, while it is down.
    int finger_ = 0;
    bool fingerDown_ = false;
    Vec2 travel_;
    bool dragging_ = false;
    bool pinched_ = false;
    bool worried_ = false;
    int presses_ = 0;
};

}  // namespace sapper

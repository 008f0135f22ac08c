// A board small enough to play whole is shrunk to fit and fixed; a larger one is played at full
// scale and scrolled, and may be zoomed out until it fits. The scroll is kept as a fraction of how
// far the board reaches past the view, so it survives a change of scale or of viewport.
#include "board/zoom.h"

#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "platform/input.h"
#include "platform/layout.h"

namespace sapper {

namespace {

// Boards up to this many tiles a side are fitted whole.
constexpr int kFittedSide = 9;

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Vec2 Midpoint(Vec2 a, Vec2 b) {
    return (a + b) * 0.5f;
}

bool Inside(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

}  // namespace

Zoom::Zoom(ui::ElementRegistry& registry, const Layout& layout, Board& board)
    : scrollArea(registry, "game/board/zoom", {.interactable = false}),
      view(registry, "game/board/view"),
      scroll(registry, "game/board/scroll"),
      content(registry, "game/board/content"),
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
    scroll.SetPosition({});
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
        // A new window size fits the board again where the player had scrolled it.
        const Vec2 kept = scroll.position();
        CheckZoom();
        SetScroll(kept);
    } else {
        viewport_ = now;
    }
    // The range first, so a board just laid out can be zoomed on its first frame.
    zoom(0.0f);
    FollowFingers(!board_.gameManager().IsGameOver);
}

void Zoom::FollowFingers(bool playing) {
    const Input& input = board_.input();
    GameManager& gm = board_.gameManager();
    GameScreen& screen = board_.screen();
    const bool showing = board_.boosters().screen.IsShowing();
    if (board_.boardPresses != presses_) {
        presses_ = board_.boardPresses;
        if (!fingerDown_ && input.touchCount() > 0) {
            finger_ = input.touches().back().id;
            fingerDown_ = true;
            travel_ = {};
        }
    }
    const auto& touches = input.touches();
    const auto mine = std::find_if(touches.begin(), touches.end(),
                                   [this](const Input::Touch& t) { return t.id == finger_; });
    if (fingerDown_ && mine == touches.end()) {
        fingerDown_ = false;
        if (dragging_ || pinched_) gm.IsBeingDragged = false;
        dragging_ = pinched_ = false;
        if (worried_ && showing && playing) screen.Smiley("happy");
        worried_ = false;
    }
    if (!showing) return;
    if (fingerDown_ && playing && !gm.IsFlagMode && !worried_) {
        worried_ = true;
        screen.Smiley("worried");
    }
    if (fingerDown_ && playing && touches.size() == 2) {
        // Two fingers: the board scales by their spread and follows their midpoint; scrolling
        // waits until they lift.
        pinched_ = gm.IsBeingDragged = true;
        dragging_ = false;
        const Input::Touch& a = touches[0];
        const Input::Touch& b = touches[1];
        const Vec2 a0 = a.position - a.delta;
        const Vec2 b0 = b.position - b.delta;
        const float spread = Distance(a.position, b.position) - Distance(a0, b0);
        ZoomAbout(-kPinchRate * spread, Midpoint(a0, b0), Midpoint(a.position, b.position));
    } else if (fingerDown_ && touches.size() == 1 && !pinched_) {
        travel_ = travel_ + mine->delta;
        const Vec2 room = Overflow();
        if (dragging_) {
            SetOffset(Offset() - mine->delta);
        } else if ((room.x > 0 || room.y > 0) &&
                   std::hypot(travel_.x, travel_.y) >= kDragDistance) {
            dragging_ = gm.IsBeingDragged = true;
            SetOffset(Offset() - travel_);
        }
    }
    if (playing && input.wheelDelta() != 0.0f) {
        const Rect shown = View();
        const Vec2 at = Inside(shown, input.wheelAt()) ? input.wheelAt() : shown.Centre();
        ZoomAbout(input.wheelDelta(), at, at);
    }
}

void Zoom::ZoomAbout(float increment, Vec2 anchor, Vec2 to) {
    const Rect before = View();
    const float from = zoomScale;
    const Vec2 point = (anchor - Vec2{before.x, before.y} + Offset()) * (1.0f / from);
    zoom(increment);
    const Rect after = View();
    SetOffset(point * zoomScale - (to - Vec2{after.x, after.y}));
}

Vec2 Zoom::Overflow() const {
    const Vec2 shown = view.size();
    return {std::max(0.0f, saWidth * zoomScale - shown.x),
            std::max(0.0f, saHeight * zoomScale - shown.y)};
}

Vec2 Zoom::Offset() const {
    const Vec2 room = Overflow();
    const Vec2 at = scroll.position();
    return {at.x * room.x, at.y * room.y};
}

void Zoom::SetOffset(Vec2 offset) {
    const Vec2 room = Overflow();
    SetScroll({room.x > 0 ? offset.x / room.x : 0.0f, room.y > 0 ? offset.y / room.y : 0.0f});
}

void Zoom::SetScroll(Vec2 normalised) {
    scroll.SetPosition(
        {std::clamp(normalised.x, 0.0f, 1.0f), std::clamp(normalised.y, 0.0f, 1.0f)});
    content.SetPosition(Offset() * -1.0f);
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
    content.SetScale(zoomScale);
    content.SetPosition(Offset() * -1.0f);
}

Rect Zoom::View() const {
    const Vec2 at = view.position();
    const Vec2 size = view.size();
    return {viewport_.x + at.x, viewport_.y + at.y, size.x, size.y};
}

Vec2 Zoom::BoardToCanvas(Vec2 boardPoint) const {
    const Rect shown = View();
    return Vec2{shown.x, shown.y} - Offset() + (scrollArea.position() + boardPoint) * zoomScale;
}

}  // namespace sapper

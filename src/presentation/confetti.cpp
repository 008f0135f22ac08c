// The first pieces start spread over a screen's height, most of them already showing; after that
// each new one comes in from the top.
#include "presentation/confetti.h"

#include <cmath>

#include "presentation/palette.h"

namespace sapper {

namespace {

// Runs a shower of pieces over a fixed pool of elements. Spawn takes an element from free_ and
// Free gives it back, so an element is either waiting there or used by one piece. Update drives
// this each frame: switching on starts a burst, then a timer adds single pieces, while Move
// derives sway, turn and width from one shared clock. Switching off returns all the pieces at
// once.
constexpr float kWidth = 1080.0f;
constexpr float kHeight = 1920.0f;
constexpr float kSway = 36.0f;
constexpr Vec2 kPieceSize{22.0f, 34.0f};
constexpr float kStarSize = 40.0f;

}  // namespace

Confetti::Confetti(ui::ElementRegistry& registry, const Palette& palette)
    : layer(registry, "confetti"), palette_(palette) {
    for (int i = 0; i < kPool; ++i) free_.push_back(&layer.Reserve({}));
}

void Confetti::Spawn(float y) {
    if (free_.empty()) return;
    const auto& colours = palette_.colours().confetti;
    // A random one of the pieces: a strip of each colour, or the star.
    const auto pick =
        static_cast<std::size_t>(random_.Range(0, static_cast<std::int32_t>(colours.size()) + 1));
    // The index one past the last colour means the star; star is tested before colours[pick] is
    // read, which keeps that read in range.
    const bool star = pick == colours.size();
    Piece piece;
    piece.element = free_.back();
    free_.pop_back();
    piece.element->SetState({.color = star ? Color{} : colours[pick],
                             .size = star ? Vec2{kStarSize, kStarSize} : kPieceSize,
                             .sprite = star ? "star" : ""});
    piece.x = random_.Range(20.0f, kWidth - 20.0f);
    piece.y = y;
    piece.fall = random_.Range(260.0f, 420.0f);
    piece.phase = random_.Range(0.0f, 6.2831855f);
    piece.spin = random_.Range(-360.0f, 360.0f);
    pieces_.push_back(piece);
    Move(pieces_.back());
}

void Confetti::Move(Piece& piece) const {
    ui::Element& e = *piece.element;
    const auto t = static_cast<float>(time_);
    e.SetPosition({piece.x + kSway * std::sin(t * 2.0f + piece.phase), piece.y});
    e.SetRotation(std::fmod(piece.spin * t, 360.0f));
    // Turning over: its width narrows and widens as it tumbles.
    e.SetScale(Vec2{std::abs(std::cos(t * 3.0f + piece.phase)), 1.0f});
    // A piece spawned at y -34 is still hidden and shows once it has moved down.
    e.SetActive(piece.y > -kPieceSize.y && piece.y <= kHeight + kPieceSize.y);
}

void Confetti::Free(Piece& piece) {
    piece.element->SetActive(false);
    free_.push_back(piece.element);
}

void Confetti::Update(double dt, bool on) {
    if (!on) {
        if (falling_) {
            for (Piece& piece : pieces_) Free(piece);
            pieces_.clear();
        }
        falling_ = false;
        return;
    }
    if (!falling_) {
        falling_ = true;
        timer_ = 0.0f;
        // Gives a y between 1152 and -768, so the pieces above the top keep arriving after the
        // start.
        for (int i = 0; i < kPieces; ++i) Spawn(kHeight * 0.6f - random_.Range(0.0f, kHeight));
    }
    time_ += dt;
    timer_ += static_cast<float>(dt);
    // The wait is redrawn around 0.15, from 0.13 to 0.17, after each timed piece. The timer
    // restarts at 0 and keeps no remainder, so a long frame adds one piece at most.
    if (timer_ >= threshold_) {
        timer_ = 0.0f;
        threshold_ = random_.Range(freq - kFreqSpread, freq + kFreqSpread);
        Spawn(-kPieceSize.y);
    }
    const auto step = static_cast<float>(dt);
    for (Piece& piece : pieces_) {
        piece.y += piece.fall * step;
        Move(piece);
    }
    std::erase_if(pieces_, [this](Piece& p) {
        if (p.y <= kHeight + kPieceSize.y) return false;
        Free(p);
        return true;
    });
}

}  // namespace sapper

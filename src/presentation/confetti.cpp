// Pieces start spread over a screen's height, most of them already showing, so the shower is
// there as the dialog appears; after that each comes back in from the top.
#include "presentation/confetti.h"

#include <cmath>

#include "presentation/palette.h"

namespace sapper {

namespace {

constexpr float kWidth = 1080.0f;
constexpr float kHeight = 1920.0f;
constexpr float kSway = 36.0f;
constexpr Vec2 kPieceSize{22.0f, 34.0f};

}  // namespace

Confetti::Confetti(ui::ElementRegistry& registry, const Palette& palette)
    : layer(registry, "confetti"), palette_(palette) {
    pieces_.resize(kPieces);
    for (Piece& piece : pieces_) piece.element = &layer.Reserve({.size = kPieceSize});
}

void Confetti::Scatter(Piece& piece, float top) {
    piece.x = random_.Range(20.0f, kWidth - 20.0f);
    piece.y = top - random_.Range(0.0f, kHeight);
    piece.fall = random_.Range(260.0f, 420.0f);
    piece.phase = random_.Range(0.0f, 6.2831855f);
    piece.spin = random_.Range(-360.0f, 360.0f);
}

void Confetti::Update(double dt, bool on) {
    if (!on) {
        if (falling_) {
            for (Piece& piece : pieces_) piece.element->SetActive(false);
        }
        falling_ = false;
        return;
    }
    const auto& colours = palette_.colours().confetti;
    if (!falling_) {
        falling_ = true;
        int index = 0;
        for (Piece& piece : pieces_) {
            Scatter(piece, kHeight * 0.6f);
            piece.element->SetColor(colours[static_cast<std::size_t>(index++) % colours.size()]);
        }
    }
    time_ += dt;
    const auto step = static_cast<float>(dt);
    for (Piece& piece : pieces_) {
        piece.y += piece.fall * step;
        if (piece.y > kHeight + kPieceSize.y) Scatter(piece, -kPieceSize.y);
        ui::Element& e = *piece.element;
        const float sway = std::sin(static_cast<float>(time_) * 2.0f + piece.phase);
        e.SetPosition({piece.x + kSway * sway, piece.y});
        e.SetRotation(std::fmod(piece.spin * static_cast<float>(time_), 360.0f));
        // Turning over: its width narrows and widens as it tumbles.
        e.SetScale(Vec2{std::abs(std::cos(static_cast<float>(time_) * 3.0f + piece.phase)), 1.0f});
        e.SetActive(piece.y > -kPieceSize.y);
    }
}

}  // namespace sapper

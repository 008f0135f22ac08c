// Confetti falling over the whole screen while a switch element is on (the `confetti` spawner and
// its `confettiStar` pieces): every few hundredths of a second a random one of the pieces (a strip
// in one of the palette's confetti colours, or a gold star) starts at the top, sways and turns as
// it falls, and goes once it has left the screen. Pieces take turns on the "confetti" layer's
// elements, reserved for them.
#pragma once

#include <vector>

#include "platform/effect_layer.h"
#include "platform/random.h"

namespace sapper {

class Palette;

class Confetti {
  public:
    // Pieces already falling as the shower starts, so it is there as the dialog appears.
    static constexpr int kPieces = 36;
    // Room for the most that fall at once; a piece due while every one falls waits its turn.
    static constexpr int kPool = 72;
    // Seconds between two pieces, give or take kFreqSpread.
    static constexpr float freq = 0.15f;
    static constexpr float kFreqSpread = 0.02f;

    Confetti(ui::ElementRegistry& registry, const Palette& palette);

    // Per frame: falls while `on`; every piece hides the frame it goes off.
    void Update(double dt, bool on);

    EffectLayer layer;

  private:
    // One confettiStar.
    struct Piece {
        ui::Element* element = nullptr;
        float x = 0.0f;  // the middle of its sway
        float y = 0.0f;
        float fall = 0.0f;  // units a second
        float phase = 0.0f;
        float spin = 0.0f;  // degrees a second
    };
    void Spawn(float y);
    void Move(Piece& piece) const;
    void Free(Piece& piece);

    const Palette& palette_;
    // Its own generator: the decoration never moves the game's draws.
    Random random_{20251224};
    std::vector<ui::Element*> free_;
    std::vector<Piece> pieces_;
    bool falling_ = false;
    double time_ = 0.0;
    float timer_ = 0.0f;
    float threshold_ = freq;
};

}  // namespace sapper

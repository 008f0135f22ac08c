// Confetti falling over the whole screen while a switch element is on: pieces of the palette's
// confetti colours on the "confetti" effect layer, swaying and turning as they fall, each
// starting again at the top once it has left the screen.
#pragma once

#include <vector>

#include "platform/effect_layer.h"
#include "platform/random.h"

namespace sapper {

class Palette;

class Confetti {
  public:
    static constexpr int kPieces = 36;

    Confetti(ui::ElementRegistry& registry, const Palette& palette);

    // Per frame: falls while `on`; every piece hides the frame it goes off.
    void Update(double dt, bool on);

    EffectLayer layer;

  private:
    struct Piece {
        ui::Element* element = nullptr;
        float x = 0.0f;  // the middle of its sway
        float y = 0.0f;
        float fall = 0.0f;  // units a second
        float phase = 0.0f;
        float spin = 0.0f;  // degrees a second
    };
    void Scatter(Piece& piece, float top);

    const Palette& palette_;
    // Its own generator: the decoration never moves the game's draws.
    Random random_{20251224};
    std::vector<Piece> pieces_;
    bool falling_ = false;
    double time_ = 0.0;
};

}  // namespace sapper

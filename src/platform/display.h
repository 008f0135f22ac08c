// The display's pacing: how many frames a second the game asks to draw.
#pragma once

namespace sapper {

class Display {
  public:
    virtual ~Display() = default;
    // Vertical sync stays off; the game paces itself at this rate.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

}  // namespace sapper

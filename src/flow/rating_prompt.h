// What game flow asks of the rating prompt, which steers it from above.
#pragma once

namespace sapper {

class RatingPrompt {
  public:
    virtual ~RatingPrompt() = default;
    // At the end of a win's animation, before the win dialog shows: true when the prompt opened,
    // in which case it shows the win dialog once it closes.
    virtual bool ShowAfterWin() = 0;
    // The tutorial's first board, the first of an installation, comes on the game screen.
    virtual void ShowOnFirstBoard() = 0;
};

}  // namespace sapper

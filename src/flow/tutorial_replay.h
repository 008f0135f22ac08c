// The tutorial as game flow reaches it: replayed over whatever shows, from the help dialog or the
// replay offer. The tutorial lives above this folder; the scene hands its replay in.
#pragma once

namespace sapper {

class TutorialReplay {
  public:
    virtual ~TutorialReplay() = default;
    // Runs the tutorial again from its first step; its end starts no game and stores nothing.
    virtual void Retrigger() = 0;
};

}  // namespace sapper

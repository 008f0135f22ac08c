// A small world for the animation kit's tests: a tweener, actions, an animator and sounds, and
// frames of a fixed length.
#pragma once

#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "platform/actions.h"
#include "platform/animator.h"
#include "platform/element.h"
#include "platform/tweener.h"
#include "presentation/anim_kit.h"
#include "presentation/sound_manager.h"

namespace sapper {

class AnimKitTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 0.02;

    // As the scene runs them: tweens first, then the kit.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            tweener.Update(kFrame);
            kit.Update(kFrame);
        }
    }

    MemoryLog log;
    Actions actions{log};
    Tweener tweener{log};
    ui::ElementRegistry elements;
    Animator animator{elements, actions, tweener, log};
    FakeAudio audio;
    FakeHaptics haptics;
    SoundManager sound{audio, haptics};
    AnimKit kit{tweener, actions, animator, sound};
};

}  // namespace sapper

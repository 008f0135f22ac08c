// Flip-books and spawners: the frame shown at each step with pauses before and after, looping,
// spawning at a frame in each of the four places, and a pool that stays bounded.
#include "presentation/anim_frames.h"

#include <string>
#include <vector>

#include "anim_fixture.h"

namespace sapper {
namespace {

class FrameAnimatorTest : public AnimKitTest {
  protected:
    // The sprite after each of the next `steps` steps of 0.1 s.
    std::vector<std::string> Steps(int steps) {
        std::vector<std::string> shown;
        for (int i = 0; i < steps; ++i) {
            Run(0.1);
            shown.push_back(img.sprite());
        }
        return shown;
    }

    ui::Element img{elements, "fx/smoke", {.active = false}};
    SimpleFrameAnimator flip{kit, img};
};

TEST_F(FrameAnimatorTest, StepsThroughItsFramesWithPausesBeforeAndAfter) {
    flip.frames = {"a", "b", "c"};
    flip.rate = 10;
    flip.prependFrames = 2;
    flip.appendFrames = 1;
    img.SetActive(true);
    Run(kFrame);
    EXPECT_EQ(img.sprite(), "a");
    // Counter -2 was the opening step; then -1, 0, 1, 2, 3 (a pause), and it stops.
    EXPECT_EQ(Steps(7), (std::vector<std::string>{"a", "a", "b", "c", "c", "c", "c"}));
    EXPECT_FALSE(flip.running());
}

TEST_F(FrameAnimatorTest, ALoopStartsAgainOneStepIntoItsPauseAndOnlyWhileShown) {
    flip.frames = {"a", "b"};
    flip.rate = 10;
    flip.prependFrames = 2;
    flip.loop = true;
    img.SetActive(true);
    Run(kFrame);
    // -2 at the opening, then -1 0 1, then from -1 again.
    EXPECT_EQ(Steps(6), (std::vector<std::string>{"a", "a", "b", "b", "a", "b"}));
    img.SetActive(false);
    Run(1.0);
    EXPECT_EQ(img.sprite(), "b") << "a hidden flip-book holds still";
    EXPECT_TRUE(flip.running());
}

TEST_F(FrameAnimatorTest, SpawnsAtItsFrameInTheChosenPlace) {
    SimpleSpawner spawner{elements, "fx/puffs", "fx", {.sprite = "puff"}};
    std::vector<std::string> made;
    spawner.onSpawn = [&made](ui::Element& copy) { made.push_back(copy.path()); };
    flip.frames = {"a", "b", "c"};
    flip.rate = 10;
    flip.linkToSpawner = &spawner;
    flip.spawnFrame = 1;
    for (int position = 0; position < 4; ++position) {
        flip.spawnPosition = position;
        img.SetActive(false);
        Run(kFrame);
        img.SetActive(true);
        Steps(3);
    }
    EXPECT_EQ(made, (std::vector<std::string>{"fx/puffs/spawn0", "fx/puffs/spawn1", "fx/spawn0",
                                              "fx/spawn1"}));
    const auto order = [this](const char* path) { return elements.Find(path)->order(); };
    EXPECT_LT(order("fx/puffs/spawn0"), order("fx/puffs/spawn1")) << "first child, then last";
    EXPECT_LT(order("fx/spawn0"), order("fx/puffs/spawn0"));
    EXPECT_GT(order("fx/spawn1"), order("fx/puffs/spawn1"));
    EXPECT_EQ(elements.Find("fx/spawn1")->sprite(), "puff");
    EXPECT_EQ(spawner.AliveCount(), 4);
}

TEST_F(AnimKitTest, ASpawnerRecyclesItsOldestCopyPastItsPool) {
    SimpleSpawner spawner{elements, "fx/puffs", "fx", {}};
    ui::Element* first = &spawner.Spawn(1);
    for (int i = 1; i < SimpleSpawner::kPool; ++i) spawner.Spawn(1);
    EXPECT_EQ(&spawner.Spawn(1), first);
    EXPECT_EQ(spawner.AliveCount(), SimpleSpawner::kPool);
    spawner.Despawn(*first);
    EXPECT_EQ(&spawner.Spawn(1), first) << "a free slot before the oldest";
    spawner.Clear();
    EXPECT_EQ(spawner.AliveCount(), 0);
}

}  // namespace
}  // namespace sapper

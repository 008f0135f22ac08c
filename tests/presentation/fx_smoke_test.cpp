// Smoke puffs: a flip-book through its six frames that goes once they have run, and more puffs at
// once than elements taking the oldest's place rather than growing the layer.
#include "presentation/fx_smoke.h"

#include "anim_fixture.h"

namespace sapper {
namespace {

class SmokeTest : public AnimKitTest {
  protected:
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            tweener.Update(kFrame);
            puffs.Update();
            kit.Update(kFrame);
        }
    }

    EffectLayer layer{elements, "board"};
    SmokePuffs puffs{kit, layer, 1};
};

TEST_F(SmokeTest, APuffFlipsThroughItsFramesAndGoes) {
    puffs.Puff({10.0f, 20.0f}, 80.0f);
    const ui::Element& puff = *elements.Find("fx/board/0");
    EXPECT_TRUE(puff.active());
    EXPECT_EQ(puff.sprite(), "smoke_0");
    EXPECT_EQ(puff.position(), (Vec2{10.0f, 20.0f}));
    Run(0.12);
    EXPECT_EQ(puff.sprite(), "smoke_2");
    // Six frames of 0.05 s.
    Run(0.2);
    EXPECT_EQ(puff.sprite(), "smoke_5");
    Run(0.06);
    EXPECT_FALSE(puff.active());
    EXPECT_EQ(puffs.Live(), 0);
}

TEST_F(SmokeTest, MorePuffsThanElementsTakeTheOldestsPlace) {
    for (int i = 0; i < SmokePuffs::kPool + 3; ++i) puffs.Puff({float(i), 0.0f}, 80.0f);
    EXPECT_EQ(puffs.Live(), SmokePuffs::kPool);
    EXPECT_EQ(layer.size(), SmokePuffs::kPool);
    // Hidden and shown again within one frame, a puff still starts over.
    Run(0.2);
    puffs.Clear();
    puffs.Puff({1.0f, 1.0f}, 80.0f);
    EXPECT_EQ(elements.Find("fx/board/0")->sprite(), "smoke_0");
    Run(0.4);
    EXPECT_EQ(puffs.Live(), 0);
}

}  // namespace
}  // namespace sapper

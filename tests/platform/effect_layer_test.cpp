// An effect layer's pool: named paths, reuse of given-back elements, growth, reserved elements
// kept for their effect, and clearing.
#include "platform/effect_layer.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/tweener.h"

namespace sapper {
namespace {

TEST(EffectLayerTest, SpawnsReusesGrowsAndClearsItsPoolButNeverItsReserve) {
    ui::ElementRegistry registry;
    MemoryLog log;
    Tweener tweener(log);
    EffectLayer layer(registry, "board");
    ui::Element& ring = layer.Reserve({.sprite = "ring"});
    EXPECT_EQ(ring.path(), "fx/board/0");
    EXPECT_FALSE(ring.active());

    ui::Element& a = layer.Spawn({.sprite = "spark"});
    ui::Element& b = layer.Spawn({.alpha = 0.5f, .sprite = "spark"});
    EXPECT_EQ(a.path(), "fx/board/1");
    EXPECT_EQ(b.path(), "fx/board/2");
    EXPECT_TRUE(a.active() && b.active());
    EXPECT_EQ(layer.size(), 3);

    // A hidden element is the next one handed out, with the new look whole.
    a.SetRotation(40.0f);
    a.SetActive(false);
    ui::Element& c = layer.Spawn({.sprite = "mine"});
    EXPECT_EQ(&c, &a);
    EXPECT_EQ(c.rotation(), 0.0f);
    EXPECT_EQ(c.sprite(), "mine");
    EXPECT_EQ(layer.size(), 3);
    // The reserve is never handed out, even hidden.
    EXPECT_NE(&layer.Spawn({}), &ring);
    EXPECT_EQ(layer.size(), 4);

    ring.SetActive(true);
    tweener.Play(FadeTo(b, 0.0f, 1.0));
    tweener.Update(0.1);
    layer.Clear(tweener);
    EXPECT_EQ(layer.Showing(), 1);
    EXPECT_TRUE(ring.active());
    EXPECT_EQ(tweener.ActiveCount(), 0);
}

}  // namespace
}  // namespace sapper

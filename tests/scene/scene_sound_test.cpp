// The scene's sound: the music starts a second in and follows the game's focus, and a rewarded
// video silences everything while it plays.
#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "presentation/music_manager.h"
#include "scene/scene.h"

namespace sapper {
namespace {

TEST(SceneSound, TheMusicStartsASecondInAndTheGameTakesItsFocusFromTheHomeBoard) {
    FakePlatform fake;
    Scene scene(fake.platform());
    scene.Start();
    for (int i = 0; i < 70; ++i) scene.Update(1.0 / 60);
    EXPECT_EQ(fake.audio.looping, (std::array<std::string, 2>{"MenuMusic", "GameMusic"}));
    ASSERT_TRUE(scene.actions().Invoke("GameUI.TapToStart", {}));
    for (int i = 0; i < 200; ++i) scene.Update(1.0 / 60);
    EXPECT_EQ(fake.audio.channelVolume, (std::array<float, 2>{0.0f, 1.0f}));
    ASSERT_TRUE(scene.actions().Invoke("GameUI.GoGameToMenu", {}));
    for (int i = 0; i < 130; ++i) scene.Update(1.0 / 60);
    EXPECT_EQ(fake.audio.channelVolume, (std::array<float, 2>{1.0f, 0.0f}));
}

TEST(SceneSound, AVideoSilencesTheGameWhileItPlays) {
    FakePlatform fake;
    Scene scene(fake.platform());
    scene.Start();
    scene.actions().Invoke("GameUI.FreeCoins");
    fake.publisher.DeliverStarted();
    EXPECT_EQ(fake.audio.listenerVolume, 0.0f);
    fake.publisher.DeliverClosed();
    EXPECT_EQ(fake.audio.listenerVolume, 1.0f);
}

}  // namespace
}  // namespace sapper

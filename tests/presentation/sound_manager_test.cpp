// The sound manager: each operation plays its own effect on its voice, and haptic patterns go
// only with the effects that have one, only while vibration is on.
#include "presentation/sound_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fakes/fakes.h"

namespace sapper {
namespace {

using Strings = std::vector<std::string>;

// The fakes stand before the manager because members are built in order of declaration and the
// manager is constructed from them. Each test gets a new fixture, so a volume or vibration setting
// changed in one test cannot reach the next.
struct SoundManagerTest : ::testing::Test {
    FakeAudio audio;
    FakeHaptics haptics;
    SoundManager sound{audio, haptics};
};

// Calls every row of a table of member pointers on one manager and, after each call, compares
// three recordings: effects played, one-shots and haptic patterns.
TEST_F(SoundManagerTest, EveryOperationPlaysItsOwnEffectOnItsVoiceWithItsPattern) {
    using Operation = void (SoundManager::*)();
    // Each row pairs an operation with the effect name the fake audio should record. Row order
    // does not matter, since every pass takes its own recordings. A new operation needs a row
    // here, an entry in the shared set if it is no one-shot, and one in the patterns if it
    // vibrates.
    const std::vector<std::pair<Operation, std::string>> operations{
        {&SoundManager::TileRevealSFX, "TileRevealSFX"},
        {&SoundManager::FlagDown, "FlagDown"},
        {&SoundManager::FlagShuffle, "FlagShuffle"},
        {&SoundManager::DingPop, "DingPop"},
        {&SoundManager::BombSFX, "BombSFX"},
        {&SoundManager::HintSFX, "HintSFX"},
        {&SoundManager::ButtonDown, "ButtonDown"},
        {&SoundManager::ButtonUp, "ButtonUp"},
        {&SoundManager::ButtonDownLite, "ButtonDownLite"},
        {&SoundManager::ButtonUpLite, "ButtonUpLite"},
        {&SoundManager::DialogCancel, "DialogCancel"},
        {&SoundManager::Highlight, "Highlight"},
        {&SoundManager::MenuToggleSFX, "MenuToggleSFX"},
        {&SoundManager::MenuSwipeSFX, "MenuSwipeSFX"},
        {&SoundManager::MenuSwipeBackSFX, "MenuSwipeBackSFX"},
        {&SoundManager::ButtonPopSFX, "ButtonPopSFX"},
        {&SoundManager::CoinCount, "CoinCount"},
        {&SoundManager::SpinWheelClick, "SpinWheelClick"},
        {&SoundManager::BoxShake1, "BoxShake1"},
        {&SoundManager::BoxShake2, "BoxShake2"},
        {&SoundManager::Riser, "Riser"},
        {&SoundManager::SpinWheelStart, "SpinWheelStart"},
        {&SoundManager::SpinWheelEnd, "SpinWheelEnd"},
        {&SoundManager::WinSFX, "WinSFX"},
        {&SoundManager::RecordSFX, "RecordSFX"},
        {&SoundManager::Fanfare1, "Fanfare1"},
        {&SoundManager::Fanfare2, "Fanfare2"},
        {&SoundManager::TileFlip, "TileFlip"},
        {&SoundManager::SmokeWhoosh, "SmokeWhoosh"},
        {&SoundManager::MedalAward, "MedalAward"},
        {&SoundManager::CalendarTick, "CalendarTick"},
        {&SoundManager::Revive, "Revive"},
        {&SoundManager::RewardedItem, "RewardedItem"},
        {&SoundManager::ChaChing, "ChaChing"},
        {&SoundManager::ZoomIn, "ZoomIn"},
        {&SoundManager::ZoomOut, "ZoomOut"},
        {&SoundManager::Bullseye, "Bullseye"},
        {&SoundManager::BullseyeHit, "BullseyeHit"},
        {&SoundManager::DailyBonusExplode, "DailyBonusExplode"},
        {&SoundManager::WeeklyBonusExplode, "WeeklyBonusExplode"},
        {&SoundManager::DialogShow, "DialogShow"},
        {&SoundManager::TrophySFX, "TrophySFX"},
    };
    // The shared voice's effects up to the random-reward sounds; one-shots from the wheel's start.
    const std::set<std::string> shared{
        "TileRevealSFX", "FlagDown",   "FlagShuffle",    "DingPop",        "BombSFX",
        "HintSFX",       "ButtonDown", "ButtonUp",       "ButtonDownLite", "ButtonUpLite",
        "DialogCancel",  "Highlight",  "MenuToggleSFX",  "MenuSwipeSFX",   "MenuSwipeBackSFX",
        "ButtonPopSFX",  "CoinCount",  "SpinWheelClick", "BoxShake1",      "BoxShake2",
        "Riser"};
    // An effect with no entry must play no pattern at all, so adding vibration to one means adding
    // it here. The names are written out because they do not follow one rule: ChaChing goes with
    // chachingHaptic.
    const std::map<std::string, std::string> patterns{
        {"FlagDown", "flagDownHaptic"},
        {"FlagShuffle", "flagShuffleHaptic"},
        {"BombSFX", "bombHaptic"},
        {"CoinCount", "coinCountHaptic"},
        {"SpinWheelClick", "spinWheelClickHaptic"},
        {"BoxShake1", "boxShake1Haptic"},
        {"BoxShake2", "boxShake2Haptic"},
        {"SpinWheelStart", "spinWheelStartHaptic"},
        {"CalendarTick", "calendarTickHaptic"},
        {"RewardedItem", "rewardedItemHaptic"},
        {"ChaChing", "chachingHaptic"},
        {"BullseyeHit", "bullseyeHitHaptic"},
        {"DailyBonusExplode", "dailyBonusExplodeHaptic"},
        {"WeeklyBonusExplode", "weeklyBonusExplodeHaptic"},
    };
    // Stops the test before the loop when an effect was added without a row. Only the counts are
    // compared, not the names.
    ASSERT_EQ(operations.size(), kSoundEffects.size());
    for (const auto& [operation, name] : operations) {
        // Every row fails on the same few lines, so the trace is what tells which effect went
        // wrong.
        SCOPED_TRACE(name);
        (sound.*operation)();
        // Takes only what was recorded since the previous pass, so a second effect from the same
        // call fails. One-shots are expected in this record too, besides their own.
        EXPECT_EQ(audio.played.TakeSinceLast(), Strings{name});
        // FlagDown is in the shared set, so its count is 1 and no one-shot is expected; WinSFX is
        // not, so exactly one WinSFX is.
        EXPECT_EQ(audio.oneShots.TakeSinceLast(), shared.count(name) ? Strings{} : Strings{name});
        const auto pattern = patterns.find(name);
        // BombSFX expects the single pattern bombHaptic, while ButtonDown has no entry and expects
        // an empty list.
        EXPECT_EQ(haptics.played.TakeSinceLast(),
                  pattern == patterns.end() ? Strings{} : Strings{pattern->second});
    }
}

TEST_F(SoundManagerTest, WithVibrationOffEffectsStillSoundButNoPatternPlays) {
    sound.HapticsSetting(false);
    sound.FlagDown();
    sound.BombSFX();
    EXPECT_EQ(audio.played.TakeSinceLast(), (Strings{"FlagDown", "BombSFX"}));
    // Looks at the whole record, not just the latest part: nothing has vibrated since the fixture
    // was built.
    EXPECT_TRUE(haptics.played.all().empty());
    // Patterns skipped while vibration was off are not made up for later: only the one from the
    // next FlagDown is expected.
    sound.HapticsSetting(true);
    sound.FlagDown();
    EXPECT_EQ(haptics.played.TakeSinceLast(), Strings{"flagDownHaptic"});
}

// Switching sound off sets the listener volume to 0 and leaves the effects running, so the
// operations themselves still start their effects in silence.
TEST_F(SoundManagerTest, SoundIsSwitchedByTheListenerVolume) {
    sound.DisableSound();
    EXPECT_EQ(audio.listenerVolume, 0.0f);
    sound.TileRevealSFX();
    EXPECT_EQ(audio.played.Count("TileRevealSFX"), 1);
    sound.EnableSound();
    EXPECT_EQ(audio.listenerVolume, 1.0f);
}

}  // namespace
}  // namespace sapper

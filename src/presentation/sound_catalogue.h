// Every sound of the game: each effect with the voice it plays on and its haptic pattern, and
// the two music tracks. The sound components play from these tables and the build makes one clip
// per entry.
#pragma once

#include <array>
#include <string_view>

namespace sapper {

// Shared: effects on the one voice cut each other. OneShot: they overlap.
enum class Voice { Shared, OneShot };

struct SoundEffect {
    std::string_view name;
    Voice voice = Voice::Shared;
    std::string_view haptic;  // empty for an effect without a pattern
};

// One row a line, "{"Name", Voice::...": the build lists the clips from these lines.
inline constexpr std::array kSoundEffects{
    SoundEffect{"TileRevealSFX", Voice::Shared, ""},
    SoundEffect{"FlagDown", Voice::Shared, "flagDownHaptic"},
    SoundEffect{"FlagShuffle", Voice::Shared, "flagShuffleHaptic"},
    SoundEffect{"DingPop", Voice::Shared, ""},
    SoundEffect{"BombSFX", Voice::Shared, "bombHaptic"},
    SoundEffect{"HintSFX", Voice::Shared, ""},
    SoundEffect{"ButtonDown", Voice::Shared, ""},
    SoundEffect{"ButtonUp", Voice::Shared, ""},
    SoundEffect{"ButtonDownLite", Voice::Shared, ""},
    SoundEffect{"ButtonUpLite", Voice::Shared, ""},
    SoundEffect{"DialogCancel", Voice::Shared, ""},
    SoundEffect{"Highlight", Voice::Shared, ""},
    SoundEffect{"MenuToggleSFX", Voice::Shared, ""},
    SoundEffect{"MenuSwipeSFX", Voice::Shared, ""},
    SoundEffect{"MenuSwipeBackSFX", Voice::Shared, ""},
    SoundEffect{"ButtonPopSFX", Voice::Shared, ""},
    SoundEffect{"CoinCount", Voice::Shared, "coinCountHaptic"},
    SoundEffect{"SpinWheelClick", Voice::Shared, "spinWheelClickHaptic"},
    SoundEffect{"BoxShake1", Voice::Shared, "boxShake1Haptic"},
    SoundEffect{"BoxShake2", Voice::Shared, "boxShake2Haptic"},
    SoundEffect{"Riser", Voice::Shared, ""},
    SoundEffect{"SpinWheelStart", Voice::OneShot, "spinWheelStartHaptic"},
    SoundEffect{"SpinWheelEnd", Voice::OneShot, ""},
    SoundEffect{"WinSFX", Voice::OneShot, ""},
    SoundEffect{"RecordSFX", Voice::OneShot, ""},
    SoundEffect{"Fanfare1", Voice::OneShot, ""},
    SoundEffect{"Fanfare2", Voice::OneShot, ""},
    SoundEffect{"TileFlip", Voice::OneShot, ""},
    SoundEffect{"SmokeWhoosh", Voice::OneShot, ""},
    SoundEffect{"MedalAward", Voice::OneShot, ""},
    SoundEffect{"CalendarTick", Voice::OneShot, "calendarTickHaptic"},
    SoundEffect{"Revive", Voice::OneShot, ""},
    SoundEffect{"RewardedItem", Voice::OneShot, "rewardedItemHaptic"},
    SoundEffect{"ChaChing", Voice::OneShot, "chachingHaptic"},
    SoundEffect{"ZoomIn", Voice::OneShot, ""},
    SoundEffect{"ZoomOut", Voice::OneShot, ""},
    SoundEffect{"Bullseye", Voice::OneShot, ""},
    SoundEffect{"BullseyeHit", Voice::OneShot, "bullseyeHitHaptic"},
    SoundEffect{"DailyBonusExplode", Voice::OneShot, "dailyBonusExplodeHaptic"},
    SoundEffect{"WeeklyBonusExplode", Voice::OneShot, "weeklyBonusExplodeHaptic"},
    SoundEffect{"DialogShow", Voice::OneShot, ""},
    SoundEffect{"TrophySFX", Voice::OneShot, ""},
};

// The two music tracks: the menu's on channel 0, the game's on channel 1.
inline constexpr std::array<std::string_view, 2> kMusicTracks{"MenuMusic", "GameMusic"};

// The row of a name, found while compiling, so an operation cannot name a missing effect.
consteval const SoundEffect& FindSoundEffect(std::string_view name) {
    for (const SoundEffect& effect : kSoundEffects)
        if (effect.name == name) return effect;
    throw "no sound effect of that name";
}

}  // namespace sapper

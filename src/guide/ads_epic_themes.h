// The two epic themes earned by watching videos: their counters, their "n/3" labels, and the
// theme granted by the third video at no cost.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/element.h"

namespace sapper {

class Log;
class PreferencesStore;

// Makes a theme the player's own: its ownership key, its shop row and its settings row. The scene
// wires the shop's "purchased" step.
class EpicThemeUnlock {
  public:
    virtual ~EpicThemeUnlock() = default;
    virtual bool Owned(std::string_view theme) const = 0;
    virtual void Unlock(std::string_view theme) = 0;
};

class EpicThemeVideos {
  public:
    static constexpr int kVideosPerTheme = 3;

    EpicThemeVideos(PreferencesStore& prefs, const Log& log, EpicThemeUnlock& unlock,
                    ui::ElementRegistry& elements);

    // Reads both counters (0 when missing) into their labels; a theme whose third video was
    // counted but not granted, as when the application died between the two, is granted now.
    void Start();
    // Remembers the theme the coming video counts for; false for a theme no video earns.
    bool RvCounter(std::string_view theme);
    // The video was watched to the end: the remembered theme's counter rises, and its third
    // video grants the theme. Once the theme is owned nothing more is counted.
    void Rewarded();

    std::int32_t rvCountHalloween = 0;
    std::int32_t rvCountRetro = 0;
    std::string rvCounterTheme;
    ui::Element rvCounterHalloween;  // "shop/epic/rvCounterHalloween"
    ui::Element rvCounterRetro;      // "shop/epic/rvCounterRetro"

    // One theme's counter: its stored key, its field and its label.
    struct Counter {
        const char* theme;
        const char* key;
        std::int32_t EpicThemeVideos::*count;
        ui::Element EpicThemeVideos::*label;
    };

  private:
    static const Counter* Find(std::string_view theme);
    void Show(const Counter& counter);

    PreferencesStore& prefs_;
    const Log& log_;
    EpicThemeUnlock& unlock_;
};

}  // namespace sapper

// One month tile of the trophy collection: its trophy, coloured or grey, its month's name, and
// the fade-in and particle burst of a month just completed.
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/element.h"

namespace sapper {

class MonthManager;
class Scheduler;
class SoundManager;

// Throws a won tile's trophy particles; the collection's effect layer holds them.
class TrophyBurst {
  public:
    virtual ~TrophyBurst() = default;
    virtual void Fire(const MonthManager& tile, int count) = 0;
};

class MonthManager {
  public:
    static constexpr double kParticlesAfter = 0.75;
    static constexpr int kParticles = 30;

    // Elements under `path`: the tile, "/gold" (trophyGold), "/grey" (trophy) and "/month".
    MonthManager(ui::ElementRegistry& registry, const std::string& path, Scheduler& scheduler,
                 SoundManager& sound, TrophyBurst& particle);

    // Shows or hides the tile as one holding a month.
    void Show(bool show);
    // Shown, holding no month.
    void Blank();
    void Init(const DateTime& date, bool won, float winSpeed);
    void SetIncomplete();
    void FireParticles();
    // Per frame: the fade-in of a won month.
    void Update(double dt);

    bool Available() const { return available; }

    ui::Element tile;
    ui::Element trophyGold;
    ui::Element trophy;
    ui::Element monthText;
    bool available = false;
    int currentMonth = 1;
    bool won = false;
    float speed = 1.0f;

  private:
    Scheduler& scheduler_;
    SoundManager& sound_;
    TrophyBurst& particle_;
};

}  // namespace sapper

// Painting a month tile and running its won-month fade; the burst is the collection's.
#include "calendar/month_manager.h"

#include <algorithm>

#include "calendar/month_dates.h"
#include "calendar/month_trophies.h"
#include "platform/scheduler.h"
#include "presentation/sound_manager.h"

namespace sapper {

// Shows one month as two trophy elements, gold and grey, and runs the change from grey to gold
// when the month is won. Init paints the trophies, and for a won month hides the gold one, shows
// the grey one and schedules the sound and burst. Update then raises the gold alpha frame by
// frame. SetIncomplete relies on the month Init stored, so it comes after Init.
MonthManager::MonthManager(ui::ElementRegistry& registry, const std::string& path,
                           Scheduler& scheduler, SoundManager& sound, TrophyBurst& particle)
    : tile(registry, path, {.active = false}),
      trophyGold(registry, path + "/gold", {.active = false}),
      trophy(registry, path + "/grey", {.active = false}),
      monthText(registry, path + "/month"),
      scheduler_(scheduler),
      sound_(sound),
      particle_(particle) {}

void MonthManager::Show(bool show) {
    available = show;
    tile.SetActive(show);
}

void MonthManager::Blank() {
    available = false;
    tile.SetActive(true);
    trophyGold.SetActive(false);
    trophy.SetActive(false);
    monthText.SetText("");
}

void MonthManager::Init(const DateTime& date, bool won_, float winSpeed) {
    won = won_;
    currentMonth = date.month;
    speed = winSpeed;
    MonthTrophies::Paint(trophyGold, currentMonth, true);
    trophyGold.SetActive(true);
    trophyGold.SetAlpha(1.0f);
    trophy.SetActive(false);
    if (won) {
        trophyGold.SetAlpha(0.0f);
        MonthTrophies::Paint(trophy, currentMonth, false);
        trophy.SetActive(true);
        // The callback holds a bare pointer to this tile, so the tile must outlive the scheduled
        // call.
        scheduler_.After(kParticlesAfter, [this] {
            sound_.TrophySFX();
            FireParticles();
        });
    }
    monthText.SetText(MonthKey(currentMonth));
}

void MonthManager::SetIncomplete() {
    // While the fade runs the tile keeps its gold trophy; Update clears won once the fade ends.
    if (won) return;
    trophyGold.SetActive(false);
    MonthTrophies::Paint(trophy, currentMonth, false);
    trophy.SetActive(true);
}

void MonthManager::FireParticles() {
    particle_.Fire(*this, kParticles);
}

void MonthManager::Update(double dt) {
    if (won) {
        // With speed 2 and a dt of 0.1 the alpha grows by 0.2 a frame; the cap at 1 lets the next
        // test end the fade.
        trophyGold.SetAlpha(std::min(1.0f, trophyGold.alpha() + speed * static_cast<float>(dt)));
        if (trophyGold.alpha() >= 1.0f) won = false;
    }
}

}  // namespace sapper

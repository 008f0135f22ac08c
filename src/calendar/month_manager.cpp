// Painting a month tile and running its won-month fade and burst.
#include "calendar/month_manager.h"

#include <algorithm>

#include "calendar/month_dates.h"
#include "calendar/month_trophies.h"
#include "platform/scheduler.h"
#include "presentation/sound_manager.h"

namespace sapper {

MonthManager::MonthManager(ui::ElementRegistry& registry, const std::string& path,
                           Scheduler& scheduler, SoundManager& sound)
    : tile(registry, path, {.active = false}),
      trophyGold(registry, path + "/gold", {.active = false}),
      trophy(registry, path + "/grey", {.active = false}),
      monthText(registry, path + "/month"),
      particle(registry, path + "/particles", {.active = false, .fill = 0.0f}),
      scheduler_(scheduler),
      sound_(sound) {}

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
        scheduler_.After(kParticlesAfter, [this] {
            sound_.TrophySFX();
            FireParticles();
        });
    }
    monthText.SetText(MonthKey(currentMonth));
}

void MonthManager::SetIncomplete() {
    if (won) return;
    trophyGold.SetActive(false);
    MonthTrophies::Paint(trophy, currentMonth, false);
    trophy.SetActive(true);
}

void MonthManager::FireParticles() {
    particle.SetFill(0.0f);
    particle.SetActive(true);
}

void MonthManager::Update(double dt) {
    if (won) {
        trophyGold.SetAlpha(std::min(1.0f, trophyGold.alpha() + speed * static_cast<float>(dt)));
        if (trophyGold.alpha() >= 1.0f) won = false;
    }
    if (particle.active()) {
        const float burst = particle.fill() + static_cast<float>(dt / kBurstSeconds);
        particle.SetFill(std::min(1.0f, burst));
        if (burst >= 1.0f) particle.SetActive(false);
    }
}

}  // namespace sapper

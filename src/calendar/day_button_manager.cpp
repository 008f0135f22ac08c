// Painting a day cell from its record: future, today, started, won; and its selection.
#include "calendar/day_button_manager.h"

#include <algorithm>

#include "calendar/daily_progress.h"
#include "calendar/month_dates.h"
#include "presentation/fx_starcoin.h"

namespace sapper {

namespace {

// Turns a day's saved percentage into the look of its cell and decides whether it can be played.
// Binding a cell to a day resets its state and then paints it; selecting and deselecting
// afterwards only repaint number and ring, and rely on the playable flag and ring fill that
// painting left behind.
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

DayButtonManager::DayButtonManager(ui::ElementRegistry& registry, const std::string& path,
                                   const DailyProgress& progress)
    : background(registry, path, {.active = false}),
      buttonText(registry, path + "/text", {.color = kBlack}),
      buttonImage(registry, path + "/ring", {.sprite = kInProgress, .fill = 0.0f}),
      backgroundImage(registry, path + "/backdrop", {.active = false}),
      progress_(progress) {}

bool DayButtonManager::Initialise(const DateTime& date_, const std::string& key,
                                  const DateTime& today) {
    // The cell does not own the effect, so one still running from the previous layout is ended
    // here before the pointer is dropped.
    if (HasWonEffect()) starCoin->Destroy();
    starCoin = nullptr;
    date = {.year = date_.year, .month = date_.month, .day = date_.day};
    dailyKey = key;
    prop = 0.0f;
    // Must be set before painting, because InitImage only ever clears it, for a future or a won
    // day.
    isPlayable = true;
    buttonText.SetText(std::to_string(date.day));
    return InitImage(today);
}

bool DayButtonManager::InitImage(const DateTime& today) {
    complete = false;
    backgroundImage.SetActive(false);
    buttonText.SetActive(true);
    const int order = CompareDays(date, today);
    const bool isToday = order == 0;
    if (order > 0) {
        isPlayable = false;
        buttonText.SetColor(kGrey);
    } else {
        buttonText.SetColor(isToday ? kWhite : kBlack);
    }
    // A future day passes through here as well: its ring follows any record it has, but it stays
    // unplayable.
    const std::optional<int> percent = progress_.Percent(dailyKey);
    if (!percent) {
        buttonImage.SetSprite(isToday ? kCurrent : kInProgress);
        buttonImage.SetFill(isToday ? 1.0f : 0.0f);
        return false;
    }
    // Whatever the record says, a ring is between empty and full.
    prop = std::clamp(static_cast<float>(*percent) / 100.0f, 0.0f, 1.0f);
    // Tested on the raw percentage: 45 gives a ring filled to 0.45, while 100 or more hides the
    // number and closes the day to play.
    if (*percent >= 100) {
        buttonImage.SetSprite(kComplete);
        buttonImage.SetFill(1.0f);
        buttonText.SetActive(false);
        isPlayable = false;
        complete = true;
        return true;
    }
    if (isToday) {
        buttonImage.SetSprite(kCurrent);
        buttonImage.SetFill(1.0f);
        backgroundImage.SetActive(true);
    } else {
        buttonImage.SetSprite(kInProgress);
        buttonImage.SetFill(prop);
        backgroundImage.SetActive(prop > 0.0f);
    }
    return false;
}

void DayButtonManager::SetCurrent() {
    if (!isPlayable) return;
    buttonText.SetColor(kWhite);
    buttonImage.SetSprite(kCurrent);
    buttonImage.SetFill(1.0f);
}

// Today gets no special treatment here: at 30 percent its full ring becomes a black-numbered one
// filled to 0.3.
void DayButtonManager::SetProgress() {
    if (!isPlayable) return;
    buttonText.SetColor(kBlack);
    buttonImage.SetSprite(kInProgress);
    buttonImage.SetFill(prop);
}

// Only the address is kept, so the effect must outlive its use by this cell.
void DayButtonManager::PlayWinDailyPrefab(Starcoin& effect, Vec2 at, float size) {
    effect.Play(at, size);
    starCoin = &effect;
}

bool DayButtonManager::HasWonEffect() const {
    return starCoin != nullptr && starCoin->Live();
}

}  // namespace sapper

// The daily bonus: the day count, the dialog's row and milestones, the claims and their timing,
// and the weekly gift's flight.
#include "economy/daily_bonus.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "economy/game_economy.h"
#include "platform/actions.h"
#include "platform/clock.h"
#include "platform/layout.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/network.h"
#include "platform/preferences_store.h"
#include "platform/tweener.h"
#include "presentation/sound_manager.h"
#include "services/dvr.h"
#include "services/rewarded_videos.h"

namespace sapper {

namespace {

// The date from which days are counted, stored as ISO text.
constexpr const char* kStartedKey = "dailyDateTimeStarted";
// The index of the last day handled, whether claimed or given up; the first day is 0.
constexpr const char* kCompletedKey = "dayCompleted";
constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;

constexpr double kStartDelay = 2.0;
constexpr double kRetryDelay = 2.0;
// Init compares before it counts, so from zero there are five retries, about ten seconds in all,
// before it gives up.
constexpr int kMostRetries = 4;
constexpr double kShowDelay = 1.5;
constexpr double kFillDelay = 0.1;
constexpr double kCoinsDelay = 2.0;
constexpr double kWeeklyDelay = 4.5;
constexpr float kCountSpeed = 0.05f;
constexpr double kFade = 0.4;
constexpr double kGiftFlight = 1.5;
constexpr double kGiftGrow = 1.0;
constexpr double kGiftsShown = 4.0;
constexpr double kRemoveDelay = 0.2;
// The coin and hint gifts come to rest either side of the dialog's centre.
constexpr float kGiftSpread = 180.0f;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kFutureText{0.8117647f, 0.2784314f, 0.14901961f, 1.0f};

// The bar's width for each day of a 28-day cycle. The growth is uneven, with wider steps around
// each seventh day, as in 58, 80, 112 at indexes 5 to 7, so it is looked up rather than computed.
constexpr std::array<float, 28> kProgressWidths = {
    19.0f,  26.8f,  34.6f,  42.4f,  50.2f,  58.0f,  80.0f,  112.0f, 118.0f, 124.0f,
    130.0f, 136.0f, 142.0f, 166.0f, 197.0f, 203.0f, 209.0f, 215.0f, 221.0f, 227.0f,
    251.0f, 284.0f, 290.0f, 296.0f, 302.0f, 308.0f, 314.0f, 338.0f};

// Fills the first {X} only; a translation without the placeholder comes back unchanged.
std::string Replace(std::string text, const std::string& value) {
    const auto at = text.find("{X}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Dropping the time of day makes the difference between two results a whole number of days.
std::int64_t Midnight(const DateTime& date) {
    return ToLocalMs({.year = date.year, .month = date.month, .day = date.day});
}

}  // namespace

DailyBonusManager::Box::Box(ui::ElementRegistry& elements, const std::string& path)
    : image(elements, path),
      gift(elements, path + "/gift"),
      text(elements, path + "/text"),
      coins(elements, path + "/coins"),
      tick(elements, path + "/tick", {.active = false}) {}

DailyBonusManager::Milestone::Milestone(ui::ElementRegistry& elements, const std::string& path)
    : box(elements, path),
      tick(elements, path + "/tick", {.active = false}),
      text(elements, path + "/text") {}

DailyBonusManager::Gift::Gift(ui::ElementRegistry& elements, const std::string& path)
    : image(elements, path, {.active = false}), label(elements, path + "/text") {}

DailyBonusManager::DailyBonusManager(const DailyBonusRefs& refs, Actions& actions)
    : dialog(refs.elements, "dialog/dailyBonus", {.active = false}),
      dialogScalerCG(refs.elements, "dialog/dailyBonus/content"),
      rewardText(refs.elements, "dialog/dailyBonus/rewardText", {.active = false}),
      title(refs.elements, "dialog/dailyBonus/title", {.text = "DAILY_TITLE"}),
      claim(refs.elements, "dialog/dailyBonus/claim"),
      claimX2(refs.elements, "dialog/dailyBonus/claimX2"),
      clickShield(refs.elements, "dialog/dailyBonus/shield", {.active = false}),
      progressBar(refs.elements, "dialog/dailyBonus/progress", {.size = {kProgressWidths[0], 0}}),
      coinHolderPos(refs.elements, "dialog/dailyBonus/coinHolder"),
      weeklyGift(refs.elements, "dialog/dailyBonus/weeklyGift"),
      coinGift(refs.elements, "dialog/dailyBonus/coinGift"),
      hintGift(refs.elements, "dialog/dailyBonus/hintGift"),
      prefs_(refs.prefs),
      clock_(refs.clock),
      log_(refs.log),
      dvr_(refs.dvr),
      network_(refs.network),
      localisation_(refs.localisation),
      economy_(refs.economy),
      videos_(refs.videos),
      sound_(refs.sound),
      tweener_(refs.tweener),
      layout_(refs.layout),
      host_(refs.host),
      later_(refs.scheduler) {
    // The boxes and milestones are held by pointer and created only here, so the references that
    // Claim hands to its delayed callbacks stay valid as long as the manager lives.
    for (int i = 0; i < kDaysPerWeek; ++i) {
        boxes.push_back(
            std::make_unique<Box>(refs.elements, "dialog/dailyBonus/day/" + std::to_string(i)));
    }
    for (int k = 0; k < kMilestones; ++k) {
        milestones.push_back(std::make_unique<Milestone>(
            refs.elements, "dialog/dailyBonus/milestone/" + std::to_string(k)));
    }
    actions.Register("DailyBonusManager.ClaimButton", [this] { ClaimButton(); });
    actions.Register("DailyBonusManager.ClaimX2Button", [this] { ClaimX2Button(); });
    // The player's own close is refused while the shield is up, that is during a video or a
    // claim's animation. Hide itself has no such check, because the animation ends by calling it.
    actions.Register("DailyBonusManager.Hide", [this] {
        if (host_.DialogAccepts() && !clickShield.active()) Hide();
    });
}

// The sequences carry callbacks that hold this object, and the tweens point at its elements, so
// every target animated here is stopped before the members go.
DailyBonusManager::~DailyBonusManager() {
    for (ui::Element* element :
         {&weeklyGift.image, &coinGift.image, &hintGift.image, &rewardText, &dialogScalerCG}) {
        tweener_.KillTarget(element);
    }
    for (auto& box : boxes) tweener_.KillTarget(&box->gift);
}

// The first call fixes the starting day by storing today's date. A stored date that does not parse
// is replaced in the same way, which restarts the count at day 0.
void DailyBonusManager::ReadStartDate() {
    if (prefs_.HasKey(kStartedKey)) {
        const std::string stored = prefs_.GetString(kStartedKey);
        if (ParseIso(stored, startDateTime)) return;
        log_.Warn("daily bonus: the first-run date \"" + stored +
                  "\" does not read back; today is stored instead");
    }
    const DateTime today = clock_.Now();
    startDateTime = {.year = today.year, .month = today.month, .day = today.day};
    prefs_.SetString(kStartedKey, FormatIso(startDateTime));
}

// Refreshes day and week from the clock. Started on 3 March and read on 12 March, day is 9 and
// week is 1. A clock set back before the start gives a negative day, which later code has to allow
// for.
void DailyBonusManager::GetDay() {
    ReadStartDate();
    // Whole local days between two midnights; local time has no gaps, so no day is 23 hours.
    const std::int64_t days = (Midnight(clock_.Now()) - Midnight(startDateTime)) / kMsPerDay;
    // The limits keep the cast in range and bound the day-by-day loop in GetDailyCoins.
    day = static_cast<std::int32_t>(std::clamp<std::int64_t>(days, -1'000'000, 1'000'000));
    week = day / kDaysPerWeek;
}

// Relies on day being fresh, so GetDay comes first. Comparing with greater-than means that a clock
// set back does not offer a handled day again.
bool DailyBonusManager::Due() const {
    return !prefs_.HasKey(kCompletedKey) || day > prefs_.GetInt(kCompletedKey);
}

void DailyBonusManager::Start() {
    GetDay();
    // A new player meets the tutorial first; the bonus waits for the first return home.
    if (!prefs_.HasKey("completedTutorial") || !Due()) return;
    later_.After(kStartDelay, [this] { Init(); });
}

// The day is read again because midnight may have passed since the start. A pending Init is left
// alone, as a second one would schedule the dialog twice.
void DailyBonusManager::ReturnedHome() {
    if (dialog.active() || initPending_) return;
    GetDay();
    if (Due()) Init();
}

// Decides when the dialog may open. Offline it opens after the show delay; online it first waits
// for CheckRewarded to succeed, calling itself again every two seconds.
void DailyBonusManager::Init() {
    // This call may be the scheduled retry itself, so the mark is cleared first and set again only
    // if another wait begins. Every early return then leaves ReturnedHome free to try later.
    initPending_ = false;
    // A wait for a video may outlast the day's bonus, given up or claimed meanwhile.
    if (!host_.HomeShowing() || dialog.active() || !Due()) return;
    if (network_.IsReachable()) {
        if (!videos_.CheckRewarded()) {
            if (tries > kMostRetries) return;
            ++tries;
            initPending_ = true;
            later_.After(kRetryDelay, [this] { Init(); });
            return;
        }
        // The buttons come back after the same delay that precedes the dialog, and this callback
        // is scheduled ahead of the one that shows it.
        SetButtonsUsable(false);
        later_.After(kShowDelay, [this] { SetButtonsUsable(true); });
    }
    initPending_ = true;
    later_.After(kShowDelay, [this] {
        initPending_ = false;
        // The player may have left the home screen during the delay.
        if (host_.HomeShowing()) Show();
    });
}

void DailyBonusManager::SetButtonsUsable(bool usable) {
    claim.SetInteractable(usable);
    claimX2.SetInteractable(usable);
}

// Undoes what a weekly gift or an earlier claim may have left: faded content, the reward text and
// the shield. The figures are filled in a moment later from a freshly read day.
void DailyBonusManager::Show() {
    dialogScalerCG.SetAlpha(1.0f);
    rewardText.SetActive(false);
    clickShield.SetActive(false);
    host_.ShowDialog();
    sound_.DialogShow();
    later_.After(kFillDelay, [this] {
        GetDay();
        SetData(false);
        SetProgressBar();
    });
}

// Adds a growth for each day that shrinks by 5 per completed period. With a first amount of 50, an
// increment of 20 and a period of 7, day 8 gives 50 + 6 × 20 + 2 × 15 = 200. Day 0 or a negative
// day gives the first amount, and a period of zero or less means no slowing and no division by
// zero.
int DailyBonusManager::GetDailyCoins(int d) const {
    const int increment = dvr_.DAILY_REWARD_INCREMENT();
    const int slowAfter = dvr_.DAYS_FOR_DIMINISHING_DAILY_REWARD_GROWTH();
    std::int64_t sum = 0;
    for (int i = 1; i <= d; ++i) {
        const int growth = increment - 5 * (slowAfter > 0 ? i / slowAfter : 0);
        // Growth never rises again with later days, so the sum is final once it falls below one.
        if (growth < 1) break;
        sum += growth;
    }
    return static_cast<int>(
        std::min<std::int64_t>(dvr_.DAILY_REWARD_DAY0() + sum, DVR::kMaxAmount));
}

// Sets the amount that Claim will pay as well as the dialog's look, so whether the claim is
// doubled is decided by the last call made before it.
void DailyBonusManager::SetData(bool x2) {
    dailyCoins = GetDailyCoins(day) * (x2 ? 2 : 1);
    for (int i = 0; i < kDaysPerWeek; ++i) {
        Box& box = *boxes[static_cast<std::size_t>(i)];
        // The day index this box stands for. On day 9, in week 1, boxes 0 and 1 are days 7 and 8
        // and show as past, and box 2 is today.
        const int b = kDaysPerWeek * week + i;
        const bool past = b < day;
        box.gift.SetActive(!past);
        // An earlier claim leaves the gift enlarged by its closing animation.
        box.gift.SetScale(1.0f);
        box.gift.SetRotation(0.0f);
        box.text.SetActive(!past);
        box.tick.SetActive(past);
        box.image.SetSprite(b == day ? "daySelected" : past ? "dayEmpty" : "dayDefault");
        if (b == day) dailyBox = i;
        box.text.SetColor(b == day ? kWhite : kFutureText);
        box.coins.SetText(std::to_string(dailyCoins));
    }
    Relabel();
    // Milestones move on in blocks of 28 days: on day 30 the base is 28 and they read 35, 42, 49
    // and 56.
    const int base = 28 * (day / 28);
    for (int k = 0; k < kMilestones; ++k) {
        Milestone& milestone = *milestones[static_cast<std::size_t>(k)];
        const int number = base + 7 * (k + 1);
        milestone.text.SetText(std::to_string(number));
        // Numbers count from one and day from zero, so milestone 7 is still open on its own day,
        // index 6, and ticked from index 7.
        const bool reached = number - 1 < day;
        milestone.box.SetActive(!reached);
        milestone.tick.SetActive(reached);
    }
}

// Writes only the day captions, from the current week and language, so the amounts and ticks stay
// as they are. The captions count from one: day 9 reads 10.
void DailyBonusManager::Relabel() {
    const std::string dayText = localisation_.Text("DAILY_DAY");
    for (int i = 0; i < kDaysPerWeek; ++i) {
        boxes[static_cast<std::size_t>(i)]->text.SetText(
            Replace(dayText, std::to_string(kDaysPerWeek * week + i + 1)));
    }
}

void DailyBonusManager::SetProgressBar() {
    // A negative day would give a negative remainder and index before the table; the bar keeps its
    // width instead.
    if (day < 0) return;
    progressBar.SetSize(
        {kProgressWidths[static_cast<std::size_t>(day % 28)], progressBar.size().y});
}

// Claim raises the shield checked here, so a second press during the animation does not pay twice.
void DailyBonusManager::ClaimButton() {
    if (!host_.DialogAccepts() || clickShield.active() || !claim.interactable()) return;
    Claim(true);
}

void DailyBonusManager::ClaimX2Button() {
    if (!host_.DialogAccepts() || clickShield.active() || !claimX2.active() ||
        !claimX2.interactable())
        return;
    // The amount is doubled before the video starts, since RewardClaimX2 pays whatever dailyCoins
    // holds. The shield keeps the plain claim from taking the doubled amount meanwhile, and
    // VideoFailed puts the single amount back.
    SetData(true);
    clickShield.SetActive(true);
    videos_.ShowRewarded("DailyBonus");
}

void DailyBonusManager::RewardClaimX2() {
    if (!dialog.active()) return;
    // The shield is already up from ClaimX2Button.
    Claim(false);
}

void DailyBonusManager::VideoFailed() {
    if (!dialog.active()) return;
    SetData(false);
    clickShield.SetActive(false);
    SetButtonsUsable(true);
}

// Records the payment first and animates afterwards, so closing the game during the animation
// loses nothing that was recorded. It uses the dailyCoins and dailyBox left by the last SetData.
void DailyBonusManager::Claim(bool shield) {
    const bool weekly = LastDayOfWeek();
    {
        // The day handled and everything it pays owed, in one write.
        PreferencesGroup group(prefs_);
        prefs_.SetInt(kCompletedKey, day);
        economy_.OweCoins(dailyCoins + (weekly ? kWeeklyCoins : 0));
        if (weekly) economy_.UpdateHintCount(kWeeklyHints);
    }
    if (shield) clickShield.SetActive(true);

    Box& box = *boxes[static_cast<std::size_t>(dailyBox)];
    sound_.BoxShake1();
    // Five turns of 0.15 and a swell of 0.3 end at 1.05 seconds, before the coins start at 2.
    Sequence shake;
    for (float degrees : {-12.0f, 12.0f, -12.0f, 12.0f, 0.0f}) {
        shake.Append(RotateTo(box.gift, degrees, 0.15).SetEase(Ease::InOutQuad));
    }
    shake.AppendCallback([this] { sound_.DailyBonusExplode(); })
        .Append(ScaleTo(box.gift, 1.4f, 0.3).SetEase(Ease::OutBack))
        .SetTarget(&box.gift);
    tweener_.Play(std::move(shake));

    // Copied, because SetData may change the field before the callback runs.
    const int amount = dailyCoins;
    later_.After(kCoinsDelay, [this, amount, &box] {
        // These coins were recorded as owed above; Already tells the counter not to owe them a
        // second time.
        economy_.StartCoinCounter(amount, box.gift, coinHolderPos, economy_.dialogCoins,
                                  kCountSpeed, GameEconomy::Owed::Already);
    });
    later_.After(kWeeklyDelay, [this] { HideOrWeeklyGift(); });
}

// The gift flies out of the milestone just completed: day 13 gives 13 / 7 = 1, the second one. The
// clamp keeps a negative day within the row.
void DailyBonusManager::HideOrWeeklyGift() {
    if (!LastDayOfWeek()) return Hide();
    const int m = std::clamp((day % 28) / kDaysPerWeek, 0, kMilestones - 1);
    WeeklyAnim(CanvasPosition(milestones[static_cast<std::size_t>(m)]->box),
               CanvasPosition(dialog));
}

// Uses the centre of the laid-out rectangle when the layout has one for the element, and the
// element's own position otherwise.
Vec2 DailyBonusManager::CanvasPosition(const ui::Element& element) const {
    const auto rect = layout_.ElementRect(element.path());
    return rect ? rect->Centre() : element.position();
}

// Fades the dialog's content out under the reward text while the gift grows from an eighth of its
// size on its way to the centre.
void DailyBonusManager::WeeklyAnim(Vec2 startPos, Vec2 targetPos) {
    boxes[static_cast<std::size_t>(dailyBox)]->gift.SetActive(false);
    ui::Element& gift = weeklyGift.image;
    gift.SetPosition(startPos);
    gift.SetScale(0.125f);
    gift.SetAlpha(1.0f);
    gift.SetActive(true);

    rewardText.SetAlpha(0.0f);
    rewardText.SetActive(true);
    tweener_.Play(FadeTo(rewardText, 1.0f, kFade));
    tweener_.Play(FadeTo(dialogScalerCG, 0.0f, kFade));

    Sequence flight;
    flight.Append(ScaleTo(gift, 1.0f, kGiftFlight).SetEase(Ease::InOutQuart))
        .Join(MoveTo(gift, targetPos, kGiftFlight).SetEase(Ease::InOutQuart))
        .AppendCallback([this] { sound_.WeeklyBonusExplode(); })
        .SetTarget(&gift);
    tweener_.Play(std::move(flight));
    // The flight takes 1.5 seconds, so the gift rests for another 1.5 before it bursts. A wait
    // shorter than the flight would burst it on the way, as the burst starts from wherever the
    // gift then is.
    ExplodeWeeklyGifts(3.0, kWeeklyCoins, kWeeklyHints);
}

// The amounts given here serve the labels and the coin counter; Claim has already recorded both
// the coins and the hints.
void DailyBonusManager::ExplodeWeeklyGifts(double waitDuration, int coins, int hints) {
    later_.After(waitDuration, [this, coins, hints] {
        const Vec2 centre = weeklyGift.image.position();
        weeklyGift.image.SetActive(false);
        for (auto [gift, label, dx] : {std::tuple{&coinGift, coins, kGiftSpread},
                                       std::tuple{&hintGift, hints, -kGiftSpread}}) {
            ui::Element& image = gift->image;
            gift->label.SetText("+" + std::to_string(label));
            image.SetPosition(centre);
            image.SetScale(0.0f);
            image.SetActive(true);
            Sequence grow;
            grow.Append(ScaleTo(image, 1.5f, kGiftGrow).SetEase(Ease::OutBack))
                .Join(MoveTo(image, centre + Vec2{dx, 0.0f}, kGiftGrow).SetEase(Ease::OutBack))
                .SetTarget(&image);
            // Only the coins have a counter to run, and it starts once their gift has finished
            // growing, one second after the burst.
            if (gift == &coinGift) {
                grow.OnComplete([this, coins] {
                    economy_.StartCoinCounter(coins, coinGift.image, coinHolderPos,
                                              economy_.dialogCoins, kCountSpeed,
                                              GameEconomy::Owed::Already);
                });
            }
            tweener_.Play(std::move(grow));
        }
        // Scheduled inside the callback, so the four seconds count from the burst, which leaves
        // three for the counter before the dialog closes.
        later_.After(kGiftsShown, [this] { Hide(); });
    });
}

void DailyBonusManager::Hide() {
    // Closing without a claim gives the day up, as a video cut short does.
    if (!prefs_.HasKey(kCompletedKey) || prefs_.GetInt(kCompletedKey) < day) {
        prefs_.SetInt(kCompletedKey, day);
    }
    if (dialog.active()) host_.HideDialog();
    clickShield.SetActive(false);
    // The gifts and the faded content are put back only after a short wait, so the content does
    // not reappear at the moment of closing. Tweens are stopped before their images are hidden, so
    // none goes on changing a gift that is out of use.
    later_.After(kRemoveDelay, [this] {
        for (Gift* gift : {&weeklyGift, &coinGift, &hintGift}) {
            tweener_.KillTarget(&gift->image);
            gift->image.SetActive(false);
        }
        rewardText.SetActive(false);
        dialogScalerCG.SetAlpha(1.0f);
    });
}

}  // namespace sapper

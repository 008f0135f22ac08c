// The daily login bonus: the day count from the first run, the week's row of seven boxes and its
// milestones, the plain and the doubled claim, the weekly gift, and when the dialog opens.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/element.h"
#include "platform/geometry.h"
#include "platform/scheduler.h"

namespace sapper {

class Actions;
class DVR;
class GameEconomy;
class Layout;
class Log;
class Localisation;
class Network;
class PreferencesStore;
class RewardedVideos;
class SoundManager;
class Tweener;

// What the bonus needs of the screens above it; its dialog is a kind of their dialog window.
class DailyBonusHost {
  public:
    virtual ~DailyBonusHost() = default;
    // The home screen shows, free: no game on screen and no dialog over it.
    virtual bool HomeShowing() const = 0;
    virtual void ShowDialog() = 0;
    virtual void HideDialog() = 0;
    // The window shows the bonus and takes touches.
    virtual bool DialogAccepts() const = 0;
};

struct DailyBonusRefs {
    PreferencesStore& prefs;
    const Clock& clock;
    const Log& log;
    const DVR& dvr;
    const Network& network;
    const Localisation& localisation;
    GameEconomy& economy;
    RewardedVideos& videos;
    SoundManager& sound;
    Scheduler& scheduler;
    Tweener& tweener;
    const Layout& layout;
    ui::ElementRegistry& elements;
    DailyBonusHost& host;
};

class DailyBonusManager {
  public:
    static constexpr int kDaysPerWeek = 7;
    static constexpr int kMilestones = 4;
    static constexpr int kWeeklyCoins = 250;
    static constexpr int kWeeklyHints = 2;

    // Registers "DailyBonusManager.ClaimButton", "DailyBonusManager.ClaimX2Button" and
    // "DailyBonusManager.Hide", the dialog's close button, which gives the day up.
    DailyBonusManager(const DailyBonusRefs& refs, Actions& actions);
    ~DailyBonusManager();
    DailyBonusManager(const DailyBonusManager&) = delete;
    DailyBonusManager& operator=(const DailyBonusManager&) = delete;

    // Once per run: the day count, and the offer 2 s later unless today is handled.
    void Start();
    // The player came back from a game to the home screen.
    void ReturnedHome();

    void GetDay();
    void Init();
    void Show();
    void SetData(bool x2);
    // The day labels again, after a language switch.
    void Relabel();
    int GetDailyCoins(int d) const;
    void SetProgressBar();
    void ClaimButton();
    void ClaimX2Button();
    // The "DailyBonus" video was watched to the end.
    void RewardClaimX2();
    // The "DailyBonus" video could not be shown: the dialog as it was before the doubled claim.
    void VideoFailed();
    void HideOrWeeklyGift();
    void Hide();

    // Whether today's bonus is still to be offered: never for a day at or before the last one
    // handled, so a clock set back cannot pay a day twice.
    bool Due() const;

    DateTime startDateTime;
    std::int32_t day = 0;
    std::int32_t week = 0;
    std::int32_t dailyCoins = 0;
    int dailyBox = 0;
    int tries = 0;

    struct Box {
        Box(ui::ElementRegistry& elements, const std::string& path);
        ui::Element image;  // <path>, its sprite dayDefault, daySelected or dayEmpty
        ui::Element gift;   // <path>/gift
        ui::Element text;   // <path>/text
        ui::Element coins;  // <path>/coins
        ui::Element tick;   // <path>/tick
    };
    struct Milestone {
        Milestone(ui::ElementRegistry& elements, const std::string& path);
        ui::Element box;   // <path>
        ui::Element tick;  // <path>/tick
        ui::Element text;  // <path>/text
    };
    struct Gift {
        Gift(ui::ElementRegistry& elements, const std::string& path);
        ui::Element image;  // <path>
        ui::Element label;  // <path>/text
    };

    ui::Element dialog;          // "dialog/dailyBonus", the root of its kind on the window
    ui::Element dialogScalerCG;  // "dialog/dailyBonus/content"
    ui::Element rewardText;      // "dialog/dailyBonus/rewardText"
    ui::Element title;           // "dialog/dailyBonus/title"
    ui::Element claim;           // "dialog/dailyBonus/claim"
    ui::Element claimX2;         // "dialog/dailyBonus/claimX2", the kind's position 6
    // While set, no input reaches the dialog.
    ui::Element clickShield;    // "dialog/dailyBonus/shield"
    ui::Element progressBar;    // "dialog/dailyBonus/progress", its width in size.x
    ui::Element coinHolderPos;  // "dialog/dailyBonus/coinHolder"
    std::vector<std::unique_ptr<Box>> boxes;
    std::vector<std::unique_ptr<Milestone>> milestones;
    Gift weeklyGift;  // "dialog/dailyBonus/weeklyGift"
    Gift coinGift;    // "dialog/dailyBonus/coinGift"
    Gift hintGift;    // "dialog/dailyBonus/hintGift"

  private:
    // The day count of the stored first-run date, written as ISO 8601 local time; a stored form
    // that does not read back is replaced by today.
    void ReadStartDate();
    // Claim steps 1 to 4; the coins and any weekly gift are owed from step 1 on, so a run that
    // dies before they land pays them at the next start.
    void Claim(bool shield);
    bool LastDayOfWeek() const { return day == kDaysPerWeek * week + kDaysPerWeek - 1; }
    void WeeklyAnim(Vec2 startPos, Vec2 targetPos);
    void ExplodeWeeklyGifts(double waitDuration, int coins, int hints);
    Vec2 CanvasPosition(const ui::Element& element) const;
    void SetButtonsUsable(bool usable);

    PreferencesStore& prefs_;
    const Clock& clock_;
    const Log& log_;
    const DVR& dvr_;
    const Network& network_;
    const Localisation& localisation_;
    GameEconomy& economy_;
    RewardedVideos& videos_;
    SoundManager& sound_;
    Tweener& tweener_;
    const Layout& layout_;
    DailyBonusHost& host_;
    bool initPending_ = false;
    // Last, so its steps are cancelled before anything they use goes.
    ScheduledSteps later_;
};

}  // namespace sapper

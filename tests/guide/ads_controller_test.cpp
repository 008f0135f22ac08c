// The rewarded videos in a whole scene: what each placement pays and reports, every order of
// notifications a kit can send, the epic themes' counters, and the daily bonus's doubled claim.
#include "guide/ads_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "economy/daily_bonus.h"
#include "support/scene_player.h"

namespace sapper {
namespace {

using testing::ScenePlayer;
using Events = std::vector<std::string>;

// Plays rewarded videos through a whole scene against a fake publisher kit. A test first invokes
// the action a button would send, then hands the kit's started, reward, watched, closed or failed
// notifications to the game by itself, in whatever order it wants to check. The outcome is read
// from coins, board counters, stored preferences, screen elements and the events sent. The
// fixture's one player is shared by these steps, and its fake preferences outlive Launch(), so a
// test can launch again to see what was really saved. Requests must precede the notifications that
// answer them, since the reward goes to the placement last accepted.
class AdsTest : public ::testing::Test {
  public:
    // The clock and the preferences are set before Launch() because the scene reads them as it
    // starts. DoubledClaimTest replaces this set-up to get the bonus dialog that the preference
    // holds back here.
    void SetUp() override {
        player.fake.clock.Set({.year = 2026, .month = 12, .day = 24, .hour = 9});
        // Today's bonus is handled, so its dialog stays away unless a test opens it.
        player.fake.prefs.SetInt("dayCompleted", 0);
        player.Launch();
    }
    // A standard game under way, its clock running.
    void PlayEasy() {
        player.Invoke("GameUI.NewStandardGame", "easy");
        player.FirstTap();
        // A failed ASSERT in a helper leaves only the helper; the calling test carries on and its
        // later checks fail too.
        ASSERT_FALSE(player.gm().IsFirstClick);
    }
    // Looked up on each call rather than kept, so a test that launches again never works on the
    // controller of the earlier scene.
    AdsController& ads() { return *player.scene().Instance<AdsController>(); }
    FakePublisherKit& kit() { return player.fake.publisher; }
    Board& board() { return player.ui().board; }
    int Coins() { return player.economy().coins; }
    // Every restore a video owes the game.
    void ExpectRestored() {
        // The volume of 1 holds only while the player's sound is on; the case with sound switched
        // off checks the volume itself instead of calling this.
        EXPECT_FALSE(player.gm().rvActive);
        EXPECT_FALSE(player.gm().IsPause);
        EXPECT_EQ(player.fake.audio.listenerVolume, 1.0f);
    }

    ScenePlayer player;
};

// One placement's request and what its reward changes.
struct Placement {
    // The name the kit is asked for, not a unique key: two different actions both request AddHint.
    const char* name;
    const char* action;
    const char* argument;
    // Takes the fixture as a parameter so the value is read afresh before and after a video, and
    // so the list can be shared without being tied to one test's fixture.
    std::function<int(AdsTest&)> measure;
    // How far measure moves for one paid video. 0 means the reward must leave the value alone, as
    // CoinMultiplier does to the coins in this unfinished game.
    int rewardGain;
};

// Built once on first use. The lambdas capture nothing, so no entry refers to a fixture that is
// gone.
const std::vector<Placement>& Placements() {
    static const std::vector<Placement> placements = {
        {"FreeCoins", "GameUI.FreeCoins", "", [](AdsTest& t) { return t.Coins(); }, 150},
        {"AddHint", "Board.TriggerAdHint", "", [](AdsTest& t) { return t.board().hintCount; }, 1},
        {"AddHint", "GameUI.ShowFreeHintAd", "", [](AdsTest& t) { return t.board().hintCount; }, 1},
        {"AddBullseye", "Board.TriggerAdBullseye", "",
         [](AdsTest& t) { return t.board().bullseyeCount; }, 1},
        {"AddSkip", "Board.TriggerAdSkip", "", [](AdsTest& t) { return t.board().skipCount; }, 1},
        {"EpicTheme", "GameEconomy.RvCounter", "Retro",
         [](AdsTest& t) { return t.ads().epicThemes.rvCountRetro; }, 1},
        {"CoinMultiplier", "GameUI.CoinMultiplier", "", [](AdsTest& t) { return t.Coins(); }, 0},
    };
    return placements;
}

// One order a kit can deliver, whether it pays, and whether it counts as a closed video.
struct Order {
    const char* name;
    std::function<void(FakePublisherKit&)> deliver;
    // Paying and closing are separate outcomes: a video closed early closes without paying, and
    // one rewarded and then failed pays without closing.
    bool pays;
    bool closes;
};

// Runs 7 placements through 7 orders, 49 videos in one game. Gains pile up along the way, so each
// check compares with a value read just before its own request, not with a fixed total.
TEST_F(AdsTest, EveryPlacementPaysOnceInEveryOrderAKitSends) {
    const std::vector<Order> orders = {
        {"watched",
         [](FakePublisherKit& k) {
             k.DeliverStarted();
             // DeliverWatched() stands for both the reward and the close, which is why this order
             // pays and closes with no DeliverClosed() of its own.
             k.DeliverWatched();
         },
         true, true},
        {"closed early",
         [](FakePublisherKit& k) {
             k.DeliverStarted();
             k.DeliverClosed();
         },
         false, true},
        {"failed after it started",
         [](FakePublisherKit& k) {
             k.DeliverStarted();
             k.DeliverFailed();
         },
         false, false},
        {"failed to show", [](FakePublisherKit& k) { k.DeliverFailed(); }, false, false},
        {"rewarded and closed twice",
         [](FakePublisherKit& k) {
             k.DeliverStarted();
             k.DeliverReward();
             // The repeated reward must add nothing: FreeCoins ends at 150 above the start, not
             // 300. The repeated close likewise counts as one video.
             k.DeliverReward();
             k.DeliverClosed();
             k.DeliverClosed();
         },
         true, true},
        {"started twice, then watched",
         [](FakePublisherKit& k) {
             k.DeliverStarted();
             k.DeliverStarted();
             k.DeliverWatched();
         },
         true, true},
        {"rewarded, then failed",
         [](FakePublisherKit& k) {
             k.DeliverStarted();
             k.DeliverReward();
             // A reward already given is not taken back by the failure, but the video does not
             // count as closed.
             k.DeliverFailed();
         },
         true, false},
    };
    PlayEasy();
    for (const Placement& placement : Placements()) {
        for (const Order& order : orders) {
            SCOPED_TRACE(std::string(placement.action) + " " + placement.argument + ", " +
                         order.name);
            // The epic counter starts again each time, so the theme is never owned yet.
            player.fake.prefs.DeleteKey("themesRetro");
            // Four of the seven orders pay. Without this reset the third of them would reach 3 of
            // 3 and grant the theme, and the fourth would then add nothing and fail the check.
            ads().epicThemes.rvCountRetro = 0;
            const int before = placement.measure(*this);
            const int watched = player.fake.prefs.GetInt("WatchedRewardedVideo");
            player.Invoke(placement.action, placement.argument);
            EXPECT_EQ(kit().placements.back(), placement.name);
            order.deliver(kit());
            // Gives the scene a few frames before the reward and the restored state are read.
            player.Run(0.1);
            EXPECT_EQ(placement.measure(*this), before + (order.pays ? placement.rewardGain : 0));
            ExpectRestored();
            // Closes are counted once per video, failures never.
            EXPECT_EQ(player.fake.prefs.GetInt("WatchedRewardedVideo"),
                      watched + (order.closes ? 1 : 0));
            // Nothing that arrives after the video is over pays again.
            kit().DeliverWatched();
            // The late DeliverWatched() carries a reward and a close, so a controller that still
            // held the reward type would pay a second time here.
            EXPECT_EQ(placement.measure(*this), before + (order.pays ? placement.rewardGain : 0));
        }
    }
}

// Follows one video from start to close, then repeats with the sound off. Pause and silence are
// checked after DeliverStarted(), since it is the start, not the request, that brings them.
TEST_F(AdsTest, AVideoPausesAndSilencesTheGameUntilItCloses) {
    PlayEasy();
    player.Invoke("Board.TriggerAdHint");
    kit().DeliverStarted();
    EXPECT_TRUE(player.gm().rvActive);
    EXPECT_TRUE(player.gm().IsPause);
    EXPECT_EQ(player.fake.audio.listenerVolume, 0.0f);
    // Read once the video has started, so the three seconds run below would show up as a
    // difference if the game clock still ticked.
    const std::int32_t playTime = player.ui().playTime;
    player.Run(3.0);
    EXPECT_EQ(player.ui().playTime, playTime);
    // The platform's back gesture reaches nothing under the video.
    player.Invoke("Navigation.Back");
    EXPECT_TRUE(player.ui().IsInGame());
    // Another request while it plays is not the kit's to answer: the reward stays the hint's.
    player.Invoke("GameUI.FreeCoins");
    // The reward type decides what DeliverWatched() pays. If the second request replaced it, the
    // hint's video would pay coins.
    EXPECT_EQ(ads().rewardType, "AddHint");
    kit().DeliverWatched();
    ExpectRestored();

    // Sound the player switched off stays off after a video.
    player.fake.prefs.SetInt("sound", 1);
    // Writing the preference does not change the listener, so the volume is set to match by hand.
    // After the close it must follow the stored choice and not simply return to 1.
    player.fake.audio.listenerVolume = 0.0f;
    player.Invoke("Board.TriggerAdHint");
    kit().DeliverStarted();
    kit().DeliverClosed();
    EXPECT_EQ(player.fake.audio.listenerVolume, 0.0f);
}

TEST_F(AdsTest, TheRewardsAndTheirSoundsAreKept) {
    // The remote value is set before the request and replaces the 150 coins the other tests see.
    kit().SetRemote("I_REWARDED_OBTAIN_COIN", 200);
    const int coins = Coins();
    player.Invoke("GameUI.FreeCoins");
    kit().DeliverStarted();
    kit().DeliverWatched();
    EXPECT_EQ(Coins(), coins + 200);
    // The coins must be in the preferences as well as in memory, or a reward would be lost if the
    // game ended here.
    EXPECT_EQ(player.fake.prefs.GetInt("coins"), coins + 200);
    EXPECT_EQ(player.fake.audio.played.Count("ChaChing"), 1);

    // Stored before Launch() because the board takes its hint count at start. After one video and
    // another Launch() it reads 3 + 1 = 4, which proves that the new count was saved and not just
    // held by the old board.
    player.fake.prefs.SetInt("hintCount", 3);
    player.Launch();
    player.Invoke("GameUI.ShowFreeHintAd");
    kit().DeliverStarted();
    kit().DeliverWatched();
    EXPECT_EQ(player.fake.audio.played.Count("RewardedItem"), 1);
    player.Launch();
    EXPECT_EQ(board().hintCount, 4);
}

// Checks the exact list and order of events, so an extra event fails as surely as a missing one.
// The location in a name does not follow the current screen: a game is under way, yet the
// FreeCoins video opens and closes as "shop".
TEST_F(AdsTest, AVideoReportsEachStepWithItsLocation) {
    PlayEasy();
    // Reading the events also empties the list, so this drops what the launch and the new game
    // sent.
    player.Events();
    player.Invoke("GameUI.FreeCoins");
    kit().DeliverStarted();
    kit().DeliverWatched();
    EXPECT_EQ(player.EventNames(),
              (Events{"Rewarded:Triggered:UI:FreeCoins", "Rewarded:Opened:shop:FreeCoins",
                      "Rewarded:FirstWatched:standard:FreeCoins",
                      "Rewarded:FirstWatchedSession:standard:FreeCoins",
                      "Rewarded:Taken:none:FreeCoins", "Rewarded:Closed:shop:FreeCoins"}));
    EXPECT_EQ(player.fake.prefs.GetInt("FirstTakenRewardedEver"), 1);

    // The second video of the run and of the installation: no first-video events; a hint's
    // close is attributed too, and the second close is a milestone.
    player.Invoke("Board.TriggerAdHint");
    kit().DeliverStarted();
    kit().DeliverWatched();
    // Taken once and kept, because a second reading would find the list empty and both the design
    // names and the attributions are needed.
    const auto events = player.Events();
    EXPECT_EQ(DesignNames(events),
              (Events{"Rewarded:Triggered:standard:AddHint", "Rewarded:Opened:standard:AddHint",
                      "Rewarded:Taken:standard:AddHint", "Rewarded:Closed:standard:AddHint",
                      "RV_watched_2"}));
    std::vector<std::string> attributions;
    for (const auto& e : events) {
        // Attributions are the narrower list: the trigger, opening and taking of the hint are
        // absent, and only its close and the milestone remain.
        if (e.kind == FakePublisherKit::SentEvent::Kind::Attribution)
            attributions.push_back(e.name);
    }
    EXPECT_EQ(attributions, (Events{"Rewarded:Closed:standard:AddHint", "RV_watched_2"}));

    // A request no video answers reports its failure and nothing else.
    player.Invoke("GameUI.FreeCoins");
    kit().DeliverFailed();
    EXPECT_EQ(player.EventNames(),
              (Events{"Rewarded:Triggered:UI:FreeCoins", "Rewarded:Failed:shop:FreeCoins"}));
}

TEST_F(AdsTest, ClosedVideosCountTowardsMilestonesOverTheInstallation) {
    // Three videos count as already closed, so the loop closes the fourth, fifth and sixth. Only
    // the fifth yields a milestone.
    player.fake.prefs.SetInt("WatchedRewardedVideo", 3);
    std::vector<Events> milestones;
    for (int video = 4; video <= 6; ++video) {
        // A new run for each video, so the count has to come from storage; a count kept per run
        // would never get to 5.
        player.Launch();
        player.Events();
        player.Invoke("GameUI.FreeCoins");
        kit().DeliverStarted();
        // Closed without a reward on purpose: a milestone counts closed videos, paid or not.
        kit().DeliverClosed();
        Events sent;
        for (const std::string& name : player.EventNames()) {
            if (name.starts_with("RV_")) sent.push_back(name);
        }
        milestones.push_back(sent);
    }
    EXPECT_EQ(milestones, (std::vector<Events>{{}, {"RV_watched_5"}, {}}));
    EXPECT_EQ(player.fake.prefs.GetInt("WatchedRewardedVideo"), 6);
}

TEST_F(AdsTest, TheThirdVideoGrantsAnEpicThemeForNoCoins) {
    // A known sum, so that finding 500 again at the end shows the theme was not charged for.
    player.economy().SetCoins(500);
    for (int video = 1; video <= 3; ++video) {
        player.Invoke("GameEconomy.RvCounter", "Halloween");
        kit().DeliverStarted();
        kit().DeliverWatched();
        // The label moves with each paid video, from 1/3 to 3/3, and the theme is owned once the
        // third has paid.
        EXPECT_EQ(player.Element("shop/epic/rvCounterHalloween").text(),
                  std::to_string(video) + "/3");
    }
    EXPECT_EQ(player.fake.prefs.GetInt("themesHalloween"), 1);
    EXPECT_EQ(player.fake.prefs.GetInt("rvCountHalloween"), 3);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(player.Element("shop/epic/rvCounterRetro").text(), "0/3");
    EXPECT_FALSE(player.fake.prefs.HasKey("rvCountRetro"));

    // An owned theme counts no further; a theme no video earns asks for no video.
    const auto asked = kit().placements.size();
    player.Invoke("GameEconomy.RvCounter", "Halloween");
    kit().DeliverStarted();
    kit().DeliverWatched();
    EXPECT_EQ(player.fake.prefs.GetInt("rvCountHalloween"), 3);
    player.Invoke("GameEconomy.RvCounter", "Night");
    EXPECT_EQ(kit().placements.size(), asked + 1);

    // The counters read back, and a third count whose theme never landed is granted at start.
    player.fake.prefs.SetInt("rvCountRetro", 3);
    player.Launch();
    EXPECT_EQ(player.Element("shop/epic/rvCounterHalloween").text(), "3/3");
    EXPECT_EQ(player.Element("shop/epic/rvCounterRetro").text(), "3/3");
    EXPECT_EQ(player.fake.prefs.GetInt("themesRetro"), 1);
}

// Starts with the bonus dialog open, the doubled claim made and its video already playing, so a
// test only delivers the ending.
class DoubledClaimTest : public AdsTest {
  protected:
    // Does not call AdsTest::SetUp(), because the dayCompleted it stores would keep the bonus
    // dialog away. A failed ASSERT here also keeps the test body from running.
    void SetUp() override {
        player.fake.clock.Set({.year = 2026, .month = 12, .day = 24, .hour = 9});
        player.Launch();
        player.Run(3.7);
        ASSERT_TRUE(bonus().dialog.active());
        player.WaitForDialog();
        const Events sent = player.EventNames();
        EXPECT_NE(std::find(sent.begin(), sent.end(), "Rewarded:Suggested:standard:DailyBonus"),
                  sent.end());
        // Read before the claim, so the tests compare with the balance before any bonus.
        coins = Coins();
        player.Invoke("DailyBonusManager.ClaimX2Button");
        // The label doubles when the claim is made, not when the video pays: day 3's 20 coins
        // already read 40.
        EXPECT_EQ(player.Element("dialog/dailyBonus/day/3/coins").text(), "40");
        EXPECT_EQ(kit().placements.back(), "DailyBonus");
        kit().DeliverStarted();
    }
    DailyBonusManager& bonus() { return *player.scene().Instance<DailyBonusManager>(); }

    int coins = 0;
};

TEST_F(DoubledClaimTest, WatchedPaysTwiceTheAmount) {
    kit().DeliverWatched();
    // The day is stored as soon as the video pays, before the coins arrive. The default of -1
    // tells a missing key from a stored 0, which a plain GetInt could not.
    EXPECT_EQ(player.fake.prefs.GetInt("dayCompleted", -1), 0);
    player.Run(4.6 + DialogManager::kExitDuration);
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_FALSE(bonus().dialog.active());
}

// Closing the video early spends the day: it is stored as handled, and even after five more
// seconds neither the doubled 40 nor the plain 20 is paid.
TEST_F(DoubledClaimTest, CutShortGivesTheDayUp) {
    kit().DeliverClosed();
    player.Run(DialogManager::kExitDuration + 0.05);
    EXPECT_FALSE(bonus().dialog.active());
    EXPECT_EQ(player.fake.prefs.GetInt("dayCompleted", -1), 0);
    player.Run(5.0);
    EXPECT_EQ(Coins(), coins);
    ExpectRestored();
}

TEST_F(DoubledClaimTest, AVideoThatCannotShowLeavesBothClaimsUsable) {
    kit().DeliverFailed();
    EXPECT_TRUE(bonus().dialog.active());
    EXPECT_FALSE(player.Element("dialog/dailyBonus/shield").active());
    // A failure undoes the doubling, back to 20, and stores no day, so the player can choose
    // either claim again.
    EXPECT_EQ(player.Element("dialog/dailyBonus/day/3/coins").text(), "20");
    EXPECT_FALSE(player.fake.prefs.HasKey("dayCompleted"));
    ExpectRestored();
    player.Invoke("DailyBonusManager.ClaimButton");
    kit().DeliverWatched();  // a stray reward pays nothing
    player.Run(5.0);
    // 20 and not 40 or more: the stray reward neither doubles the plain claim nor pays beside it.
    EXPECT_EQ(Coins(), coins + 20);
}

TEST_F(AdsTest, LeavingTheShopOffersFreeCoinsHalfASecondLater) {
    player.Invoke("GameUI.GoHomeToShop");
    player.Run(0.5);
    player.Invoke("GameUI.GoShopToHome");
    // Checked at 0.45 and again at 0.55 seconds, either side of the half second, so both a dialog
    // too early and one too late fail.
    player.Run(0.45);
    EXPECT_FALSE(player.Element("dialog/freeCoins").active());
    player.Run(0.1);
    EXPECT_TRUE(player.Element("dialog/freeCoins").active());
}

TEST_F(AdsTest, TheShopsFreeCoinsRowFollowsTheVideoAndItsVideoSkipsTheDialog) {
    player.Invoke("GameUI.GoHomeToShop");
    player.Run(0.5);
    // Covers the row disappearing and coming back, and ends with a video available, which the
    // button below needs.
    for (bool ready : {true, false, true}) {
        kit().videoAvailable = ready;
        // One frame is all the row gets to follow a change.
        player.Run(1.0 / 60);
        EXPECT_EQ(player.Element("shop/freeCoins").active(), ready);
    }
    const int coins = Coins();
    player.Invoke("ShopManager.FreeCoinsButton");
    EXPECT_EQ(kit().placements.back(), "FreeCoins");
    kit().DeliverStarted();
    kit().DeliverWatched();
    EXPECT_EQ(Coins(), coins + 150);
    player.Invoke("GameUI.GoShopToHome");
    // Well past the half second after which leaving the shop would offer free coins, so the dialog
    // is withheld and not merely late.
    player.Run(1.0);
    EXPECT_FALSE(player.Element("dialog/freeCoins").active());
}

TEST_F(AdsTest, TheFreeCoinsDialogOffersOnlyWhatAVideoCanPay) {
    kit().videoAvailable = false;
    player.Invoke("GameUI.ShowFreeCoinsDialog");
    EXPECT_FALSE(player.Element("dialog/freeCoins").active());
    kit().videoAvailable = true;
    player.Invoke("GameUI.ShowFreeCoinsDialog");
    EXPECT_TRUE(player.Element("dialog/freeCoins").active());
    EXPECT_EQ(player.Element("dialog/freeCoins/amount").text(), "+150");
    player.Invoke("FreeCoinsDialog.ClaimButton");
    EXPECT_TRUE(kit().placements.empty()) << "not before the window takes touches";
    player.WaitForDialog();
    player.Invoke("FreeCoinsDialog.ClaimButton");
    // The second claim is made after the window has opened, and the check waits out its closing
    // animation.
    player.Run(DialogManager::kExitDuration + 0.05);
    EXPECT_FALSE(player.Element("dialog/freeCoins").active());
    EXPECT_EQ(kit().placements.back(), "FreeCoins");
}

TEST_F(AdsTest, ASecondChanceVideoShowsTheLossTimeInTheClocksPlaceUntilItCloses) {
    struct Case {
        const char* name;
        std::function<void(FakePublisherKit&)> end;
        // Whether the game goes on. Only a watched video revives it; a cut or failed one leaves
        // the loss standing.
        bool revived;
    };
    const Case cases[] = {
        {"watched", [](FakePublisherKit& k) { k.DeliverWatched(); }, true},
        {"cut short", [](FakePublisherKit& k) { k.DeliverClosed(); }, false},
        {"failed after starting", [](FakePublisherKit& k) { k.DeliverFailed(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case so the coin revive is on offer, which makes its disappearance
        // during the video something the test can see.
        player.economy().coins = 1000;
        PlayEasy();
        player.HitMine();
        player.WaitForLoseDialog();
        // Kept from the dialog before the video starts, to compare with the time shown in the
        // clock's place.
        const std::string lossTime = player.Element("dialog/lose/time").text();
        ASSERT_TRUE(player.Element("dialog/loseStandard/7").active()) << "the coin revive";
        player.Invoke("GameUI.SecondChance");
        kit().DeliverStarted();
        EXPECT_FALSE(player.Element("dialog/loseStandard/7").active());
        EXPECT_TRUE(player.Element("dialog/loseStandard/10").active());
        EXPECT_FALSE(player.Element("game/topbar/clock").active());
        EXPECT_TRUE(player.Element("game/topbar/fakeTime").active());
        EXPECT_EQ(player.Element("game/topbar/fakeTime").text(), lossTime);
        c.end(kit());
        // A close that comes after the revive must not end the game again or pause it.
        if (c.revived) kit().DeliverClosed();
        // 0 is a game in play and 2 a lost one.
        EXPECT_EQ(player.ui().session.gameWonLost, c.revived ? 0 : 2);
        EXPECT_TRUE(player.Element("game/topbar/clock").active());
        EXPECT_FALSE(player.Element("game/topbar/fakeTime").active());
        EXPECT_FALSE(player.Element("dialog/loseStandard/7").active()) << "no revive after it";
        EXPECT_FALSE(player.gm().rvActive);
        // A loss stays paused; only a revived game runs on.
        EXPECT_EQ(player.gm().IsPause, !c.revived);
    }
}

}  // namespace
}  // namespace sapper

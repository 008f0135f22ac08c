// What the recording fakes hand back to tests: takes since the last take, typed remote values,
// and the video notifications in the kit's order.
#include "fakes/fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sapper {
namespace {

using Strings = std::vector<std::string>;

// Checks the recording fakes that other tests draw their conclusions from. A take returns what is
// new and moves a mark forward, while the full history stays readable; the publisher kit answers
// remote values by type and passes video outcomes to the handlers it was given.
TEST(Fakes, TakesReturnOnlyWhatCameSinceTheLastTake) {
    FakeAudio audio;
    audio.PlayEffect("BombSFX");
    audio.PlayEffect("WinSFX");
    EXPECT_EQ(audio.played.TakeSinceLast(), (Strings{"BombSFX", "WinSFX"}));
    EXPECT_EQ(audio.played.TakeSinceLast(), Strings{});
    audio.PlayEffect("HintSFX");
    audio.PlayEffect("BombSFX");
    // "BombSFX" was played twice in all, but Count starts from the last take, so it finds one.
    EXPECT_EQ(audio.played.Count("BombSFX"), 1);
    EXPECT_EQ(audio.played.TakeSinceLast(), (Strings{"HintSFX", "BombSFX"}));
    // Takes do not remove anything: two sounds from each half make four.
    EXPECT_EQ(audio.played.all().size(), 4u);

    FakePublisherKit kit;
    kit.DesignEvent("StandardGame:Won:easy", 42);
    kit.AttributionEvent("first_win");
    using Event = FakePublisherKit::SentEvent;
    // An attribution event carries no value and is recorded with 0.
    EXPECT_EQ(kit.TakeEvents(),
              (std::vector<Event>{{Event::Kind::Design, "StandardGame:Won:easy", 42},
                                  {Event::Kind::Attribution, "first_win", 0}}));
    kit.DesignEvent("Again", 1);
    EXPECT_EQ(kit.TakeEvents().size(), 1u);
    EXPECT_EQ(kit.events().size(), 3u);
}

TEST(Fakes, PublisherKitAnswersRemoteValuesByTypeAndDeliversVideoOutcomes) {
    FakePublisherKit kit;
    kit.SetRemote("PRICE_REVIVE", 150);
    kit.SetRemote("SHOW_SHOP", true);
    kit.SetRemote("THEME", "Night");
    EXPECT_EQ(kit.GetRemote("PRICE_REVIVE", 100), 150);
    // The stored 150 is a number, so asking for text gives the default instead of a converted
    // "150".
    EXPECT_EQ(kit.GetRemote("PRICE_REVIVE", std::string("x")), "x");
    EXPECT_TRUE(kit.GetRemote("SHOW_SHOP", false));
    EXPECT_EQ(kit.GetRemote("THEME", std::string()), "Night");
    EXPECT_EQ(kit.GetRemote("MISSING", 7), 7);

    Strings seen;
    kit.SetVideoHandlers({.started = [&] { seen.push_back("started"); },
                          .rewardGranted = [&] { seen.push_back("reward"); },
                          .closed = [&] { seen.push_back("closed"); },
                          .failed = [&] { seen.push_back("failed"); }});
    kit.ShowRewardedVideo("AddHint");
    kit.DeliverStarted();
    // A watched video reports its reward first and then its closing; DeliverClosed below reports
    // the closing alone, as for a video left early.
    kit.DeliverWatched();
    kit.DeliverStarted();
    kit.DeliverClosed();
    kit.DeliverFailed();
    // Showing a video only records its placement. No handler runs until a test delivers an
    // outcome.
    EXPECT_EQ(kit.placements, Strings{"AddHint"});
    EXPECT_EQ(seen, (Strings{"started", "reward", "closed", "started", "closed", "failed"}));
}

}  // namespace
}  // namespace sapper

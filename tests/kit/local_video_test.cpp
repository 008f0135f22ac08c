// The simulated video: what each way of ending it tells the game, in which order, and that
// nothing is told while the game is still asking or still handling the previous notification.
#include "kit/local_video.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sapper {
namespace {

using Notes = std::vector<std::string>;

// Checks a simulated video by recording each notification it sends. The handlers set in SetUp all
// lead to Hear, which appends a name to one shared list; a test starts a video, runs frames or
// ends it, then empties the list with Take and compares the order. Show itself sends nothing: the
// start is told by the next Advance or by the call that ends the video. A test may also set a hook
// that acts on the video from inside a notification.
class LocalVideoTest : public ::testing::Test {
  public:
    void SetUp() override {
        video.SetOffer(LocalVideo::Offer::Ready);
        video.SetHandlers({.started = [this] { Hear("started"); },
                           .rewardGranted = [this] { Hear("reward"); },
                           .closed = [this] { Hear("closed"); },
                           .failed = [this] { Hear("failed"); }});
    }
    // The name is stored before the hook runs, so a hook that looks at the list finds the current
    // notification already counted.
    void Hear(const std::string& what) {
        heard.push_back(what);
        if (onNotes) onNotes(what);
    }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(heard);
        return taken;
    }
    void Play(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 4.9 seconds gives 294 frames
        // even if the product lands a hair below that.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) video.Advance(1.0 / 60);
    }

    MemoryLog log;
    LocalVideo video{log};
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onNotes;
};

TEST_F(LocalVideoTest, EachEndingTellsItsOutcomeInOrder) {
    struct Case {
        const char* name;
        std::function<void(LocalVideoTest&)> play;
        Notes expected;
    };
    const std::vector<Case> cases = {
        {"watched, then closed",
         [](LocalVideoTest& t) {
             t.Play(5.0);
             t.video.Close();
         },
         {"started", "reward", "closed"}},
        {"closed early",
         [](LocalVideoTest& t) {
             t.Play(4.9);
             t.video.Close();
         },
         {"started", "closed"}},
        {"closed before a frame ran",
         [](LocalVideoTest& t) { t.video.Close(); },
         {"started", "closed"}},
        {"finished by a script",
         [](LocalVideoTest& t) { t.video.Finish(); },
         {"started", "reward", "closed"}},
        {"finished after it was watched",
         [](LocalVideoTest& t) {
             t.Play(6.0);
             t.video.Finish();
         },
         {"started", "reward", "closed"}},
        {"failed after it started",
         [](LocalVideoTest& t) {
             t.Play(1.0);
             t.video.Fail();
         },
         {"started", "failed"}},
    };
    // One video object serves all the cases, so each ending must also leave it free for the next
    // Show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        video.Show("AddHint");
        EXPECT_EQ(video.playing(), "AddHint");
        c.play(*this);
        EXPECT_EQ(Take(), c.expected);
        EXPECT_FALSE(video.playing());
        // Another second of frames proves that no late notification follows an ending.
        Play(1.0);
        EXPECT_TRUE(Take().empty());
    }
}

TEST_F(LocalVideoTest, NothingIsToldWhileTheGameIsAsking) {
    video.Show("FreeCoins");
    EXPECT_TRUE(Take().empty());
    video.Advance(0.0);
    EXPECT_EQ(Take(), Notes{"started"});

    // Without a video to show, or with one that fails, the request ends in show-failed alone.
    for (auto offer : {LocalVideo::Offer::None, LocalVideo::Offer::Failing}) {
        // On the first pass this ends FreeCoins and Take drops its note; on the second nothing is
        // playing any more.
        video.Close();
        Take();
        video.SetOffer(offer);
        // A failing offer still counts as available, so the game learns of the failure only from
        // the notification.
        EXPECT_EQ(video.Available(), offer == LocalVideo::Offer::Failing);
        video.Show("DailyBonus");
        EXPECT_TRUE(Take().empty());
        EXPECT_FALSE(video.playing());
        video.Advance(1.0 / 60);
        EXPECT_EQ(Take(), Notes{"failed"});
    }
}

TEST_F(LocalVideoTest, CountdownAndProgressFollowTheLength) {
    video.SetSeconds(3.0);
    video.Show("AddSkip");
    video.Advance(0.0);
    EXPECT_EQ(video.SecondsLeft(), 3);
    Play(1.5);
    // With 1.5 seconds left the countdown rounds up and reads 2.
    EXPECT_EQ(video.SecondsLeft(), 2);
    EXPECT_NEAR(video.Progress(), 0.5, 0.01);
    EXPECT_FALSE(video.Watched());
    Play(1.5);
    EXPECT_EQ(video.SecondsLeft(), 0);
    EXPECT_DOUBLE_EQ(video.Progress(), 1.0);
    EXPECT_TRUE(video.Watched());
    // The reward comes once, however long the player waits before closing.
    Play(10.0);
    video.Close();
    EXPECT_EQ(Take(), (Notes{"started", "reward", "closed"}));
}

TEST_F(LocalVideoTest, AHandlerIsNeverReenteredAndMayAskForTheNextVideo) {
    int depth = 0;
    // The close of First is the second note, so Next is asked for; the start of Next is the third
    // and closes it; that close is the fourth, which fails the size test and ends the chain.
    onNotes = [&](const std::string& what) {
        ++depth;
        EXPECT_EQ(depth, 1) << what;
        // The game reacts to a close by asking for another video and to a start by the player
        // closing it at once: both wait for this handler to return.
        if (what == "closed" && heard.size() < 4) video.Show("Next");
        if (what == "started" && video.playing() == "Next") video.Close();
        --depth;
    };
    video.Show("First");
    video.Close();
    // All four notes are here though no frame was run: Close delivers what the handlers set off
    // before it returns.
    EXPECT_EQ(Take(), (Notes{"started", "closed", "started", "closed"}));
    EXPECT_FALSE(video.playing());
}

TEST_F(LocalVideoTest, OneVideoAtATime) {
    video.Show("AddHint");
    video.Show("FreeCoins");
    EXPECT_EQ(video.playing(), "AddHint");
    EXPECT_TRUE(log.Contains("FreeCoins asked while AddHint is playing"));
    EXPECT_TRUE(video.Finish());
    EXPECT_FALSE(video.Finish());
    EXPECT_FALSE(video.Close());
    EXPECT_FALSE(video.Fail());
}

}  // namespace
}  // namespace sapper

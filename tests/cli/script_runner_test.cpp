// The command table on an in-memory store: time, the clock, bad lines and failed expectations.
#include "cli/script_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "cli/session.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "scene/scene.h"

namespace sapper::cli {
namespace {

// Scripts are run as text against a real `Session` whose preferences live in memory, and each test
// checks the exit code, both output streams and the state left behind. The session belongs to the
// fixture, so its clock and store carry over from one `RunText` to the next within a test. `store`
// gives the tests a direct view of the preferences the session opened last.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class ScriptRunnerTest : public ::testing::Test {
  protected:
    Outcome RunText(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream out, err;
        const int code = RunScript(script, session, out, err);
        return {code, out.str(), err.str()};
    }

    MemoryLog log;
    // Not owned: the session's opener hands the store over and leaves this pointer to it. It is
    // declared before the session because members are initialised in order, and a later
    // initialiser could reset what the opener had set.
    MemoryPreferences* store = nullptr;
    Session session{[this] {
                        auto opened = std::make_unique<MemoryPreferences>();
                        store = opened.get();
                        return opened;
                    },
                    log, SessionOptions{.startLocalMs = ToLocalMs({2026, 12, 23, 10})}};
};

TEST_F(ScriptRunnerTest, WaitAndFramesMoveBothClocksClockMovesOnlyTheWallClock) {
    const std::int64_t start = session.clock().LocalMs();
    // Thirty frames at sixty a second are half a second, so together with the wait both clocks
    // move by 1.75 s.
    ASSERT_EQ(RunText("wait 1.25\nframes 30\n").code, kExitOk);
    EXPECT_NEAR(session.clock().RealTime(), 1.75, 1e-9);
    EXPECT_EQ(session.clock().LocalMs(), start + 1750);

    // The amount is in seconds and may be negative; this takes an hour off the wall clock, while
    // the real time checked at the end is still 1.75.
    ASSERT_EQ(RunText("clock add -3600\n").code, kExitOk);
    EXPECT_EQ(session.clock().LocalMs(), start + 1750 - 3600 * 1000);
    ASSERT_EQ(RunText("clock set 2027-01-01T00:00:05\n").code, kExitOk);
    EXPECT_EQ(session.clock().Now(), (DateTime{2027, 1, 1, 0, 0, 5}));
    EXPECT_NEAR(session.clock().RealTime(), 1.75, 1e-9);
}

TEST_F(ScriptRunnerTest, PrintActionsListsEveryRegisteredNameOnceThenEnd) {
    const Outcome outcome = RunText("print actions\n");
    ASSERT_EQ(outcome.code, kExitOk);
    // The expected text is built from the scene's own registry, so a new action needs no change
    // here. Comparing the whole output also catches a repeated name or a missing "end".
    std::string expected;
    for (const std::string& name : session.scene().actions().Names()) expected += name + "\n";
    EXPECT_EQ(outcome.out, expected + "end\n");
    for (const char* name :
         {"GameUI.NewStandardGame", "GameUI.LoseStandardHomeButton", "GameUI.GoLoseToViewBoard",
          "GameUI.GoViewBoardToContinue", "InfoOverlayManager.WinStandardHomeButton",
          "InfoOverlayManager.WinStandardNewGameButton"}) {
        // The line break after the name keeps a longer name that merely begins the same way from
        // matching.
        EXPECT_NE(outcome.out.find(std::string(name) + "\n"), std::string::npos) << name;
    }
}

TEST_F(ScriptRunnerTest, BadLinesStopTheRunNamingTheLine) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"teleport", "unknown command \"teleport\""},
        {"clock", "clock takes one of: set, add"},
        {"pref fetch k", "pref takes one of: get, set, del"},
        {"wait", "missing seconds"},
        {"wait soon", "seconds must be a number, not \"soon\""},
        {"wait -1", "cannot wait a negative time"},
        {"wait nan", "seconds must be a number"},
        {"frames 1.5", "frame count must be a whole number"},
        {"frames 2 3", "unexpected \"3\""},
        {"clock set 2026-02-30T00:00:00", "date and time must be YYYY-MM-DDTHH:MM:SS"},
        {"clock add 1e300", "the clock must stay within the years 0001 to 9999"},
        {"clock set -999-01-01T00:00:00", "date and time must be YYYY-MM-DDTHH:MM:SS"},
        {"clock set \"2026- 3- 1T 1: 2: 3\"", "date and time must be YYYY-MM-DDTHH:MM:SS"},
        {"wait 1e300", "the clock must stay within the years 0001 to 9999"},
        {"pref set k bool 1", "type must be int, float or string"},
        {"pref set k int 3000000000", "value must be a whole number"},
        {"pref set k float 1e39", "value is out of range"},
        {"invoke Nobody.Nothing", "no action \"Nobody.Nothing\""},
        {"print element no/such", "no element \"no/such\""},
        {"print weather", "nothing to read called \"weather\""},
        {"expect element loading/version colour red",
         "element loading/version has no property \"colour\""},
        {"pref set k string \"open", "unclosed quote"},
        {"video ready maybe", "video ready takes on, off or fail"},
        {"video finish", "no rewarded video is playing"},
        {"tap 1", "missing col"},
        {"tap 0 -1", "tile (0, -1) is off the"},
        {"press 30 0", "tile (30, 0) is off the"},
    };
    for (const auto& c : cases) {
        // The tested line is the fourth: the comment and the blank line above it count too.
        const Outcome run = RunText(std::string("# first\n\npref set before int 1\n") + c.line +
                                    "\npref set after int 1\n");
        EXPECT_EQ(run.code, kExitBadScript) << c.line;
        // The message is only searched for, so the table may give just its beginning.
        EXPECT_NE(run.err.find(std::string("line 4: ") + c.message), std::string::npos)
            << c.line << " gave: " << run.err;
        // Lines before the bad one have taken effect and are not undone; the one after it is never
        // run.
        EXPECT_TRUE(store->HasKey("before")) << c.line;
        EXPECT_FALSE(store->HasKey("after")) << c.line;
        EXPECT_EQ(run.out, "") << c.line;
    }
}

TEST_F(ScriptRunnerTest, NoClockMoveLeavesTheYears0001To9999) {
    for (const char* move : {"wait 2", "frames 120", "clock add 2"}) {
        // The clock starts one second before the limit and each move is two seconds long, 120
        // frames included, so each would land in the year 10000.
        const Outcome run = RunText(std::string("clock set 9999-12-31T23:59:59\n") + move + "\n");
        EXPECT_EQ(run.code, kExitBadScript) << move;
        EXPECT_NE(run.err.find("line 2: the clock must stay within the years 0001 to 9999"),
                  std::string::npos)
            << move << " gave: " << run.err;
        // A refused move must not leave the clock beyond the limit.
        EXPECT_EQ(session.clock().Now().year, 9999) << move;
    }
    // The first moment of year 1 is itself allowed. The next script starts from there, so going
    // back one more millisecond is refused.
    ASSERT_EQ(RunText("clock set 0001-01-01T00:00:01\nclock add -1\n").code, kExitOk);
    EXPECT_EQ(RunText("clock add -0.001\n").code, kExitBadScript);
}

TEST_F(ScriptRunnerTest, FailedExpectExitsOneAndNamesTheValues) {
    // The second and third lines hold and print nothing; the fourth is the first to fail.
    const Outcome run = RunText(
        "pref set coins int 5\n"
        "expect pref coins 5\n"
        "expect element loading/version active true\n"
        "expect element loading/version text v0\n"
        "pref get coins\n");
    EXPECT_EQ(run.code, kExitExpectFailed);
    // The actual value is matched only up to its "v", so the test does not depend on the version
    // number.
    EXPECT_NE(run.err.find("line 4: expected element loading/version text to be \"v0\", it is \"v"),
              std::string::npos)
        << run.err;
    // The `pref get` on the last line would have printed 5; the empty output shows that the run
    // stopped at the failure.
    EXPECT_EQ(run.out, "");
}

TEST_F(ScriptRunnerTest, RestartStartsOnAFreshlyOpenedStore) {
    // Written straight to the store, so only the restart is left to the script. The restart calls
    // the opener again, which moves `store` to the new preferences before the check reads them.
    store->SetInt("kept", 1);
    ASSERT_EQ(RunText("restart\n").code, kExitOk);
    // A store that was not durable loses what it held, as a relaunch would.
    EXPECT_FALSE(store->HasKey("kept"));
}

}  // namespace
}  // namespace sapper::cli

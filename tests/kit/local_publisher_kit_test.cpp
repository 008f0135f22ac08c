// The local kit: the remote values file and its failures, and the events file and the events
// kept for scripts.
#include "kit/local_publisher_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sapper {
namespace {

namespace fs = std::filesystem;
using Kind = LocalPublisherKit::SentEvent::Kind;

// Builds the kit over files in a scratch folder and checks what it returns, logs and writes. The
// constructor takes an optional remote values file and an optional events file, and a test passes
// nullopt for the side it does not use. GetRemote takes the wanted type from the default it is
// given and returns that default when the file or the value cannot be used. Sent events go two
// ways, to the events file and to a list that TakeSentEvents empties.
class LocalPublisherKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name in the path keeps tests that run at the same time out of each other's
        // files.
        dir = fs::temp_directory_path() /
              ("kit_test_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since TearDown would not have run
        // then.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        fs::path file = dir / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a kit reads it.
        std::ofstream(file) << text;
        return file;
    }

    fs::path dir;
    MemoryLog log;
};

TEST_F(LocalPublisherKitTest, ReadsValuesOfTheRequestedTypeOnly) {
    LocalPublisherKit kit(log,
                          Write("remote.json", R"({"I_PRICE_REVIVE": 100, "B_LEADERBOARD_PRESENT":
                          false, "S_NAME": "winter", "I_FLOAT": 3.0, "I_TEXT": "12",
                          "B_INT": 1, "I_HUGE": 4294967296, "I_NEG": -5, "X_LIST": [1]})"),
                          std::nullopt);
    EXPECT_EQ(kit.GetRemote("I_PRICE_REVIVE", 250), 100);
    EXPECT_FALSE(kit.GetRemote("B_LEADERBOARD_PRESENT", true));
    EXPECT_EQ(kit.GetRemote("S_NAME", std::string("x")), "winter");
    EXPECT_EQ(kit.GetRemote("I_NEG", 0), -5);

    // A value of the wrong type for the request, or beyond 32 bits, leaves the default.
    EXPECT_EQ(kit.GetRemote("I_FLOAT", 7), 7);
    EXPECT_EQ(kit.GetRemote("I_TEXT", 7), 7);
    EXPECT_TRUE(kit.GetRemote("B_INT", true));
    // 4294967296 is 2 to the 32nd, which would turn into 0 if it were cut to 32 bits.
    EXPECT_EQ(kit.GetRemote("I_HUGE", 7), 7);
    EXPECT_EQ(kit.GetRemote("I_PRICE_REVIVE", std::string("d")), "d");
    EXPECT_EQ(kit.GetRemote("I_MISSING", 9), 9);
    // No request names this key, so the log line comes from reading the file.
    EXPECT_TRUE(log.Contains("X_LIST"));
}

// A file nested this deep, with the price beside the nesting.
std::string Nested(int levels) {
    // The outer object is the first level, so levels - 1 brackets follow: Nested(3) ends in "X":
    // [[1]]}. Levels must be at least 1, or the count wraps to a huge size.
    std::string text = R"({"I_PRICE_REVIVE": 100, "X": )";
    text += std::string(static_cast<std::size_t>(levels - 1), '[') + "1" +
            std::string(static_cast<std::size_t>(levels - 1), ']') + "}";
    return text;
}

// A well-formed file of exactly this many bytes.
std::string OfSize(std::uintmax_t bytes) {
    // The head is 22 bytes and the closing brace 1, and spaces fill the rest: OfSize(30) adds 7.
    // Fewer than 23 bytes would wrap the subtraction.
    const std::string head = R"({"I_PRICE_REVIVE": 100)";
    return head + std::string(static_cast<std::size_t>(bytes) - head.size() - 1, ' ') + "}";
}

TEST_F(LocalPublisherKitTest, UnusableFileGivesDefaultsAndOneLogLine) {
    constexpr auto kLimit = LocalPublisherKit::kMaxRemoteBytes;
    constexpr int kDepth = LocalPublisherKit::kMaxRemoteNesting;
    // A text of nullopt means that no file is written. The oversized and the too deep file both
    // hold a price of 100, so getting 250 shows that the whole file is refused, not just the part
    // past the limit.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"missing", std::nullopt},
        {"malformed", R"({"I_PRICE_REVIVE": 100,)"},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"larger than 1 MiB", OfSize(kLimit + 1)},
        {"nested too deep", Nested(kDepth + 1)},
        {"unclosed brackets", std::string(100000, '[')},
    };
    for (const auto& [label, text] : cases) {
        // A log for each case, so that the count of one line is not mixed with other cases.
        MemoryLog caseLog;
        fs::path file = text ? Write("remote.json", *text) : dir / "absent.json";
        LocalPublisherKit kit(caseLog, file, std::nullopt);
        EXPECT_EQ(kit.GetRemote("I_PRICE_REVIVE", 250), 250) << label;
        EXPECT_EQ(caseLog.lines.size(), 1u) << label;
        fs::remove(file);
    }
    // A folder, or anything else that is no plain file, is not read at all.
    for (const fs::path& notAFile : {dir, fs::path("/dev/zero")}) {
        // Reading /dev/zero to its end would never finish, so the kind of file has to be checked
        // before its contents are read.
        MemoryLog caseLog;
        LocalPublisherKit kit(caseLog, notAFile, std::nullopt);
        EXPECT_EQ(kit.GetRemote("I_PRICE_REVIVE", 250), 250) << notAFile;
        EXPECT_EQ(caseLog.lines.size(), 1u) << notAFile;
    }
}

TEST_F(LocalPublisherKitTest, FileAtTheLimitsIsRead) {
    // These are the partners of the limit + 1 cases above: together they fix both limits as the
    // last accepted value.
    for (const std::string& text : {OfSize(LocalPublisherKit::kMaxRemoteBytes),
                                    Nested(LocalPublisherKit::kMaxRemoteNesting)}) {
        MemoryLog caseLog;
        LocalPublisherKit kit(caseLog, Write("remote.json", text), std::nullopt);
        EXPECT_EQ(kit.GetRemote("I_PRICE_REVIVE", 250), 100);
        // Looks for the phrase and not for an empty log, since a list value can be logged by
        // itself, as X_LIST is above.
        EXPECT_FALSE(caseLog.Contains("using the defaults"));
    }
}

TEST_F(LocalPublisherKitTest, ValueOfAnotherTypeThanItsPrefixIsLoggedAndLeavesTheDefault) {
    LocalPublisherKit kit(log,
                          Write("remote.json", R"({"I_FINISH_EASY": "NaN", "B_LEADERBOARD_PRESENT":
                          "false", "S_NAME": 3, "I_ENTRY_COIN": 400, "OTHER": "any"})"),
                          std::nullopt);
    EXPECT_EQ(kit.GetRemote("I_FINISH_EASY", 50), 50);
    EXPECT_TRUE(kit.GetRemote("B_LEADERBOARD_PRESENT", true));
    EXPECT_EQ(kit.GetRemote("S_NAME", std::string("x")), "x");
    EXPECT_EQ(kit.GetRemote("I_ENTRY_COIN", 300), 400);
    EXPECT_EQ(kit.GetRemote("OTHER", std::string("x")), "any");
    // One line for each bad key; I_ENTRY_COIN and OTHER, which has no type prefix, add none.
    EXPECT_EQ(log.lines.size(), 3u);
    for (const char* key : {"I_FINISH_EASY", "B_LEADERBOARD_PRESENT", "S_NAME"}) {
        EXPECT_TRUE(log.Contains(key)) << key;
    }
}

TEST_F(LocalPublisherKitTest, EventsGoToTheFileAndToTheScriptOnce) {
    fs::path events = dir / "events.jsonl";
    LocalPublisherKit kit(log, std::nullopt, events);
    kit.DesignEvent("StandardGame:Won:easy", 42.0f);
    kit.AttributionEvent("StandardGame:Won:easy");

    using Event = LocalPublisherKit::SentEvent;
    // An attribution event carries no value: it shows as 0 here, and its line in the file leaves
    // the value out.
    EXPECT_EQ(kit.TakeSentEvents(),
              (std::vector<Event>{{Kind::Design, "StandardGame:Won:easy", 42},
                                  {Kind::Attribution, "StandardGame:Won:easy", 0}}));
    EXPECT_TRUE(kit.TakeSentEvents().empty());
    kit.DesignEvent("Later", 0.5f);
    EXPECT_EQ(kit.TakeSentEvents().size(), 1u);

    // The kit is still alive here, so its lines must reach the file as events are sent, not when
    // it is destroyed. Taking events from the list removes nothing from the file, hence three
    // lines.
    std::ifstream in(events);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        lines[0],
        (nlohmann::json{{"kind", "design"}, {"name", "StandardGame:Won:easy"}, {"value", 42.0}}));
    EXPECT_EQ(lines[1],
              (nlohmann::json{{"kind", "attribution"}, {"name", "StandardGame:Won:easy"}}));
    // 0.5 is exact in binary, so it passes from float through text to double unchanged.
    EXPECT_DOUBLE_EQ(lines[2]["value"].get<double>(), 0.5);
}

TEST_F(LocalPublisherKitTest, UnwritableEventsFileIsLoggedOnceAndEventsStillReachTheScript) {
    // Opening a file for writing does not create missing parent folders, so this path fails
    // without any change of permissions.
    LocalPublisherKit kit(log, std::nullopt, dir / "no" / "such" / "folder" / "events.jsonl");
    kit.DesignEvent("A", 0);
    kit.DesignEvent("B", 0);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(kit.TakeSentEvents().size(), 2u);
}

}  // namespace
}  // namespace sapper

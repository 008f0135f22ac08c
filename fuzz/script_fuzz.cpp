// Fuzzes the script reader and runner: every line tokenises into words that read back the same
// when written out quoted, or is refused naming its column; a whole script ends with one of the
// runner's exit codes, and any stop names a line of the script.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/script_reader.h"
#include "cli/script_runner.h"
#include "cli/session.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preferences_store.h"

#include "check.h"

namespace {

using sapper::cli::ScriptLine;

// The store outlives the runner's restarts, as the file on disk does.
class SharedStore : public sapper::PreferencesStore {
  public:
    explicit SharedStore(sapper::MemoryPreferences& store) : store_(store) {}
    std::optional<sapper::PrefValue> Find(std::string_view key) const override {
        return store_.Find(key);
    }
    void Set(std::string_view key, sapper::PrefValue value) override {
        store_.Set(key, std::move(value));
    }
    void Delete(std::string_view key) override { store_.Delete(key); }

  private:
    sapper::MemoryPreferences& store_;
};

std::string Quote(const std::string& word) {
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

void CheckLine(std::string_view text, const ScriptLine& line) {
    if (!line.error.empty()) {
        FUZZ_CHECK(line.words.empty());
        // "unclosed quote at column N": N points at a quote of the line.
        const std::size_t at = line.error.rfind(' ');
        const std::size_t column = std::stoul(line.error.substr(at + 1));
        FUZZ_CHECK(column >= 1 && column <= text.size() && text[column - 1] == '"');
        return;
    }
    std::string written;
    for (const std::string& word : line.words) written += Quote(word) + " ";
    const ScriptLine again = sapper::cli::TokeniseLine(written);
    FUZZ_CHECK(again.error.empty() && again.words == line.words);
}

// Frames of play a line asks for by waiting; a script's total is kept to a minute of play so no
// input stalls the fuzzer. Other commands run a frame or a few.
double WaitedFrames(const ScriptLine& line) {
    if (line.words.size() < 2) return 0.0;
    const std::string& command = line.words[0];
    if (command != "wait" && command != "frames") return 0.0;
    const double amount = std::strtod(line.words[1].c_str(), nullptr);
    return command == "wait" ? amount * 60.0 : amount;
}

constexpr double kMaxFrames = 3600.0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    std::istringstream split(script);
    for (std::string text; std::getline(split, text);) lines.push_back(text);

    double frames = 0.0;
    for (const std::string& text : lines) {
        const ScriptLine line = sapper::cli::TokeniseLine(text);
        CheckLine(text, line);
        frames += std::max(0.0, WaitedFrames(line));
    }
    if (!(frames <= kMaxFrames)) return 0;

    sapper::MemoryLog log;
    sapper::MemoryPreferences store;
    sapper::cli::Session session([&] { return std::make_unique<SharedStore>(store); }, log,
                                 {.startLocalMs = sapper::ToLocalMs({2026, 3, 7, 10}), .seed = 7});
    std::istringstream in(script);
    std::ostringstream out, err;
    const int code = sapper::cli::RunScript(in, session, out, err);
    FUZZ_CHECK(code == sapper::cli::kExitOk || code == sapper::cli::kExitExpectFailed ||
               code == sapper::cli::kExitBadScript);
    if (code == sapper::cli::kExitOk) {
        FUZZ_CHECK(err.str().empty());
        return 0;
    }
    // One message, "line N: ...", N a line of the script.
    const std::string message = err.str();
    FUZZ_CHECK(message.starts_with("line ") && message.find('\n') == message.size() - 1);
    const long number = std::strtol(message.c_str() + 5, nullptr, 10);
    FUZZ_CHECK(number >= 1 && number <= static_cast<long>(lines.size()));
    return 0;
}

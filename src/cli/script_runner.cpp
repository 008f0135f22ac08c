// The command table: each script command parses its words and drives the session.
#include "cli/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board.h"
#include "cli/game_view.h"
#include "cli/script_reader.h"
#include "cli/session.h"
#include "flow/navigation.h"
#include "kit/local_publisher_kit.h"
#include "scene/scene.h"

namespace sapper::cli {

namespace {

// Runs a script against a session, line by line, until it ends, quits or fails. RunScript splits
// each line into words, RunLine finds the command in kCommands, and the handler takes its words
// through Args before it acts on the session. Print and expect share the views in kViews, so both
// read the same values. Any mistake is thrown as a ScriptError and comes back to RunScript, which
// reports the line and returns the error's exit code.
constexpr double kFrame = 1.0 / 60.0;
// Long enough for a press to act as a hold.
constexpr double kHoldSeconds = 0.25;
// The pointer id a script's touches use.
constexpr int kFinger = 0;

// Thrown by a handler; the run loop turns it into the exit code and a message naming the line.
struct ScriptError : std::runtime_error {
    ScriptError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;
};

// Being marked as not returning lets functions such as FindView end in a call to it without a
// return value.
[[noreturn]] void Bad(const std::string& message) {
    throw ScriptError(kExitBadScript, message);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The words after the command name, taken in order.
class Args {
  public:
    // The words are held by reference and must outlive this object. The start is 1 after a
    // one-word command and 2 after a command with a sub-command.
    Args(const std::vector<std::string>& words, std::size_t first) : words_(words), next_(first) {}

    // The reference points into the script line's own words, so it stays valid while the handler
    // runs.
    const std::string& Word(std::string_view what) {
        if (next_ == words_.size()) Bad("missing " + std::string(what));
        return words_[next_++];
    }
    std::optional<std::string> Optional() {
        if (next_ == words_.size()) return std::nullopt;
        return words_[next_++];
    }
    std::int32_t Int(std::string_view what) {
        const std::string& word = Word(what);
        std::int32_t value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up: "12x" parses as 12 but leaves the x, and is refused.
        if (ec != std::errc() || end != word.data() + word.size()) {
            Bad(std::string(what) + " must be a whole number, not " + Quoted(word));
        }
        return value;
    }
    double Number(std::string_view what) {
        const std::string& word = Word(what);
        double value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The parser accepts "inf" and "nan", which would upset the time and frame sums, so they
        // are turned away here.
        if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            Bad(std::string(what) + " must be a number, not " + Quoted(word));
        }
        return value;
    }
    float Float(std::string_view what) {
        const double value = Number(what);
        // Converting a double beyond the float range is undefined, so a value such as 1e39 is
        // refused before the cast.
        if (std::abs(value) > std::numeric_limits<float>::max()) {
            Bad(std::string(what) + " is out of range");
        }
        return static_cast<float>(value);
    }
    // Every word must have been used.
    void End() {
        // Handlers that change something call this first, so a line with a word too many fails
        // before it has any effect.
        if (next_ != words_.size()) Bad("unexpected " + Quoted(words_[next_]));
    }

  private:
    const std::vector<std::string>& words_;
    std::size_t next_;
};

// Shared by the handlers of one run; setting quit stops RunScript before it reads another line.
struct Context {
    Session& session;
    std::ostream& out;
    bool quit = false;
};

// Something print and expect both read: the element, the state, a stored value.
struct View {
    std::string_view name;
    const char* selector;  // what the word after the view names; null when it takes none
    bool hasProperties;    // expect names a property; otherwise the view is one value
    Properties (*read)(Context&, const std::string& selector);
};

Properties ReadElement(Context& context, const std::string& path) {
    const ui::Element* element = context.session.scene().elements().Find(path);
    if (element == nullptr) Bad("no element " + Quoted(path));
    return element->Describe();
}

Properties ReadPref(Context& context, const std::string& key) {
    auto value = context.session.prefs().Find(key);
    // A key that is not stored reads as an empty value, not as an error.
    return {{key, value ? FormatPrefValue(*value) : ""}};
}

Properties ReadState(Context& context, const std::string&) {
    return GameState(context.session.scene());
}

// Each reader must return at least one pair, because Expect takes the first value before it looks
// at properties.
const View kViews[] = {
    {"state", nullptr, true, ReadState},
    {"element", "element path", true, ReadElement},
    {"pref", "key", false, ReadPref},
};

const View& FindView(const std::string& name) {
    for (const View& view : kViews) {
        if (view.name == name) return view;
    }
    Bad("nothing to read called " + Quoted(name));
}

// The selector is taken from the words only for views that have one; the caller still has to call
// End.
Properties Read(Context& context, const View& view, Args& args) {
    return view.read(context, view.selector ? args.Word(view.selector) : "");
}

void PrintLines(Context& context, const std::vector<std::string>& lines) {
    for (const auto& line : lines) context.out << line << '\n';
    // The closing line tells a reader where a list of any length stops, even an empty one.
    context.out << "end\n";
}

void PrintView(Context& context, const View& view, Args& args) {
    Properties properties = Read(context, view, args);
    args.End();
    std::vector<std::string> lines;
    for (const auto& [name, value] : properties) lines.push_back(name + "=" + value);
    PrintLines(context, lines);
}

// --- commands -----------------------------------------------------------------------------

void Advance(Context& context, double seconds) {
    const double frames = seconds / kFrame;
    // The small allowance keeps a quotient that rounding left just under a whole number from
    // losing a frame. A wait of 0.25 gives 15 frames; 0.02 is 1.2 frames, so one whole frame runs
    // here and about 0.0033 seconds remain.
    const auto whole = static_cast<long long>(std::floor(frames + 1e-9));
    for (long long i = 0; i < whole; ++i) context.session.Frame(kFrame);
    const double rest = seconds - static_cast<double>(whole) * kFrame;
    // The remainder can be rounding dust or slightly negative, and then no extra frame runs.
    if (rest > 1e-9) context.session.Frame(rest);
}

// Past the four-digit years that dates are set and printed with, the calendar overflows.
void KeepClockInRange(Context& context, double seconds) {
    // The clock counts milliseconds, hence the factor. The sum is done in floating point, so a
    // huge number of seconds cannot overflow an integer before the check.
    const double target = static_cast<double>(context.session.clock().LocalMs()) + seconds * 1000.0;
    if (!WithinClockYears(target)) Bad("the clock must stay within the years 0001 to 9999");
}

void Wait(Context& context, Args& args) {
    const double seconds = args.Number("seconds");
    args.End();
    if (seconds < 0) Bad("cannot wait a negative time");
    // The end of the wait is checked before the first frame, so a refused wait moves nothing.
    KeepClockInRange(context, seconds);
    Advance(context, seconds);
}

void Frames(Context& context, Args& args) {
    const std::int32_t count = args.Int("frame count");
    args.End();
    if (count < 0) Bad("frame count cannot be negative");
    // The count is turned into seconds for the check: 120 frames are 2 seconds.
    KeepClockInRange(context, count * kFrame);
    for (std::int32_t i = 0; i < count; ++i) context.session.Frame(kFrame);
}

void ClockSet(Context& context, Args& args) {
    const std::string& text = args.Word("date and time");
    args.End();
    DateTime time;
    if (!ParseIso(text, time))
        Bad("date and time must be YYYY-MM-DDTHH:MM:SS, not " + Quoted(text));
    context.session.clock().Set(time);
}

void ClockAdd(Context& context, Args& args) {
    const double seconds = args.Number("seconds");
    args.End();
    KeepClockInRange(context, seconds);
    FakeClock& clock = context.session.clock();
    // The clock jumps without running a frame, and may go backwards, since negative seconds are
    // accepted here unlike in wait. The result is rounded to the nearest millisecond.
    clock.SetLocalMs(std::llround(static_cast<double>(clock.LocalMs()) + seconds * 1000.0));
}

void Invoke(Context& context, Args& args) {
    const std::string name = args.Word("action name");
    // The argument is optional, and an action invoked without one receives an empty string.
    const ActionArg arg{args.Optional().value_or("")};
    args.End();
    Actions& actions = context.session.scene().actions();
    // The name is looked up first so that a misspelt action ends the script with a message.
    if (!actions.Has(name)) Bad("no action " + Quoted(name));
    actions.Invoke(name, arg);
}

void PrefGet(Context& context, Args& args) {
    Properties value = Read(context, FindView("pref"), args);
    args.End();
    // The bare value is printed, with no name and no closing "end" line.
    context.out << value.front().second << '\n';
}

void PrefSet(Context& context, Args& args) {
    const std::string key = args.Word("key");
    const std::string type = args.Word("type (int, float or string)");
    PrefValue value;
    // The type word chooses both the parser and the kind of value stored: "5" is kept as a number
    // under int and as text under string.
    if (type == "int") {
        value = args.Int("value");
    } else if (type == "float") {
        value = args.Float("value");
    } else if (type == "string") {
        value = args.Word("value");
    } else {
        Bad("type must be int, float or string, not " + Quoted(type));
    }
    // Surplus words are refused before the store is touched.
    args.End();
    context.session.prefs().Set(key, std::move(value));
}

void PrefDel(Context& context, Args& args) {
    const std::string key = args.Word("key");
    args.End();
    context.session.prefs().Delete(key);
}

Board& TheBoard(Context& context) {
    Board* board = context.session.scene().Instance<Board>();
    if (board == nullptr) Bad("there is no board");
    return *board;
}

Tile& TouchedTile(Context& context, Args& args) {
    // Here row runs across the board's width and col down its height, as in the lines BoardLines
    // makes.
    const std::int32_t row = args.Int("row");
    const std::int32_t col = args.Int("col");
    args.End();
    Board& board = TheBoard(context);
    // The bounds are tested before the tile is fetched, so a script's bad coordinates end in a
    // message.
    if (!board.OnBoard(row, col)) {
        Bad("tile (" + std::to_string(row) + ", " + std::to_string(col) + ") is off the " +
            std::to_string(board.boardWidth) + " x " + std::to_string(board.boardHeight) +
            " board");
    }
    return board.TileAt(row, col);
}

void PressTile(Context& context, Tile& tile) {
    // The input learns of the finger before the tile does; ReleaseTile goes in the reverse order,
    // so the finger is still down when the tile hears of the release.
    context.session.scene().input().PointerDown(kFinger, tile.myCentre);
    tile.OnTouchDown();
}

void ReleaseTile(Context& context, Tile& tile) {
    tile.OnTouchUp();
    context.session.scene().input().PointerUp(kFinger);
}

// No frame runs here, so the script decides how much time passes before the matching release.
void Press(Context& context, Args& args) {
    PressTile(context, TouchedTile(context, args));
}

void Release(Context& context, Args& args) {
    ReleaseTile(context, TouchedTile(context, args));
}

// A touch held for the given time, then a frame for what the release set off.
void Touch(Context& context, Args& args, double seconds) {
    Tile& tile = TouchedTile(context, args);
    PressTile(context, tile);
    Advance(context, seconds);
    // The same tile that was pressed is released, after the frames of the hold have run.
    ReleaseTile(context, tile);
    context.session.Frame(kFrame);
}

void Tap(Context& context, Args& args) {
    // One frame passes between press and release, and Touch adds one more afterwards.
    Touch(context, args, kFrame);
}

void Hold(Context& context, Args& args) {
    // A quarter of a second makes 15 frames before the release and one after it.
    Touch(context, args, kHoldSeconds);
}

void VideoReady(Context& context, Args& args) {
    const std::string& state = args.Word("on, off or fail");
    args.End();
    using Offer = LocalVideo::Offer;
    // Any word other than on and off first becomes Failing; the test below then lets only "fail"
    // through.
    const Offer offer = state == "on"    ? Offer::Ready
                        : state == "off" ? Offer::None
                                         : Offer::Failing;
    if (offer == Offer::Failing && state != "fail") {
        Bad("video ready takes on, off or fail, not " + Quoted(state));
    }
    context.session.publisher().video().SetOffer(offer);
}

// Ends the playing video one way; there must be one.
template <bool (LocalPublisherKit::*end)()>
void EndVideo(Context& context, Args& args) {
    args.End();
    // The table supplies the ending as a member function, so one body serves finish, close and
    // fail. A false result means there was no video to end.
    if (!(context.session.publisher().*end)()) Bad("no rewarded video is playing");
}

// The player's answer to the kit's consent dialog, which must be open.
template <bool accepted>
void AnswerConsent(Context& context, Args& args) {
    args.End();
    if (!context.session.publisher().windows().AnswerConsent(accepted)) {
        Bad("no consent dialog is open");
    }
}

void CloseSupport(Context& context, Args& args) {
    args.End();
    if (!context.session.publisher().windows().CloseSupport()) Bad("no support panel is open");
}

void Restart(Context& context, Args& args) {
    args.End();
    context.session.Restart();
}

void Quit(Context& context, Args& args) {
    args.End();
    context.session.Quit();
    // The flag only stops the reading loop; the session has already been told to quit, and the run
    // returns the success code.
    context.quit = true;
}

void Print(Context& context, Args& args) {
    const std::string& what = args.Word("what to print");
    if (what == "board") {
        args.End();
        // Unlike the lists below, the board is printed without a closing "end".
        for (const auto& line : BoardLines(TheBoard(context))) context.out << line << '\n';
        return;
    }
    if (what == "actions") {
        args.End();
        PrintLines(context, context.session.scene().actions().Names());
        return;
    }
    if (what == "screen") {
        args.End();
        PrintLines(context, context.session.scene().Instance<Navigation>()->ShownPanels());
        return;
    }
    if (what == "events" || what == "sounds") {
        args.End();
        PrintLines(context,
                   what == "events" ? context.session.TakeEvents() : context.session.TakeSounds());
        return;
    }
    // Any other word must name a view; FindView reports an unknown one.
    PrintView(context, FindView(what), args);
}

void Expect(Context& context, Args& args) {
    const View& view = FindView(args.Word("what to expect"));
    std::string subject(view.name);
    const std::string selector = view.selector ? args.Word(view.selector) : "";
    // The subject is built up for the failure message: for "expect pref coins 5" it is "pref
    // coins", and a view with properties adds the property's name.
    if (view.selector) subject += " " + selector;
    Properties properties = view.read(context, selector);
    // This is the final answer for a view of one value; for the others the named property replaces
    // it below.
    std::string actual = properties.front().second;
    if (view.hasProperties) {
        const std::string& name = args.Word("property");
        auto it = std::find_if(properties.begin(), properties.end(),
                               [&](const auto& property) { return property.first == name; });
        if (it == properties.end()) Bad(subject + " has no property " + Quoted(name));
        subject += " " + name;
        actual = it->second;
    }
    const std::string& expected = args.Word("expected value");
    args.End();
    // The comparison is between texts, so "1" and "1.0" differ.
    if (actual != expected) {
        // A separate exit code tells a failed expectation from a script that could not be run.
        throw ScriptError(kExitExpectFailed, "expected " + subject + " to be " + Quoted(expected) +
                                                 ", it is " + Quoted(actual));
    }
}

using Handler = void (*)(Context&, Args&);

struct Command {
    std::string_view name;  // one word, or a word and its sub-command
    Handler handler;
};

// A first word must be either a whole command or a group of sub-commands, not both: RunLine runs a
// one-word match as soon as it meets it, without looking at a second word.
const Command kCommands[] = {
    {"wait", Wait},
    {"frames", Frames},
    {"clock set", ClockSet},
    {"clock add", ClockAdd},
    {"invoke", Invoke},
    {"tap", Tap},
    {"hold", Hold},
    {"press", Press},
    {"release", Release},
    {"pref get", PrefGet},
    {"pref set", PrefSet},
    {"pref del", PrefDel},
    {"video ready", VideoReady},
    {"video finish", EndVideo<&LocalPublisherKit::FinishVideo>},
    {"video close", EndVideo<&LocalPublisherKit::CloseVideo>},
    {"video fail", EndVideo<&LocalPublisherKit::FailVideo>},
    {"consent accept", AnswerConsent<true>},
    {"consent decline", AnswerConsent<false>},
    {"support close", CloseSupport},
    {"restart", Restart},
    {"print", Print},
    {"expect", Expect},
    {"quit", Quit},
};

// The words must not be empty; RunScript skips blank lines and comments before calling this.
void RunLine(Context& context, const std::vector<std::string>& words) {
    const std::string& first = words[0];
    // The added space makes the first word match whole, so "pre" does not find "pref get".
    const std::string group = first + " ";
    std::string subcommands;
    for (const Command& command : kCommands) {
        if (command.name == first) {
            Args args(words, 1);
            command.handler(context, args);
            return;
        }
        if (!command.name.starts_with(group)) continue;
        const std::string_view sub = command.name.substr(group.size());
        if (words.size() > 1 && words[1] == sub) {
            Args args(words, 2);
            command.handler(context, args);
            return;
        }
        // Names that did not match are gathered for the message: "clock" alone ends in "clock
        // takes one of: set, add".
        subcommands += (subcommands.empty() ? "" : ", ") + std::string(sub);
    }
    // With nothing gathered, the first word is neither a command nor a group.
    if (subcommands.empty()) Bad("unknown command " + Quoted(first));
    Bad(first + " takes one of: " + subcommands);
}

}  // namespace

int RunScript(std::istream& script, Session& session, std::ostream& out, std::ostream& err) {
    Context context{session, out};
    std::string text;
    // Blank lines and comments count too, so the number matches the script's own lines. The quit
    // flag is tested before the next line is read.
    for (int number = 1; !context.quit && std::getline(script, text); ++number) {
        ScriptLine line = TokeniseLine(text);
        try {
            if (!line.error.empty()) Bad(line.error);
            if (line.words.empty()) continue;
            RunLine(context, line.words);
        } catch (const ScriptError& error) {
            // The output is flushed first so that what the script printed comes out ahead of the
            // error message.
            out.flush();
            err << "line " << number << ": " << error.what() << '\n';
            // The first error ends the run, and later lines are not read.
            return error.code;
        }
    }
    out.flush();
    return kExitOk;
}

}  // namespace sapper::cli

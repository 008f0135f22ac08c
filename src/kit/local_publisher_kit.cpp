// The local publisher kit: reading the remote values file and writing the events file.
#include "kit/local_publisher_kit.h"

#include <array>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

namespace sapper {

namespace {

using json = nlohmann::json;

// Only whole numbers that fit 32 bits can be an int value; 3.0 or 1e10 are not.
std::optional<int> AsInt(const json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

// What a key's prefix says its value is, in the order of the value's alternatives: "B_" a
// boolean, "I_" an integer, "S_" a string. Other keys may hold any of them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPrefixes = {{
    {"B_", "a boolean"},
    {"I_", "a 32-bit integer"},
    {"S_", "a string"},
}};

// The type the key's prefix asks for when the value is of another one.
std::optional<std::string_view> WrongType(std::string_view key, std::size_t valueType) {
    for (std::size_t type = 0; type < kPrefixes.size(); ++type) {
        const auto& [prefix, name] = kPrefixes[type];
        if (key.starts_with(prefix) && valueType != type) return name;
    }
    return std::nullopt;
}

// The file's top-level object, or why there is none. Size and nesting are bounded before the
// values are kept, so a hostile file costs neither time nor memory.
json ReadRemoteFile(const std::filesystem::path& file, std::string& problem) {
    const json none(json::value_t::discarded);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        problem = "is not a readable file";
        return none;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > LocalPublisherKit::kMaxRemoteBytes) {
        problem = error ? "cannot be read" : "is larger than 1 MiB";
        return none;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file that grew since its size was taken is refused too.
    if (!in || in.peek() != std::ifstream::traits_type::eof()) {
        problem = "cannot be read";
        return none;
    }
    bool tooDeep = false;
    auto bounded = [&tooDeep](int depth, json::parse_event_t event, json&) {
        const bool opens =
            event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= LocalPublisherKit::kMaxRemoteNesting) tooDeep = true;
        return !tooDeep;
    };
    json root = json::parse(text, bounded, false);
    if (tooDeep) {
        problem =
            "nests deeper than " + std::to_string(LocalPublisherKit::kMaxRemoteNesting) + " levels";
        return none;
    }
    if (!root.is_object()) problem = "is not a JSON object";
    return root;
}

}  // namespace

LocalPublisherKit::LocalPublisherKit(const Log& log,
                                     std::optional<std::filesystem::path> remoteFile,
                                     std::optional<std::filesystem::path> eventsFile)
    : log_(log), eventsFile_(std::move(eventsFile)) {
    if (remoteFile) LoadRemote(*remoteFile);
}

void LocalPublisherKit::LoadRemote(const std::filesystem::path& file) {
    std::string problem;
    const json root = ReadRemoteFile(file, problem);
    if (!root.is_object()) {
        log_.Warn("remote values: " + file.string() + " " + problem + "; using the defaults");
        return;
    }
    for (const auto& [key, value] : root.items()) {
        Value read;
        if (value.is_boolean()) {
            read = value.get<bool>();
        } else if (auto number = AsInt(value)) {
            read = *number;
        } else if (value.is_string()) {
            read = value.get<std::string>();
        } else {
            log_.Warn("remote values: " + key +
                      " is neither a boolean, a 32-bit integer nor a "
                      "string; its default applies");
            continue;
        }
        if (const auto wanted = WrongType(key, read.index())) {
            log_.Warn("remote values: " + key + " is not " + std::string(*wanted) +
                      "; its default applies");
            continue;
        }
        remote_[key] = std::move(read);
    }
}

template <typename T>
T LocalPublisherKit::Remote(std::string_view key, T fallback) const {
    auto it = remote_.find(key);
    if (it == remote_.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

bool LocalPublisherKit::GetRemote(std::string_view key, bool fallback) const {
    return Remote(key, fallback);
}

int LocalPublisherKit::GetRemote(std::string_view key, int fallback) const {
    return Remote(key, fallback);
}

std::string LocalPublisherKit::GetRemote(std::string_view key, const std::string& fallback) const {
    return Remote(key, fallback);
}

void LocalPublisherKit::DesignEvent(std::string_view name, float value) {
    Send({SentEvent::Kind::Design, std::string(name), value});
}

void LocalPublisherKit::AttributionEvent(std::string_view name) {
    Send({SentEvent::Kind::Attribution, std::string(name), 0.0f});
}

void LocalPublisherKit::Send(SentEvent event) {
    if (eventsFile_ && !eventsFileFailed_) {
        json line = {{"kind", event.kind == SentEvent::Kind::Design ? "design" : "attribution"},
                     {"name", event.name}};
        if (event.kind == SentEvent::Kind::Design) line["value"] = event.value;
        std::ofstream out(*eventsFile_, std::ios::app);
        out << line.dump() << '\n';
        out.flush();
        // Undeliverable events are dropped without the game knowing; say so once.
        if (!out) {
            eventsFileFailed_ = true;
            log_.Warn("analytics events: cannot write " + eventsFile_->string() +
                      "; further events are kept in memory only");
        }
    }
    events_.push_back(std::move(event));
}

std::vector<LocalPublisherKit::SentEvent> LocalPublisherKit::TakeSentEvents() {
    std::vector<SentEvent> taken;
    taken.swap(events_);
    return taken;
}

}  // namespace sapper

// The local publisher kit: reading the remote values file, writing the events file, and the
// simulated video's notifications.
#include "kit/local_publisher_kit.h"

#include <fstream>
#include <limits>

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

}  // namespace

LocalPublisherKit::LocalPublisherKit(const Log& log,
                                     std::optional<std::filesystem::path> remoteFile,
                                     std::optional<std::filesystem::path> eventsFile)
    : log_(log), eventsFile_(std::move(eventsFile)) {
    if (remoteFile) LoadRemote(*remoteFile);
}

void LocalPublisherKit::LoadRemote(const std::filesystem::path& file) {
    std::ifstream in(file);
    json root = in ? json::parse(in, nullptr, false) : json(json::value_t::discarded);
    if (!root.is_object()) {
        log_.Warn("remote values: " + file.string() +
                  (in ? " is not a JSON object" : " cannot be read") + "; using the defaults");
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_boolean()) {
            remote_[key] = value.get<bool>();
        } else if (auto number = AsInt(value)) {
            remote_[key] = *number;
        } else if (value.is_string()) {
            remote_[key] = value.get<std::string>();
        } else {
            log_.Warn("remote values: " + key +
                      " is neither a boolean, a 32-bit integer nor a "
                      "string; its default applies");
        }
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

void LocalPublisherKit::ShowRewardedVideo(std::string_view placement) {
    // One video at a time: the first one's outcome is still owed to the game.
    if (playing_) {
        log_.Warn("rewarded video: " + std::string(placement) + " asked while " + *playing_ +
                  " is playing; ignored");
        return;
    }
    playing_ = std::string(placement);
}

bool LocalPublisherKit::EndVideo(std::initializer_list<Notification> notifications) {
    if (!playing_) return false;
    // Cleared first so a handler may ask for the next video, and copied so it may replace the
    // handlers while they run.
    playing_.reset();
    const VideoHandlers handlers = handlers_;
    for (Notification notify : notifications) {
        if (handlers.*notify) (handlers.*notify)();
    }
    return true;
}

bool LocalPublisherKit::FinishVideo() {
    return EndVideo(
        {&VideoHandlers::started, &VideoHandlers::rewardGranted, &VideoHandlers::closed});
}

bool LocalPublisherKit::CloseVideo() {
    return EndVideo({&VideoHandlers::started, &VideoHandlers::closed});
}

bool LocalPublisherKit::FailVideo() {
    return EndVideo({&VideoHandlers::failed});
}

}  // namespace sapper

// The recording fakes' bookkeeping.
#include "fakes/fakes.h"

#include <algorithm>

namespace sapper {

// Stores what is sent to the fakes and answers lookups from what a test has set. Recording and the
// publisher's events both append to a full list and keep a mark of how far it was taken, so a take
// returns the newer entries and leaves the history whole. Lookups give the caller's fallback, or
// no value for a layout path, when the key is absent.
std::vector<std::string> Recording::TakeSinceLast() {
    std::vector<std::string> since(all_.begin() + static_cast<std::ptrdiff_t>(taken_), all_.end());
    taken_ = all_.size();
    return since;
}

// Counting leaves the mark where it is. After a take of "a" and "b", one more "a" makes the count
// 1, while all() holds two.
int Recording::Count(std::string_view name) const {
    return static_cast<int>(
        std::count(all_.begin() + static_cast<std::ptrdiff_t>(taken_), all_.end(), name));
}

void FakePublisherKit::DesignEvent(std::string_view name, float value) {
    events_.push_back({SentEvent::Kind::Design, std::string(name), value});
}

void FakePublisherKit::AttributionEvent(std::string_view name) {
    events_.push_back({SentEvent::Kind::Attribution, std::string(name), 0.0f});
}

template <typename T>
T FakePublisherKit::Remote(std::string_view key, T fallback) const {
    auto it = remote_.find(key);
    if (it == remote_.end()) return fallback;
    // The stored type must match the type of the fallback exactly: an int 1 asked for as a bool
    // gives the fallback, not true.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
}

bool FakePublisherKit::GetRemote(std::string_view key, bool fallback) const {
    return Remote(key, fallback);
}

int FakePublisherKit::GetRemote(std::string_view key, int fallback) const {
    return Remote(key, fallback);
}

std::string FakePublisherKit::GetRemote(std::string_view key, const std::string& fallback) const {
    return Remote(key, fallback);
}

void FakePublisherKit::DeliverWatched() {
    Call(handlers_.rewardGranted);
    Call(handlers_.closed);
}

std::vector<FakePublisherKit::SentEvent> FakePublisherKit::TakeEvents() {
    std::vector<SentEvent> since(events_.begin() + static_cast<std::ptrdiff_t>(eventsTaken_),
                                 events_.end());
    eventsTaken_ = events_.size();
    return since;
}

std::vector<std::string> DesignNames(const std::vector<FakePublisherKit::SentEvent>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) {
        // Order and repeats are kept, so a test can check the sequence as well as the names.
        if (event.kind == FakePublisherKit::SentEvent::Kind::Design) names.push_back(event.name);
    }
    return names;
}

bool FakeRemoteConfig::GetBool(std::string_view key, bool fallback) const {
    auto it = bools.find(key);
    return it == bools.end() ? fallback : it->second;
}

std::string FakeRemoteConfig::GetString(std::string_view key, const std::string& fallback) const {
    auto it = strings.find(key);
    return it == strings.end() ? fallback : it->second;
}

std::optional<Rect> FixedLayout::ElementRect(std::string_view path) const {
    auto it = rects_.find(path);
    // No value tells a path that was never set from one set to an empty rectangle.
    if (it == rects_.end()) return std::nullopt;
    return it->second;
}

Platform FakePlatform::platform() {
    // The fakes are matched to the fields of Platform by position, so this order must follow its
    // declaration.
    return {prefs,     clock,        log,          appInfo, audio,  haptics,      network, links,
            publisher, remoteConfig, gameServices, review,  layout, localisation, display};
}

}  // namespace sapper

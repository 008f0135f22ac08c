// Typed reads over the store's variant values, and the in-memory store.
#include "platform/preferences_store.h"

#include <cstdio>

namespace sapper {

namespace {

// Turns the store's variant values into typed reads: the getters go through Read, which asks the
// virtual Find and returns the fallback when the key is missing or holds another type. No
// conversion takes place, so an int 3 read as a float gives the fallback. The in-memory store
// keeps its values in an ordered map.
template <typename T>
T Read(const PreferencesStore& store, std::string_view key, T fallback) {
    auto found = store.Find(key);
    if (!found) return fallback;
    if (const T* value = std::get_if<T>(&*found)) return *value;
    return fallback;
}

}  // namespace

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return Read<std::int32_t>(*this, key, fallback);
}

float PreferencesStore::GetFloat(std::string_view key, float fallback) const {
    return Read<float>(*this, key, fallback);
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
    return Read<std::string>(*this, key, std::string(fallback));
}

std::optional<PrefValue> MemoryPreferences::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferences::Set(std::string_view key, PrefValue value) {
    // Replaces an existing value whole, so a key may change its type.
    values_.insert_or_assign(std::string(key), std::move(value));
}

void MemoryPreferences::Delete(std::string_view key) {
    auto it = values_.find(key);
    // Deleting a missing key does nothing.
    if (it != values_.end()) values_.erase(it);
}

std::string FormatPrefValue(const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        char buffer[32];
        // Keeps six significant digits, so 1234567 prints as "1.23457e+06".
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(*f));
        return buffer;
    }
    // Only the string alternative is left here.
    return std::get<std::string>(value);
}

}  // namespace sapper

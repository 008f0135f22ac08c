// The durable key-value store every persistent value lives in, and its in-memory stand-in.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sapper {

using PrefValue = std::variant<std::int32_t, float, std::string>;

// Whether what the game writes reaches the disk, so the game can tell the player when it does not.
enum class StoreHealth {
    Saving,
    // The disk refused writes, or the file could not be opened: values live in memory, and
    // the store keeps trying to save them.
    Unsaved,
    // The file was written by a newer version of the game: it is read and never written.
    Newer,
    // Another run of the game holds the data folder: nothing there is read or written.
    HeldElsewhere,
};

// A missing key, or a key stored under another type, reads as the default.
class PreferencesStore {
  public:
    virtual ~PreferencesStore() = default;

    virtual std::optional<PrefValue> Find(std::string_view key) const = 0;
    // Durable when it returns.
    virtual void Set(std::string_view key, PrefValue value) = 0;
    virtual void Delete(std::string_view key) = 0;
    // Writes between these land together or not at all, so a killed process never leaves half
    // of a change that only makes sense whole. Groups nest; the outermost end commits.
    virtual void BeginGroup() {}
    virtual void EndGroup() {}
    virtual StoreHealth Health() const { return StoreHealth::Saving; }

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    bool HasKey(std::string_view key) const { return Find(key).has_value(); }
    void DeleteKey(std::string_view key) { Delete(key); }
};

// Holds a write group open for its lifetime.
class PreferencesGroup {
  public:
    explicit PreferencesGroup(PreferencesStore& store) : store_(store) { store_.BeginGroup(); }
    ~PreferencesGroup() { store_.EndGroup(); }
    PreferencesGroup(const PreferencesGroup&) = delete;
    PreferencesGroup& operator=(const PreferencesGroup&) = delete;

  private:
    PreferencesStore& store_;
};

class MemoryPreferences : public PreferencesStore {
  public:
    std::optional<PrefValue> Find(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    void Delete(std::string_view key) override;

    const std::map<std::string, PrefValue, std::less<>>& values() const { return values_; }

  private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

// "42", "1.5" or the text itself: how the script runner prints a stored value.
std::string FormatPrefValue(const PrefValue& value);

}  // namespace sapper

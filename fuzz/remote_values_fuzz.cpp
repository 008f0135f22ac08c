// Fuzzes the local kit's remote values file: for any content, every read yields the file's value
// when it has the type asked for, fits it and agrees with the key's prefix, and the caller's
// default otherwise; a file nested too deep gives only defaults.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/local_publisher_kit.h"
#include "platform/log.h"

#include "check.h"

namespace {

using json = nlohmann::json;
using sapper::LocalPublisherKit;

// Two defaults per type, so a read that ignores the file can be told from one that uses it.
constexpr int kIntA = 123456789;
constexpr int kIntB = -98765;
const std::string kTextA = "default a";
const std::string kTextB = "default b";

// Keys the game reads, whether or not the file has them.
const char* const kKnownKeys[] = {"I_PRICE_REVIVE", "B_LEADERBOARD_PRESENT", "", "I_ENTRY_COIN"};

std::optional<int> IntOf(const json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

// Whether the value nests deeper than `levels` containers, looking no deeper than that.
bool DeeperThan(const json& value, int levels) {
    if (!value.is_structured()) return false;
    if (levels == 0) return true;
    for (const auto& inner : value) {
        if (DeeperThan(inner, levels - 1)) return true;
    }
    return false;
}

// A key's prefix names the only type it may hold.
bool PrefixAllows(const std::string& key, const json& value) {
    if (key.starts_with("B_")) return value.is_boolean();
    if (key.starts_with("I_")) return value.is_number_integer();
    if (key.starts_with("S_")) return value.is_string();
    return true;
}

// The file's value of one key, as each type of read must see it.
void CheckKey(const LocalPublisherKit& kit, const std::string& key, const json* value) {
    if (value && !PrefixAllows(key, *value)) value = nullptr;
    const bool isBool = value && value->is_boolean();
    FUZZ_CHECK(kit.GetRemote(key, true) == (isBool ? value->get<bool>() : true));
    FUZZ_CHECK(kit.GetRemote(key, false) == (isBool ? value->get<bool>() : false));

    const std::optional<int> number = value ? IntOf(*value) : std::nullopt;
    FUZZ_CHECK(kit.GetRemote(key, kIntA) == number.value_or(kIntA));
    FUZZ_CHECK(kit.GetRemote(key, kIntB) == number.value_or(kIntB));

    const bool isText = value && value->is_string();
    FUZZ_CHECK(kit.GetRemote(key, kTextA) == (isText ? value->get<std::string>() : kTextA));
    FUZZ_CHECK(kit.GetRemote(key, kTextB) == (isText ? value->get<std::string>() : kTextB));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("sapper_remote_fuzz_" + std::to_string(getpid()) + ".json");
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    sapper::MemoryLog log;
    const LocalPublisherKit kit(log, file, std::nullopt);

    const json root = json::parse(text, nullptr, false);
    const bool object = root.is_object() && !DeeperThan(root, LocalPublisherKit::kMaxRemoteNesting);
    for (const char* key : kKnownKeys) {
        const json* value = object && root.contains(key) ? &root.at(key) : nullptr;
        CheckKey(kit, key, value);
    }
    if (object) {
        for (const auto& [key, value] : root.items()) CheckKey(kit, key, &value);
    } else {
        FUZZ_CHECK(!log.lines.empty());
    }
    return 0;
}

// Mono 16-bit PCM WAV files: writing a clip and reading one back.
#pragma once

#include <filesystem>
#include <optional>

#include "synth.h"

namespace synth {

struct Wav {
    int rate = kRate;
    Clip samples;  // -1 to 1
};

// Samples beyond -1 to 1 are clamped. False when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Clip& clip, int rate = kRate);
// Empty when the file is not a mono 16-bit PCM WAV file.
std::optional<Wav> ReadWav(const std::filesystem::path& path);

}  // namespace synth

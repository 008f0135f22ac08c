// The RIFF layout of a mono 16-bit PCM file, little-endian on every machine.
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace synth {

namespace {

// Turns clips into WAV bytes and back, building each multi-byte number by shifts so the host's
// byte order never matters. Writing assembles the whole file in memory, then stores it in one go.
// Reading loads everything first, then walks the chunks until it meets sample data preceded by a
// format it accepts.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint32_t Get(const std::vector<char>& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        // Going through unsigned char stops a byte such as 0x80 from sign-extending and setting
        // all the higher bits.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    }
    return value;
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const Clip& clip, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.size() * 2);
    std::string out = "RIFF";
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data header,
    // then the samples.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<std::uint32_t>(rate), 4);
    Put(out, static_cast<std::uint32_t>(rate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (float v : clip) {
        const long sample = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        // Negative samples wrap to two's complement: -1.0 becomes -32767, or 0x8001, stored as 01
        // 80.
        Put(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(sample)), 2);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

std::optional<Wav> ReadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> in{std::istreambuf_iterator<char>(file), {}};
    // A file that fails to open reads as zero bytes and is turned away here.
    if (in.size() < 12 || std::string(in.data(), 4) != "RIFF" ||
        std::string(in.data() + 8, 4) != "WAVE") {
        return std::nullopt;
    }
    Wav wav;
    bool format = false;
    for (std::size_t at = 12; at + 8 <= in.size();) {
        const std::string id(in.data() + at, 4);
        const std::size_t size = Get(in, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > in.size()) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || Get(in, body, 2) != 1 || Get(in, body + 2, 2) != 1 ||
                Get(in, body + 14, 2) != 16) {
                return std::nullopt;
            }
            wav.rate = static_cast<int>(Get(in, body + 4, 4));
            format = true;
        } else if (id == "data" && format) {
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                const auto sample = static_cast<std::int16_t>(Get(in, body + i, 2));
                wav.samples.push_back(static_cast<float>(sample) / 32767.0f);
            }
            return wav;
        }
        // Chunks start on even offsets, so a size of 5 advances 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace synth

// sapper-sounds OUTDIR: writes NAME.wav into OUTDIR for every effect and music track the game
// plays, and fails naming any that has no recipe.
#include <cstdio>
#include <filesystem>
#include <string>

#include "presentation/sound_catalogue.h"
#include "recipes.h"
#include "wav.h"

namespace {

// Renders each catalogued effect and then each music track, and writes it to the folder given on
// the command line. A missing recipe or failed write is reported on stderr and remembered, and the
// exit code becomes 1; wrong usage gives 2.
bool Write(const std::filesystem::path& folder, std::string_view name,
           const std::optional<synth::Clip>& clip) {
    const std::string file = std::string(name) + ".wav";
    if (!clip) {
        std::fprintf(stderr, "sapper-sounds: no recipe for %s\n", file.c_str());
        return false;
    }
    if (!synth::WriteWav(folder / file, *clip)) {
        std::fprintf(stderr, "sapper-sounds: cannot write %s\n", (folder / file).c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sapper-sounds OUTDIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    for (const sapper::SoundEffect& effect : sapper::kSoundEffects) {
        // Write stands left of && so it runs even after a failure. With ok first, one missing
        // recipe would hide the rest.
        ok = Write(folder, effect.name, synth::MakeEffect(effect.name)) && ok;
    }
    for (std::string_view track : sapper::kMusicTracks) {
        ok = Write(folder, track, synth::MakeMusic(track)) && ok;
    }
    return ok ? 0 : 1;
}

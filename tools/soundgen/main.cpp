// soundgen: writes every sound of the bank as a WAV file (a bank file "x.ogg" as its master "x.wav",
// which the build then encodes).
//   soundgen --bank content/sounds.json --out DIR [--only FILE]... [--stats]
// --stats prints what each sound measures (level, brightness, pitch) instead of listening to it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/SoundBank.h"
#include "tools/soundgen/WavFile.h"

namespace {
// An empty bank or out means the option was not given, and an empty only list means the whole
// bank.
struct Options {
    std::string bank;
    std::string out;
    std::vector<std::string> only;
    bool stats = false;
};

// Returns 2 for a mistake on the command line; failures later in the run return 1.
int usage(const std::string& problem) {
    std::fprintf(stderr, "soundgen: %s\nusage: soundgen --bank FILE --out DIR [--only FILE]... [--stats]\n",
                 problem.c_str());
    return 2;
}

// Goes to standard output, while errors go to standard error, so the figures can be redirected
// alone. The name shown is the bank's, which may end in .ogg although the file written ends in
// .wav.
void printStats(const std::string& file, const soundgen::Clip& clip) {
    const soundgen::ClipStats s = soundgen::analyse(clip);
    std::printf(
        "%-20s %6.2f s  peak %6.1f dB  rms %6.1f dB  loudness %6.1f dB  dc %+.4f  centroid %5.0f Hz"
        "  high %4.1f%%  pitch %5.0f Hz\n",
        file.c_str(), s.seconds, soundgen::decibels(s.peak), soundgen::decibels(s.rms),
        soundgen::decibels(s.loudness), s.dcOffset, s.centroidHz, 100.0 * s.highShare, s.pitchHz);
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches none of the branches that take one,
        // and so ends in the usage message.
        const bool hasValue = i + 1 < argc;
        if (arg == "--bank" && hasValue)
            options.bank = argv[++i];
        else if (arg == "--out" && hasValue)
            options.out = argv[++i];
        else if (arg == "--only" && hasValue)
            options.only.emplace_back(argv[++i]);
        else if (arg == "--stats")
            options.stats = true;
        else
            return usage("unknown or incomplete option \"" + arg + "\"");
    }
    if (options.bank.empty() || options.out.empty()) return usage("--bank and --out are required");

    const soundgen::BankLoad load = soundgen::loadSoundBank(options.bank);
    if (!load.bank) {
        std::fprintf(stderr, "soundgen: %s\n", load.error.c_str());
        return 1;
    }
    std::vector<std::string> files = load.bank->files();
    // The whole bank is checked before anything is written and before --only narrows the list, so
    // one name without a recipe stops even a run that did not ask for it.
    for (const std::string& file : files) {
        if (soundgen::findRecipe(soundgen::masterWavName(file)) == nullptr) {
            std::fprintf(stderr,
                         "soundgen: %s: no sound called \"%s\" can be made; add a recipe or fix the name\n",
                         options.bank.c_str(), file.c_str());
            return 1;
        }
    }
    if (!options.only.empty()) {
        // Names must be spelled as in the bank: for an entry "x.ogg", asking for "x.wav" is
        // refused.
        for (const std::string& file : options.only)
            if (std::find(files.begin(), files.end(), file) == files.end())
                return usage("--only " + file + ": not a file of the bank");
        // The command line's order is kept, and a name given twice is made twice.
        files = options.only;
    }

    std::error_code ec;
    // The error code form reports failure without throwing, and a folder that already exists is
    // not an error.
    std::filesystem::create_directories(options.out, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", options.out.c_str(), ec.message().c_str());
        return 1;
    }
    for (const std::string& file : files) {
        const std::string master = soundgen::masterWavName(file);
        const std::optional<soundgen::Clip> clip = soundgen::synthesise(master);
        if (!clip) return 1;  // cannot happen: every name was checked above
        std::string error;
        // A failed write ends the run at once; sounds written before it stay in the folder.
        if (!soundgen::writeWav(std::filesystem::path(options.out) / master, *clip, error)) {
            std::fprintf(stderr, "soundgen: %s\n", error.c_str());
            return 1;
        }
        // Measures the clip in memory, before the rounding to 16 bits.
        if (options.stats) printStats(file, *clip);
    }
    return 0;
}

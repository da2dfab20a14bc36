/*
 * Loads the sound bank from the source tree once and turns bank file names into paths of masters
 * and shipped files in the build tree. The bank and the parsed WAVs live in function statics, so
 * tests share them and the returned references last for the whole run.
 */
#include "tests/tools/soundgen/BuiltBank.h"

#include <gtest/gtest.h>

#include <map>

namespace soundgen::testing {

const SoundBank& builtBank() {
    static const BankLoad load =
        loadSoundBank(std::filesystem::path(FARM_SOURCE_DIR) / "content/sounds.json");
    static const SoundBank empty;
    // Checked on every call, so each test that meets a bad bank fails itself, not just the first.
    EXPECT_TRUE(load.bank.has_value()) << load.error;
    return load.bank ? *load.bank : empty;
}

std::filesystem::path builtMasterPath(const std::string& file) {
    return std::filesystem::path(FARM_BINARY_DIR) / "soundgen" / masterWavName(file);
}

std::filesystem::path shippedSoundPath(const std::string& file) {
    return std::filesystem::path(FARM_BINARY_DIR) / "assets" / builtBank().folder / file;
}

const WavData& builtWav(const std::string& file) {
    static std::map<std::string, WavData> cache;
    auto found = cache.find(file);
    // Inserting into a std::map moves no other element, so references returned earlier stay valid.
    if (found == cache.end()) found = cache.emplace(file, parseWav(readFile(builtMasterPath(file)))).first;
    return found->second;
}

Clip clipOf(const WavData& wav) { return Clip{static_cast<int>(wav.sampleRate), wav.samples}; }

}  // namespace soundgen::testing

#pragma once
// The bank as the build produced it: content/sounds.json, the WAV masters in soundgen/ and the
// files shipped in assets/sound/.
#include <filesystem>
#include <string>

#include "tests/tools/soundgen/WavReader.h"
#include "tools/soundgen/Clip.h"
#include "tools/soundgen/SoundBank.h"

namespace soundgen::testing {

const SoundBank& builtBank();  // fails the test (and returns an empty bank) when the file is bad
std::filesystem::path builtMasterPath(const std::string& file);  // the master of a bank file
std::filesystem::path shippedSoundPath(const std::string& file);
// Parsed once per run; a missing file parses with an error.
const WavData& builtWav(const std::string& file);
Clip clipOf(const WavData& wav);

}  // namespace soundgen::testing

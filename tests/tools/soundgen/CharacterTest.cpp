// Listening by measurement: each sound has the character its name promises.
#include <gtest/gtest.h>

#include "tests/tools/soundgen/BuiltBank.h"
#include "tools/soundgen/Analysis.h"

namespace soundgen::testing {
namespace {

[[maybe_unused]] ClipStats statsOf(int effectIndex) {
    const std::string& file = builtBank().effects.at(static_cast<std::size_t>(effectIndex)).file;
    return analyse(clipOf(builtWav(file)));
}

TEST(Character, PrintsTheBank) {
    for (const BankEntry& e : builtBank().effects) {
        const ClipStats s = analyse(clipOf(builtWav(e.file)));
        std::printf("%2d %-20s %5.2fs loud %6.1f centroid %5.0f high %4.1f%% pitch %5.0f\n", e.index,
                    e.file.c_str(), s.seconds, decibels(s.loudestRms), s.centroidHz, 100 * s.highShare,
                    s.pitchHz);
    }
}

}  // namespace
}  // namespace soundgen::testing

// Listening by measurement: each sound has the character its name promises, so a recipe filed
// under the wrong index, or a voice that drifted, shows up here.
#include <gtest/gtest.h>

#include "tests/tools/soundgen/BuiltBank.h"
#include "tools/soundgen/Analysis.h"

namespace soundgen::testing {
namespace {

enum Effect {
    kChicken = 5,
    kCow = 7,
    kSheep = 8,
    kChirp = 10,
    kTrill = 11,
    kCuckoo = 12,
    kDove = 13,
    kWarble = 14,
    kWhistle = 15,
    kChickadee = 16,
    kChatter = 17,
    kBlast = 20,
    kRooster = 23,
    kGoat = 24,
    kBrownCow = 25,
    kDog = 26,
};

ClipStats statsOf(int effect) {
    const std::string& file = builtBank().effects.at(static_cast<std::size_t>(effect)).file;
    return analyse(clipOf(builtWav(file)));
}

TEST(Character, EveryEffectReachesAPhoneSpeaker) {
    // Phone speakers play little below 300 Hz: a sound that lives down there is not heard.
    for (const BankEntry& e : builtBank().effects) EXPECT_GT(statsOf(e.index).centroidHz, 250.0) << e.file;
}

TEST(Character, BiggerAnimalsHaveLowerVoices) {
    const int lowToHigh[] = {kBrownCow, kCow, kSheep, kGoat, kChicken};
    for (std::size_t i = 0; i + 1 < std::size(lowToHigh); ++i) {
        const double lower = statsOf(lowToHigh[i]).pitchHz;
        const double higher = statsOf(lowToHigh[i + 1]).pitchHz;
        EXPECT_GT(lower, 0.0) << lowToHigh[i];
        EXPECT_LT(lower, higher) << lowToHigh[i] << " against " << lowToHigh[i + 1];
    }
    EXPECT_LT(statsOf(kBrownCow).centroidHz, statsOf(kCow).centroidHz) << "the brown cow moos deeper";
    EXPECT_GT(statsOf(kRooster).pitchHz, statsOf(kSheep).pitchHz);
}

TEST(Character, TheDogBarksShortAndBetweenTheCowAndTheHen) {
    // Two quick barks, not a held call: voiced, above a cow and below a hen.
    const ClipStats dog = statsOf(kDog);
    EXPECT_GT(dog.pitchHz, statsOf(kCow).pitchHz);
    EXPECT_LT(dog.pitchHz, statsOf(kChicken).pitchHz);
    EXPECT_LT(dog.centroidHz, 2000.0);
}

TEST(Character, SongbirdsAreHighAndTheCuckooAndDoveHoot) {
    for (int bird : {kChirp, kTrill, kWarble, kWhistle, kChickadee, kChatter})
        EXPECT_GT(statsOf(bird).centroidHz, 2000.0) << bird;
    for (int hooter : {kCuckoo, kDove}) {
        const ClipStats s = statsOf(hooter);
        EXPECT_LT(s.centroidHz, 1000.0) << hooter;
        EXPECT_GT(s.pitchHz, 350.0) << hooter;
        EXPECT_LT(s.pitchHz, 800.0) << hooter;
    }
}

TEST(Character, TheBlastIsSoft) {
    const ClipStats s = statsOf(kBlast);
    EXPECT_LT(s.centroidHz, 1000.0);
    EXPECT_LT(s.highShare, 0.01);
}

}  // namespace
}  // namespace soundgen::testing

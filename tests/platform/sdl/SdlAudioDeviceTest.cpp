/*
 * Drives SdlAudioDevice with SDL's dummy audio driver: clips are loaded into numbered slots,
 * played, paused or stopped, and the device or SDL_mixer is asked what is playing. Each test
 * builds its own device after the fixture has named the drivers and written a clip. The last test
 * names a driver that does not exist, to reach the silent mode.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/SdlAudioDevice.h"
#include "tests/platform/audio/WavFixture.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace platform {
namespace {

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::useDummyDrivers();
        dir = std::filesystem::path(FARM_BINARY_DIR) / "test-audio" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir);
        clip = (dir / "click.wav").string();
        // Long enough that it still plays when the test asks, however slow the machine.
        test::writeWav(clip, {22050, 1, 5, false});
    }

    std::filesystem::path dir;
    std::string clip;
};

TEST_F(SdlAudioDeviceTest, PlaysRestartsAndStopsAnEffect) {
    SdlAudioDevice audio;
    ASSERT_FALSE(audio.silent());
    ASSERT_TRUE(audio.loadEffect(3, clip));
    // Loading alone starts nothing.
    EXPECT_FALSE(audio.isEffectPlaying(3));
    audio.playEffect(3, 0.5f);
    EXPECT_TRUE(audio.isEffectPlaying(3));
    // Playing a slot that already plays must leave it playing.
    audio.playEffect(3, 1.f);
    EXPECT_TRUE(audio.isEffectPlaying(3));
    audio.setEffectVolume(3, 0.2f);
    audio.stopEffect(3);
    EXPECT_FALSE(audio.isEffectPlaying(3));
}

TEST_F(SdlAudioDeviceTest, EachSlotPlaysOnItsOwnChannel) {
    SdlAudioDevice audio;
    // Ten slots are two more than SDL_mixer's eight default channels, and the gap between 2 and 10
    // keeps a slot's number apart from its position in the list.
    for (int slot : {0, 1, 2, 10, 11, 12, 13, 14, 15, 16}) ASSERT_TRUE(audio.loadEffect(slot, clip));
    for (int slot : {0, 1, 2, 10, 11, 12, 13, 14, 15, 16}) audio.playEffect(slot, 1);
    audio.stopEffect(1);
    for (int slot : {0, 2, 10, 11, 12, 13, 14, 15, 16}) EXPECT_TRUE(audio.isEffectPlaying(slot)) << slot;
    EXPECT_FALSE(audio.isEffectPlaying(1));
}

TEST_F(SdlAudioDeviceTest, UnreadableClipsFailToLoadAndUnknownSlotsAreQuiet) {
    SdlAudioDevice audio;
    EXPECT_FALSE(audio.loadEffect(0, (dir / "none.wav").string()));
    EXPECT_FALSE(audio.loadMusic(0, (dir / "none.ogg").string()));
    // Nothing was loaded into slot 7, so both calls have to return without starting a sound.
    audio.playEffect(7, 1);
    audio.playMusic(7, 1);
    EXPECT_FALSE(audio.isEffectPlaying(7));
}

TEST_F(SdlAudioDeviceTest, DecodesOggVorbisEffectsAndKeepsQuietOnesThatDoNot) {
    SdlAudioDevice audio;
    const std::string theme = FARM_BINARY_DIR "/assets/sound/farm_theme.ogg";  // over a minute long
    const std::string noise = (dir / "noise.ogg").string();
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before loadEffect opens it. "OggS" is the mark that starts an Ogg page; no valid page
    // follows.
    std::ofstream(noise) << "OggS but no stream";
    ASSERT_TRUE(audio.loadEffect(0, theme));
    ASSERT_TRUE(audio.loadEffect(1, noise)) << "it opens; that it does not decode shows on use";
    ASSERT_TRUE(audio.loadEffect(2, clip));
    audio.playEffect(0, 1);
    audio.playEffect(1, 1);
    EXPECT_TRUE(audio.isEffectPlaying(0));
    EXPECT_FALSE(audio.isEffectPlaying(1));
    // Loading the slot again while its first clip may still be decoding replaces it.
    ASSERT_TRUE(audio.loadEffect(2, theme));
    audio.playEffect(2, 1);
    EXPECT_TRUE(audio.isEffectPlaying(2));
}

TEST_F(SdlAudioDeviceTest, LoopsMusicAndPausesEverything) {
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.loadMusic(0, clip));
    ASSERT_TRUE(audio.loadEffect(0, clip));
    audio.playMusic(0, 0.8f);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.playEffect(0, 1);
    audio.pauseAll(true);
    EXPECT_TRUE(Mix_PausedMusic());
    audio.pauseAll(false);
    EXPECT_FALSE(Mix_PausedMusic());
    audio.setMusicVolume(0.1f);
    // An argument of -1 only reads the volume. SDL_mixer's full volume is 128 and 0.1 * 128 =
    // 12.8, so 13 shows rounding where cutting off would give 12.
    EXPECT_EQ(Mix_VolumeMusic(-1), 13);
}

TEST_F(SdlAudioDeviceTest, WithoutADeviceItStaysSilentButStillChecksFiles) {
    // This replaces the name given in SetUp and must come before the device is built. The next
    // test's SetUp puts the dummy driver back.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioDevice audio;
    EXPECT_TRUE(audio.silent());
    EXPECT_TRUE(audio.loadEffect(0, clip));
    EXPECT_FALSE(audio.loadEffect(1, (dir / "none.wav").string()));
    EXPECT_TRUE(audio.loadMusic(0, clip));
    audio.playEffect(0, 1);
    audio.playMusic(0, 1);
    audio.pauseAll(true);
    // Slot 0 did load, but a silent device never reports it as playing.
    EXPECT_FALSE(audio.isEffectPlaying(0));
}

}  // namespace
}  // namespace platform

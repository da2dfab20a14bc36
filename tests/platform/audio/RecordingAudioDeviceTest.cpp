#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/audio/OggLength.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/audio/WavLength.h"
#include "tests/platform/audio/WavFixture.h"

namespace platform {
namespace {

using Kind = RecordingAudioDevice::Call::Kind;

class RecordingAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a folder named after itself, so files of one test are not seen by
        // another. The folder is kept between runs, and the files are rewritten on each SetUp.
        dir = std::filesystem::path(FARM_BINARY_DIR) / "test-audio" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir);
        wav = (dir / "half-second.wav").string();
        test::writeWav(wav, {8000, 1, 0.5, false});
        ogg = (dir / "music.ogg").string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test loads the file.
        std::ofstream(ogg) << "OggS not really";
    }

    std::filesystem::path dir;
    std::string wav, ogg;
    RecordingAudioDevice audio;
};

TEST_F(RecordingAudioDeviceTest, RecordsEveryCallInOrderWithItsTime) {
    EXPECT_TRUE(audio.loadEffect(2, wav));
    audio.setNowMicros(1000);
    audio.playEffect(2, 0.7f);
    audio.setEffectVolume(2, 0.3f);
    audio.setNowMicros(2000);
    audio.stopEffect(2);
    audio.pauseAll(true);
    audio.setMusicVolume(0.4f);
    const auto& calls = audio.calls();
    // Six calls, because the two setNowMicros calls are not recorded while the load is. ASSERT is
    // needed here, as the lines below index up to calls[5].
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, Kind::LoadEffect);
    EXPECT_EQ(calls[0].path, wav);
    EXPECT_EQ(calls[1].kind, Kind::PlayEffect);
    EXPECT_EQ(calls[1].slot, 2);
    EXPECT_FLOAT_EQ(calls[1].volume, 0.7f);
    EXPECT_EQ(calls[1].atMicros, 1000);
    EXPECT_EQ(calls[2].kind, Kind::SetEffectVolume);
    EXPECT_EQ(calls[3].kind, Kind::StopEffect);
    EXPECT_EQ(calls[3].atMicros, 2000);
    EXPECT_EQ(calls[4].kind, Kind::PauseAll);
    EXPECT_TRUE(calls[4].paused);
    // A call that concerns no effect or music slot, such as the music volume, carries slot -1.
    EXPECT_EQ(calls[5].slot, -1);
    EXPECT_TRUE(audio.paused());
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.4f);
    // `calls` is a reference into the device, so the entries must be checked before they are
    // cleared.
    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
}

TEST_F(RecordingAudioDeviceTest, AWavEffectPlaysForItsLength) {
    ASSERT_TRUE(audio.loadEffect(0, wav));
    audio.setNowMicros(10'000'000);
    audio.playEffect(0, 1);
    // The clip starts at 10,000,000 and lasts 500,000 microseconds, so it still plays at
    // 10,499,000 and has ended at exactly 10,500,000: the end is exclusive.
    audio.setNowMicros(10'499'000);
    EXPECT_TRUE(audio.isEffectPlaying(0));
    audio.setNowMicros(10'500'000);
    EXPECT_FALSE(audio.isEffectPlaying(0));
    audio.playEffect(0, 1);  // a restart plays the whole clip again
    EXPECT_TRUE(audio.isEffectPlaying(0));
    audio.stopEffect(0);
    EXPECT_FALSE(audio.isEffectPlaying(0));
}

TEST_F(RecordingAudioDeviceTest, AClipOfUnknownLengthPlaysUntilStopped) {
    ASSERT_TRUE(audio.loadEffect(1, ogg));
    audio.playEffect(1, 1);
    // One hour in microseconds, which is more than a 32-bit integer holds.
    audio.setNowMicros(3'600'000'000);
    EXPECT_TRUE(audio.isEffectPlaying(1));
    audio.stopEffect(1);
    EXPECT_FALSE(audio.isEffectPlaying(1));
}

TEST_F(RecordingAudioDeviceTest, MissingFilesFailAndDoNotPlay) {
    EXPECT_FALSE(audio.loadEffect(0, (dir / "none.wav").string()));
    EXPECT_FALSE(audio.loadMusic(0, (dir / "none.ogg").string()));
    audio.playEffect(0, 1);
    audio.playMusic(0, 1);
    EXPECT_FALSE(audio.isEffectPlaying(0));
    EXPECT_FALSE(audio.playingMusic());
    // Failed loads and plays of empty slots are recorded too: two loads and two plays make four.
    EXPECT_EQ(audio.calls().size(), 4u);
}

// Starting slot 1 replaces slot 0 without a stop in between, and the volume given to the later
// start becomes the music volume.
TEST_F(RecordingAudioDeviceTest, MusicPlaysTheLastLoadedSlotStarted) {
    ASSERT_TRUE(audio.loadMusic(0, ogg));
    ASSERT_TRUE(audio.loadMusic(1, ogg));
    audio.playMusic(0, 0.5f);
    audio.playMusic(1, 0.9f);
    EXPECT_EQ(audio.playingMusic(), 1);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.9f);
}

// `name` serves as the file name and as the test name suffix, so it must be unique and hold just
// letters, digits or underscores, as GoogleTest requires.
struct WavCase {
    const char* name;
    test::WavFormat format;
    long long micros;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WavCase& c, std::ostream* os) { *os << c.name; }

class WavLengthTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavLengthTest, ComesFromTheHeader) {
    const auto path =
        std::filesystem::path(FARM_BINARY_DIR) / "test-audio" / (std::string(GetParam().name) + ".wav");
    std::filesystem::create_directories(path.parent_path());
    test::writeWav(path.string(), GetParam().format);
    EXPECT_EQ(wavLengthMicros(path.string()), GetParam().micros);
}

// Stereo shows the sum: 44100 * 0.25 gives 11025 frames of 4 bytes, 44100 bytes in all, and at
// 176400 bytes a second that is 250,000 microseconds. ChunkBeforeData fails if the reader expects
// "data" straight after "fmt ".
INSTANTIATE_TEST_SUITE_P(Cases, WavLengthTest,
                         ::testing::Values(WavCase{"Mono", {8000, 1, 0.5, false}, 500'000},
                                           WavCase{"Stereo", {44100, 2, 0.25, false}, 250'000},
                                           WavCase{"ChunkBeforeData", {8000, 1, 1.0, true}, 1'000'000}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(WavLength, OtherFilesHaveNone) {
    const auto dir = std::filesystem::path(FARM_BINARY_DIR) / "test-audio";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "text.wav") << "just some text, no RIFF here";
    // The length 20 is passed because the text holds zero bytes, at the first of which a plain C
    // string would end.
    const std::string cut("RIFF\x10\0\0\0WAVEfmt \x10\0\0\0", 20);  // ends inside the "fmt " chunk
    std::ofstream(dir / "cut.wav", std::ios::binary)
        .write(cut.data(), static_cast<std::streamsize>(cut.size()));
    EXPECT_FALSE(wavLengthMicros((dir / "text.wav").string()));
    EXPECT_FALSE(wavLengthMicros((dir / "cut.wav").string()));
    EXPECT_FALSE(wavLengthMicros((dir / "none.wav").string()));
    // Nor are they Ogg Vorbis; a page cut short is no stream either.
    const std::string page("OggS\0\2\0\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\1\x1e\1vorbis", 35);
    std::ofstream(dir / "cut.ogg", std::ios::binary)
        .write(page.data(), static_cast<std::streamsize>(page.size()));
    // none.ogg is not written by this test, so it covers the file that cannot be opened.
    for (const char* name : {"text.wav", "cut.wav", "cut.ogg", "none.ogg"})
        EXPECT_FALSE(oggVorbisLengthMicros((dir / name).string())) << name;
}

}  // namespace
}  // namespace platform

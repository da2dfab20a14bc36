// Music and effects through the sound controller, and the settings dialog's sliders.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shell/DialogSetting.h"
#include "game/sound/SoundController.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

using Call = platform::RecordingAudioDevice::Call;

// Judges sound by the calls a recording audio device has logged, next to the controller's volume
// and the saved settings. The fixture starts a game past the tutorial and then binds audio to that
// game's device, so play must stay declared before audio. The log grows from the start of the
// game, and tests that examine a stretch of time clear it first. Calls carry their slot, volume
// and time, which is enough to count effects and measure gaps.
struct Sound : ::testing::Test {
    PlayGame play{Profile::AfterTutorial};
    platform::RecordingAudioDevice& audio = *play.game.session().recordingAudio();

    // Counts over the whole log since the start or the last clearCalls, so an exact expectation
    // also requires that nothing else has played that slot.
    int plays(int slot) const {
        return static_cast<int>(std::count_if(audio.calls().begin(), audio.calls().end(), [&](const Call& c) {
            return c.kind == Call::Kind::PlayEffect && c.slot == slot;
        }));
    }
    DialogSetting& settings() const { return *play.game.scene()->findComponent<DialogSetting>(true); }
};

TEST_F(Sound, TheTapSoundDoesNotRestartWhilePlayingOthersDo) {
    SoundController& sound = *SoundController::instance;
    // No time passes between the two calls, so the first sound is still playing when the second is
    // asked for: slot 0 is logged once, slot 3 twice.
    sound._playSound(0);
    sound._playSound(0);
    EXPECT_EQ(plays(0), 1);
    sound._playSound(3);
    sound._playSound(3);
    EXPECT_EQ(plays(3), 2);
}

TEST_F(Sound, PlaySceneAppliesTheSavedVolumesAndStartsTheMusic) {
    EXPECT_EQ(audio.playingMusic(), 0);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(SoundController::instance->soundVolume, 1.0f);
}

TEST_F(Sound, BirdsSingEveryThreeToFiveSeconds) {
    audio.clearCalls();
    play.game.wait(12.5);
    std::vector<std::int64_t> at;
    for (const Call& c : audio.calls())
        if (c.kind == Call::Kind::PlayEffect && c.slot >= 10 && c.slot <= 17) at.push_back(c.atMicros);
    // With gaps of at most 5 seconds, songs come by second 5 and 10, so at least two fit into
    // 12.5. With gaps of 3 seconds and one right at the start, 0, 3, 6, 9 and 12 make five.
    ASSERT_GE(at.size(), 2u);
    ASSERT_LE(at.size(), 5u);
    for (std::size_t i = 1; i < at.size(); ++i) {
        // Times are in microseconds; 20 milliseconds of slack are allowed at either end of the 3
        // to 5 seconds.
        EXPECT_GE(at[i] - at[i - 1], 2'980'000);
        EXPECT_LE(at[i] - at[i - 1], 5'020'000);
    }
}

TEST_F(Sound, ASecondControllerRemovesItself) {
    SoundController* first = SoundController::instance;
    platform::GameObject* other = play.game.scene()->createObject("AnotherSound");
    // A Ref turns false once its object is destroyed, whereas the raw pointer would dangle. The
    // frame below gives the removal time to happen.
    const platform::Ref<platform::GameObject> second(other);
    other->addComponent<SoundController>();
    play.game.frames(1);
    EXPECT_EQ(SoundController::instance, first);
    EXPECT_FALSE(second);
}

TEST_F(Sound, SlidersApplyAtOnceAndAreRestoredWhenTheDialogOpens) {
    auto r = play.game.run("tap name:MainScreen/Settings\nwait 0.5");
    ASSERT_TRUE(r) << r.message;
    DialogSetting& dialog = settings();
    ASSERT_TRUE(dialog.gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(dialog.sldSound->value(), 1.0f);
    dialog.sldSound->setValue(0);
    dialog.sldMusic->setValue(0.4f);
    EXPECT_FLOAT_EQ(SoundController::instance->soundVolume, 0.0f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(play.game.prefs().getFloat("volumesound"), 0.0f);
    EXPECT_FLOAT_EQ(play.game.prefs().getFloat("volumemusic"), 0.4f);
    audio.clearCalls();
    play.game.wait(6);
    // Effects may still be sent while muted, but each must carry volume 0; a stretch without
    // effects passes too.
    for (const Call& c : audio.calls()) {
        if (c.kind == Call::Kind::PlayEffect) {
            EXPECT_FLOAT_EQ(c.volume, 0.0f) << "effect " << c.slot;
        }
    }
    // The dialog reference above belongs to the scene before the restart; from here on settings()
    // looks the new one up.
    play.game.restart();
    play.game.wait(1.2);
    r = play.game.run("tap name:MainScreen/Settings\nwait 0.5");
    ASSERT_TRUE(r) << r.message;
    ASSERT_TRUE(settings().gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(SoundController::instance->soundVolume, 0.0f) << "the saved volume applies at start";
    EXPECT_FLOAT_EQ(settings().sldSound->value(), 0.0f);
    EXPECT_FLOAT_EQ(settings().sldMusic->value(), 0.4f);
}

TEST_F(Sound, ExitButtonClosesEveryDialogAndAsksToLeave) {
    play.gm()._showDialog(GameManagerControll::kLevelUpDialog);
    // The handler is called directly, so the settings dialog need not be opened first.
    settings().btnExitClick();
    EXPECT_FALSE(play.gm().dialog[5]->activeSelf());
    EXPECT_TRUE(play.gm().dialog[12]->activeSelf());
}

}  // namespace
}  // namespace game::test

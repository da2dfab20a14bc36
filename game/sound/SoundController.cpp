/*
 * Loads the clips for the surviving controller and passes play, stop and volume requests to the
 * audio device. awake() settles which controller survives and calls loadBank(); start() then
 * launches the bird loop. Requests for an index without a clip, or with no audio device, are
 * dropped, but new volumes are still stored in the fields.
 */
#include "game/sound/SoundController.h"

#include "game/sound/SoundBank.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

constexpr const char* kBankFile = "sounds.json";

}  // namespace

void SoundController::fields(platform::FieldVisitor& v) {
    v.field("MusicAudio", MusicAudio);
    v.field("SoundAudio", SoundAudio);
    v.field("musicVolume", musicVolume);
    v.field("soundVolume", soundVolume);
}

void SoundController::awake() {
    // A duplicate leaves before loadBank(), so it loads nothing into the device.
    if (instance && instance != this) {
        scene().destroy(&gameObject());
        return;
    }
    instance = this;
    engine().makePersistent(&gameObject());
    loadBank();
}

void SoundController::start() {
    if (instance == this) _playSoundBird();
}

void SoundController::onDestroy() {
    // A duplicate being destroyed must not clear the survivor's pointer.
    if (instance == this) instance = nullptr;
}

platform::AudioDevice* SoundController::device() const { return engine().audio(); }

void SoundController::loadBank() {
    // Clips given in the scene win; otherwise the bank file lists them.
    if (MusicAudio.empty() && SoundAudio.empty()) {
        // The file is read when both lists are empty; one list given in the scene is enough to
        // skip it, and the other bank then stays empty.
        std::vector<std::string> problems;
        SoundBank bank = SoundBank::load(engine().contentDir() + "/" + kBankFile, problems);
        for (const std::string& p : problems) engine().log("sound: " + p);
        MusicAudio = std::move(bank.music);
        SoundAudio = std::move(bank.effects);
    }
    platform::AudioDevice* audio = device();
    if (!audio) return;
    // Clips are loaded under their own index, gaps skipped, so later calls can address them by
    // that number. A clip that fails to load is logged but keeps its name, so hasEffect() still
    // accepts its index.
    for (std::size_t i = 0; i < SoundAudio.size(); ++i)
        if (!SoundAudio[i].empty() && !audio->loadEffect(static_cast<int>(i), SoundAudio[i]))
            engine().log("sound: effect " + std::to_string(i) + " \"" + SoundAudio[i] +
                         "\" cannot be loaded");
    for (std::size_t i = 0; i < MusicAudio.size(); ++i)
        if (!MusicAudio[i].empty() && !audio->loadMusic(static_cast<int>(i), MusicAudio[i]))
            engine().log("sound: music " + std::to_string(i) + " \"" + MusicAudio[i] + "\" cannot be loaded");
}

bool SoundController::hasEffect(int index) const {
    // The sign test comes first because the cast below would turn a negative index into a huge
    // one.
    return index >= 0 && index < static_cast<int>(SoundAudio.size()) &&
           !SoundAudio[static_cast<std::size_t>(index)].empty();
}

void SoundController::_playSound(int index) {
    platform::AudioDevice* audio = device();
    if (!audio || !hasEffect(index)) return;
    if (index == 0 && audio->isEffectPlaying(0)) return;
    audio->playEffect(index, soundVolume);
}

void SoundController::_stopSound(int index) {
    if (platform::AudioDevice* audio = device(); audio && hasEffect(index)) audio->stopEffect(index);
}

// The id is ignored: music 0 plays whatever the caller passes.
void SoundController::_playMusicBgr(int, float volum) {
    musicVolume = volum;
    if (platform::AudioDevice* audio = device(); audio && !MusicAudio.empty() && !MusicAudio[0].empty())
        audio->playMusic(0, volum);
}

void SoundController::_changeSoundVolume(float vl) {
    soundVolume = vl;
    platform::AudioDevice* audio = device();
    if (!audio) return;
    for (std::size_t i = 0; i < SoundAudio.size(); ++i)
        if (!SoundAudio[i].empty()) audio->setEffectVolume(static_cast<int>(i), vl);
}

void SoundController::_changeMusicVolume(float vl) {
    musicVolume = vl;
    if (platform::AudioDevice* audio = device()) audio->setMusicVolume(vl);
}

void SoundController::_playSoundBird() { startRoutine(delaySoundBird()); }

platform::Routine SoundController::delaySoundBird() {
    while (true) {
        // Waiting before the pick means that no bird sounds right at the start. The upper bound is
        // passed as 18 so that 17 can be drawn, and soundVolume is read afresh each round, so a
        // volume change reaches the next call.
        co_await platform::WaitSeconds{engine().random().rangeFloat(kBirdMinSeconds, kBirdMaxSeconds)};
        const int bird = engine().random().range(kFirstBird, kLastBird + 1);
        if (platform::AudioDevice* audio = device(); audio && hasEffect(bird))
            audio->playEffect(bird, soundVolume);
    }
}

}  // namespace game

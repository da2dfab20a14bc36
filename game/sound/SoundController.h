#pragma once
// The single owner of music and sound effects for the whole run: one bank of music and one of
// effects, addressed by index, with one volume each, and a never-ending random bird ambience.
// The first controller created survives scene changes; any later one removes itself.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class AudioDevice;
}

namespace game {

class SoundController : public platform::Component {
public:
    const char* typeName() const override { return "SoundController"; }
    void fields(platform::FieldVisitor& v) override;

    static inline SoundController* instance = nullptr;

    std::vector<std::string> MusicAudio;  // clip file by index; only 0 is played
    std::vector<std::string> SoundAudio;  // clip file by effect index
    float musicVolume = 1;
    float soundVolume = 1;

    // Plays effect `index`; effect 0 does not restart while it still plays, every other one does.
    void _playSound(int index);
    void _stopSound(int index);
    void _playMusicBgr(int id, float volum);
    void _changeSoundVolume(float vl);
    void _changeMusicVolume(float vl);
    // Starts one more bird loop: a random bird call every 3 to 5 s.
    void _playSoundBird();

    static constexpr int kFirstBird = 10, kLastBird = 17;
    static constexpr float kBirdMinSeconds = 3, kBirdMaxSeconds = 5;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    platform::AudioDevice* device() const;
    bool hasEffect(int index) const;
    void loadBank();
    platform::Routine delaySoundBird();
};

}  // namespace game

#pragma once
// An AudioDevice that plays nothing and remembers every call, for headless runs and tests.
// An effect counts as playing from its play until its stop, or until its length has passed on the
// clock given to setNowMicros when its length is known (WAV files); other clips play until stopped.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform {

class RecordingAudioDevice final : public AudioDevice {
public:
    struct Call {
        enum class Kind : std::uint8_t {
            LoadEffect,
            LoadMusic,
            PlayEffect,
            StopEffect,
            SetEffectVolume,
            PlayMusic,
            SetMusicVolume,
            PauseAll
        };
        Kind kind = Kind::PlayEffect;
        int slot = -1;              // -1 for calls without a slot
        float volume = 0;           // as passed, for the calls that take one
        bool paused = false;        // for PauseAll
        std::string path;           // for the loads
        std::int64_t atMicros = 0;  // the clock when the call was made
        bool operator==(const Call&) const = default;
    };

    // Loads record the call and fail, like the real device, when the file cannot be opened.
    bool loadEffect(int slot, const std::string& path) override;
    bool loadMusic(int slot, const std::string& path) override;
    void playEffect(int slot, float volume) override;
    void stopEffect(int slot) override;
    bool isEffectPlaying(int slot) const override;
    void setEffectVolume(int slot, float volume) override;
    void playMusic(int slot, float volume) override;
    void setMusicVolume(float volume) override;
    void pauseAll(bool paused) override;

    // The game time, which the headless driver advances each frame.
    void setNowMicros(std::int64_t now) { nowMicros_ = now; }

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    std::optional<int> playingMusic() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    bool paused() const { return paused_; }

private:
    struct Effect {
        std::optional<std::int64_t> lengthMicros;
        bool started = false;
        std::int64_t startedAt = 0;
    };

    Call& record(Call::Kind kind, int slot = -1, float volume = 0);

    std::vector<Call> calls_;
    std::map<int, Effect> effects_;
    std::map<int, std::string> musics_;
    std::optional<int> music_;
    float musicVolume_ = 1;
    bool paused_ = false;
    std::int64_t nowMicros_ = 0;
};

}  // namespace platform

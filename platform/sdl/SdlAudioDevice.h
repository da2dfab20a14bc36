#pragma once
// Sound through SDL_mixer. Each effect slot has its own channel, so playing it again restarts it
// and "is playing" asks that channel. When no audio device can be opened (no sound card, CI) it
// says so once in the log and stays silent; the game goes on.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace platform {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool silent() const { return !open_; }

    // While silent, loads only check that the file can be opened.
    bool loadEffect(int slot, const std::string& path) override;
    bool loadMusic(int slot, const std::string& path) override;
    void playEffect(int slot, float volume) override;
    void stopEffect(int slot) override;
    bool isEffectPlaying(int slot) const override;
    void setEffectVolume(int slot, float volume) override;
    void playMusic(int slot, float volume) override;
    void setMusicVolume(float volume) override;
    void pauseAll(bool paused) override;

private:
    struct MixDeleter {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };
    struct Effect {
        std::unique_ptr<Mix_Chunk, MixDeleter> chunk;
        int channel = 0;
    };

    const Effect* effect(int slot) const;

    bool subsystem_ = false;
    bool open_ = false;
    std::map<int, Effect> effects_;
    std::map<int, std::unique_ptr<Mix_Music, MixDeleter>> musics_;
};

}  // namespace platform

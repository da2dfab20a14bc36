#pragma once
// Sound through SDL_mixer. Each effect slot has its own channel, so playing it again restarts it
// and "is playing" asks that channel. Effects are decoded (Ogg Vorbis takes a while) by one worker
// thread in the order they were loaded, so loading the bank does not hold up the first picture;
// the first use of an effect still being decoded waits for it. When no audio device can be opened
// (no sound card, CI) it says so once in the log and stays silent; the game goes on.
#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio/AudioDevice.h"

namespace platform {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool silent() const { return !open_; }

    // While silent, loads only check that the file can be opened. An effect that opens but does
    // not decode is reported in the log when it is first used, and stays quiet.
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
    using ChunkPtr = std::unique_ptr<Mix_Chunk, MixDeleter>;
    struct Effect {
        ChunkPtr chunk;
        std::future<Mix_Chunk*> decoding;  // valid until the decoded clip is taken into `chunk`
        std::string path;
        int channel = 0;
    };

    // The slot's effect with its clip decoded (waiting for the worker if need be); nullptr when
    // silent or unknown.
    Effect* effect(int slot) const;
    std::future<Mix_Chunk*> decodeLater(const std::string& path);
    void decodeQueued();

    bool subsystem_ = false;
    bool open_ = false;
    mutable std::map<int, Effect> effects_;  // clips are taken from the worker on first use
    std::map<int, std::unique_ptr<Mix_Music, MixDeleter>> musics_;

    // SDL_mixer's loaders share its decoder tables: the worker and a music load take turns.
    std::mutex loading_;
    std::mutex queueMutex_;
    std::condition_variable queueWake_;
    std::deque<std::packaged_task<Mix_Chunk*()>> queue_;
    bool stopping_ = false;
    std::thread decoder_;
};

}  // namespace platform

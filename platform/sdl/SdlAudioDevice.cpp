/*
 * Plays effects and music by slot number through SDL_mixer. Loading an effect queues a decoding
 * task and keeps its future; the methods that use an effect go through one lookup, which collects
 * the finished clip first. The worker thread starts with the first queued effect and runs until
 * destruction. One mutex guards the queue and another the loaders, and they are not held together,
 * so queueing does not wait for a decode.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace platform {
namespace {

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64. The negated test also turns NaN into 0, and
// values above 1 are capped.
int mixVolume(float volume) {
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}

bool canOpen(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = subsystem_ && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open_) SDL_Log("no audio device, the game stays silent: %s", SDL_GetError());
}

// The worker is joined first, and it empties the queue before it ends, so every future below has
// its result. Playback stops before the clips are freed, and they are freed while the mixer is
// still open.
SdlAudioDevice::~SdlAudioDevice() {
    if (decoder_.joinable()) {
        {
            std::lock_guard lock(queueMutex_);
            stopping_ = true;
        }
        queueWake_.notify_one();
        decoder_.join();
    }
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // A future holds a bare pointer, so a clip that was never used would leak if the map were
    // cleared without collecting it.
    for (auto& [slot, e] : effects_)
        if (e.decoding.valid()) e.chunk.reset(e.decoding.get());  // freed with the rest below
    effects_.clear();
    musics_.clear();
    if (open_) Mix_CloseAudio();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Const for the sake of queries, yet it may block and fill in the clip. `get()` leaves the future
// invalid, so the wait and the failure message happen once per load.
SdlAudioDevice::Effect* SdlAudioDevice::effect(int slot) const {
    auto it = effects_.find(slot);
    if (!open_ || it == effects_.end()) return nullptr;
    Effect& e = it->second;
    if (e.decoding.valid()) {
        e.chunk.reset(e.decoding.get());
        if (!e.chunk)
            SDL_Log("sound %s cannot be decoded, it stays quiet: %s", e.path.c_str(), SDL_GetError());
    }
    return &e;
}

std::future<Mix_Chunk*> SdlAudioDevice::decodeLater(const std::string& path) {
    // The lock is taken when the worker runs the task, not here, so the caller does not wait for a
    // music load.
    std::packaged_task<Mix_Chunk*()> task([this, path] {
        std::lock_guard lock(loading_);
        return Mix_LoadWAV(path.c_str());
    });
    std::future<Mix_Chunk*> result = task.get_future();
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(task));
    }
    queueWake_.notify_one();
    // Started after the task is queued; the worker checks the queue before it sleeps, so the
    // earlier notification need not reach it.
    if (!decoder_.joinable()) decoder_ = std::thread([this] { decodeQueued(); });
    return result;
}

void SdlAudioDevice::decodeQueued() {
    for (;;) {
        std::packaged_task<Mix_Chunk*()> task;
        {
            std::unique_lock lock(queueMutex_);
            // Stopping alone does not end the loop: with two tasks still queued, both run before
            // the thread returns.
            queueWake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {  // stopping, and nothing left that someone waits for
                SDL_TLSCleanup();  // SDL's per-thread state (its error text) of a thread it did not make
                return;
            }
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        // Run outside the queue lock, so more effects can be queued during a long decode.
        task();
    }
}

bool SdlAudioDevice::loadEffect(int slot, const std::string& path) {
    if (!canOpen(path)) return false;
    if (!open_) return true;
    auto it = effects_.find(slot);
    if (it != effects_.end()) {
        effect(slot);                         // a clip still decoding is taken, to be freed
        Mix_HaltChannel(it->second.channel);  // the old clip must stop before it is freed
    } else {
        // Entries stay until destruction, so the count is an unused channel: the third slot gets
        // channel 2. Asking for -1 channels only reads the current number.
        const int channel = static_cast<int>(effects_.size());
        if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
        it = effects_.emplace(slot, Effect{}).first;
        it->second.channel = channel;
    }
    it->second.chunk.reset();
    it->second.path = path;
    it->second.decoding = decodeLater(path);
    return true;
}

bool SdlAudioDevice::loadMusic(int slot, const std::string& path) {
    if (!open_) return canOpen(path);
    // Held for the load alone. When the load fails, the slot keeps the music it had.
    std::unique_lock lock(loading_);
    std::unique_ptr<Mix_Music, MixDeleter> music(Mix_LoadMUS(path.c_str()));
    lock.unlock();
    if (!music) return false;
    musics_[slot] = std::move(music);
    return true;
}

void SdlAudioDevice::playEffect(int slot, float volume) {
    const Effect* e = effect(slot);
    if (!e || !e->chunk) return;
    Mix_Volume(e->channel, mixVolume(volume));
    // Playing on the slot's own channel replaces what it was playing: a restart.
    Mix_PlayChannel(e->channel, e->chunk.get(), 0);
}

void SdlAudioDevice::stopEffect(int slot) {
    if (const Effect* e = effect(slot)) Mix_HaltChannel(e->channel);
}

// Asking about an effect that is still being decoded waits for it, like playing it does.
bool SdlAudioDevice::isEffectPlaying(int slot) const {
    const Effect* e = effect(slot);
    return e && Mix_Playing(e->channel) != 0;
}

void SdlAudioDevice::setEffectVolume(int slot, float volume) {
    if (const Effect* e = effect(slot)) Mix_Volume(e->channel, mixVolume(volume));
}

void SdlAudioDevice::playMusic(int slot, float volume) {
    auto it = musics_.find(slot);
    if (!open_ || it == musics_.end()) return;
    Mix_VolumeMusic(mixVolume(volume));
    // -1 repeats the music without end.
    Mix_PlayMusic(it->second.get(), -1);
}

void SdlAudioDevice::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

void SdlAudioDevice::pauseAll(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace platform

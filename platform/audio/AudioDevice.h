#pragma once
// Where sounds go: SDL_mixer in the window, a recorder in headless runs and tests.
#include <string>

namespace platform {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Loads a clip into a slot; false when the file cannot be read (the caller reports it).
    virtual bool loadEffect(int slot, const std::string& path) = 0;
    virtual bool loadMusic(int slot, const std::string& path) = 0;
    // Starts the effect from its beginning (restarting it if it already plays).
    virtual void playEffect(int slot, float volume) = 0;
    virtual void stopEffect(int slot) = 0;
    virtual bool isEffectPlaying(int slot) const = 0;
    virtual void setEffectVolume(int slot, float volume) = 0;
    // Loops the music until another starts.
    virtual void playMusic(int slot, float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void pauseAll(bool paused) = 0;
};

}  // namespace platform

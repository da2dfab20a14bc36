#pragma once
// Sound clips by file name: the game loads "tap.wav" and this finds it in the sound folder, so
// the game never needs to know where a build or a package keeps its generated sounds. Names
// come from content files, so a relative name may not climb out of the folder ("..") and is
// refused instead. Absolute paths pass through unchanged. Everything else goes to the device.
#include <string>

#include "platform/audio/AudioDevice.h"

namespace platform {

class SoundFolderAudio final : public AudioDevice {
public:
    SoundFolderAudio(AudioDevice& device, std::string folder) : device_(device), folder_(std::move(folder)) {}

    bool loadEffect(int slot, const std::string& path) override;
    bool loadMusic(int slot, const std::string& path) override;
    void playEffect(int slot, float volume) override { device_.playEffect(slot, volume); }
    void stopEffect(int slot) override { device_.stopEffect(slot); }
    bool isEffectPlaying(int slot) const override { return device_.isEffectPlaying(slot); }
    void setEffectVolume(int slot, float volume) override { device_.setEffectVolume(slot, volume); }
    void playMusic(int slot, float volume) override { device_.playMusic(slot, volume); }
    void setMusicVolume(float volume) override { device_.setMusicVolume(volume); }
    void pauseAll(bool paused) override { device_.pauseAll(paused); }

    // The file a clip name stands for; empty when the name is refused.
    std::string resolve(const std::string& name) const;

private:
    AudioDevice& device_;
    std::string folder_;
};

}  // namespace platform

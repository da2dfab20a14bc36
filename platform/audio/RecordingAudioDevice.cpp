/*
 * Logs the calls that load, play or change sound, and keeps just enough state to answer queries
 * about them. Loads test that the file opens and fill the slot maps. Whether an effect still plays
 * is worked out on demand from its start time, its length and the clock set from outside, so no
 * step here marks an effect as ended when its time runs out.
 */
#include "platform/audio/RecordingAudioDevice.h"

#include <fstream>

#include "platform/audio/OggLength.h"
#include "platform/audio/WavLength.h"

namespace platform {
namespace {

bool canOpen(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

}  // namespace

// The reference points into calls_, so use it before the next record, which may move the entries.
RecordingAudioDevice::Call& RecordingAudioDevice::record(Call::Kind kind, int slot, float volume) {
    Call& call = calls_.emplace_back();
    call.kind = kind;
    call.slot = slot;
    call.volume = volume;
    call.atMicros = nowMicros_;
    return call;
}

bool RecordingAudioDevice::loadEffect(int slot, const std::string& path) {
    record(Call::Kind::LoadEffect, slot).path = path;
    if (!canOpen(path)) {
        // A failed load also drops the clip that the slot held before.
        effects_.erase(slot);
        return false;
    }
    std::optional<std::int64_t> length = wavLengthMicros(path);
    // A file that neither parser can measure still loads, without a length.
    if (!length) length = oggVorbisLengthMicros(path);
    effects_[slot] = Effect{length, false, 0};
    return true;
}

bool RecordingAudioDevice::loadMusic(int slot, const std::string& path) {
    record(Call::Kind::LoadMusic, slot).path = path;
    if (!canOpen(path)) {
        musics_.erase(slot);
        return false;
    }
    musics_[slot] = path;
    return true;
}

void RecordingAudioDevice::playEffect(int slot, float volume) {
    record(Call::Kind::PlayEffect, slot, volume);
    auto it = effects_.find(slot);
    // Playing an empty slot is logged but changes nothing else.
    if (it == effects_.end()) return;
    it->second.started = true;
    it->second.startedAt = nowMicros_;
}

void RecordingAudioDevice::stopEffect(int slot) {
    record(Call::Kind::StopEffect, slot);
    auto it = effects_.find(slot);
    if (it != effects_.end()) it->second.started = false;
}

bool RecordingAudioDevice::isEffectPlaying(int slot) const {
    auto it = effects_.find(slot);
    if (it == effects_.end() || !it->second.started) return false;
    const Effect& e = it->second;
    // A clip of 500000 microseconds started at 200000 still plays at 699999 and has ended at
    // 700000.
    return !e.lengthMicros || nowMicros_ - e.startedAt < *e.lengthMicros;
}

void RecordingAudioDevice::setEffectVolume(int slot, float volume) {
    record(Call::Kind::SetEffectVolume, slot, volume);
}

void RecordingAudioDevice::playMusic(int slot, float volume) {
    record(Call::Kind::PlayMusic, slot, volume);
    if (!musics_.contains(slot)) return;
    music_ = slot;
    musicVolume_ = volume;
}

void RecordingAudioDevice::setMusicVolume(float volume) {
    record(Call::Kind::SetMusicVolume, -1, volume);
    musicVolume_ = volume;
}

void RecordingAudioDevice::pauseAll(bool paused) {
    record(Call::Kind::PauseAll).paused = paused;
    paused_ = paused;
}

}  // namespace platform

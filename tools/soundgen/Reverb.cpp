/*
 * Adds room echo to a signal one sample at a time. The input goes to the combs side by side, their
 * average then runs through the all-passes one after the other, and only the wet signal comes out.
 * The buffers keep their contents between calls, so an object still rings with whatever it was
 * given last.
 */
#include "tools/soundgen/Reverb.h"

namespace soundgen {
namespace {
// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes do not pile up.
constexpr std::array<int, 4> kCombLengths = {1116, 1277, 1422, 1557};
constexpr std::array<int, 2> kAllPassLengths = {556, 341};
}  // namespace

Reverb::Reverb(int sampleRate, double damping, double feedback)
    : damping_(static_cast<float>(damping)), feedback_(static_cast<float>(feedback)) {
    // At 48 kHz the scale is about 1.088 and 1116 samples become 1214, so the delay stays near 25
    // ms.
    const double scale = sampleRate / 44100.0;
    for (std::size_t i = 0; i < combs_.size(); ++i)
        combs_[i].buffer.assign(static_cast<std::size_t>(kCombLengths[i] * scale), 0.0f);
    for (std::size_t i = 0; i < allPasses_.size(); ++i)
        allPasses_[i].buffer.assign(static_cast<std::size_t>(kAllPassLengths[i] * scale), 0.0f);
}

float Reverb::process(float x) {
    float sum = 0.0f;
    for (Comb& c : combs_) {
        const float out = c.buffer[c.pos];
        c.store = out * (1.0f - damping_) + c.store * damping_;
        // The store is a low-pass in the feedback path, so highs die sooner than lows. Feedback
        // must stay below 1 or the echoes would not fade.
        c.buffer[c.pos] = x + c.store * feedback_;
        if (++c.pos == c.buffer.size()) c.pos = 0;
        sum += out;
    }
    float y = sum * 0.25f;
    for (AllPass& a : allPasses_) {
        const float delayed = a.buffer[a.pos];
        a.buffer[a.pos] = y + delayed * 0.5f;
        y = delayed - y * 0.5f;
        if (++a.pos == a.buffer.size()) a.pos = 0;
    }
    return y;
}

std::vector<float> Reverb::processLoop(std::span<const float> loop) {
    for (float s : loop) process(s);  // one lap to fill the room
    std::vector<float> wet(loop.size());
    for (std::size_t i = 0; i < loop.size(); ++i) wet[i] = process(loop[i]);
    return wet;
}

}  // namespace soundgen

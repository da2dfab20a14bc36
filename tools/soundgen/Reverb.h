#pragma once
// A small room (four damped combs and two all-passes) to sit the music instruments together.
#include <array>
#include <span>
#include <vector>

namespace soundgen {

class Reverb {
public:
    explicit Reverb(int sampleRate, double damping = 0.4, double feedback = 0.78);
    float process(float x);
    // Wet signal of a loop, as if it had been playing round for ever: the tail of its end rings on
    // into its start, so the seam cannot be heard.
    std::vector<float> processLoop(std::span<const float> loop);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t pos = 0;
    };
    std::array<Comb, 4> combs_;
    std::array<AllPass, 2> allPasses_;
    float damping_;
    float feedback_;
};

}  // namespace soundgen

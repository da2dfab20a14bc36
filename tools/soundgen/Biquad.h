#pragma once
// Second-order filter (the usual audio-cookbook low, high, band pass and high shelf), cheap to retune
// per block.
namespace soundgen {

class Biquad {
public:
    enum class Kind { Lowpass, Highpass, Bandpass, HighShelf };

    Biquad() = default;
    Biquad(Kind kind, double frequency, double q, int sampleRate, double shelfDb = 0.0) {
        tune(kind, frequency, q, sampleRate, shelfDb);
    }

    // Keeps the filter's memory, so sweeps stay smooth. `shelfDb` is the high shelf's boost.
    void tune(Kind kind, double frequency, double q, int sampleRate, double shelfDb = 0.0);
    float process(float x);

private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace soundgen

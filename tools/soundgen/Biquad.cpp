/*
 * Computes filter coefficients in tune() and applies them one sample at a time in process(), which
 * carries two state values from call to call, so samples must arrive in order.
 */
#include "tools/soundgen/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

void Biquad::tune(Kind kind, double frequency, double q, int sampleRate, double shelfDb) {
    // Staying below half the sample rate keeps sin(w) positive, and with the floor on q this keeps
    // alpha positive and finite.
    const double f = std::clamp(frequency, 10.0, 0.45 * sampleRate);
    const double w = 2.0 * std::numbers::pi * f / sampleRate;
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double c = std::cos(w);
    double a0 = 1.0 + alpha;
    double a1 = -2.0 * c;
    double a2 = 1.0 - alpha;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (kind) {
        case Kind::Lowpass:
            b0 = (1.0 - c) / 2.0;
            b1 = 1.0 - c;
            b2 = b0;
            break;
        case Kind::Highpass:
            b0 = (1.0 + c) / 2.0;
            b1 = -(1.0 + c);
            b2 = b0;
            break;
        case Kind::Bandpass:  // peak gain 1 at the centre
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        case Kind::HighShelf: {
            // Dividing by 40 gives the square root of the shelf's amplitude gain, which the
            // formulas apply twice: 4 dB gives a = 1.259 and a top gain of 1.585.
            const double a = std::pow(10.0, shelfDb / 40.0);
            const double root = 2.0 * std::sqrt(a) * alpha;
            b0 = a * ((a + 1.0) + (a - 1.0) * c + root);
            b1 = -2.0 * a * ((a - 1.0) + (a + 1.0) * c);
            b2 = a * ((a + 1.0) + (a - 1.0) * c - root);
            a0 = (a + 1.0) - (a - 1.0) * c + root;
            a1 = 2.0 * ((a - 1.0) - (a + 1.0) * c);
            a2 = (a + 1.0) - (a - 1.0) * c - root;
            break;
        }
    }
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + z1_;
    // Needs the old z2_, so it must run before the next line.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

}  // namespace soundgen

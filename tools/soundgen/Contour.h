#pragma once
// A value that changes over time by straight lines between breakpoints (pitch glides, envelopes,
// filter sweeps). Before the first point it holds the first value, after the last the last.
#include <initializer_list>
#include <vector>

namespace soundgen {

class Contour {
public:
    struct Point {
        double time;
        double value;
    };

    Contour(double constant = 0.0) : points_{{0.0, constant}} {}  // implicit: a number is a flat line
    Contour(std::initializer_list<Point> points);
    explicit Contour(std::vector<Point> points);

    // Rises over `attack`, then falls by 60 dB every `decay` seconds (a struck or plucked level).
    static Contour strike(double attack, double decay, double seconds);

    double at(double time) const;
    double endTime() const { return points_.back().time; }
    // The same shape with every value multiplied (a deeper voice, a louder part).
    Contour scaled(double factor) const;

private:
    std::vector<Point> points_;
};

}  // namespace soundgen

/*
 * Evaluates a curve of straight pieces over a list of points that is never empty and runs in time
 * order. The constructors set up those two rules, and the lookup leans on them for its binary
 * search.
 */
#include "tools/soundgen/Contour.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace soundgen {

Contour::Contour(std::initializer_list<Point> points) : Contour(std::vector<Point>(points)) {}

Contour::Contour(std::vector<Point> points) : points_(std::move(points)) {
    assert(!points_.empty());
    assert(std::is_sorted(points_.begin(), points_.end(),
                          [](const Point& a, const Point& b) { return a.time < b.time; }));
    if (points_.empty()) points_.push_back({0.0, 0.0});
}

Contour Contour::strike(double attack, double decay, double seconds) {
    constexpr int kSteps = 24;
    std::vector<Point> points{{0.0, 0.0}, {attack, 1.0}};
    for (int i = 1; i <= kSteps; ++i) {
        const double t = attack + (seconds - attack) * i / kSteps;
        // The level is 0.001, or -60 dB, once `decay` seconds have passed since the peak. The 24
        // straight pieces only approximate the exponential.
        points.push_back({t, std::pow(0.001, (t - attack) / decay)});
    }
    return Contour(std::move(points));
}

double Contour::at(double time) const {
    if (time <= points_.front().time) return points_.front().value;
    if (time >= points_.back().time) return points_.back().value;
    // The two returns above leave a time strictly inside the range, so `next` has a point before
    // it. Where two inner points share a time, the later one wins, which gives a clean step.
    const auto next = std::upper_bound(points_.begin(), points_.end(), time,
                                       [](double t, const Point& p) { return t < p.time; });
    const Point& b = *next;
    const Point& a = *(next - 1);
    const double span = b.time - a.time;
    if (span <= 0.0) return b.value;
    return a.value + (b.value - a.value) * (time - a.time) / span;
}

Contour Contour::scaled(double factor) const {
    Contour out = *this;
    for (Point& p : out.points_) p.value *= factor;
    return out;
}

}  // namespace soundgen

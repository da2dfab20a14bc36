/*
 * Builds the timed pointer and key events for each kind of script gesture. Every event carries
 * both a time and a frame number: the time sets the pace, and the frame number keeps a press and
 * its release in separate frames however long a frame lasts. Gestures that only wait carry no
 * events and set an end time or a frame count instead.
 */
#include "platform/headless/InputTimeline.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Rounds to nearest, so a product just under a whole number does not lose a microsecond.
std::int64_t micros(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1e6)); }

InputEvent pointer(PointerInput::Phase phase, Vec2 at) { return PointerInput{phase, 0, at.x, at.y}; }

// The point at `share` (0..1) of the way along a polyline.
Vec2 along(const std::vector<Vec2>& path, double share) {
    // The path must not be empty. For (0,0), (10,0), (10,30) and share 0.5, the total is 40 and
    // `left` is 20; the first leg uses 10, and a third of the second gives (10,10).
    double total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
    double left = share * total;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double seg = distance(path[i - 1], path[i]);
        // Repeated points make legs of length 0, which must be skipped to avoid dividing by zero.
        if (left <= seg && seg > 0) {
            const float t = static_cast<float>(left / seg);
            return path[i - 1] + (path[i] - path[i - 1]) * t;
        }
        left -= seg;
    }
    // Reached when rounding leaves a little over, or when all points coincide.
    return path.back();
}

}  // namespace

InputTimeline InputTimeline::tap(Vec2 at) {
    InputTimeline g;
    g.events = {{0, 0, pointer(PointerInput::Phase::Down, at)},
                {kTapMicros, 1, pointer(PointerInput::Phase::Up, at)}};
    return g;
}

InputTimeline InputTimeline::press(Vec2 at) {
    return {{{0, 0, pointer(PointerInput::Phase::Down, at)}}, 0, 0};
}
InputTimeline InputTimeline::move(Vec2 to) {
    return {{{0, 0, pointer(PointerInput::Phase::Move, to)}}, 0, 0};
}
InputTimeline InputTimeline::release(Vec2 at) {
    return {{{0, 0, pointer(PointerInput::Phase::Up, at)}}, 0, 0};
}

InputTimeline InputTimeline::hold(Vec2 at, double seconds) {
    InputTimeline g;
    // With 0 seconds, the release still waits for the next frame.
    g.events = {{0, 0, pointer(PointerInput::Phase::Down, at)},
                {micros(seconds), 1, pointer(PointerInput::Phase::Up, at)}};
    return g;
}

InputTimeline InputTimeline::drag(const std::vector<Vec2>& path, double seconds, std::int64_t frameMicros) {
    InputTimeline g;
    if (path.empty()) return g;
    // At least one move is made, even for 0 seconds. Half a second at 16667 microseconds a frame
    // gives 30 steps: press in frame 0, moves in 1 to 30, release in 31.
    const int steps = std::max(1, static_cast<int>(std::llround(static_cast<double>(micros(seconds)) /
                                                                static_cast<double>(frameMicros))));
    g.events.push_back({0, 0, pointer(PointerInput::Phase::Down, path.front())});
    for (int k = 1; k <= steps; ++k)
        g.events.push_back(
            {k * frameMicros, k, pointer(PointerInput::Phase::Move, along(path, double(k) / steps))});
    g.events.push_back({(steps + 1) * frameMicros, steps + 1, pointer(PointerInput::Phase::Up, path.back())});
    return g;
}

InputTimeline InputTimeline::backKey() {
    InputTimeline g;
    // Both events are due at time 0, so only the frame number separates them.
    g.events = {{0, 0, BackKeyInput{true}}, {0, 1, BackKeyInput{false}}};
    return g;
}

InputTimeline InputTimeline::waitFor(double seconds) { return {{}, micros(seconds), 0}; }
InputTimeline InputTimeline::frames(int count) { return {{}, 0, count}; }

}  // namespace platform

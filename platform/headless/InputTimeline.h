#pragma once
// The raw input of one script command over its frames, timed from its first frame: each event goes into the
// first frame at least `atMicros` of game time and `atFrame` frames after it.
#include <cstdint>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/scene/Math.h"

namespace platform {

struct TimedInput {
    std::int64_t atMicros = 0;
    int atFrame = 0;
    InputEvent event;
};

struct InputTimeline {
    std::vector<TimedInput> events;
    std::int64_t endMicros = 0;  // frames run at least this long...
    int minFrames = 0;           // ...and at least this many

    // A press and a release 0.1 s apart without moving.
    static InputTimeline tap(Vec2 at);
    static InputTimeline press(Vec2 at);
    static InputTimeline move(Vec2 to);
    static InputTimeline release(Vec2 at);
    static InputTimeline hold(Vec2 at, double seconds);
    // Press at the first point, move along the others over `seconds` (a step each frame of
    // `frameMicros`), release at the last.
    static InputTimeline drag(const std::vector<Vec2>& path, double seconds, std::int64_t frameMicros);
    // Down in one frame, up in the next.
    static InputTimeline backKey();
    static InputTimeline waitFor(double seconds);
    static InputTimeline frames(int count);

    static constexpr std::int64_t kTapMicros = 100000;
};

}  // namespace platform

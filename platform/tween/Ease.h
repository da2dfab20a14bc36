/*
 * Names the curves and the function that applies them. InBack, OutBack and OutElastic leave the
 * range 0..1 on the way.
 */
#pragma once
// Easing curves: f(0) = 0, f(1) = 1.

namespace platform {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

float applyEase(Ease ease, float t);

}  // namespace platform

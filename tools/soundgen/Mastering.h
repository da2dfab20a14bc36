#pragma once
// The last steps every sound goes through, so the bank plays at one level without clicks or DC.
#include "tools/soundgen/Clip.h"

namespace soundgen {

// Effects: all at this loudness as heard (see loudness()), peaks never above the ceiling.
inline constexpr double kEffectLoudness = 0.158;  // -16 dBFS
inline constexpr double kEffectCeiling = 0.891;   // -1 dBFS
// Music sits under the effects: a modest average and plenty of headroom.
inline constexpr double kMusicLoudness = 0.089;  // -21 dBFS
inline constexpr double kMusicCeiling = 0.63;    // -4 dBFS

inline constexpr double kEffectFadeIn = 0.003;  // seconds
inline constexpr double kEffectFadeOut = 0.02;

// Removes DC, levels, and fades both ends of a one-shot effect.
void finishEffect(Clip& clip);
// Removes DC and levels a loop without touching its ends, which must keep joining up.
void finishLoop(Clip& clip);

}  // namespace soundgen

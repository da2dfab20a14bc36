#pragma once
// The background tune: a gentle farm song that loops without a seam.
#include "tools/soundgen/Clip.h"

namespace soundgen {

inline constexpr double kMusicBpm = 100.0;
inline constexpr int kMusicBars = 32;

// Raw loop before levelling: exactly kMusicBars bars long, its end flowing into its start.
Clip farmTheme();

}  // namespace soundgen

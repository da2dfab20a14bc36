#pragma once
// Where a panel opened over a farm object may show: wholly on the screen and below the top bar,
// so the countdown's time and name, a floating text or a gift's amount are never cut off or
// hidden under the counters. The panel keeps its size; only its place moves.
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {
class GameObject;
}

namespace game {

// The screen, in pixels, less the band the top bar's elements take and a small margin.
platform::RectF panelArea(const platform::GameObject& anyObject, const std::vector<platform::RectF>& topBar);

// Moves `panel` (an object holding world-space canvases) the least that brings its canvases into
// `area`; a panel larger than the area keeps its top edge in it.
void keepPanelIn(platform::GameObject& panel, const platform::RectF& area);

// Then moves it off the `buttons` of the main screen that would cover it (the shop and the rewards
// in a lower corner): up above them, else sideways, as long as it stays in `area`.
void keepPanelClearOf(platform::GameObject& panel, const platform::RectF& area,
                      const std::vector<platform::RectF>& buttons);

}  // namespace game

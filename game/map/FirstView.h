#pragma once
// The view a farm opens on: centred where the map says, and zoomed out just enough that the map's
// frame (the fields and the main buildings) fits whatever the screen's shape, never closer than
// the map's starting zoom nor farther than its widest.
#include "game/state/MapLayout.h"

namespace platform {
class Camera;
}

namespace game {

// The orthographic size for a screen `aspect` (width / height) wide; the starting zoom alone when
// the aspect is unknown (0 or less).
float firstViewSize(const CameraSetup& setup, float aspect);

// Puts the camera on the first view of a screen of that many pixels.
void showFirstView(platform::Camera& camera, const CameraSetup& setup, int screenWidth, int screenHeight);

}  // namespace game

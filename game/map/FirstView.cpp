/*
 * Works out the opening zoom and applies it with the map's position, keeping the camera's depth.
 */
#include "game/map/FirstView.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/view/Camera.h"

namespace game {

// The cap comes last and wins: start 5, frame 16 × 8 and maximum 10 give 8 at aspect 1, but 10,
// not 16, at 0.5.
float firstViewSize(const CameraSetup& setup, float aspect) {
    float size = std::max(setup.orthographicSize, setup.frame.y / 2);
    if (aspect > 0) size = std::max(size, setup.frame.x / 2 / aspect);
    return std::min(size, setup.maxOrthographicSize);
}

void showFirstView(platform::Camera& camera, const CameraSetup& setup, int screenWidth, int screenHeight) {
    const float aspect =
        screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 0.0f;
    camera.orthographicSize = firstViewSize(setup, aspect);
    platform::GameObject& o = camera.gameObject();
    o.setPosition({setup.position.x, setup.position.y, o.position().z});
}

}  // namespace game

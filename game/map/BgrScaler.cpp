/*
 * Sizes a background picture to the camera once, at start, leaving its scale alone if the camera,
 * picture or either size is missing.
 */
#include "game/map/BgrScaler.h"

#include "platform/scene/Engine.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

// Width and height scale separately, so proportions may change: h 5, screen 2000 × 1000 and
// picture 10 × 5 give x = 10·2/10 = 2, y = 10/5 = 2.
platform::Vec2 BgrScaler::fillScale(float h, float screenW, float screenH, float spriteW, float spriteH) {
    return {2 * h * screenW / screenH / spriteW, 2 * h / spriteH};
}

void BgrScaler::start() {
    const platform::Camera* cam = platform::Camera::main(scene());
    const platform::SpriteRenderer* sprite = gameObject().getComponent<platform::SpriteRenderer>();
    const int w = engine().screenWidth(), h = engine().screenHeight();
    if (!cam || !sprite || w <= 0 || h <= 0) return;
    const platform::Vec2 size = sprite->worldSize(engine().sprites());
    if (size.x <= 0 || size.y <= 0) return;
    const platform::Vec2 s =
        fillScale(cam->orthographicSize, static_cast<float>(w), static_cast<float>(h), size.x, size.y);
    gameObject().setLocalScale({s.x, s.y, gameObject().localScale().z});
}

}  // namespace game

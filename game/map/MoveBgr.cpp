/*
 * Places a background layer from the camera's current position and the layer's own start position,
 * recorded once in `start`.
 */
#include "game/map/MoveBgr.h"

#include "platform/view/Camera.h"

namespace game {

void MoveBgr::fields(platform::FieldVisitor& v) {
    v.object("cam", cam);
    v.field("parallaxEff", parallaxEff);
    v.field("starpos", starpos);
    v.field("starposy", starposy);
}

// With share 0.2, camera (10, 10) and start (1, 2), x is 10 × 0.2 + 1 = 3 and y is 10 × 0.3 + 2 =
// 5.
platform::Vec2 MoveBgr::layerPosition(platform::Vec2 camera, float eff, platform::Vec2 start) {
    return {camera.x * eff + start.x, camera.y * (0.5f - eff) + start.y};
}

void MoveBgr::start() {
    const platform::Vec3 p = gameObject().position();
    starpos = p.x;
    starposy = p.y;
    if (!cam)
        if (platform::Camera* c = platform::Camera::main(scene())) cam = &c->gameObject();
}

// The place is computed afresh rather than added to, so rounding errors do not build up.
void MoveBgr::fixedUpdate() {
    const platform::GameObject* c = cam.get();
    if (!c) return;
    const platform::Vec2 at = layerPosition(c->position().xy(), parallaxEff, {starpos, starposy});
    gameObject().setPosition({at.x, at.y, gameObject().position().z});
}

}  // namespace game

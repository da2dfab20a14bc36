#pragma once
// A background layer that follows the camera by a share of its movement (parallax): on every
// physics step it sits at x = camera x × parallaxEff + its start x and y = camera y ×
// (0.5 − parallaxEff) + its start y, keeping its depth.
#include "platform/scene/GameObject.h"

namespace game {

class MoveBgr : public platform::Component {
public:
    const char* typeName() const override { return "MoveBgr"; }
    void fields(platform::FieldVisitor& v) override;

    platform::Ref<platform::GameObject> cam;  // the main camera's object when left empty
    float parallaxEff = 0;
    float starpos = 0, starposy = 0;

    static platform::Vec2 layerPosition(platform::Vec2 camera, float parallaxEff, platform::Vec2 start);

protected:
    void start() override;
    void fixedUpdate() override;
};

}  // namespace game

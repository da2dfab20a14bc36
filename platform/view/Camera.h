#pragma once
// The orthographic camera. Its object's x and y are the world point at the centre of the view;
// orthographicSize is half the view's height in world units.
#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

class Scene;
class Engine;

class Camera : public Component {
public:
    const char* typeName() const override { return "Camera"; }
    void fields(FieldVisitor& v) override {
        v.field("orthographicSize", orthographicSize);
        v.field("background", background);
    }

    float orthographicSize = 5.5f;
    Color background{126, 190, 92, 255};

    // The camera of the object tagged "MainCamera", else the first active camera; none if there is none.
    static Camera* main(const Scene& scene);
    // The current scene's main camera, else the persistent scene's.
    static Camera* main(Engine& engine);

    // Screen points are pixels with the origin at the top left.
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    float pixelsPerUnit() const;

    // The mapping as it is now, for converting many points in a row.
    struct Projection {
        Vec2 centre;  // world point at the middle of the screen
        float pixelsPerUnit = 1;
        Vec2 screenMiddle;  // pixels
        Vec2 toScreen(Vec2 w) const {
            return {(w.x - centre.x) * pixelsPerUnit + screenMiddle.x,
                    screenMiddle.y - (w.y - centre.y) * pixelsPerUnit};
        }
        Vec2 toWorld(Vec2 s) const {
            return {centre.x + (s.x - screenMiddle.x) / pixelsPerUnit,
                    centre.y + (screenMiddle.y - s.y) / pixelsPerUnit};
        }
    };
    Projection projection() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform

#pragma once
// Pans the main camera with one finger (or the mouse) and zooms it with a pinch or the wheel,
// within bounds. While `checkCamFollow` is set, drags neither start nor move a pan and the
// per-frame step is skipped; it also does nothing while `blocked()` says so (a dialog is open) or
// the pointer is over the interface.
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

class TouchCameraController : public Component {
public:
    const char* typeName() const override { return "TouchCameraController"; }
    void fields(FieldVisitor& v) override {
        v.field("minX", minX);
        v.field("maxX", maxX);
        v.field("minY", minY);
        v.field("maxY", maxY);
        v.field("minSize", minSize);
        v.field("maxSize", maxSize);
        v.field("inertia", inertia);
    }

    static inline bool checkCamFollow = false;
    // Set by the game: true while the camera must stay still (a dialog or panel is open).
    static inline std::function<bool()> blocked;

    float minX = -20, maxX = 20, minY = -12, maxY = 12;  // bounds of the view's centre
    float minSize = 3, maxSize = 8;                      // orthographic size
    bool inertia = true;

    // Keeps the camera within its bounds (after code moved it).
    void clamp();

protected:
    void lateUpdate() override;

private:
    bool panning_ = false;
    Vec2 lastWorld_;
    Vec2 velocity_;
};

}  // namespace platform

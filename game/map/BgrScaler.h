#pragma once
// A background picture scaled, when it starts, to cover exactly the camera's view: with h the
// orthographic size, W × H the screen in pixels and w × v the picture's drawn size, its scale
// becomes x = 2h·W/H/w and y = 2h/v (the depth scale is kept).
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace game {

class BgrScaler : public platform::Component {
public:
    const char* typeName() const override { return "BgrScaler"; }

    static platform::Vec2 fillScale(float orthographicSize, float screenW, float screenH, float spriteW,
                                    float spriteH);

protected:
    void start() override;
};

}  // namespace game

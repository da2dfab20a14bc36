#pragma once
// A gain flying home: the icon rises where it was earned and follows a curve to the warehouse
// building, the experience counter or a currency counter, speeding up and shrinking near the end.
// The object's tag picks the target ("exp": the experience counter, "itemvp": the warehouse)
// unless the spawner gave one (`checkVP`).
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace game {

class GemFly : public platform::Component {
public:
    const char* typeName() const override { return "GemFly"; }
    void fields(platform::FieldVisitor& v) override;

    int numberPointsGem = 20;
    int indexArrayGem = 0;
    float speed = 2;
    bool isRun = false;
    platform::Ref<platform::GameObject> objGem;         // the moving sprite
    platform::Ref<platform::GameObject> pointerBottom;  // control point of the curve
    platform::Ref<platform::GameObject> pointerGem;     // end point
    std::vector<platform::Vec3> positionGem;
    bool checkVP = false;
    float scale = 1;

    void setLayoutObj(const std::string& namelayer);
    void setScaleObj();

    static constexpr float kStartDelaySeconds = 0.5f;
    static constexpr float kSpeedStepSeconds = 0.2f;
    static constexpr float kSpeedStep = 3;
    static constexpr float kShrinkStep = 0.3f;

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void computePath();
    platform::Routine waitRun();
    platform::Routine upSpeed();
    platform::Routine scaleObj();
};

// Where a flight aims at an object: the centre of an interface element, else its position.
platform::Vec2 flightPoint(const platform::GameObject& target);

}  // namespace game

#pragma once
// One cell of the placement grid (a child of the grid root "Grounds"; its number is its child
// index). A cell is free while its polygon collider `boxluoi`, on the physics layer "ground", is
// enabled: only free cells are snap targets for placement. Two quick taps on a free cell switch
// it off; a press held 0.5 s counts nothing.
#include "platform/input/PointerHandlers.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"

namespace platform {
class PolygonCollider2D;
}

namespace game {

class MouseDownLuoi : public platform::Component, public platform::MouseHandler {
public:
    const char* typeName() const override { return "MouseDownLuoi"; }
    void fields(platform::FieldVisitor& v) override;

    int idLuoi = 0;
    int countClick = 0;
    bool dichuyen = false;  // the current press has been held 0.5 s
    float mouseTime = 0;
    platform::Vec2 vitricu;
    platform::Ref<platform::PolygonCollider2D> boxluoi;

    int getIdluoi() const { return idLuoi; }
    void endBoxLuoi(bool check);
    bool isFree() const;

    void onMouseDown() override;
    void onMouseUp() override;

    static constexpr float kDepth = 50;  // behind every placed object
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr int kTapsToSwitchOff = 2;

protected:
    void start() override;

private:
    platform::Routine delayHold();
    void stopHold();

    platform::RoutineHandle hold_;
};

}  // namespace game

#pragma once
// One balloon gift: it drifts in from an edge point of the path to the gift point (point 0),
// slows down and waits there, tappable; a tap pays a random gift of gold or diamonds that flies to
// its counter, and the balloon drifts off to another edge point, where it is gone and the hub's
// cycle goes on. A waiting gift is saved, so the balloon waits again after a restart.
#include <vector>

#include "game/core/TapRule.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Collider2D;
}

namespace game {

class QuaKhiCau : public platform::Component, public platform::MouseHandler {
public:
    const char* typeName() const override { return "QuaKhiCau"; }
    void fields(platform::FieldVisitor& v) override;

    enum Vitri { kArriving = 0, kWaiting = -1, kLeaving = 1 };

    int vitri = kArriving;
    float speed = 1;     // world units per second
    float maxSpeed = 0;  // the speed at start
    std::string iconCoin, iconDiamod;
    std::vector<platform::Ref<platform::GameObject>> tfKhicau;  // the hub's path points
    int idvp = 0;    // the gift: 0 coins, 1 diamonds; -1 once taken
    int rdvtdi = 0;  // exit point; 0 until chosen

    // Both tap areas off when `check` is true, on when it is false.
    void tatBoxClick(bool check);
    void nhanqua();
    void onMouseDown() override;
    void onMouseUp() override;

    bool tappable() const;

    static constexpr int kTapSound = 0;
    static constexpr int kCollectEffect = 1;
    static constexpr int kTutorialStep = 10;

protected:
    void awake() override;
    void start() override;
    void lateUpdate() override;

private:
    void arrive(float dt);
    void leave(float dt);
    void finishTutorial();

    TapRule tap_;
    std::vector<platform::Collider2D*> boxClick_;  // the balloon's tap areas (its own colliders)
};

}  // namespace game

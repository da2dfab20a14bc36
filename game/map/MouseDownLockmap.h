#pragma once
// A locked map area: its lock sign, its outline (the polygon collider a tap hits) and, as its
// children, its rubbish objects. A tap at the area's level or above opens the purchase dialog;
// below it, "Unlock level N" floats up, at most once a second. Rubbish can be tapped only once
// the area is open; rubbish cleared in earlier sessions goes 0.5 s after the area starts.
#include "game/core/TapRule.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class MouseDownLockmap : public platform::Component, public platform::MouseHandler {
public:
    const char* typeName() const override { return "MouseDownLockmap"; }
    void fields(platform::FieldVisitor& v) override;

    int idmap = 0;       // area number, its index in LockmapControll.arrLockmap
    int level = 1;       // level needed to buy it, and its gem price
    int coin = 0;        // gold price
    bool click = false;  // the level text is cooling down
    // The fog over the area, shown while it is locked (the sign is the area's own picture).
    platform::Ref<platform::GameObject> fog;

    bool checkLevel() const;
    bool isOpen() const;
    // Rubbish can be tapped exactly when the area is open.
    void loadBoxClick();
    // Shows or hides the lock sign and the fog.
    void showLock(bool locked);
    // Glides the camera onto the area.
    void _camView();

    void onMouseDown() override;
    void onMouseUp() override;

    static constexpr float kClearedDelay = 0.5f;
    static constexpr float kClickCooldown = 1;
    static constexpr float kCameraSeconds = 0.5f;
    static constexpr float kCameraDepth = -50;

protected:
    void start() override;

private:
    platform::Routine loadracDaxoa();
    platform::Routine delayClick();

    TapRule tap_;
};

}  // namespace game

#pragma once
// The placement cycle of one object on the farm grid: a new purchase follows the finger at once;
// a placed object is lifted by a long press (0.5 s shows the arrow, 0.8 s more enters move mode).
// While moving, the object hangs half-way between the finger and the nearest free cell above it,
// turns red while it overlaps something it may not stand on, and glides back to where it was
// confirmed when dropped on such a thing. Confirm charges a new purchase, writes the cell record
// and does the building bookkeeping in one frame; the kind's own component (PlacedBuilding) moves
// what follows the building.
//
// Overlaps are heard through the object's footprint, its root collider after the click collider
// `boxClick` (which is off while moving so the object does not hit its neighbours).
#include <string>

#include "game/core/PlacedBuilding.h"
#include "platform/input/PointerHandlers.h"
#include "platform/physics/TriggerListener.h"
#include "platform/render/DrawList.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace platform

namespace game {

class MoveObj : public platform::Component,
                public Placement,
                public platform::MouseHandler,
                public platform::TriggerListener {
public:
    const char* typeName() const override { return "MoveObj"; }
    void fields(platform::FieldVisitor& v) override;

    template <class T>
    using Ref = platform::Ref<T>;
    using Object = Ref<platform::GameObject>;

    int idluoinow = -1;
    bool demMove = false;
    bool dcdat = true;
    bool checkMove = false;
    Object imgmuiten;
    Object posCurrent, postarget, posOdl;
    Object tfLuoi;
    float localscale = 0;
    bool checkInstanceObj = false;
    Ref<platform::Collider2D> boxClick;
    Ref<platform::SpriteRenderer> mSprite, conSprite, mSprite2;
    Ref<platform::Animator> anim;
    int coint = 0, gem = 0;
    Object effectmove;
    Object groupBtnMove;
    platform::Vec3 posStart;
    platform::Color color, noColor;
    platform::Vec2 vitricu;
    bool checkVacham = false;
    bool checkSave = false;
    bool delayDestroyRigit = false;
    bool checkMouseUpMove = false;
    platform::Vec2 dist;
    float posX = 0, posY = 0;
    float mouseTime = 0;

    // Placement
    bool isNewPurchase() const override { return checkInstanceObj; }
    int currentCell() const override { return idluoinow; }

    void saveData();
    void removeData();
    void changRotation();
    int getLevelBuild(int idobj) const;
    void showButtonMove(bool check);
    void loadSpriteAnim();
    platform::Vec2 getPosMuiten() const;
    void choThucan();

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerStay2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

    static constexpr float kLongPressSeconds = 0.5f;
    static constexpr float kLongPressMinSeconds = 0.4f;
    static constexpr float kEnterMoveSeconds = 0.8f;
    static constexpr float kHoldDistance = 0.2f;
    static constexpr float kReleaseGuardSeconds = 1;
    static constexpr float kRigidbodySeconds = 0.5f;
    static constexpr float kGlideSeconds = 0.3f;
    static constexpr float kDepthSeconds = 0.2f;
    static constexpr float kReloadSeconds = 0.4f;
    static constexpr float kProbeLength = 1;
    static constexpr float kSnapFactor = 0.5f;
    static constexpr float kBlockedDepth = -10;

protected:
    void start() override;
    void onDestroy() override;

private:
    void enterMoveMode();
    void leaveMoveMode();
    void dropOnTarget();
    void goBack();
    void glideTo(platform::Vec3 to);
    void bookBuilding(int n);
    void tint(platform::Color c);
    void spritesOnLayer(const std::string& layer);
    void followNearEdge(platform::Vec2 finger);
    void _addRigitboby();
    void _DestroyRigitbody();
    platform::GameObject* cellAt(int n) const;
    PlacedBuilding* building() const;

    platform::Routine chaydem();
    platform::Routine showAnim();
    platform::Routine delayCheckMouseUpMove();
    platform::Routine delayDestroyRigitbody();
    platform::Routine changePosZMove();
    platform::Routine delayReload();

    platform::RoutineHandle stopdem, animMove, guard_;
    platform::Vec2 pressScreen_;
    bool held_ = false;  // pressed and not yet released
    int blockers_ = 0;   // blocking colliders overlapping now
};

}  // namespace game

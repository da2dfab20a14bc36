#pragma once
// Anything dragged across the farm: seeds, the sickle and basket, the watering can and shovel,
// feed bags, map tools and factory goods. It sticks to the finger until it lifts; what lies under
// it reacts to the overlap (plots plant or harvest, pens feed...). Its tag says what it is:
// "hatgiong", "hatgiong2", "hatgiong3" (seeds), "luoiliem" (sickle), "giothuhoach" (basket),
// "binhtuoinuoc" (can and shovel), "tuithucan", "vatpham", "objMake".
#include "game/core/CarriedItem.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Animator;
}

namespace game {

class HatgiongForllow : public platform::Component, public platform::TriggerListener, public CarriedItem {
public:
    const char* typeName() const override { return "HatgiongForllow"; }
    void fields(platform::FieldVisitor& v) override;

    int idHatgiong = 0;          // the seed, feed bag, map tool or good carried
    bool checkItemMake = false;  // a factory good (editor data of that template)
    bool checkXoacay = false;    // the shovel

    int carriedItem() const override { return idHatgiong; }
    void setCarriedItem(int id) override { idHatgiong = id; }

    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerStay2D(platform::Collider2D& other) override;
    void onTriggerExit2D(platform::Collider2D& other) override;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void swing(bool on);
    void tutorialOnDrop();
};

// The follower a collider belongs to (on its object or above it), or none.
HatgiongForllow* followerOf(platform::Collider2D& collider);

}  // namespace game

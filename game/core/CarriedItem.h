#pragma once
// The item id a dragged follower carries, or a tool panel's drag button hands to the follower it
// spawns (seed, feed bag, map tool...). Subsystems that spawn or meet one use this instead of the
// crop field's classes that implement it.
namespace platform {
class Collider2D;
}

namespace game {

class CarriedItem {
public:
    virtual ~CarriedItem() = default;
    virtual int carriedItem() const = 0;
    virtual void setCarriedItem(int id) = 0;
};

// The carried item of the collider's object or of the nearest object above it, or none.
CarriedItem* carriedItemOf(platform::Collider2D& collider);

}  // namespace game

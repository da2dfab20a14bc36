#pragma once
// Overlap events, for components on a collider's object.
//
// A pair of colliders raises events only when at least one side sits under an enabled
// Rigidbody2D (on its object or a parent). Events come after each physics step, on both sides:
// enter on the first step of an overlap, stay on every step of it (the first one included), exit
// on the step after they part or after one collider left the world (disabled, hidden, destroyed,
// or its rigid body removed). Like the engines the game logic was written against, a listener
// gets events while its object is active even if the listener itself is disabled.
namespace platform {

class Collider2D;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace platform

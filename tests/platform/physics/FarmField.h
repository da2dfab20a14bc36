#pragma once
// A farm-sized scene for the physics, shared by the tests and the benchmark: 2,000 objects of
// which 500 carry colliders: 400 grid cells on layer "ground", 50 plots that listen, and 50
// followers with rigid bodies sweeping across the field and listening too.
#include <vector>

#include "platform/physics/TriggerListener.h"
#include "platform/scene/Scene.h"

namespace platform::test {

class EventCounter : public Component, public TriggerListener {
public:
    const char* typeName() const override { return "EventCounter"; }
    void onTriggerEnter2D(Collider2D&) override { ++enters; }
    void onTriggerStay2D(Collider2D&) override { ++stays; }
    void onTriggerExit2D(Collider2D&) override { ++exits; }
    long enters = 0, stays = 0, exits = 0;
};

// Moves its object along x at `speed` units a second, wrapping round the field.
class Sweeper : public Component {
public:
    const char* typeName() const override { return "Sweeper"; }
    float speed = 3;
    void advance(float seconds);

protected:
    void update() override { advance(scene().deltaTime()); }
};

struct EventTotals {
    long enters = 0, stays = 0, exits = 0;
    bool operator==(const EventTotals&) const = default;
    static EventTotals of(const std::vector<EventCounter*>& counters);
};

struct FarmField {
    static constexpr int kObjects = 2000, kCells = 400, kPlots = 50, kFollowers = 50;
    static constexpr float kWidth = 20;

    std::vector<EventCounter*> plots;
    std::vector<EventCounter*> followerEvents;
    std::vector<Sweeper*> followers;

    static FarmField build(Scene& scene);
};

}  // namespace platform::test

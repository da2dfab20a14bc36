/*
 * Gives each test its own engine with an empty scene and a physics world, and turns "wait for
 * physics" into one call. A counter component on a "Clock" object notes each fixed update, and
 * step() ticks the scene until that count changes. Objects and colliders belong to the scene, and
 * the harness and tests only borrow pointers. A collider's fields are set after it is added, and
 * TriggerLog writes the events of the objects it listens on into a vector that the test owns.
 */
#pragma once
// An engine with physics installed, its current scene, and helpers to build colliders and to run
// exactly one physics step by ticking frames of 16.667 ms.
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsSetup.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Engine.h"

namespace platform::test {

// One sixtieth of a second, rounded up to whole microseconds.
constexpr std::int64_t kFrameMicros = 16667;

// Counts physics steps, so tests can wait for exactly one.
class StepCounter : public Component {
public:
    const char* typeName() const override { return "StepCounter"; }
    int steps = 0;

protected:
    void fixedUpdate() override { ++steps; }
};

// Writes "<object> <event> <other object>" for every overlap event; hooks let a test act in a handler.
class TriggerLog : public Component, public TriggerListener {
public:
    const char* typeName() const override { return "TriggerLog"; }
    void onTriggerEnter2D(Collider2D& other) override { record("enter", other, onEnter); }
    void onTriggerStay2D(Collider2D& other) override { record("stay", other, onStay); }
    void onTriggerExit2D(Collider2D& other) override { record("exit", other, nullptr); }

    // Not owned: the vector has to outlive the last event. While it is null nothing is written,
    // but the hooks still run.
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider2D&)> onEnter, onStay;

private:
    // Writes the line before it calls the hook, because the hook may move or destroy either object
    // and the names are read from both. An exit passes no hook.
    void record(const char* what, Collider2D& other, const std::function<void(Collider2D&)>& hook) {
        if (log) log->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
        if (hook) hook(other);
    }
};

struct PhysicsHarness {
    Engine engine;
    Scene* scene = nullptr;
    StepCounter* counter = nullptr;

    // The order counts: physics is installed before the scene is loaded, as world() dereferences
    // the scene's PhysicsWorld without a check.
    PhysicsHarness() {
        engine.setLogEcho(false);
        registerPhysicsComponents(engine.components());
        installPhysics(engine);
        // The scene starts empty, and its builder returns an empty list of messages.
        engine.registerScene("Test", [](Scene&) { return std::vector<std::string>{}; });
        engine.loadScene("Test");
        // Set once. After a test loads another scene this pointer, and with it world(), step() and
        // the builders below, still means the old one; such a test has to ask the engine for its
        // scene.
        scene = engine.scene();
        counter = scene->createObject("Clock")->addComponent<StepCounter>();
    }

    PhysicsWorld& world() const { return *scene->system<PhysicsWorld>(); }

    // Ticks frames until one physics step has run.
    void step() {
        // A frame may pass without a fixed update, so the number of ticks varies. The loop ends
        // only through the counter, so "Clock" has to stay alive and active.
        const int before = counter->steps;
        while (counter->steps == before) scene->tick(kFrameMicros);
    }

    GameObject* object(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject* o = scene->createObject(name, parent);
        o->setLocalPosition({at.x, at.y, 0});
        return o;
    }
    // at is relative to the parent, and the box is centred on it: size 1 at x 3 covers 2.5 to 3.5.
    BoxCollider2D* box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, GameObject* parent = nullptr) {
        auto* c = object(name, at, parent)->addComponent<BoxCollider2D>();
        c->size = size;
        return c;
    }
    CircleCollider2D* circle(const std::string& name, Vec2 at, float radius = 0.25f,
                             GameObject* parent = nullptr) {
        auto* c = object(name, at, parent)->addComponent<CircleCollider2D>();
        c->radius = radius;
        return c;
    }
    TriggerLog* listen(GameObject& o, std::vector<std::string>& log) {
        auto* l = o.addComponent<TriggerLog>();
        l->log = &log;
        return l;
    }
    static void moveTo(Component& c, Vec2 at) { c.gameObject().setLocalPosition({at.x, at.y, 0}); }
    // Lets a miss be compared as text, so a failure shows which object was found.
    static std::string nameOf(const Collider2D* c) { return c ? c->gameObject().name() : "none"; }
};

}  // namespace platform::test

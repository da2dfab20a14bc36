#pragma once
// An engine with the view, interface and input components, a 1280 x 720 screen and a scene
// loaded from a JSON layout; plus small helpers to press, move and release pointers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneSerializer.h"
#include "platform/ui/UiComponents.h"
#include "platform/view/ViewComponents.h"

namespace platform::test {

struct UiFixture : ::testing::Test {
    Engine engine;

    UiFixture() {
        engine.setLogEcho(false);
        engine.setScreenSize(1280, 720);
        registerViewComponents(engine.components());
        registerUiComponents(engine.components());
        installInput(engine);
    }

    // Loads `layout` ({"objects": [...]}) as the current scene.
    Scene& load(const std::string& layout) {
        const nlohmann::json j = nlohmann::json::parse(layout);
        engine.registerScene("T", [j](Scene& s) { return SceneSerializer::loadLayout(s, j, "t.json"); });
        engine.loadScene("T");
        for (const auto& e : engine.sceneErrors()) ADD_FAILURE() << e;
        return *engine.scene();
    }
    GameObject* find(const std::string& path) {
        GameObject* o = engine.scene()->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    template <class T>
    T* get(const std::string& path) {
        GameObject* o = find(path);
        T* t = o ? o->getComponent<T>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t;
    }

    void frame() { engine.frame(16667); }
    void pointer(PointerInput::Phase phase, float x, float y, int finger = 0) {
        engine.pendingInput().push_back(PointerInput{phase, finger, x, y});
    }
    void down(float x, float y, int finger = 0) { pointer(PointerInput::Phase::Down, x, y, finger); }
    void move(float x, float y, int finger = 0) { pointer(PointerInput::Phase::Move, x, y, finger); }
    void up(float x, float y, int finger = 0) { pointer(PointerInput::Phase::Up, x, y, finger); }
    // Press and release at one point, a frame each.
    void tap(float x, float y) {
        down(x, y);
        frame();
        up(x, y);
        frame();
    }
    InputSystem& input() { return *InputSystem::of(*engine.scene()); }
};

// A camera at the origin showing 7.2 units of height: 100 pixels per unit on the 720-pixel screen.
inline const char* kCamera =
    R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 3.6}]})";

}  // namespace platform::test

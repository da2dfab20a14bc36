// A stand-in game until the real one replaces this file: a loading bar that opens the menu, a
// menu whose play button opens an empty farm, and the farewell scene that quits. The back key
// leaves the menu and the farm for the farewell scene.
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneSerializer.h"
#include "platform/ui/ButtonHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::Component;
using platform::FieldVisitor;
using platform::GameObject;
using platform::Ref;
using platform::Routine;
using platform::WaitSeconds;

// A scene that has no input system counts as no press, so callers can poll this every frame
// without a check of their own.
bool backKeyPressed(const Component& c) {
    auto* input = platform::InputSystem::of(c.scene());
    return input && input->backKeyPressedThisFrame();
}

// Drives the loading bar from a routine that counts a hundred steps; the bar follows that count,
// not any real loading work. When the count is done, the routine itself opens the menu.
class DemoLoading : public Component {
public:
    const char* typeName() const override { return "DemoLoading"; }
    // These names are the keys the Loading layout uses to hand over its object paths, so a key
    // renamed on one side must be renamed on the other.
    void fields(FieldVisitor& v) override {
        v.object("imgLoading", imgLoading);
        v.object("txtLoading", txtLoading);
    }
    Ref<GameObject> imgLoading, txtLoading;

protected:
    void start() override { startRoutine(delayFillMount()); }

private:
    // Each step adds 0.01 to the fill, writes it to the picture and the label, then gives control
    // back. Both targets are looked up again at every step, because the routine lives across many
    // waits; a missing object or component just skips that part and the count goes on.
    Routine delayFillMount() {
        float fill = 0;
        for (int i = 0; i < 100; ++i) {
            fill += 0.01f;
            if (auto* o = imgLoading.get())
                if (auto* image = o->getComponent<platform::Image>()) image->fillAmount = fill;
            // The cast drops the fraction, so 0.505 reads 50%. A hundred float additions of 0.01
            // need not land exactly on 1, so everything above 0.97 already reads 100%; a fill near
            // 0.98 does, for instance.
            if (auto* o = txtLoading.get())
                if (auto* text = o->getComponent<platform::Text>())
                    text->text = fill > 0.97f ? "100%" : std::to_string(static_cast<int>(fill * 100)) + "%";
            // Hands control back between steps. Without this wait the loop would run through all
            // hundred steps in one go and the values in between would never be seen.
            co_await WaitSeconds{0};
        }
        // Keeps the full bar in view for a moment before the scene is replaced.
        co_await WaitSeconds{0.3f};
        engine().loadScene("MainMenu");
    }
};

// Sits on the object that the Play button names as its target, and takes both the button's click
// and the back key.
class DemoMenu : public Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "DemoMenu"; }
    // The handler name must equal the one in the menu layout's Button entry. Any other name
    // returns false, which marks it as not handled here.
    bool onButton(std::string_view handler, int) override {
        if (handler != "btnPlayClick") return false;
        // The scene change is put off by 0.22 seconds, so the click handler returns before the
        // menu is replaced.
        invokeLater(0.22f, [this] { engine().loadScene("GamePlay"); });
        return true;
    }

protected:
    void update() override {
        if (backKeyPressed(*this)) engine().loadScene("Thank");
    }
};

class DemoFarm : public Component {
public:
    const char* typeName() const override { return "DemoFarm"; }

protected:
    void update() override {
        if (backKeyPressed(*this)) engine().loadScene("Thank");
    }
};

// Needs no input: three seconds after its start it asks the engine to quit.
class DemoThanks : public Component {
public:
    const char* typeName() const override { return "DemoThanks"; }

protected:
    void start() override {
        invokeLater(3, [this] { engine().quit(); });
    }
};

// The paths at the end start from the scene's root objects, so renaming or moving Canvas, Bar,
// Fill or Percent means changing them too. The fill of 0 and the text "0%" match the state in
// which the routine begins counting.
constexpr const char* kLoading = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Background", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "sprite": "ui/menu_bg", "raycastTarget": false}]},
    {"name": "Logo", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 90], "sizeDelta": [760, 330]},
      {"type": "Image", "sprite": "ui/logo", "raycastTarget": false}]},
    {"name": "Bar", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [600, 40]},
      {"type": "Image", "sprite": "ui/loading_bar_bg", "raycastTarget": false}],
     "children": [
      {"name": "Fill", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "sprite": "ui/loading_bar_fill", "fillMethod": "horizontal", "fillAmount": 0,
         "raycastTarget": false}]}]},
    {"name": "Percent", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -250], "sizeDelta": [300, 50]},
      {"type": "Text", "text": "0%", "fontSize": 30, "bold": true, "color": "#ffffff", "outline": "#3a5a1c"}]}]},
  {"name": "Loading", "components": [
    {"type": "DemoLoading", "imgLoading": "/Canvas/Bar/Fill", "txtLoading": "/Canvas/Percent"}]}
]})";

// Play's picture leaves out the raycastTarget setting that the background and logo turn off, since
// it belongs to the button that has to take the click.
constexpr const char* kMainMenu = R"({"objects": [
  {"name": "Menu", "components": [{"type": "DemoMenu"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Background", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "sprite": "ui/menu_bg", "raycastTarget": false}]},
    {"name": "Logo", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 110], "sizeDelta": [760, 330]},
      {"type": "Image", "sprite": "ui/logo", "raycastTarget": false}]},
    {"name": "Play", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -190], "sizeDelta": [260, 94]},
      {"type": "Image", "sprite": "ui/button_green"},
      {"type": "Button", "handler": "btnPlayClick", "target": "/Menu"}],
     "children": [
      {"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "Play", "fontSize": 40, "bold": true, "color": "#ffffff",
         "outline": "#2f6a1e"}]}]}]}
]})";

// Sorting orders -30, -20 and -10 put the sky behind the hills and the hills behind the ground.
// The depths agree: with the camera at z -10, they lie 15, 14 and 13 units away.
constexpr const char* kGamePlay = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5.5}]},
  {"name": "Farm", "components": [{"type": "DemoFarm"}], "children": [
    {"name": "Sky", "position": [0, 3.2, 5], "scale": [2.4, 2.4],
     "components": [{"type": "SpriteRenderer", "sprite": "map/bg_0", "sortingOrder": -30}]},
    {"name": "Hills", "position": [0, 1.9, 4], "scale": [1.6, 1.6],
     "components": [{"type": "SpriteRenderer", "sprite": "map/bg_1", "sortingOrder": -20}]},
    {"name": "Ground", "position": [0, -5.4, 3], "scale": [5, 5],
     "components": [{"type": "SpriteRenderer", "sprite": "map/grass", "sortingOrder": -10}]}]}
]})";

constexpr const char* kThank = R"({"objects": [
  {"name": "Thanks", "components": [{"type": "DemoThanks"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Background", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "sprite": "ui/thank_bg", "raycastTarget": false}]},
    {"name": "Message", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -220], "sizeDelta": [900, 80]},
      {"type": "Text", "text": "Thank you for playing!", "fontSize": 44, "bold": true, "color": "#ffffff",
       "outline": "#2f4a6a"}]}]}
]})";

// The text is parsed each time the scene is built, not at registration, so malformed JSON throws
// only then. The name is copied into the closure but the layout is kept as a bare pointer, so it
// must point to text that outlives the engine, as the literals above do.
void addLayout(platform::Engine& engine, const std::string& name, const char* layout) {
    engine.registerScene(name, [name, layout](platform::Scene& scene) {
        return platform::SceneSerializer::loadLayout(scene, nlohmann::json::parse(layout), "demo:" + name);
    });
}

}  // namespace

namespace game {

// The component names must match the "type" entries in the layouts, and the scene names must match
// the strings given to loadScene. Nothing checks either at compile time.
void registerGame(platform::Engine& engine) {
    auto& c = engine.components();
    c.add<DemoLoading>("DemoLoading");
    c.add<DemoMenu>("DemoMenu");
    c.add<DemoFarm>("DemoFarm");
    c.add<DemoThanks>("DemoThanks");
    addLayout(engine, "Loading", kLoading);
    addLayout(engine, "MainMenu", kMainMenu);
    addLayout(engine, "GamePlay", kGamePlay);
    addLayout(engine, "Thank", kThank);
}

}  // namespace game

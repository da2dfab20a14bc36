/*
 * Builds the scene that the driver tests play and the components that record what happens in it.
 * Input reaches a component through its handler methods, and the component writes the outcome to
 * the engine's preference store, where a test or a script reads it; the components keep no results
 * for the tests elsewhere. registerTestGame has to run before the scene "Test" is loaded, because
 * the layout names these components by their registered type.
 */
#include "tests/platform/headless/TestGame.h"

#include <nlohmann/json.hpp>

#include "platform/input/InputSystem.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneSerializer.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/ButtonHandler.h"

namespace platform::test {

namespace {

// Follows the store pointer without a check, so the engine must have a store before a component
// here handles an event, and still have it when Keeper is destroyed.
PreferenceStore& prefs(const Component& c) { return *c.engine().store(); }

class ClickCounter : public Component, public ButtonHandler {
public:
    const char* typeName() const override { return "ClickCounter"; }
    // Visiting the field is what lets the layout set the label, and what makes it appear in dumps
    // and in selectors such as type:ClickCounter[label=b].
    void fields(FieldVisitor& v) override { v.field("label", label); }
    std::string label;
    bool onButton(std::string_view handler, int argument) override {
        // A key not yet saved reads as 0, so the first click stores 1. The count is shared by all
        // counters; the label in lastClick tells which one answered.
        prefs(*this).setInt("clicks", prefs(*this).getInt("clicks") + 1);
        prefs(*this).setString("lastClick",
                               label + ":" + std::string(handler) + "(" + std::to_string(argument) + ")");
        return true;
    }
};

// Both plots carry this component and write the same key, so the stored name tells which of them
// was tapped last.
class WorldTap : public Component, public MouseHandler {
public:
    const char* typeName() const override { return "WorldTap"; }
    void onMouseUpAsButton() override { prefs(*this).setString("worldTap", gameObject().name()); }
};

class Pad : public Component,
            public PointerDownHandler,
            public PointerUpHandler,
            public BeginDragHandler,
            public DragHandler,
            public EndDragHandler {
public:
    const char* typeName() const override { return "Pad"; }
    void onPointerDown(PointerEventData&) override { pressedAt_ = scene().nowMicros(); }
    void onPointerUp(PointerEventData&) override {
        // Game time and not real time, cut to whole milliseconds: a press held for 60 frames lasts
        // 1000020 microseconds and is stored as 1000.
        prefs(*this).setInt("heldMs", static_cast<int>((scene().nowMicros() - pressedAt_) / 1000));
    }
    void onBeginDrag(PointerEventData&) override {
        prefs(*this).setInt("drags", prefs(*this).getInt("drags") + 1);
    }
    // Moves are not recorded; a drag is counted when it begins and its position is taken when it
    // ends.
    void onDrag(PointerEventData&) override {}
    void onEndDrag(PointerEventData& e) override {
        // Adding a half before the cut rounds to the nearest pixel, so 999.7 is stored as 1000.
        // This holds for positions from zero up.
        prefs(*this).setInt("dragEnd", static_cast<int>(e.position.x + 0.5f));
    }

private:
    std::int64_t pressedAt_ = 0;
};

class Keeper : public Component {
public:
    const char* typeName() const override { return "Keeper"; }

protected:
    void update() override {
        // A scene may have no input system, in which case the frame is skipped.
        auto* input = InputSystem::of(scene());
        if (input && input->backKeyPressedThisFrame())
            prefs(*this).setInt("back", prefs(*this).getInt("back") + 1);
    }
    // Written while the scene is being torn down. This is how a test tells a restart, which
    // destroys objects, from a kill, which does not.
    void onDestroy() override { prefs(*this).setInt("destroyed", prefs(*this).getInt("destroyed") + 1); }
};

// Canvas positions count from the centre with y up, so Send at (-400, 0) is drawn around pixel
// (240, 360). Label's anchors stretch it over the whole of Send. Tests reach objects by index, by
// exact pixel and by match number, so reordering, moving or resizing anything here changes what
// they expect.
constexpr const char* kLayout = R"json({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "ClickCounter", "label": "canvas"}], "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [600, 60]},
      {"type": "Text", "text": "Hello farm", "fontSize": 40}]},
    {"name": "Send", "components": [
      {"type": "RectTransform", "anchoredPosition": [-400, 0], "sizeDelta": [200, 80]},
      {"type": "Image", "color": "#3a8a3a"},
      {"type": "Button", "handler": "btnSendClick"}],
     "children": [
      {"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "Send", "fontSize": 30}]}]},
    {"name": "TabA", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [120, 60]},
      {"type": "Image", "color": "#8a3a3a"},
      {"type": "Button", "handler": "btnTabClick(1)"}, {"type": "ClickCounter", "label": "a"}]},
    {"name": "TabB", "components": [
      {"type": "RectTransform", "anchoredPosition": [200, 0], "sizeDelta": [120, 60]},
      {"type": "Image", "color": "#3a3a8a"},
      {"type": "Button", "handler": "btnTabClick(1)"}, {"type": "ClickCounter", "label": "b"}]},
    {"name": "Pad", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 100]},
      {"type": "Image", "color": "#cccccc"}, {"type": "Pad"}]},
    {"name": "Hidden", "active": false, "components": [
      {"type": "RectTransform", "sizeDelta": [200, 50]}, {"type": "Text", "text": "Secret"}]}]},
  {"name": "Plot 0", "tag": "odat", "position": [-3, 2], "components": [
    {"type": "SpriteRenderer", "sprite": "map/plot_odat", "size": [1, 1]},
    {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "WorldTap"}]},
  {"name": "Plot 1", "tag": "odat", "position": [3, 2], "components": [
    {"type": "SpriteRenderer", "sprite": "map/plot_odat", "size": [1, 1]},
    {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "WorldTap"}]},
  {"name": "Keeper", "components": [{"type": "Keeper"}]}
]})json";

}  // namespace

void registerTestGame(Engine& engine) {
    auto& c = engine.components();
    // The name given here must equal the "type" in the layout, and typeName should agree with it.
    c.add<ClickCounter>("ClickCounter");
    c.add<WorldTap>("WorldTap");
    c.add<Pad>("Pad");
    c.add<Keeper>("Keeper");
    // The layout is parsed anew on each load, so a restarted game begins with fresh objects and
    // carries over nothing but its saved preferences.
    engine.registerScene("Test", [](Scene& scene) {
        return SceneSerializer::loadLayout(scene, nlohmann::json::parse(kLayout), "test");
    });
}

}  // namespace platform::test

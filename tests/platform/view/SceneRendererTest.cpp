/*
 * Checks what SceneRenderer::build puts in a draw list for scenes written as JSON. A test loads a
 * scene, calls draw, compares the order of the commands as short texts, and then looks up single
 * commands to check rectangles, tints and turns. With the usual camera the screen is 1280 x 720
 * pixels at 100 per world unit, centred on the world origin, and most expected numbers follow from
 * that. Some tests change the scene and draw again into the same list.
 */
#include <filesystem>
#include <fstream>

#include "platform/render/SpriteInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/view/SceneRenderer.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/platform/view/DrawListText.h"

using namespace platform;
using platform::test::describe;
using platform::test::findCommand;
using platform::test::kCamera;

namespace {

struct SceneRendererTest : test::UiFixture {
    DrawList list;
    // Rebuilds the fixture's one list and returns its order as texts. Pointers found in the list
    // before a call must be looked up again after it, because the commands are replaced.
    std::vector<std::string> draw() {
        SceneRenderer::build(engine, list);
        return describe(list);
    }
};

// Builds the JSON of an object with one SpriteRenderer. The extra text is pasted right after the
// sprite's name, so it must be empty or start with a comma, as in ', "sortingOrder": 2'. The
// position is a JSON array given as text.
std::string sprite(const char* name, const char* sprite, const char* extra,
                   const char* position = "[0, 0, 0]") {
    return std::string(R"({"name": ")") + name + R"(", "position": )" + position +
           R"(, "components": [{"type": "SpriteRenderer", "sprite": ")" + sprite + "\"" + extra + "}]}";
}

TEST_F(SceneRendererTest, WorldSortsByLayerThenOrderThenDepthThenTreeAndScreenCanvasesGoOnTop) {
    // The objects stand in an order that differs from the drawing order. The Hud comes first in
    // the tree with order -100, yet must be drawn last, because a screen canvas lies above the
    // world whatever its number.
    load(
        std::string(R"({"objects": [)") + kCamera + "," +
        R"({"name": "Hud", "components": [{"type": "Canvas", "sortingLayer": "Default", "sortingOrder": -100}],
             "children": [{"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "ui/hud"}]}]},)" +
        sprite("Moving", "moving", R"(, "sortingLayer": "move", "sortingOrder": -50)") + "," +
        sprite("Near", "near", "") + "," + sprite("Higher", "higher", R"(, "sortingOrder": 2)") + "," +
        sprite("Far", "far", "", "[0, 0, 5]") + "," + sprite("NearLater", "near-later", "") + "," +
        R"({"name": "Label", "position": [0, 0, 0], "components": [
              {"type": "Canvas", "renderMode": "world", "sortingLayer": "Default", "sortingOrder": 1},
              {"type": "RectTransform", "sizeDelta": [100, 100]}],
             "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "ui/label"}]}]},)" +
        sprite("Unknown layer", "unknown-layer", R"(, "sortingLayer": "Nope", "sortingOrder": 1)") + "]}");
    // Far, near and near-later share layer and order 0: depth 5 draws before depth 0, and equal
    // depths keep tree order. The world canvas and the sprite on an unknown layer both have order
    // 1, so that sprite is sorted as if on the default layer. The "move" layer comes after the
    // default one even at order -50.
    EXPECT_EQ(draw(), (std::vector<std::string>{"sprite far", "sprite near", "sprite near-later",
                                                "sprite ui/label", "sprite unknown-layer", "sprite higher",
                                                "sprite moving", "sprite ui/hud"}));
}

// A pointer over a farm object shows above the panel it points into, under the dialogs above it.
TEST_F(SceneRendererTest, OverlaySpritesDrawAmongTheScreenCanvasesByOrder) {
    // Makes a canvas holding one picture, so each canvas shows up as exactly one command in the
    // list.
    auto canvas = [](const char* name, int order, const char* picture) {
        return std::string(R"({"name": ")") + name +
               R"(", "components": [{"type": "Canvas", "sortingOrder": )" + std::to_string(order) +
               R"(}], "children": [{"name": "Panel", "components": [{"type": "RectTransform"},
               {"type": "Image", "sprite": ")" +
               picture + R"("}]}]})";
    };
    load(std::string(R"({"objects": [)") + kCamera + "," + canvas("Dialogs", 10, "ui/dialog") + "," +
         sprite("Hand", "hand", R"(, "sortingLayer": "Overlay", "sortingOrder": 6)") + "," +
         canvas("SeedBar", 5, "ui/seedbar") + "," + sprite("Plot", "plot", R"(, "sortingOrder": 500)") + "," +
         sprite("Moving", "moving", R"(, "sortingLayer": "move", "sortingOrder": 900)") + "]}");
    // Orders 500 and 900 do not lift the plot and the moving sprite above the interface, since
    // their layers belong to the world. Only the Overlay layer is sorted with the canvases: 5 for
    // the seed bar, 6 for the hand, 10 for the dialogs.
    EXPECT_EQ(draw(), (std::vector<std::string>{"sprite plot", "sprite moving", "sprite ui/seedbar",
                                                "sprite hand", "sprite ui/dialog"}));
}

// A pointer over the first entry of a list is not covered by the second one, and stays inside the
// list's viewport.
TEST_F(SceneRendererTest, AnInnerCanvasDrawnOnTopComesAfterTheRestOfItsCanvasClippedWhereItStands) {
    // Hand is a canvas nested three levels down, inside the scrolled content, while Second is a
    // later sibling of the whole view. Plain tree order would therefore draw the hand before
    // Second.
    load(std::string(R"({"objects": [)") + kCamera + "," +
         R"({"name": "Shop", "components": [{"type": "Canvas"}], "children": [
              {"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
                                              {"type": "ScrollRect", "content": "./View/Content"}],
               "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}],
                 "children": [{"name": "First", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "first"}],
                   "children": [{"name": "Hand", "components": [{"type": "RectTransform"}, {"type": "Canvas", "drawOnTop": true}],
                     "children": [{"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "hand"}]}]}]}]}]},
              {"name": "Second", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "second"}]}]},
            {"name": "Dialog", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [
              {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "dialog"}]}]}]})");
    // The viewport's clip is already closed when the hand's turn comes, so the hand needs a clip
    // pair of its own. It is moved to the end of its own canvas only, which keeps it below the
    // dialog of order 1.
    EXPECT_EQ(draw(), (std::vector<std::string>{"clip on", "sprite first", "clip off", "sprite second",
                                                "clip on", "sprite hand", "clip off", "sprite dialog"}));
}

TEST_F(SceneRendererTest, SpritesTakeTheirSizeScaleTurnAndMirror) {
    // The three sprites cover a plain one, one that is scaled, mirrored and turned, and one that
    // is mirrored on both axes.
    load(
        std::string(R"({"objects": [)") + kCamera + "," +
        R"({"name": "Plain", "position": [1, 1], "components": [{"type": "SpriteRenderer", "sprite": "a", "color": "#ff000080"}]},
            {"name": "Sized", "scale": [-2, 1], "rotation": 90,
             "components": [{"type": "SpriteRenderer", "sprite": "b", "size": [2, 1]}]},
            {"name": "Upside", "scale": [1, -1], "components": [{"type": "SpriteRenderer", "sprite": "c", "flipX": true}]}]})");
    draw();
    const DrawSprite* a = findCommand<DrawSprite>(list, "a");
    ASSERT_NE(a, nullptr);
    // World (1, 1) is pixel (740, 260), and half of 100 taken off each gives the corner (690,
    // 210).
    EXPECT_EQ(a->dst, (RectF{690, 210, 100, 100})) << "1 x 1 unit without picture sizes, centred on (1, 1)";
    EXPECT_EQ(a->tint, (Color{255, 0, 0, 128}));
    const DrawSprite* b = findCommand<DrawSprite>(list, "b");
    ASSERT_NE(b, nullptr);
    // Size 2 times scale -2 is 4 units wide once the sign is dropped: 400 x 100 pixels around
    // (640, 360). The rectangle is the unturned one; the turn is passed on separately.
    EXPECT_EQ(b->dst, (RectF{440, 310, 400, 100}));
    EXPECT_FLOAT_EQ(b->rotationDeg, -90) << "counter-clockwise in the world is clockwise-negative on screen";
    EXPECT_TRUE(b->flipX) << "a negative x scale mirrors";
    const DrawSprite* c = findCommand<DrawSprite>(list, "c");
    ASSERT_NE(c, nullptr);
    // The negative y scale becomes a half turn plus a horizontal mirror, and that mirror cancels
    // the sprite's own flipX.
    EXPECT_FALSE(c->flipX) << "upside down is a mirror and a half turn";
    EXPECT_FLOAT_EQ(c->rotationDeg, 180);
}

// Writes <binary dir>/view-test-art/ID.svg of the given size and returns the art folder.
std::string artWith(const std::string& id, int w, int h) {
    const auto art = std::filesystem::path(FARM_BINARY_DIR) / "view-test-art";
    const auto file = art / (id + ".svg");
    // The id may hold a folder, as in "map/house", so the folders down to the file are created,
    // not just the art folder.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before its folder is handed to a SpriteInfo.
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                        << "\"/>";
    return art.string();
}

TEST_F(SceneRendererTest, PictureSizesComeFromTheArt) {
    SpriteInfo sprites(artWith("map/house", 200, 150));
    // The engine is given the address of a local, so it must stay alive through the draws of this
    // test.
    engine.setSprites(&sprites);
    load(std::string(R"({"objects": [)") + kCamera + "," + sprite("House", "map/house", "") + "]}");
    draw();
    const DrawSprite* s = findCommand<DrawSprite>(list, "map/house");
    ASSERT_NE(s, nullptr);
    // At 100 pixels per unit the 2 x 1.5 unit house is 200 x 150 pixels, and its corner is (640 -
    // 100, 360 - 75).
    EXPECT_EQ(s->dst, (RectF{540, 285, 200, 150})) << "100 SVG units are one world unit";
}

TEST_F(SceneRendererTest, OffScreenThingsAreCulledAndInactiveOnesSkipped) {
    // The view ends 6.4 units from the centre. Edge reaches in to 6.8 - 0.5 = 6.3 and is drawn;
    // Turned, 1 unit wide, reaches only 7.2 - 0.5 = 6.7 and is culled.
    load(std::string(R"({"objects": [)") + kCamera + "," + sprite("Away", "away", "", "[20, 0, 0]") + "," +
         sprite("Edge", "edge", "", "[6.8, 0, 0]") + "," +
         R"({"name": "Hidden", "active": false, "components": [
              {"type": "SpriteRenderer", "sprite": "hidden"}]},)" +
         sprite("Turned", "turned", R"(, "size": [1, 4])", "[7.2, 0, 0]") + "]}");
    EXPECT_EQ(draw(), (std::vector<std::string>{"sprite edge"}));
    // A quarter turn lays the 4-unit side across, so the sprite now reaches in to 7.2 - 2 = 5.2.
    // Culling has to use the turned bounds.
    find("Turned")->setLocalRotation(90);
    EXPECT_EQ(draw(), (std::vector<std::string>{"sprite edge", "sprite turned"}))
        << "a turned sprite reaches farther";
}

TEST_F(SceneRendererTest, ImagesTakeNativeSizeKeepProportionsAndFill) {
    SpriteInfo sprites(artWith("ui/icon", 40, 20));
    engine.setSprites(&sprites);
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Icon", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                                        {"type": "Image", "sprite": "ui/icon"}]},
        {"name": "Kept", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
                                        {"type": "Image", "sprite": "ui/icon", "preserveAspect": true}]},
        {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                        "pivot": [0, 0], "sizeDelta": [200, 20]},
                                       {"type": "Image", "fillMethod": "horizontal", "fillAmount": 0.25, "cornerRadius": 4}]},
        {"name": "Timer", "components": [{"type": "RectTransform"},
                                         {"type": "Image", "sprite": "ui/timer", "fillMethod": "radial", "fillAmount": 1.5}]},
        {"name": "Empty", "components": [{"type": "RectTransform"},
                                         {"type": "Image", "sprite": "ui/empty", "fillMethod": "vertical", "fillAmount": 0}]}]}]})");
    auto* icon = get<Image>("Canvas/Icon");
    // Must run before the draw: it replaces the stretched size with the picture's own, which also
    // makes this icon tell apart from Kept below.
    icon->setNativeSize();
    EXPECT_EQ(get<RectTransform>("Canvas/Icon")->size(), (Vec2{40, 20})) << "1 SVG unit is 1 canvas unit";
    draw();
    // The four are the icon, Kept, the bar and the timer.
    EXPECT_EQ(list.commands.size(), 4u) << "a fill of nothing draws nothing";
    // Two images share the sprite name, so findCommand would return the first. The width of 100
    // picks out Kept, as the icon is 40 wide.
    const DrawSprite* kept = nullptr;
    for (const auto& c : list.commands)
        if (auto* d = std::get_if<DrawSprite>(&c); d && d->sprite == "ui/icon" && d->dst.w == 100) kept = d;
    ASSERT_NE(kept, nullptr);
    // A 2 : 1 picture in a 100 x 100 box becomes 100 x 50 and is centred in it, so the top is at
    // 360 - 25 = 335.
    EXPECT_EQ(kept->dst, (RectF{590, 335, 100, 50}));
    const DrawRect* bar = findCommand<DrawRect>(list, "");
    ASSERT_NE(bar, nullptr);
    // A quarter of 200 is 50. The bar sits in the bottom left corner, so its top is at 720 - 20 =
    // 700.
    EXPECT_EQ(bar->rect, (RectF{0, 700, 50, 20})) << "a plain bar is cut from the left";
    EXPECT_FLOAT_EQ(bar->radiusPx, 4);
    const DrawSprite* timer = findCommand<DrawSprite>(list, "ui/timer");
    ASSERT_NE(timer, nullptr);
    // A radial fill can't be expressed by a smaller rectangle, so the method and amount are handed
    // on with the sprite.
    EXPECT_EQ(timer->fill, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(timer->fillAmount, 1) << "clamped";
}

// Shared by two tests. Out is centred 250 above the middle and spans 225 to 275: within the
// content, which reaches 300, but beyond the view, which ends at 100. In sits in the middle and
// shows.
const char* kScrollView = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
                                      {"type": "Image", "color": "#ffffff"},
                                      {"type": "ScrollRect", "content": "./View/Content"}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [200, 600]}],
         "children": [
           {"name": "In", "components": [{"type": "RectTransform", "sizeDelta": [50, 50]}, {"type": "Image", "sprite": "in"}]},
           {"name": "Out", "components": [{"type": "RectTransform", "sizeDelta": [50, 50], "anchoredPosition": [0, 250]},
                                          {"type": "Image", "sprite": "out"}]}]}]},
      {"name": "After", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "after"}]}]}]})";

TEST_F(SceneRendererTest, ScrollViewportsClipTheirChildrenAndCullWhatIsOutside) {
    load(kScrollView);
    // The view's own image comes before the clip opens, so only its children are clipped, and the
    // text after the view comes once the clip is closed. An image without a sprite becomes a rect.
    EXPECT_EQ(draw(), (std::vector<std::string>{"rect", "clip on", "sprite in", "clip off", "text after"}));
    const DrawClip* clip = findCommand<DrawClip>(list, "");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->rect, (RectF{540, 260, 200, 200}));
}

TEST_F(SceneRendererTest, InterfaceColoursFadeWithGroupsAndDarkenWhilePressed) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0.5}], "children": [
          {"name": "Button", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]},
                                            {"type": "Image", "sprite": "btn", "color": "#ffffffc8"}, {"type": "Button"}],
           "children": [{"name": "Label", "components": [{"type": "RectTransform"},
                                            {"type": "Text", "text": "OK", "fontSize": 20, "alignment": "left-top"}]}]}]}]}]})");
    draw();
    // The image's alpha c8 is 200, and the group's 0.5 halves it to 100. The label's 255 becomes
    // 127.5, which rounds to 128.
    EXPECT_EQ(findCommand<DrawSprite>(list, "btn")->tint, (Color{255, 255, 255, 100}));
    const DrawText* label = findCommand<DrawText>(list, "OK");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color.a, 128);
    EXPECT_EQ(label->halign, HAlign::Left);
    EXPECT_EQ(label->valign, VAlign::Top);
    EXPECT_FLOAT_EQ(label->sizePx, 20);

    PointerEventData e;
    // Calling the handler directly puts the button in its pressed state without routing a pointer
    // through the interface.
    get<Button>("Canvas/Panel/Button")->onPointerDown(e);
    draw();
    const DrawSprite* pressed = findCommand<DrawSprite>(list, "btn");
    // Pressing darkens the three colour channels from 255 to 200 and leaves the faded alpha of 100
    // alone.
    EXPECT_EQ(pressed->tint, (Color{200, 200, 200, 100}));
    EXPECT_NEAR(pressed->dst.w, 100 * Button::kPressedScale, 1e-3)
        << "pressed buttons shrink about their pivot";
    EXPECT_NEAR(pressed->dst.x + pressed->dst.w / 2, 640, 1e-3);
}

TEST_F(SceneRendererTest, TextSizeFollowsTheScreenHeight) {
    // Twice the height of 720 gives a scale of 2, so font size 24 becomes 48 pixels. The default
    // 100 x 100 box becomes 200 x 200 around the new centre, (1280, 720).
    engine.setScreenSize(2560, 1440);
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "T", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Hi", "fontSize": 24}]}]}]})");
    draw();
    EXPECT_FLOAT_EQ(findCommand<DrawText>(list, "Hi")->sizePx, 48);
    EXPECT_EQ(findCommand<DrawText>(list, "Hi")->box, (RectF{1180, 620, 200, 200}));
}

TEST_F(SceneRendererTest, ScreenRectIsTheSpriteTheInterfaceRectOrAPoint) {
    load(std::string(R"({"objects": [)") + kCamera + "," + sprite("Tree", "tree", "", "[1, 0, 0]") + "," +
         R"({"name": "Spot", "position": [-1, 1]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Box", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                              "pivot": [0, 0], "sizeDelta": [100, 50]}]}]}]})");
    // No draw is needed first, as the rectangle is worked out from the object itself. An object
    // with nothing to show gives a zero-size rectangle at its position: (-1, 1) is pixel (540,
    // 260).
    EXPECT_EQ(SceneRenderer::screenRect(*find("Tree")), (RectF{690, 310, 100, 100}));
    EXPECT_EQ(SceneRenderer::screenRect(*find("Spot")), (RectF{540, 260, 0, 0}));
    EXPECT_EQ(SceneRenderer::screenRect(*find("Canvas/Box")), (RectF{0, 670, 100, 50}));
    find("Tree")->setActive(false);
    // An inactive object gives an empty rectangle at the origin, not its last place on screen.
    EXPECT_EQ(SceneRenderer::screenRect(*find("Tree")), RectF{});
}

TEST_F(SceneRendererTest, RebuildingReusesTheListAndDropsWhatIsGone) {
    load(kScrollView);
    draw();
    const std::size_t before = list.commands.size();
    // Hiding the last text must take away exactly one command, which fails if the rebuild appends
    // to the old commands instead of replacing them.
    find("Canvas/After")->setActive(false);
    EXPECT_EQ(draw(), (std::vector<std::string>{"rect", "clip on", "sprite in", "clip off"}));
    EXPECT_EQ(list.commands.size(), before - 1);
}

}  // namespace

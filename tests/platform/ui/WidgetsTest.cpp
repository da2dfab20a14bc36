// Slider values, text alignment names and misspelt widget settings.
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// A slider from 0 to 10 across 200 canvas units, so 20 pixels on the 1280 x 720 screen make one
// step of value. Its listener records each reported value, which lets the tests check missing
// calls as well as made ones.
struct SliderTest : test::UiFixture {
    std::vector<float> heard;
    Slider* slider = nullptr;
    SliderTest() {
        load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Volume", "components": [{"type": "RectTransform", "sizeDelta": [200, 20]},
                {"type": "Slider", "minValue": 0, "maxValue": 10, "fillRect": "./Volume/Fill", "handleRect": "./Volume/Handle"}],
             "children": [
               {"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                "sizeDelta": [0, 0]}]},
               {"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [20, 20]}]}]}]}]})");
        slider = get<Slider>("Canvas/Volume");
        slider->addListener([this](float v) { heard.push_back(v); });
    }
    // The y of 360 is the middle of the slider's height; only x differs between events.
    PointerEventData at(float x) {
        PointerEventData e;
        e.position = {x, 360};
        return e;
    }
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongItsRectangle) {
    auto e = at(590);  // the slider spans 540..740 on screen
    slider->onPointerDown(e);
    // 590 is 50 pixels into the 200, a quarter of the way, which gives 2.5 out of 10.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    e = at(900);
    slider->onDrag(e);
    EXPECT_FLOAT_EQ(slider->value(), 10) << "clamped at the end";
    // Repeats the same position to show that a drag which leaves the value at 10 is not reported
    // again.
    slider->onDrag(e);
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 10})) << "no call when the value stays";
}

TEST_F(SliderTest, SetValueClampsNotifiesOnRequestAndPlacesFillAndHandle) {
    // Moves off the starting 0 without a call. Otherwise the next line, where -3 is clamped to 0,
    // would change nothing and the expected 0 would not be heard.
    slider->setValue(4, false);
    slider->setValue(-3);
    slider->setValue(6);
    EXPECT_EQ(heard, (std::vector<float>{0, 6}));
    // Fill and handle are read after a frame has run. At 6 of 10 the fill ends at 0.6 of the
    // width; the handle's centre is at 540 + 120 = 660, so its 20-pixel box starts at 650.
    frame();
    EXPECT_FLOAT_EQ(get<RectTransform>("Canvas/Volume/Fill")->anchorMax.x, 0.6f);
    EXPECT_EQ(get<RectTransform>("Canvas/Volume/Handle")->screenRect(), (RectF{650, 350, 20, 20}));
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider->interactable = false;
    // On a usable slider this point would give 8, so a value still at 0 shows that the press and
    // the drag were both ignored.
    auto e = at(700);
    slider->onPointerDown(e);
    slider->onDrag(e);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(heard.empty());
}

// A horizontal name may stand alone and then gets the middle; a vertical one has to follow it
// after a dash. An unknown part spoils the whole text, so \"left-up\" loses its left as well and
// comes back centred.
TEST(TextAlignmentTest, NamesGiveBothAlignments) {
    struct Case {
        const char* text;
        HAlign h;
        VAlign v;
        bool valid;
    } cases[] = {
        {"left", HAlign::Left, VAlign::Middle, true},
        {"center", HAlign::Center, VAlign::Middle, true},
        {"right-top", HAlign::Right, VAlign::Top, true},
        {"left-bottom", HAlign::Left, VAlign::Bottom, true},
        {"center-middle", HAlign::Center, VAlign::Middle, true},
        {"middle", HAlign::Center, VAlign::Middle, false},
        {"left-up", HAlign::Center, VAlign::Middle, false},
    };
    for (const auto& c : cases) {
        const Text::Alignment a = Text::parseAlignment(c.text);
        EXPECT_EQ(a.h, c.h) << c.text;
        EXPECT_EQ(a.v, c.v) << c.text;
        EXPECT_EQ(a.valid, c.valid) << c.text;
    }
}

struct MisspeltSettingsTest : test::UiFixture {};

// The messages are expected right after loading, with no frame run. Loading must still succeed,
// since the fixture turns scene errors into test failures, so a wrong setting is only logged and
// replaced by a fallback.
TEST_F(MisspeltSettingsTest, AreReportedWithTheObject) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image", "fillMethod": "diagonal"}]},
        {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "alignment": "top"}]},
        {"name": "List", "components": [{"type": "RectTransform"}, {"type": "ScrollRect", "movementType": "loose"}]}]}]})");
    const auto& lines = engine.logLines();
    // Compares whole lines anywhere in the log, so other messages and their order do not matter,
    // but a change of wording does.
    auto logged = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(
        logged("/Canvas/Bar: Image: fillMethod \"diagonal\" is not one of \"none\", \"horizontal\", "
               "\"vertical\", \"radial\"; drawn unfilled"));
    EXPECT_TRUE(
        logged("/Canvas/Title: Text: alignment \"top\" is not \"left\", \"center\" or \"right\" with an "
               "optional \"-top\", \"-middle\" or \"-bottom\"; centred"));
    EXPECT_TRUE(
        logged("/Canvas/List: ScrollRect: movementType \"loose\" is not \"elastic\" or \"clamped\"; scrolls "
               "as elastic"));
}

}  // namespace

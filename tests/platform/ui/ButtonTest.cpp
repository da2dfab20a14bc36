/*
 * Clicks a button in a loaded layout and checks who gets the call, in what order, and what is
 * logged when nobody can take it. Recording components stand at several levels of the object tree
 * and write into one log shared with a plain listener, so a single comparison shows both the
 * receiver and the sequence. The last test checks the parsing of handler text by itself, without a
 * scene.
 */
#include "platform/ui/Button.h"
#include "platform/ui/ButtonHandler.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Answers the handler names in `answers` (comma separated) and writes down every call it answers.
class Handlers : public Component, public ButtonHandler {
public:
    const char* typeName() const override { return "Handlers"; }
    void fields(FieldVisitor& v) override { v.field("answers", answers); }
    // Returning false passes the name on, which lets the search continue with another component;
    // true means the call was taken.
    bool onButton(std::string_view name, int argument) override {
        // Commas around both the list and the name make only whole entries match: \"btnTab\" is
        // not found in \",btnTabClick,\".
        if (("," + answers + ",").find("," + std::string(name) + ",") == std::string::npos) return false;
        // Entries read as object, name and argument, such as \"Dialog:btnTabClick(2)\", so the log
        // tells which object answered.
        calls.push_back(gameObject().name() + ":" + std::string(name) + "(" + std::to_string(argument) + ")");
        if (log) log->push_back(calls.back());
        // Runs after the call is recorded but before control returns to the button, so the button
        // may be gone while its click is still under way.
        if (destroyOnClick) scene().destroyImmediate(destroyOnClick);
        return true;
    }
    std::string answers;
    std::vector<std::string> calls;
    // Points to the fixture's log, which it does not own; while null, only the component's own
    // list is filled.
    std::vector<std::string>* log = nullptr;
    GameObject* destroyOnClick = nullptr;
};

struct ButtonTest : test::UiFixture {
    std::vector<std::string> log;
    ButtonTest() {
        // The type has to be registered before loading, since the layout creates Handlers
        // components by that name.
        engine.components().add<Handlers>("Handlers");
        load(R"json({"objects": [
            {"name": "Manager", "components": [{"type": "Handlers", "answers": "btnSendClick"}]},
            {"name": "Dialog", "components": [{"type": "Canvas"}, {"type": "Handlers", "answers": "btnTabClick"}],
             "children": [{"name": "Tabs", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
                                                          {"type": "Handlers", "answers": "btnOtherClick"}],
               "children": [{"name": "Tab", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                                           {"type": "Button", "handler": "btnTabClick(2)"}]}]}]}]})json");
        // Pointers cannot come from the layout, so each handler is joined to the shared log once
        // the objects exist.
        for (const char* p : {"Manager", "Dialog", "Dialog/Tabs"}) get<Handlers>(p)->log = &log;
        button()->addListener([this] { log.push_back("listener"); });
    }
    Button* button() { return get<Button>("Dialog/Tabs/Tab"); }
};

// The handler on Tabs is nearer but answers only btnOtherClick, so the call climbs on to Dialog.
// The listener entry comes second because listeners run after the handler.
TEST_F(ButtonTest, ClickCallsTheNearestHandlerAnsweringTheNameThenTheListeners) {
    button()->click();
    EXPECT_EQ(log, (std::vector<std::string>{"Dialog:btnTabClick(2)", "listener"}));
}

// Manager is not above the button, so only the target can lead there. The handler text has no
// number, which gives the argument 0.
TEST_F(ButtonTest, ATargetTakesTheCallInsteadOfTheObjectsAbove) {
    button()->handler = "btnSendClick";
    button()->target = find("Manager");
    button()->click();
    EXPECT_EQ(log, (std::vector<std::string>{"Manager:btnSendClick(0)", "listener"}));
}

TEST_F(ButtonTest, NothingHappensWhenTheButtonCannotBeUsed) {
    struct Case {
        const char* what;
        std::function<void(ButtonTest&)> set;
    } cases[] = {
        {"not interactable", [](ButtonTest& t) { t.button()->interactable = false; }},
        {"in a group that is not interactable",
         [](ButtonTest& t) { t.get<CanvasGroup>("Dialog/Tabs")->interactable = false; }},
        {"hidden", [](ButtonTest& t) { t.find("Dialog/Tabs")->setActive(false); }},
    };
    for (const auto& c : cases) {
        c.set(*this);
        button()->click();
        PointerEventData e;
        button()->onPointerDown(e);
        EXPECT_TRUE(log.empty()) << c.what;
        EXPECT_FALSE(button()->pressed()) << c.what;
        // Undoes all three kinds of blocking after each case, so that the next one is stopped by
        // its own cause alone.
        button()->interactable = true;
        get<CanvasGroup>("Dialog/Tabs")->interactable = true;
        find("Dialog/Tabs")->setActive(true);
    }
}

TEST_F(ButtonTest, BadHandlerNamesAreReportedWithTheButton) {
    struct Case {
        const char* handler;
        const char* message;
    } cases[] = {
        {"btnMissingClick",
         "/Dialog/Tabs/Tab: Button: no component at or above it answers \"btnMissingClick\""},
        {"btnTabClick(two)",
         "/Dialog/Tabs/Tab: Button: handler \"btnTabClick(two)\" must be a name or a name with a whole "
         "number, "
         "as \"btnTabClick(2)\""},
    };
    for (const auto& c : cases) {
        button()->handler = c.handler;
        button()->click();
        ASSERT_FALSE(engine.logLines().empty());
        EXPECT_EQ(engine.logLines().back(), c.message);
    }
    // The log is not cleared between cases: one listener entry from each of the two bad names, and
    // no handler call.
    EXPECT_EQ(log, (std::vector<std::string>{"listener", "listener"})) << "listeners still run";
}

TEST_F(ButtonTest, AHandlerThatDestroysItsButtonAtOnceDoesNotBreakTheClick) {
    // Tabs is the button's parent, so the button is destroyed with it during the click; the
    // listener is still expected to run.
    get<Handlers>("Dialog")->destroyOnClick = find("Dialog/Tabs");
    button()->click();
    EXPECT_EQ(log, (std::vector<std::string>{"Dialog:btnTabClick(2)", "listener"}));
    // Asks the scene directly because the fixture's find would count a missing object as a
    // failure.
    EXPECT_EQ(engine.scene()->find("Dialog/Tabs"), nullptr);
}

// Spaces around the name and the number are dropped. With a malformed argument the name is still
// returned, but the argument is 0 and valid is false.
TEST(HandlerNameTest, ParsesNameAndWholeNumber) {
    struct Case {
        const char* text;
        const char* name;
        int argument;
        bool valid;
    } cases[] = {
        {"btnSendClick", "btnSendClick", 0, true},
        {"btnTabClick(2)", "btnTabClick", 2, true},
        {" dragScrollHo( -1 ) ", "dragScrollHo", -1, true},
        {"btnTabClick(x)", "btnTabClick", 0, false},
        {"btnTabClick(2", "btnTabClick", 0, false},
        {"btnTabClick(2)x", "btnTabClick", 0, false},
        {"", "", 0, false},
    };
    for (const auto& c : cases) {
        const HandlerName h = HandlerName::parse(c.text);
        EXPECT_EQ(h.name, c.name) << c.text;
        EXPECT_EQ(h.argument, c.argument) << c.text;
        EXPECT_EQ(h.valid, c.valid) << c.text;
    }
}

}  // namespace

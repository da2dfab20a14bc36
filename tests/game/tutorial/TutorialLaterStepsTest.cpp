// The tutorial from the feed mill to the balloon, as far as the tutorial itself goes: what a
// restart at each of steps 5 to 10 shows, and the guide's lines 7 to 12. The feed mill and the
// pen are stood in for by objects with their tags, where the steps look for them.
#include "TutorialFixture.h"
#include "game/core/Huongdan.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

// The guide's dialog. Tests tap this object itself, and add "/Bubble/Text" to reach the line it is
// showing.
const std::string kGuide = "name:TutorialCanvas/dialogNVHD";
const std::string kShopPointer = "name:TutorialCanvas/Pointers/PointerShop";

// Puts a bare object with the given tag on the map, at z 0. Call it after restartAt and before the
// first wait, as the tests here do, so that the object is already there when the step's delay runs
// out.
platform::GameObject* standIn(NewPlayer& p, std::string_view tag, platform::Vec2 at) {
    platform::GameObject* o = p.game.scene()->createObject(std::string(tag));
    o->setTag(std::string(tag));
    o->setPosition({at.x, at.y, 0});
    return o;
}

// Reads the object's own flag only, not its parents'. A selector that finds nothing also gives
// false, so an EXPECT_FALSE on it holds for a hidden object and for an absent one.
bool active(const NewPlayer& p, const std::string& selector) {
    const platform::GameObject* o = p.game.find(selector);
    return o && o->activeSelf();
}

// The buttons slide away while the animator's "hiden" bool is set, so shown means the bool is
// false. The key must keep this spelling to match the controller. A missing button or animator
// counts as not shown.
bool mainButtonsShown(const NewPlayer& p) {
    const platform::GameObject* shop = p.gm().btnShop.get();
    const auto* anim = shop ? shop->getComponent<platform::Animator>() : nullptr;
    return anim && !anim->getBool("hiden");
}

// Checks that the hand is on the target and that the camera has moved to the view
// NewPlayer::viewOn gives for it. The ASSERT keeps a null hand from being dereferenced, but it
// leaves only this helper: the calling test runs on.
void expectHandOn(const NewPlayer& p, const platform::GameObject& target, const std::string& what) {
    ASSERT_NE(p.hand(), nullptr) << what;
    EXPECT_NEAR(p.hand()->position().x, target.position().x, 0.01f) << what;
    EXPECT_NEAR(p.hand()->position().y, target.position().y, 0.01f) << what;
    const platform::Vec2 view = p.camera().gameObject().position().xy();
    EXPECT_NEAR(view.x, NewPlayer::viewOn(target).x, 0.01f) << what << ": the camera";
    EXPECT_NEAR(view.y, NewPlayer::viewOn(target).y, 0.01f) << what << ": the camera";
}

TEST(TutorialResume, TheShopStepsShowTheMainButtonsAndTheShopPointer) {
    // Steps 5, 7 and 8, their lines read before leaving.
    for (const auto& [step, chat, level] : {std::tuple{5, 8, 2}, {7, 10, 3}, {8, 10, 3}}) {
        NewPlayer p;
        p.restartAt(step, chat, level);
        p.run("wait 0.9");
        EXPECT_FALSE(active(p, kShopPointer)) << step << ": the pointer waits 1 s";
        p.run("wait 0.3");
        EXPECT_TRUE(active(p, kShopPointer)) << step;
        EXPECT_TRUE(mainButtonsShown(p)) << step;
        EXPECT_FALSE(active(p, kGuide)) << step;
        // Showing the pointer must not advance the step; a player who leaves now resumes at the
        // same place.
        EXPECT_EQ(p.saved("buochuongdan"), step);
    }
}

TEST(TutorialResume, ProducingAndFeedingPointAtTheFeedMillAndThePenAfterASecondAndAHalf) {
    for (const auto& [step, chat, tag] : {std::tuple{6, 9, "maythucan"}, {9, 11, "chuong"}}) {
        NewPlayer p;
        p.restartAt(step, chat, 3);
        const platform::GameObject* target = standIn(p, tag, {3, 2});
        // 1.5 s and the hand's 0.5 s make 2 s, so 1.9 s falls just before the hand appears, and
        // the 2.8 s reached below is well after it.
        p.run("wait 1.9");
        EXPECT_EQ(p.hand(), nullptr) << step << ": 1.5 s, then the hand's own half second";
        p.run("wait 0.9");
        expectHandOn(p, *target, "step " + std::to_string(step));
    }
}

TEST(TutorialResume, AStepWhoseObjectIsMissingShowsNoHandAndIsNotSkipped) {
    NewPlayer p;
    p.restartAt(6, 9, 3);
    // Longer than the 2.8 s within which the test above finds its hand, so a missing hand here is
    // not just a late one.
    p.run("wait 3");
    EXPECT_EQ(p.hand(), nullptr);
    EXPECT_EQ(p.saved("buochuongdan"), 6);
}

TEST(TutorialResume, AtStepTenWithItsLineReadNothingIsPointedAtAndTheBalloonStillEndsIt) {
    NewPlayer p;
    p.restartAt(10, 12, 3);
    p.run("wait 2");
    EXPECT_EQ(p.hand(), nullptr);
    EXPECT_FALSE(active(p, kGuide));
    // The balloon needs time to fly in and stop before it answers a tap. No guide line is open at
    // this point, so the tap on the balloon alone ends the tutorial.
    p.run("wait 30\ntap tag:khicau\nwait 0.5");
    EXPECT_EQ(p.saved("huongdan"), 1);
    EXPECT_EQ(p.saved("thoathuongdan"), 0);
}

struct GuideLine {
    int step, chat, level;
    const char* en;
    const char* vi;
};

const GuideLine kLines[] = {
    {5, 7, 2, "Very well, now head to constructing store and the manufacturing workshop",
     "Tốt lắm, bây giờ hãy vào cửa hàng xây dựng nhà máy và sản xuất"},
    {6, 8, 3, "Continue to click on the factory and produce pet food",
     "Chúc mừng bạn lên cấp, tiếp tục nhấn vào nhà máy và sản xuất thức ăn cho vật nuôi"},
    {7, 9, 3, "Very well, keep building the chicken coop", "Rất tốt, hãy tiếp tục xây dựng chuồng gà"},
    {9, 10, 3, "Click on the cage, pull the food for the animals to eat",
     "Nhấn vào chuồng, kéo thức ăn cho các con vật ăn nhé"},
    {10, 11, 3, "You have gifts from faraway friends, press the balloon to receive it",
     "Bạn có quà từ những người bạn phương xa, hãy nhấn vào khinh khí cầu để nhận nó"},
};

TEST(TutorialChat, EachLaterStepOpensWithItsLineInBothLanguages) {
    for (const GuideLine& l : kLines)
        for (const std::string language : {"en", "vi"}) {
            NewPlayer p(language);
            p.restartAt(l.step, l.chat, l.level);
            if (l.step == 6) standIn(p, "maythucan", {3, 2});
            if (l.step == 9) standIn(p, "chuong", {3, 2});
            p.run("wait 2.2");
            // Fatal on purpose: the lookup below dereferences what it finds under the guide.
            ASSERT_TRUE(active(p, kGuide)) << l.chat << " " << language;
            const auto* text = p.game.find(kGuide + "/Bubble/Text")->getComponent<platform::Text>();
            EXPECT_EQ(text->text, language == "en" ? l.en : l.vi) << l.chat;
        }
}

TEST(TutorialChat, ATapOnEachLaterLineStartsWhatItSays) {
    {
        NewPlayer p;
        p.restartAt(5, 7, 2);
        p.run("wait 1.6\ntap " + kGuide + "\nwait 1.5");
        EXPECT_EQ(p.saved("chat"), 8);
        // Reading the line moves the chat from 7 to 8 but leaves the step at 5: the tap only opens
        // the way to the shop.
        EXPECT_EQ(p.saved("buochuongdan"), 5);
        EXPECT_TRUE(active(p, kShopPointer));
        EXPECT_TRUE(mainButtonsShown(p));
        EXPECT_EQ(p.game.scene()->findAllWithTag("khicau").size(), 1u) << "the first balloon is sent";
    }
    {
        NewPlayer p;
        p.restartAt(6, 8, 3);
        const platform::GameObject* mill = standIn(p, "maythucan", {3, 2});
        p.run("wait 2.2\ntap " + kGuide + "\nwait 1.5");
        EXPECT_EQ(p.saved("chat"), 9);
        expectHandOn(p, *mill, "line 8");
    }
    {
        NewPlayer p;
        p.restartAt(7, 9, 3);
        p.run("wait 1.6\ntap " + kGuide + "\nwait 1.5");
        EXPECT_EQ(p.saved("chat"), 10);
        EXPECT_TRUE(active(p, kShopPointer));
    }
    {
        NewPlayer p;
        p.restartAt(9, 10, 3);
        const platform::GameObject* pen = standIn(p, "chuong", {-2, 1});
        p.run("wait 2.2\ntap " + kGuide + "\nwait 1.5");
        EXPECT_EQ(p.saved("chat"), 11);
        EXPECT_EQ(p.saved("buochuongdan"), 9);
        expectHandOn(p, *pen, "line 10");
    }
}

TEST(TutorialChat, TheFarewellLineCompletesTheTutorial) {
    NewPlayer p;
    p.restartAt(10, 12, 3);
    p.run("wait 1");
    // Step 10 with chat 12 does not open the guide by itself, so the test calls it up directly to
    // reach the last line.
    Huongdan::instance->showNVHD0();
    p.run("wait 0.8\nexpect-text " + kGuide +
          "/Bubble/Text \"Congratulations on completing the tutorial, please continue to build your "
          "Marrowdale\"\ntap " +
          kGuide + "\nwait 1");
    EXPECT_EQ(p.saved("huongdan"), 1);
    // Finishing clears the step to 0 but leaves the chat at 12, because the last line leads to
    // itself. With that pair, a later start finds no line to open.
    EXPECT_EQ(p.saved("buochuongdan"), 0);
    EXPECT_EQ(p.saved("thoathuongdan"), 0);
    EXPECT_EQ(p.saved("chat"), 12);
    EXPECT_EQ(p.hand(), nullptr);
}

}  // namespace
}  // namespace game::test

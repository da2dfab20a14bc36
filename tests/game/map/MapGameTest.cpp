// The farm map in the running game: locked areas by level, what comes back at start, the grid
// cells and the houses' bounce.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/Until.h"
#include "game/crops/DragLuoiliem.h"
#include "game/map/GameManagerMap.h"
#include "game/map/MouseDownLuoi.h"
#include "game/map/RubbishTools.h"
#include "game/state/GameContent.h"
#include "platform/anim/Animator.h"
#include "platform/app/GameSession.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"
#include "tests/game/core/KcConfirmSteps.h"
#include "tests/game/map/MapFixture.h"

namespace game::test {
namespace {

// The object's name contains a space, so scripts that tap it have to put the whole target in
// quotes.
constexpr const char* kArea0 = "Map/Lockmaps/Lockmap 0";
constexpr const char* kBuyDialog = "MapCanvas/dialogBuyMap";

// False for a disabled collider, but also for a null component and for an object without a
// collider.
bool colliderOn(const platform::Component* c) {
    const auto* box = c ? c->gameObject().getComponent<platform::PolygonCollider2D>() : nullptr;
    return box && box->enabled();
}

struct LevelText {
    const char* language;
    const char* text;
};

struct AreaLevel : ::testing::TestWithParam<LevelText> {};

TEST_P(AreaLevel, TapAtTheLevelOpensThePriceOneBelowFloatsTheLevelOnceASecond) {
    MapGame map(true, mapDef(GetParam().language));
    // lookAt also waits until the start-up cover is gone; before that the cover would take the
    // taps.
    map.lookAt({8.5f, -0.5f});
    // One below the area's level of 6. The key is changed in the running game without a restart,
    // so the tap has to read the level as it is at that moment.
    map.game.prefs().setInt("level", 5);
    map.run(std::string("tap \"name:") + kArea0 + "\"\ntap \"name:" + kArea0 + "\"");
    EXPECT_EQ(map.floatingTexts(), std::vector<std::string>{GetParam().text})
        << "the second tap is within 1 s";
    EXPECT_FALSE(map.object(kBuyDialog)->activeSelf());
    // A second later the next tap counts again. The first text is still on show, which makes two.
    map.run(std::string("wait 1\ntap \"name:") + kArea0 + "\"");
    EXPECT_EQ(map.floatingTexts().size(), 2u);

    // Exactly the area's level is enough, so the limit is inclusive.
    map.game.prefs().setInt("level", 6);
    map.run(std::string("wait 2\ntap \"name:") + kArea0 + "\"");
    EXPECT_TRUE(map.object(kBuyDialog)->activeSelf());
    EXPECT_TRUE(Until::showPanel);
    EXPECT_EQ(
        map.object(std::string(kBuyDialog) + "/Panel/Coin/Amount")->getComponent<platform::Text>()->text,
        "500");
    EXPECT_EQ(map.object(std::string(kBuyDialog) + "/Panel/Gem/Amount")->getComponent<platform::Text>()->text,
              "6")
        << "an area's gem price is its level";
}

INSTANTIATE_TEST_SUITE_P(Languages, AreaLevel,
                         ::testing::Values(LevelText{"en", "Unlock level 6"},
                                           LevelText{"vi", "Mở khóa cấp 6"}),
                         [](const ::testing::TestParamInfo<LevelText>& p) {
                             // The language becomes the last part of the test's name. GoogleTest
                             // accepts only letters, digits and underscores there, so the expected
                             // text could not serve.
                             return std::string(p.param.language);
                         });

TEST(MapStart, OpenAreaAndClearedRubbishComeBackAtStart) {
    MapGame map;
    map.game.prefs().setInt("lockmap0", 1);
    // The key is made of the area's number and the rubbish's number within it: "xoarac03" is
    // number 3 of area 0.
    map.game.prefs().setInt("xoarac00", 1);  // Cay 1
    map.game.prefs().setInt("xoarac03", 1);  // co2_4
    map.restart();

    // restart() runs only two frames, so this looks at the farm before the half second is over.
    EXPECT_NE(map.rubbish(0, "Cay 1"), nullptr) << "cleared rubbish goes only 0.5 s after the start";
    map.game.wait(0.5);
    EXPECT_EQ(map.rubbish(0, "Cay 1"), nullptr);
    EXPECT_EQ(map.rubbish(0, "co2_4"), nullptr);
    for (const char* name : {"sto 2", "co1_3", "nam 5"}) {
        MouseDownRac* rac = map.rubbish(0, name);
        ASSERT_NE(rac, nullptr) << name;
        EXPECT_TRUE(colliderOn(rac)) << name << " can be tapped in an open area";
    }
    MouseDownLockmap* open = map.area(0);
    // Opening an area switches off three things, each checked here: the lock's collider, its
    // picture and the fog.
    EXPECT_FALSE(colliderOn(open)) << "an open lock can no longer be tapped";
    EXPECT_FALSE(open->gameObject().getComponent<platform::SpriteRenderer>()->enabled());
    EXPECT_FALSE(open->fog->activeSelf());

    // Nothing was saved for area 1, so it shows the locked state within the same start.
    MouseDownLockmap* locked = map.area(1);
    EXPECT_TRUE(colliderOn(locked));
    EXPECT_TRUE(locked->fog->activeSelf());
    // A child that is not rubbish has no MouseDownRac; colliderOn then gets null and answers
    // false, so the loop can run over all children.
    for (int i = 0; i < locked->gameObject().childCount(); ++i)
        EXPECT_FALSE(colliderOn(locked->gameObject().child(i)->getComponent<MouseDownRac>()))
            << "rubbish of a locked area cannot be tapped";
}

std::vector<MouseDownRac*> allRubbish(const MapGame& map) {
    return map.game.scene()->root().getComponentsInChildren<MouseDownRac>();
}

// The object that draws a rubbish object's picture.
const platform::GameObject& pictureOf(const MouseDownRac& rac) {
    // Searches the children as well, since the picture may be an object of its own below the one
    // with the collider. A rubbish object without any picture would break this, as the result is
    // used unchecked.
    return rac.gameObject().getComponentInChildren<platform::SpriteRenderer>()->gameObject();
}

// The swaying rubbish moved the object that carries its collider, so the physics world re-posed
// and rebuilt every rubbish collider at every step for a motion no tool can see.
TEST(MapStart, RubbishSwaysWithoutTouchingItsCollider) {
    MapGame map;
    const int areas = static_cast<int>(LockmapControll::instance->arrLockmap.size());
    // Every area is opened, because the rubbish of a locked area has its collider switched off and
    // the test needs each one in the physics world.
    for (int i = 0; i < areas; ++i) map.game.prefs().setInt("lockmap" + std::to_string(i), 1);
    map.restart();
    map.game.wait(MouseDownRac::kMaxAnimDelay + 0.5);  // every sway has started
    // What one rubbish object looked like at the first moment: how often its collider had been
    // synchronised, and the pose of its picture.
    struct Seen {
        MouseDownRac* rac;
        std::uint64_t syncs;
        platform::Vec3 spriteScale;
        float spriteRotation;
    };
    std::vector<Seen> before;
    for (MouseDownRac* rac : allRubbish(map)) {
        const auto* collider = rac->gameObject().getComponent<platform::PolygonCollider2D>();
        ASSERT_TRUE(collider && collider->inWorld()) << rac->gameObject().name();
        const platform::GameObject& sprite = pictureOf(*rac);
        before.push_back({rac, collider->syncCount(), sprite.localScale(), sprite.localRotation()});
    }
    // Without a minimum the loops below would pass on an empty map too.
    ASSERT_GT(before.size(), 50u);
    map.game.wait(0.7);
    int animated = 0, swaying = 0;
    for (const Seen& s : before) {
        const platform::GameObject& o = s.rac->gameObject();
        EXPECT_EQ(o.getComponent<platform::PolygonCollider2D>()->syncCount(), s.syncs) << o.name();
        const platform::GameObject& sprite = pictureOf(*s.rac);
        // Each comparison adds 0 or 1. A picture sways if its scale or its rotation differs from
        // the first look.
        animated += sprite.getComponent<platform::Animator>() != nullptr;
        swaying += !(sprite.localScale() == s.spriteScale) || sprite.localRotation() != s.spriteRotation;
    }
    EXPECT_GT(animated, 20);
    // Both counts have to agree: fewer would mean that an animated picture stands still, more that
    // one without an animator moves.
    EXPECT_EQ(swaying, animated) << "the pictures still sway";
}

TEST(MapAreas, AFelledTreeFallsInItsPictureWhileItsColliderStaysPut) {
    MapGame map;
    map.game.prefs().setInt("lockmap0", 1);
    map.game.prefs().setInt("vpkho78", 1);  // a saw
    map.restart();
    map.lookAt({8.5f, -0.5f});
    MouseDownRac* tree = map.rubbish(0, "Cay 1");
    ASSERT_NE(tree, nullptr);
    const platform::Vec3 at = tree->gameObject().position();
    // The way a player uses a tool: a tap on the tree opens the tool panel, the tool is pressed,
    // dragged onto the tree and let go. The last 0.4 seconds bring the fall to its middle.
    map.run(
        "tap \"name:Map/Lockmaps/Lockmap 0/Cay 1\"\nwait 0.1\npress type:DragLuoiliem\n"
        "move \"name:Map/Lockmaps/Lockmap 0/Cay 1\"\nwait 0.3\nrelease\nwait 0.4");
    const platform::GameObject& picture = pictureOf(*tree);
    EXPECT_EQ(picture.getComponent<platform::Animator>()->currentState(), "fall");
    EXPECT_LT(picture.localRotation(), -10) << "the picture tips over";
    // The object with the collider has to be exactly where it was, which is why its position was
    // copied before the tap.
    EXPECT_EQ(tree->gameObject().localRotation(), 0);
    EXPECT_EQ(tree->gameObject().position(), at);
    // By now the fall is over, the tree is gone from the scene and its clearing is in the save.
    map.game.wait(1.5);
    EXPECT_EQ(map.rubbish(0, "Cay 1"), nullptr);
    EXPECT_EQ(map.saved("xoarac00"), 1);
}

// The farm opened on empty grass below the houses, with the field cut off at the left.
TEST(MapStart, FirstViewHoldsTheFieldAndTheHousesOnEveryPhoneShape) {
    const struct {
        const char* screen;
        int width, height;
        bool whole;  // each piece whole in view, not only its middle
    } screens[] = {{"4:3", 1440, 1080, false}, {"16:9", 1920, 1080, true}, {"21:9", 2520, 1080, true}};
    for (const auto& s : screens) {
        MapGame map;
        // The size is set before the restart because the test is about the view the farm opens
        // with.
        map.game.session().setScreenSize(s.width, s.height);
        map.restart();
        const MapLayout& layout = gameContent().map;  // the content of this start
        const platform::Camera& cam = *platform::Camera::main(*map.game.scene());
        auto inView = [&](MapPoint p) {
            const platform::Vec2 at = cam.worldToScreen({p.x, p.y});
            return at.x >= 0 && at.x <= static_cast<float>(s.width) && at.y >= 0 &&
                   at.y <= static_cast<float>(s.height);
        };
        // Two opposite corners are enough for an upright rectangle: a plot at (2, 1) of 1.4 by 0.8
        // is tested at (1.3, 0.6) and (2.7, 1.4). Where whole is false both corners fall on the
        // centre.
        auto expectShown = [&](MapPoint centre, MapPoint size, const std::string& what) {
            const float w = s.whole ? size.x / 2 : 0, h = s.whole ? size.y / 2 : 0;
            for (MapPoint corner :
                 {MapPoint{centre.x - w, centre.y - h}, MapPoint{centre.x + w, centre.y + h}})
                EXPECT_TRUE(inView(corner)) << s.screen << ": " << what;
        };
        for (const StartingPlot& plot : layout.startingPlots)
            expectShown(plot.position, {1.4f, 0.8f}, "plot " + std::to_string(plot.idOdat));
        for (const House& house : layout.houses) expectShown(house.position, house.size, house.name);
    }
}

// Only the value 1 opens an area.
TEST(MapStart, AnyOtherSavedValueLeavesTheAreaLocked) {
    MapGame map;
    map.game.prefs().setInt("lockmap0", 2);
    map.restart();
    EXPECT_TRUE(colliderOn(map.area(0)));
    EXPECT_FALSE(colliderOn(map.rubbish(0, "sto 2")));
}

TEST(MapAreas, BuyingGlidesTheCameraOntoTheAreaAndOpensItASecondLater) {
    MapGame map;
    // Starts the camera away from the area, so that the glide has a distance to cover.
    map.lookAt({4, 2});
    map.game.prefs().setInt("level", 6);
    // Opens the purchase directly for area 0 at 500 coins and 6 gems, without a tap on the lock.
    // The last argument is where the area lies.
    LockmapControll::instance->showDialogBuy(0, 500, 6, map.area(0)->gameObject().position());
    map.run("tap button:btnYesBuyClick\nwait 0.6");
    const platform::Vec3 cam = platform::Camera::main(*map.game.scene())->gameObject().position();
    // After 0.6 seconds the glide has ended but the area has not opened. The lock already takes no
    // taps, while the rubbish is still switched off.
    EXPECT_NEAR(cam.x, 8, 1e-3);
    EXPECT_NEAR(cam.y, -0.25f, 1e-3);
    EXPECT_FALSE(colliderOn(map.area(0)));
    EXPECT_FALSE(colliderOn(map.rubbish(0, "sto 2"))) << "the rubbish waits for the area to open";
    // Makes 1.1 seconds since the purchase, just past the second after which the area opens.
    map.run("wait 0.5");
    EXPECT_EQ(map.saved("lockmap0"), 1);
    EXPECT_TRUE(colliderOn(map.rubbish(0, "sto 2")));
    EXPECT_FALSE(map.area(0)->fog->activeSelf());
}

// A payment and what it buys are saved in the same frame: leaving during the animation that
// follows, by a kill or a clean exit, keeps both.
void leave(MapGame& map, bool killed) {
    // Both ways end two frames into the next start, so the checks that follow read what was saved
    // and not what was in memory.
    if (killed) {
        map.game.kill();
        map.game.frames(2);
    } else {
        map.restart();
    }
}

TEST(MapAreas, AnAreaBoughtAndLeftDuringItsOpeningIsOpenWithItsToolsAtTheNextStart) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "clean exit");
        MapGame map;
        map.lookAt({4, 2});
        map.game.prefs().setInt("level", 6);
        // All four amounts are read before the purchase, so the checks compare differences and do
        // not depend on what a new farm starts with.
        const int coins = map.prefs().getCoin(), gems = map.prefs().getGem();
        const int saws = map.prefs().getVpKho(map.gm().idCua);
        const int dynamite = map.prefs().getVpKho(map.gm().idThuocno);
        LockmapControll::instance->showDialogBuy(0, 500, 6, map.area(0)->gameObject().position());
        // 0.3 seconds is well before the area opens at one second, so the game is left in the
        // middle of the opening.
        map.run("tap button:btnYesBuyClick\nwait 0.3");
        leave(map, killed);
        EXPECT_EQ(map.prefs().getCoin(), coins - 500);
        EXPECT_EQ(map.prefs().getGem(), gems - 6);
        EXPECT_EQ(map.saved("lockmap0"), 1);
        EXPECT_EQ(map.prefs().getVpKho(map.gm().idCua), saws + LockmapControll::kSawsGiven);
        EXPECT_EQ(map.prefs().getVpKho(map.gm().idThuocno), dynamite + LockmapControll::kDynamiteGiven);
        EXPECT_FALSE(colliderOn(map.area(0))) << "the opened area takes no more taps";
    }
}

TEST(MapAreas, AClearingLeftDuringItsAnimationCountsWithItsExperience) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "clean exit");
        MapGame map;
        map.game.prefs().setInt("lockmap0", 1);
        // Exactly one stick of dynamite, and no experience: the numbers after the clearing show
        // whether each was counted once.
        map.game.prefs().setInt("vpkho79", 1);
        map.game.prefs().setInt("exp", 0);
        map.restart();
        map.lookAt({8.5f, -0.5f});
        map.run(
            "tap \"name:Map/Lockmaps/Lockmap 0/sto 2\"\nwait 0.1\npress type:DragLuoiliem\n"
            "move \"name:Map/Lockmaps/Lockmap 0/sto 2\"\nwait 0.3\nrelease");
        // The tool is already spent when the script ends, though the rubbish is still in its
        // animation.
        EXPECT_EQ(map.saved("vpkho79"), 0);
        leave(map, killed);
        // Cleared rubbish goes 0.5 seconds after the start, so the wait has to be a little longer
        // than that.
        map.game.wait(0.6);
        EXPECT_EQ(map.rubbish(0, "sto 2"), nullptr);
        // Exactly 1: the experience is neither lost by leaving nor given again when the cleared
        // rubbish is removed at the next start.
        EXPECT_EQ(map.saved("exp"), 1);
    }
}

TEST(MapAreas, WithAskingOnNoBuysNoToolForTheRubbish) {
    MapGame map;
    map.game.prefs().setInt("lockmap0", 1);
    map.restart();
    askBeforeDiamonds(map.prefs());
    map.lookAt({8.5f, -0.5f});
    // The dialog buys a tool for the rubbish the manager remembers. It is set by hand here in
    // place of a tap on the stone.
    map.gm().mouseDownRac = map.rubbish(0, "sto 2");
    showDialogBuyVatpham(kToolThuocno);
    const int diamonds = map.prefs().getDiamod();
    // With asking switched on, the first Yes pays nothing yet and only brings up the question
    // about one diamond.
    map.run("tap button:btnYesDialogVatpham\nframes 1");
    EXPECT_EQ(kcQuestion(), spendQuestion(1));
    map.run(kAnswerNo + "\nwait 2");
    EXPECT_EQ(map.prefs().getDiamod(), diamonds);
    EXPECT_NE(map.rubbish(0, "sto 2"), nullptr);
    // After No the purchase dialog is still there, so the same button can be pressed again and the
    // question answered with Yes.
    map.run("tap button:btnYesDialogVatpham\nframes 1\n" + kAnswerYes + "\nwait 2");
    EXPECT_EQ(map.prefs().getDiamod(), diamonds - 1);
    EXPECT_EQ(map.rubbish(0, "sto 2"), nullptr);
}

// Regression: a second Yes while the diamond dialog closes paid a second diamond for one clearing.
TEST(MapAreas, DiamondDialogPaysOnceForOneClearing) {
    MapGame map;
    map.game.prefs().setInt("lockmap0", 1);
    map.game.prefs().setInt("exp", 0);
    map.restart();
    map.lookAt({8.5f, -0.5f});
    map.gm().mouseDownRac = map.rubbish(0, "sto 2");
    showDialogBuyVatpham(kToolThuocno);
    const int diamonds = map.prefs().getDiamod();
    // The second tap comes three frames after the first, while the dialog is still closing. The
    // two seconds after it cover the whole clearing, so a second payment would show in the counts.
    map.run("tap button:btnYesDialogVatpham\nframes 3\ntap button:btnYesDialogVatpham\nwait 2");
    EXPECT_EQ(map.prefs().getDiamod(), diamonds - 1);
    EXPECT_EQ(map.saved("exp"), 1);
    EXPECT_EQ(map.rubbish(0, "sto 2"), nullptr);
    EXPECT_FALSE(map.object("MapCanvas/dialogVatpham")->activeSelf());
}

TEST(MapAreas, ToolPanelShowsTheToolAndItsCountAboveTheRubbish) {
    MapGame map;
    map.game.prefs().setInt("lockmap0", 1);
    map.game.prefs().setInt("vpkho78", 3);
    map.restart();
    map.lookAt({8.5f, -0.5f});
    MouseDownRac* tree = map.rubbish(0, "Cay 1");
    // Mirrored before the tap, because the panel is fitted to the rubbish when it opens.
    tree->gameObject().setLocalScale({-1, 1, 1});
    map.run("tap \"name:Map/Lockmaps/Lockmap 0/Cay 1\"\nwait 0.1");
    platform::GameObject* panel = map.gm().dialogTime.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), &tree->gameObject());
    EXPECT_NEAR(panel->position().y, tree->gameObject().position().y + 0.5f, 1e-4)
        << "a tree's panel sits higher";
    // The panel is a child of the mirrored tree, so its own negative scale cancels the tree's: -1
    // times a negative number is positive, and the count reads the right way round.
    EXPECT_LT(panel->localScale().x, 0) << "a mirrored rubbish object gets a mirrored panel";
    const platform::GameObject* button = panel->child(0);
    // The checks go by the order of the children: the panel's first child is the button, whose
    // first child is the tool's picture and whose second is the count.
    EXPECT_EQ(button->getComponent<DragLuoiliem>()->idtuita, kToolCua);
    EXPECT_EQ(button->child(0)->getComponent<platform::Image>()->sprite, "tools/saw");
    EXPECT_EQ(button->child(1)->getComponent<platform::Text>()->text, "3");
    EXPECT_EQ(map.gm().mouseDownRac.get(), tree);
    map.run("wait 5");
    EXPECT_EQ(map.gm().dialogTime.get(), nullptr) << "the panel goes after 5 s";
}

TEST(MapGrid, CellsAreTheNumberedChildrenOfGroundsOnTheGroundLayer) {
    MapGame map;
    const platform::GameObject* grounds = map.object("Grounds");
    ASSERT_EQ(grounds, map.gm().tfLuoi.get());
    ASSERT_EQ(grounds->childCount(), 900);
    const int ground = map.game.engine().layer("ground");
    // The first cell, the last one and 31, which is 1 * 30 + 1 in a grid of 30 by 30, or cell (1,
    // 1).
    for (int n : {0, 31, 899}) {
        const platform::GameObject* cell = grounds->child(n);
        const auto* luoi = cell->getComponent<MouseDownLuoi>();
        ASSERT_NE(luoi, nullptr);
        EXPECT_EQ(luoi->getIdluoi(), n);
        EXPECT_EQ(cell->layer(), ground);
        EXPECT_TRUE(luoi->isFree());
        EXPECT_FLOAT_EQ(cell->position().z, MouseDownLuoi::kDepth);
    }
    EXPECT_FLOAT_EQ(grounds->child(31)->position().x, 0);
    EXPECT_FLOAT_EQ(grounds->child(31)->position().y, 5.5f)
        << "cell (1, 1) lies half a cell below the top one";
}

TEST(MapGrid, TwoQuickTapsSwitchACellOffAndAHoldCountsNothing) {
    MapGame map;
    map.lookAt({0, 2});
    // Cell (9, 9). Cell (1, 1) lies at y 5.5 and each step along both directions goes down by 0.5,
    // so eight steps further is y 1.5, the point tapped below.
    const auto* cell = map.object("Grounds")->child(9 * 30 + 9)->getComponent<MouseDownLuoi>();
    ASSERT_FLOAT_EQ(cell->gameObject().position().y, 1.5f);
    // The hold of 0.6 seconds and the tap hit the same cell, but only the tap raises the count.
    map.run("hold 0,1.5 0.6\ntap 0,1.5");
    EXPECT_EQ(cell->countClick, 1) << "the hold does not count";
    EXPECT_TRUE(cell->isFree());
    map.run("wait 3\ntap 0,1.5");
    EXPECT_FALSE(cell->isFree()) << "taps need not follow each other closely";
    // Switching the cell off sets the count back to 0, so the next change starts from a fresh
    // count.
    EXPECT_EQ(cell->countClick, 0);
}

TEST(MapHouses, MirroredPetHouseBouncesAndStaysMirrored) {
    MapGame map;
    platform::GameObject* house = map.object("Map/Houses/nhapets");
    ASSERT_NE(house, nullptr);
    house->setLocalScale({-1, 1, 1});
    map.lookAt({house->position().x, house->position().y});
    map.run("tap name:Map/Houses/nhapets\nframes 4");
    // Four frames in, the house is 5 percent larger in both directions. The sign of x has to
    // survive: a bounce to +1.05 would flip the house for a moment.
    EXPECT_NEAR(house->localScale().x, -1.05f, 1e-3);
    EXPECT_NEAR(house->localScale().y, 1.05f, 1e-3);
    map.run("wait 0.3");
    EXPECT_NEAR(house->localScale().x, -1, 1e-4);
    EXPECT_NEAR(house->localScale().y, 1, 1e-4);
    EXPECT_TRUE(Until::showPanel) << "the pet house opens the shop";
}

TEST(MapHouses, LevelUpTestObjectRaisesTheLevelAndFillsTheWarehouse) {
    MapGame map;
    platform::GameObject* house = map.object("Map/Houses/nhachinh");
    // The new name alone turns the main house into the test object, so the tap below has to use
    // the path with that name.
    house->setName("mouseDown levelup");
    map.lookAt({house->position().x, house->position().y});
    // Read before the tap, as the checks are on what was added.
    const int coins = map.prefs().getCoin(), gems = map.prefs().getGem(), diamonds = map.prefs().getDiamod();
    map.run("tap \"name:Map/Houses/mouseDown levelup\"");
    EXPECT_EQ(map.prefs().getLevel(), 2);
    // The level-up's own reward may come on top.
    EXPECT_GE(map.prefs().getCoin(), coins + 1000);
    EXPECT_GE(map.prefs().getGem(), gems + 50);
    EXPECT_GE(map.prefs().getDiamod(), diamonds + 10);
    EXPECT_GE(map.prefs().getVpKho(19), 5);
    // The four tools, each with at least 10 in the warehouse.
    for (int tool : {78, 79, 80, 81}) EXPECT_GE(map.prefs().getVpKho(tool), 10) << tool;
}

TEST(MapHouses, NothingBouncesDuringTheTutorial) {
    MapGame map;
    platform::GameObject* house = map.object("Map/Houses/nhapets");
    map.lookAt({house->position().x, house->position().y});
    // Comes after lookAt, so the farm is already set up for normal play and only the tutorial's
    // mark is changed.
    map.prefs().setHuongdan(0);  // the tutorial runs again, at a step that shows nothing
    map.run("tap name:Map/Houses/nhapets\nframes 4");
    // Four frames after a tap is when the bounce shows a scale of 1.05 in the test of the mirrored
    // house, so 1 here means that there was none.
    EXPECT_FLOAT_EQ(house->localScale().x, 1);
}

}  // namespace
}  // namespace game::test

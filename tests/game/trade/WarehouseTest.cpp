// The warehouse dialog played headless: listing by tab, the info panel, the quantity bounds,
// selling, and the quantity panel in the shop's buy mode.
#include <gtest/gtest.h>

#include "game/state/GameContent.h"
#include "game/trade/KhoRules.h"
#include "game/trade/SellItemKho.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/view/Camera.h"
#include "tests/game/core/KcConfirmSteps.h"
#include "tests/game/trade/TradeFixture.h"

namespace game::test {
namespace {

// Plays the warehouse dialog in a headless `Trade` game, from saved stock to what the player sees
// and back. A test writes counts under the "vpkho" + id keys, opens the dialog, drives it with
// script taps or direct button calls, then checks tiles, panel texts and saved values together.
// Stock has to be saved before the dialog opens or a tab is tapped, because the tests expect the
// list to show what was held at that moment. The quantity panel is reached in two ways: by tapping
// a tile to sell, or instantiated by the fixture to buy.
std::vector<int> idsOf(const std::vector<ItemKho*>& tiles) {
    std::vector<int> ids;
    for (const ItemKho* t : tiles) ids.push_back(t->idItemkho);
    return ids;
}

const NongSan& item(int id) { return gameContent().items.at(id); }

struct Warehouse : ::testing::Test {
    Trade t;
    // Makes the stock exactly `counts`: each item's key is zeroed first, so nothing from the
    // starting save or an earlier pass remains. `hold({})` therefore empties the warehouse. Ids
    // are taken to run from 0 without gaps.
    void hold(std::initializer_list<std::pair<int, int>> counts) {
        for (int id = 0; id < static_cast<int>(gameContent().items.data.size()); ++id)
            t.save("vpkho" + std::to_string(id), 0);
        for (auto [id, n] : counts) t.save("vpkho" + std::to_string(id), n);
    }
    // Null means no info panel is open, which several tests check for. Call it again after each
    // step rather than keeping the pointer, since a sale or closing the dialog ends the panel.
    SellItemKho* panel() const {
        platform::GameObject* info = t.kho().info.get();
        return info ? info->getComponent<SellItemKho>() : nullptr;
    }
    // The panel as the shop's item tab opens it, in buy mode: a map tool at 5 diamonds a unit.
    SellItemKho* openBuyPanel() {
        t.openWarehouse();
        platform::GameObject* panelObject =
            t.game.scene()->instantiate(*t.kho().infoItem, t.kho().tfInfo.get());
        auto* buy = panelObject->getComponent<SellItemKho>();
        // Mode, item and price are set before any frame runs or button is pressed, so the first
        // press already works on a purchase.
        buy->buyItem = true;
        buy->idvp = 78;
        buy->giavp = 5;
        return buy;
    }
    std::string tabSprite(int tab) const { return t.kho().spTab[static_cast<std::size_t>(tab)]->sprite; }
};

TEST_F(Warehouse, TheBuildingOpensTheDialogAndTakesTheGoodsFlights) {
    platform::GameObject* building = t.find("name:Trade/Houses/nhakho");
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->tag(), "nhakho");
    EXPECT_EQ(t.gm().dialog[1].get(), t.find("name:KhoCanvas/DialogKho"));
    EXPECT_EQ(t.gm().dialog[2].get(), t.find("name:OrderCanvas/DialogOrder"));
    EXPECT_EQ(t.gm().posKho.get(), building);
    ASSERT_TRUE(t.gm().animNhakho);
    t.gm().playAnimNhakho();
    // The animator needs frames to move into the state that the call above requests.
    t.game.frames(3);
    EXPECT_EQ(t.gm().animNhakho->currentState(), "addsp");
    t.openWarehouse();
    EXPECT_TRUE(t.shown("name:KhoCanvas/DialogKho"));
}

TEST_F(Warehouse, TabsListWhatIsHeldWithCounts) {
    // Item 30 has a saved key holding 0: no tile anywhere. Item 82 (a tool) lies beyond both tabs.
    hold({{0, 3}, {5, 4}, {18, 2}, {30, 0}, {82, 1}});
    t.openWarehouse();
    EXPECT_EQ(idsOf(t.tiles()), (std::vector<int>{0, 5, 18, 82}));

    struct Case {
        int tab;
        std::vector<int> ids;
    };
    // Tab 0 comes last on purpose: the counts read after the loop need the full list, item 82
    // included.
    for (const Case& c : {Case{1, {0, 5}}, Case{2, {18}}, Case{0, {0, 5, 18, 82}}}) {
        t.run("tap button:btnTabClick(" + std::to_string(c.tab) + ")\nframes 1");
        EXPECT_EQ(idsOf(t.tiles()), c.ids) << "tab " << c.tab;
        // Exactly one tab may be lit, so the other two are checked for the unlit sprite as well.
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_EQ(tabSprite(tab), tab == c.tab ? "ui/tab_on" : "ui/tab_off");
        EXPECT_FALSE(t.shown("name:KhoCanvas/DialogKho/Panel/NoItem"));
    }
    std::vector<std::string> counts;
    for (ItemKho* tile : t.tiles())
        counts.push_back(tile->gameObject().child(1)->getComponent<platform::Text>()->text);
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "4", "2", "1"}));
}

TEST_F(Warehouse, PlusAndMinusStayWithinWhatIsHeld) {
    hold({{5, 3}});
    t.openWarehouse();
    t.run("tap type:ItemKho[idItemkho=5]\nframes 1");
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->slban, 1);
    EXPECT_EQ(panel()->txtCoin->text, std::to_string(item(5).giaban)) << "the panel opens on the unit price";
    EXPECT_EQ(panel()->nameText()->text, item(5).nameE);
    EXPECT_EQ(panel()->buttonLabel()->text, "Sell");
    t.run(
        "tap button:btnCongClick\ntap button:btnCongClick\ntap button:btnCongClick\ntap button:btnCongClick");
    // Four presses from 1 would give 5; the quantity stops at the 3 held.
    EXPECT_EQ(panel()->slban, 3);
    EXPECT_EQ(panel()->txtSl->text, "3");
    EXPECT_EQ(panel()->txtCoin->text, std::to_string(3 * item(5).giaban));
    // Three presses from 3 go 2, 1 and then stay at 1, so a sale of zero can't be set up.
    t.run("tap button:btnTruClick\ntap button:btnTruClick\ntap button:btnTruClick");
    EXPECT_EQ(panel()->slban, 1);
    EXPECT_EQ(panel()->txtSl->text, "1");
}

TEST_F(Warehouse, SellingPaysAtOnceAndRefreshesTheListAndCounters) {
    hold({{5, 4}});
    const int coins = t.saved("coin");
    t.openWarehouse();
    // The panel starts at 1 and one plus makes it 2, so 2 of the 4 units are sold and 2 remain.
    t.run("tap type:ItemKho[idItemkho=5]\ntap button:btnCongClick\ntap button:btnCellClick\nframes 1");
    EXPECT_EQ(t.saved("vpkho5"), 2);
    EXPECT_EQ(t.saved("coin"), coins + 2 * item(5).giaban);
    EXPECT_EQ(t.gm().arTxtUi[1]->text, std::to_string(coins + 2 * item(5).giaban));
    ASSERT_EQ(t.tiles().size(), 1u);
    EXPECT_EQ(t.tiles()[0]->gameObject().child(1)->getComponent<platform::Text>()->text, "2");
    EXPECT_EQ(panel(), nullptr) << "the panel closes after a sale";
}

TEST_F(Warehouse, SellingTheLastUnitEmptiesTheTab) {
    // Item 0 stays in stock so that only tab 2 runs empty, which shows that the notice follows the
    // open tab and not the whole warehouse.
    hold({{0, 2}, {18, 1}});
    t.openWarehouse();
    t.run("tap button:btnTabClick(2)\ntap type:ItemKho[idItemkho=18]\ntap button:btnCellClick\nframes 1");
    EXPECT_EQ(t.saved("vpkho18"), 0);
    EXPECT_TRUE(t.tiles().empty());
    EXPECT_TRUE(t.shown("name:KhoCanvas/DialogKho/Panel/NoItem"));
    EXPECT_EQ(t.text("name:KhoCanvas/DialogKho/Panel/NoItem"), "No product");
    t.run("tap button:btnTabClick(1)\nframes 1");
    EXPECT_FALSE(t.shown("name:KhoCanvas/DialogKho/Panel/NoItem")) << "wheat is still held";
    hold({});
    // The stock was changed behind the open dialog, so the tab is tapped again to list it anew.
    // The notice's wording depends on the tab.
    t.run("tap button:btnTabClick(1)\nframes 1");
    EXPECT_EQ(t.text("name:KhoCanvas/DialogKho/Panel/NoItem"), "No material");
}

TEST(WarehouseVietnamese, EmptyTabSpeaksVietnamese) {
    // The language is fixed when the game is built, so this test makes its own `Trade` instead of
    // using the fixture's.
    Trade t(true, tradeDef("vi"));
    for (int id = 0; id < 83; ++id) t.save("vpkho" + std::to_string(id), 0);
    t.openWarehouse();
    EXPECT_EQ(t.text("name:KhoCanvas/DialogKho/Panel/NoItem"), "Không có sản phẩm");
    EXPECT_EQ(t.text("name:KhoCanvas/DialogKho/Panel/Tabs/Tab1/Label"), "Nông sản");
    t.save("vpkho2", 1);
    t.run("tap button:btnTabClick(0)\ntap type:ItemKho[idItemkho=2]");
    auto* sell = t.kho().info->getComponent<SellItemKho>();
    EXPECT_EQ(sell->buttonLabel()->text, "Bán");
    EXPECT_EQ(sell->nameText()->text, gameContent().items.at(2).nameV);
}

TEST_F(Warehouse, TheTwoRightHandColumnsOpenTheirPanelToTheLeft) {
    hold({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}});
    t.openWarehouse();
    const platform::Camera* cam = platform::Camera::main(*t.game.scene());
    // Converts world units to canvas units: at 180 pixels per unit on a 1440-pixel-high screen,
    // 180 / 1440 * 720 = 90.
    const float canvasPerWorld = cam->pixelsPerUnit() / static_cast<float>(t.game.engine().screenHeight()) *
                                 720.0f;  // 1280 x 720 canvas
    for (int id = 0; id < 10; ++id) {
        // The open panel covers its neighbours, so each tile is pressed through its button.
        t.tiles()[static_cast<std::size_t>(id)]->gameObject().getComponent<platform::Button>()->click();
        ASSERT_NE(panel(), nullptr) << id;
        const auto* tileRt =
            t.tiles()[static_cast<std::size_t>(id)]->gameObject().getComponent<platform::RectTransform>();
        const platform::RectF tile = tileRt->canvasRect();
        const platform::RectF info =
            panel()->gameObject().getComponent<platform::RectTransform>()->canvasRect();
        // Distance between the two centres, positive when the panel lies left of its tile.
        const float shift = (tile.x + tile.w / 2) - (info.x + info.w / 2);
        // Rows hold five tiles, so columns 3 and 4 are ids 3, 4, 8 and 9; id 7 gives 7 % 5 = 2 and
        // keeps its panel centred.
        const bool right = id % 5 >= 3;
        EXPECT_EQ(t.tiles()[static_cast<std::size_t>(id)]->checkLeft, right) << id;
        EXPECT_NEAR(shift, right ? KhoController::kLeftShift * canvasPerWorld : 0.0f, 0.5f) << "tile " << id;
    }
}

TEST_F(Warehouse, ContentHeightFollowsTheTiles) {
    // Five tiles to a row make 3, 4 and 13 rows. The heights fit 14 + 107 per row: 14 + 3 * 107 =
    // 335, and the 16th tile adds a whole row for 442.
    const float expected[] = {335, 442, 1405};
    int i = 0;
    for (int tiles : {15, 16, 61}) {
        hold({});
        for (int id = 0; id < tiles; ++id) t.save("vpkho" + std::to_string(id), 1);
        t.openWarehouse();
        EXPECT_EQ(t.tiles().size(), static_cast<std::size_t>(tiles));
        EXPECT_EQ(t.kho().contentKho->getComponent<platform::RectTransform>()->sizeDelta.y, expected[i++])
            << tiles;
        // The dialog must be shut before the next pass opens it with a new stock.
        t.run("tap button:btnCloseClick\nwait 1");
    }
}

TEST_F(Warehouse, ReopeningAlwaysEndsOnTheFirstTab) {
    hold({{0, 1}, {18, 1}});
    t.openWarehouse();
    // Leaves with tab 2 chosen and an info panel open, so both have to be reset by closing or
    // reopening.
    t.run("tap button:btnTabClick(2)\ntap type:ItemKho[idItemkho=18]\ntap button:btnCloseClick\nwait 1");
    EXPECT_FALSE(t.shown("name:KhoCanvas/DialogKho"));
    EXPECT_EQ(panel(), nullptr) << "closing the dialog closes its info panel";
    t.openWarehouse();
    EXPECT_EQ(t.kho().idTabOdl, 0);
    EXPECT_EQ(tabSprite(0), "ui/tab_on");
    EXPECT_EQ(tabSprite(2), "ui/tab_off");
    EXPECT_EQ(idsOf(t.tiles()), (std::vector<int>{0, 18}));
}

TEST_F(Warehouse, WithAskingOnNoBuysNothing) {
    t.save("Diamod", 12);
    askBeforeDiamonds(*PlayerPrefsController::instance);
    SellItemKho* buy = openBuyPanel();
    // The `Ref` turns empty once the object is destroyed, which the raw `buy` pointer can't show.
    // Pressing `buy` again below relies on the panel still being there.
    const platform::Ref<platform::GameObject> opened(&buy->gameObject());
    // With asking on, the press only raises the question; diamonds and stock change after Yes,
    // when one unit takes 12 down to 7.
    buy->btnCellClick();
    EXPECT_EQ(kcQuestion(), spendQuestion(5));
    t.run(kAnswerNo);
    EXPECT_EQ(t.saved("Diamod"), 12);
    EXPECT_EQ(t.saved("vpkho78"), 0);
    EXPECT_TRUE(opened) << "the panel stays for another answer";
    buy->btnCellClick();
    t.run(kAnswerYes);
    EXPECT_EQ(t.saved("Diamod"), 7);
    EXPECT_EQ(t.saved("vpkho78"), 1);
}

TEST_F(Warehouse, BuyModeStopsWhereTheDiamondsRunOut) {
    // The shop opens the panel in buy mode: 5 diamonds a unit, 12 diamonds held.
    t.save("Diamod", 12);
    SellItemKho* buy = openBuyPanel();
    const platform::Ref<platform::GameObject> opened(&buy->gameObject());
    const int exp = t.saved("exp");
    // From 1, the first plus gives 2 units for 10 diamonds. A third would cost 15, more than the
    // 12 held, so the later presses change nothing.
    for (int i = 0; i < 3; ++i) buy->btnCongClick();
    EXPECT_EQ(buy->slban, 2);
    buy->btnCellClick();
    t.game.frames(1);
    // 12 - 2 * 5 = 2. Asking was not switched on here, so the purchase goes through without an
    // answer.
    EXPECT_EQ(t.saved("Diamod"), 2);
    EXPECT_EQ(t.saved("vpkho78"), 2);
    // A purchase adds the bought amount to this second per-item counter as well as to the stock.
    EXPECT_EQ(t.saved("vpthanhtich78"), 2);
    EXPECT_EQ(t.saved("exp"), exp) << "tools earn no experience";
    EXPECT_FALSE(opened) << "the panel closes after the purchase";
}

}  // namespace
}  // namespace game::test

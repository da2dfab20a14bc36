// The order board played headless: what the board shows by level, ready marks that follow the
// warehouse, selecting, delivering, finishing with diamonds, the tutorial's first delivery.
#include <gtest/gtest.h>

#include "game/state/GameContent.h"
#include "game/trade/OrderRules.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"
#include "tests/game/core/KcConfirmSteps.h"
#include "tests/game/trade/TradeFixture.h"

namespace game::test {
namespace {

// Plays the order board inside the real game with no display. The fixture saves a level, an empty
// warehouse and six orders, then has the board check them; tests stock goods, send scripted taps
// and compare the widgets with the saved values. Stock, orders and board all go through the same
// saved preferences, so goods must be saved before the step that reads them. A test that needs
// another language or tutorial state starts its own game instead of using the fixture.
const NongSan& itemOf(int id) { return gameContent().items.at(id); }

struct Board : ::testing::Test {
    Trade t;
    // A board at `level` whose six orders ask for `lines` each, with an empty warehouse.
    void setUpBoard(int level, const std::vector<std::vector<ItemOrder>>& orders) {
        t.save("level", level);
        // With experience at zero, the delivery tests can compare the saved value with the order's
        // reward directly.
        t.save("exp", 0);
        // A new game already holds goods, three of item 0 in the tutorial test below, so all ids
        // from 0 to 82 are cleared; otherwise an order could be ready by accident.
        for (int id = 0; id < 83; ++id) t.save("vpkho" + std::to_string(id), 0);
        // Positions the caller leaves out ask for nine of item 1, which keeps them unready unless
        // a test stocks that many.
        for (int p = 0; p < kOrderCount; ++p)
            t.writeOrder(p, p < static_cast<int>(orders.size()) ? orders[static_cast<std::size_t>(p)]
                                                                : std::vector<ItemOrder>{{1, 9}});
        // The orders were written behind the board's back. Tests that read listOrders or the marks
        // without opening the board depend on this check.
        t.board().checkOrder();
    }
    platform::GameObject* button(int i) const {
        return t.board().arBtnOrder[static_cast<std::size_t>(i)].get();
    }
    platform::GameObject* tick(int i) const { return t.board().arTick[static_cast<std::size_t>(i)].get(); }
    // The first two children of the same node are the coin and experience labels; the third is the
    // mark. activeSelf ignores hidden parents.
    bool readyMark(int i) const { return button(i)->child(0)->child(2)->activeSelf(); }
    // The tick object is active for every order the level shows, ready or not, so only its child
    // tells that the order is ready. Both are needed, because a hidden order may keep an active
    // child.
    bool tickMark(int i) const { return tick(i)->activeSelf() && tick(i)->child(0)->activeSelf(); }
    int shownButtons() const {
        int n = 0;
        for (int i = 0; i < kOrderCount; ++i) n += button(i)->activeSelf() ? 1 : 0;
        return n;
    }
    // Within a row, child 1 carries the count and child 2 the "/n" part. Row and child must exist,
    // since the lookups are not checked.
    platform::Text* rowText(int row, int child) const {
        return t.board().itemOrders->child(row)->child(child)->getComponent<platform::Text>();
    }
    bool completeShown() const { return t.board().btnCompleteOrder->activeSelf(); }
};

TEST_F(Board, ShowsOneOrderPerLevelUpToSix) {
    // Level 9 covers the cap: six buttons, not nine.
    for (int level : {1, 3, 6, 9}) {
        setUpBoard(level, {});
        EXPECT_EQ(shownButtons(), std::min(level, 6)) << "level " << level;
        for (int i = 0; i < kOrderCount; ++i) EXPECT_EQ(tick(i)->activeSelf(), i < std::min(level, 6));
    }
}

TEST_F(Board, ButtonsShowTheirRewards) {
    setUpBoard(3, {{{0, 2}}, {{2, 1}, {1, 3}}});
    for (int i = 0; i < 2; ++i) {
        const ListOrder& o = t.board().listOrders[static_cast<std::size_t>(i)];
        EXPECT_EQ(button(i)->child(0)->child(0)->getComponentInChildren<platform::Text>(true)->text,
                  std::to_string(o.coint));
        EXPECT_EQ(button(i)->child(0)->child(1)->getComponentInChildren<platform::Text>(true)->text,
                  std::to_string(o.exp));
    }
    // One of item 2, three of item 1, and two coins for each of the two lines, which makes the 4.
    EXPECT_EQ(t.board().listOrders[1].coint, itemOf(2).giaban + 3 * itemOf(1).giaban + 4);
}

TEST_F(Board, AReadyOrderBeyondTheLevelShowsNoMark) {
    // Level 3 shows positions 0 to 2. Position 4 asks for one of item 0, so the single unit saved
    // next covers it while it stays hidden.
    setUpBoard(3, {{{1, 5}}, {{1, 5}}, {{1, 5}}, {{1, 5}}, {{0, 1}}});
    t.save("vpkho0", 1);
    t.board().checkOrder();
    EXPECT_FALSE(t.board().readyShown(4));
    EXPECT_FALSE(tickMark(4));
    EXPECT_FALSE(completeShown());
    t.board().load();
    t.run("wait 0.3");
    EXPECT_EQ(t.board().idBtnClick, 0) << "no ready order shows, so the first is selected";
}

TEST_F(Board, ReadyMarksFollowTheWarehouseWithinFiveSeconds) {
    setUpBoard(3, {{{1, 5}}, {{0, 2}}});
    EXPECT_FALSE(tickMark(1));
    // No checkOrder follows, so the mark can only come from the board's own timed check. The waits
    // bracket it: not yet at 4.8 s, done by 5.2 s.
    t.prefs().addKho(0, 2);
    t.run("wait 4.8");
    EXPECT_FALSE(tickMark(1)) << "the board is checked 5 s after the change";
    t.run("wait 0.4");
    EXPECT_TRUE(tickMark(1));
    EXPECT_TRUE(readyMark(1));
    EXPECT_TRUE(completeShown());
    EXPECT_FALSE(tickMark(0));
}

TEST_F(Board, SelectingShowsCustomerLinesAndRewards) {
    setUpBoard(3, {{{0, 3}, {1, 2}, {2, 4}}});
    // Item 0 is two short of the three asked, item 1 is held beyond its two, and item 2 matches
    // its four exactly, so the rows cover all three cases.
    t.save("vpkho0", 1);
    t.save("vpkho1", 5);
    t.save("vpkho2", 4);
    t.openBoard();
    t.run("tap button:btnOrderClick(0)");
    const ListOrder& o = t.board().listOrders[0];
    EXPECT_EQ(t.board().txtNameOrder->text, o.nameOrderE);
    EXPECT_EQ(t.board().txtCoint->text, std::to_string(o.coint));
    EXPECT_EQ(t.board().txtExp->text, std::to_string(o.exp));
    // Only the two missing units of item 0 are priced; the surplus of item 1 does not lower the
    // sum.
    EXPECT_EQ(o.kcFinist, 2 * itemOf(0).kcpt);
    EXPECT_EQ(t.board().txtKchoanthanh->text, std::to_string(o.kcFinist));
    EXPECT_TRUE(t.board().btnFinish->activeSelf());
    // The short line shows what is held, in red; covered lines show what is asked, in white.
    struct Row {
        std::string held;
        platform::Color color;
        std::string needed;
    };
    const Row rows[] = {
        {"1", kShortLineColor, "/3"}, {"2", kCoveredLineColor, "/2"}, {"4", kCoveredLineColor, "/4"}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rowText(k, 1)->text, rows[k].held) << "row " << k;
        EXPECT_EQ(rowText(k, 1)->color, rows[k].color) << "row " << k;
        EXPECT_EQ(rowText(k, 2)->text, rows[k].needed) << "row " << k;
    }
    // Three lines fill rows 0 to 2, and the unused row must be hidden rather than left with old
    // text.
    EXPECT_FALSE(t.board().itemOrders->child(3)->activeSelf());
}

TEST_F(Board, ACoveredOrderCannotBeFinishedWithDiamonds) {
    setUpBoard(3, {{{0, 2}}});
    // Holding exactly what is asked counts as covered, so nothing is missing and there is nothing
    // to buy.
    t.save("vpkho0", 2);
    t.openBoard();
    t.run("tap button:btnOrderClick(0)");
    EXPECT_FALSE(t.board().btnFinish->activeSelf());
}

TEST_F(Board, DeliveringPaysTakesTheGoodsAndReplacesTheOrder) {
    // Level 5 is needed to show position 3. The stock of five and one covers order 2 and leaves
    // three of item 0, enough for order 3 afterwards.
    setUpBoard(5, {{{1, 9}}, {{1, 9}}, {{0, 2}, {2, 1}}, {{0, 1}}});
    t.save("vpkho0", 5);
    t.save("vpkho2", 1);
    const int coins = t.saved("coin");
    t.openBoard();
    t.run("tap button:btnOrderClick(2)");
    // A copy, not a reference: delivering replaces this entry, and the old rewards are compared
    // below.
    const ListOrder order = t.board().listOrders[2];
    ASSERT_TRUE(t.board().readyShown(2));
    t.run("tap button:btnSendClick\nframes 1");
    EXPECT_EQ(t.saved("coin"), coins + order.coint);
    EXPECT_EQ(t.saved("exp"), order.exp);
    EXPECT_EQ(t.saved("vpkho0"), 3);
    EXPECT_EQ(t.saved("vpkho2"), 0);
    EXPECT_GT(t.saved(keyOrderExp(2)), 0) << "the new order's experience is drawn on load";
    ASSERT_TRUE(t.board().objSend);
    EXPECT_EQ(t.board().objSend->parent(), t.board().poseff.get());
    // The effect carries the picture of the order's first line, item 0.
    EXPECT_EQ(t.board().objSend->child(0)->child(0)->child(0)->getComponent<platform::Image>()->sprite,
              itemOf(0).iconMake);
    bool logged = false;
    for (const std::string& line : t.game.engine().logLines())
        logged = logged || line == "=======New order====: 2====";
    EXPECT_TRUE(logged);
    // 0.2 s later the first ready order is selected: order 3 asks for one of the three left.
    t.run("wait 0.3");
    // Orders 0 and 1 still want nine of item 1. The order newly drawn at position 2 comes before
    // 3, so this result also needs it not to be covered by the leftovers, which rests on the fixed
    // seed.
    EXPECT_EQ(t.board().idBtnClick, 3);
    t.run("wait 1.2");
    EXPECT_FALSE(t.board().objSend) << "the delivery effect lasts 1.3 s";
}

TEST_F(Board, DeliveringAnOrderThatIsNotReadyChangesNothing) {
    setUpBoard(3, {{{0, 4}}});
    t.save("vpkho0", 3);
    const int coins = t.saved("coin");
    t.openBoard();
    t.run("tap button:btnOrderClick(0)\ntap button:btnSendClick\nframes 1");
    EXPECT_TRUE(t.floating("Not enough goods"));
    EXPECT_EQ(t.saved("coin"), coins);
    EXPECT_EQ(t.saved("vpkho0"), 3);
    // The quantity still being 4 shows that the refused order was neither replaced nor reduced.
    EXPECT_EQ(t.saved(keyOrderSoluong(0, 1)), 4);
}

TEST_F(Board, WithAskingOnNoFinishesNothing) {
    setUpBoard(3, {{{0, 5}}});
    t.save("vpkho0", 2);
    t.save("Diamod", 10);
    // With asking on, the dialog's yes button raises a second question instead of paying at once.
    askBeforeDiamonds(*PlayerPrefsController::instance);
    t.openBoard();
    t.run("tap button:btnOrderClick(0)\ntap button:btnFinishClick\ntap button:btnYesFinish\nframes 1");
    // Copied while the order still exists, because the price is needed after the final yes has
    // replaced it.
    const ListOrder order = t.board().listOrders[0];
    EXPECT_EQ(kcQuestion(), spendQuestion(order.kcFinist));
    t.run(kAnswerNo);
    EXPECT_EQ(t.saved("Diamod"), 10);
    EXPECT_EQ(t.saved("vpkho0"), 2);
    // Answering no leaves the finish dialog open, so its yes button can be tapped again without
    // reopening it.
    t.run("tap button:btnYesFinish\nframes 1\n" + kAnswerYes);
    EXPECT_EQ(t.saved("Diamod"), 10 - order.kcFinist);
    EXPECT_EQ(t.saved("vpkho0"), 0);
}

TEST_F(Board, FinishingWithDiamondsTakesWhatIsHeld) {
    // 5 asked, 2 held: 3 missing at wheat's price.
    setUpBoard(3, {{{0, 5}}});
    t.save("vpkho0", 2);
    t.save("Diamod", 10);
    const int coins = t.saved("coin");
    t.openBoard();
    t.run("tap button:btnOrderClick(0)\ntap button:btnFinishClick");
    const ListOrder order = t.board().listOrders[0];
    EXPECT_EQ(order.kcFinist, 3 * itemOf(0).kcpt);
    EXPECT_TRUE(t.shown("name:OrderCanvas/DialogOrder/DialogFinish"));
    EXPECT_EQ(t.board().txtDialogFinish->text, std::to_string(order.kcFinist));
    t.run("tap button:btnYesFinish\nframes 1");
    EXPECT_EQ(t.saved("Diamod"), 10 - order.kcFinist);
    // The two units held are used up and the count stops at zero; the three bought units never
    // enter the warehouse.
    EXPECT_EQ(t.saved("vpkho0"), 0);
    EXPECT_EQ(t.saved("coin"), coins + order.coint);
    EXPECT_EQ(t.saved("exp"), order.exp);
    // Closing the dialog takes a moment, so its absence is checked after a wait.
    t.run("wait 0.6");
    EXPECT_FALSE(t.shown("name:OrderCanvas/DialogOrder/DialogFinish"));
}

TEST_F(Board, FinishingWithoutEnoughDiamondsChangesNothing) {
    setUpBoard(3, {{{0, 5}}});
    // Nothing is held, so five units are missing. Even at one diamond each that is 5, more than
    // the 2 saved.
    t.save("Diamod", 2);
    const int coins = t.saved("coin");
    t.openBoard();
    t.run("tap button:btnOrderClick(0)\ntap button:btnFinishClick\ntap button:btnYesFinish\nframes 1");
    EXPECT_TRUE(t.floating("Not enough diamod"));
    EXPECT_EQ(t.saved("Diamod"), 2);
    EXPECT_EQ(t.saved("coin"), coins);
    EXPECT_EQ(t.saved(keyOrderSoluong(0, 1)), 5);
    // A refusal keeps the dialog open; the no button is what closes it.
    t.run("tap button:btnNoFinishClick\nwait 0.6");
    EXPECT_FALSE(t.shown("name:OrderCanvas/DialogOrder/DialogFinish"));
}

TEST_F(Board, TheReadyButtonOpensTheBoard) {
    setUpBoard(3, {{{0, 1}}});
    t.save("vpkho0", 1);
    t.board().checkOrder();
    ASSERT_TRUE(completeShown());
    // The first wait lets the start-up cover go, as it would otherwise be in the way of the tap.
    t.run("wait 2\ntap button:btnCompleteOrderClick\nwait 0.5");
    EXPECT_TRUE(t.shown("name:OrderCanvas/DialogOrder"));
    EXPECT_EQ(t.board().idBtnClick, 0);
}

TEST_F(Board, TheBoardSurvivesARestart) {
    setUpBoard(6, {{{3, 2}, {4, 1}}});
    // The copy keeps the values from before the restart, which builds a new board.
    const ListOrder before = t.board().listOrders[0];
    t.restart();
    const ListOrder after = t.board().listOrders[0];
    ASSERT_EQ(after.itemOrders.size(), 2u);
    EXPECT_EQ(after.itemOrders[0].idVatphams, 3);
    EXPECT_EQ(after.itemOrders[1].soluong, 1);
    // Experience holds a random part, so equality shows that the drawn value was saved and not
    // drawn again.
    EXPECT_EQ(after.exp, before.exp);
    EXPECT_EQ(after.coint, before.coint);
}

TEST(BoardVietnamese, RefusalsSpeakVietnamese) {
    Trade t(true, tradeDef("vi"));
    // Five asked with no goods and no diamonds makes both ways of completing the order fail in one
    // test.
    t.writeOrder(0, {{0, 5}});
    t.save("vpkho0", 0);
    t.save("Diamod", 0);
    t.openBoard();
    t.run("tap button:btnOrderClick(0)\ntap button:btnSendClick\nframes 1");
    EXPECT_TRUE(t.floating("Không đủ hàng hóa"));
    EXPECT_EQ(t.board().txtNameOrder->text, t.board().listOrders[0].nameOrderV);
    // The refused delivery leaves order 0 selected, so the finish button acts on it without
    // another selection.
    t.run("tap button:btnFinishClick\ntap button:btnYesFinish\nframes 1");
    EXPECT_TRUE(t.floating("Không đủ kim cương"));
}

TEST(BoardProgress, DeliveringOrdersReachesTheFirstLevels) {
    // Past the tutorial at level 2: fill the warehouse with what the first shown order asks, as
    // harvests would, and deliver it, until level 5.
    Trade t;
    t.save("level", 2);
    t.save("exp", 0);
    t.restart();
    int deliveries = 0;
    // The limit of 200 ends the loop if the level stops rising; the level check after it then
    // fails.
    while (t.saved("level") < 5 && deliveries < 200) {
        OrderController& board = t.board();
        // The last delivery replaced an order, so the list is refreshed before its lines are read.
        board.checkOrder();
        const int shown = visibleOrders(t.saved("level"));
        // Takes the shown orders in turn: at level 2 positions 0, 1, 0, 1, with more joining as
        // the level rises.
        const int pos = deliveries % shown;
        for (const ItemOrder& line : board.listOrders[static_cast<std::size_t>(pos)].itemOrders)
            t.prefs().addKho(line.idVatphams, line.soluong);
        // Checked again so that the board sees the goods just added before the order is selected
        // and sent.
        board.checkOrder();
        board.btnOrderClick(pos);
        const int coins = t.saved("coin");
        board.btnSendClick();
        ASSERT_GT(t.saved("coin"), coins) << "delivery " << deliveries;
        ++deliveries;
        t.game.frames(1);
    }
    EXPECT_EQ(t.saved("level"), 5);
    EXPECT_LT(deliveries, 60);
    // Every order on the board was made for a level the player had reached.
    for (const ListOrder& o : getListOrder(t.prefs()))
        for (const ItemOrder& l : o.itemOrders) EXPECT_LE(itemOf(l.idVatphams).levelUnlock, 5);
}

TEST(BoardTutorial, TheFirstDeliveryRaisesThePlayerToLevelTwo) {
    // A game left at the order step, the guide's order line already read: the restart resumes
    // the step, and the board's hook moves the camera to the board a second later.
    Trade t(false);
    // The tutorial step is picked up at start-up, so it is saved first and the game restarted.
    t.save("buochuongdan", 2);
    t.save("chat", 5);
    t.restart();
    t.run("wait 2");
    const platform::Vec3 board = t.board().posOrder->position();
    const platform::Vec3 cam = platform::Camera::main(*t.game.scene())->gameObject().position();
    EXPECT_NEAR(cam.x, board.x, 0.01f);
    EXPECT_NEAR(cam.y, board.y + 1.2f, 0.01f);
    EXPECT_EQ(t.board().idBtnClick, 0);
    // The first run's orders ask for one wheat, and the warehouse holds three.
    ASSERT_EQ(t.saved(keyOrderIdvp(0, 1)), 0);
    t.run("tap name:Trade/Houses/bangorder\nwait 0.5");
    EXPECT_TRUE(t.shown("name:OrderCanvas/DialogOrder"));
    t.run("tap button:btnOrderClick(0)\ntap button:btnSendClick\nframes 1");
    EXPECT_EQ(t.saved("level"), 2);
    EXPECT_EQ(t.saved("buochuongdan"), 3);
    // Three held less the one delivered.
    EXPECT_EQ(t.saved("vpkho0"), 2);
}

}  // namespace
}  // namespace game::test

// Renders the warehouse and the order board to PNG files in the build folder, to be looked at;
// the test checks that each picture was written.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/view/Camera.h"
#include "tests/ScreenshotPath.h"
#include "tests/game/trade/TradeFixture.h"

namespace game::test {

using ::test::screenshotPath;
namespace {

// Takes pictures of the warehouse and the order board in chosen states and checks that the files
// exist; what they look like is left to a person. Each test saves its stock and orders first, then
// runs a script that mixes taps, waits and screenshots, so the order within the script decides
// what each picture shows.
void expectShots(std::initializer_list<const char*> names) {
    for (const char* n : names) EXPECT_TRUE(std::filesystem::exists(screenshotPath(n))) << n;
}

TEST(TradeScreenshots, Warehouse) {
    Trade t;
    // Pairs of item id and quantity. Seventeen kinds exceed the fifteen tiles that fit before the
    // list grows, and both fixed tabs get some; ids 78, 81 and 82 lie beyond them and appear only
    // under tab 0.
    const int held[][2] = {{0, 12}, {1, 5},  {2, 3},  {5, 9},  {7, 2},  {13, 4}, {18, 6}, {19, 4}, {26, 1},
                           {27, 2}, {32, 3}, {40, 1}, {55, 2}, {78, 3}, {82, 1}, {81, 2}, {60, 7}};
    for (const auto& h : held) t.save("vpkho" + std::to_string(h[0]), h[1]);
    t.openWarehouse();
    t.run("screenshot " + screenshotPath("trade_warehouse.png") +
          "\ntap type:ItemKho[idItemkho=5]\ntap button:btnCongClick\n" + "wait 0.3\nscreenshot " +
          screenshotPath("trade_warehouse_info.png") + "\ntap button:btnTabClick(2)\n" +
          "tap type:ItemKho[idItemkho=26]\nwait 0.3\nscreenshot " +
          screenshotPath("trade_warehouse_info_left.png"));
    for (int id = 0; id < 83; ++id) t.save("vpkho" + std::to_string(id), 0);
    // The warehouse is still open when it is emptied, so tapping a tab makes it list again and
    // show the empty text.
    t.run("tap button:btnTabClick(1)\nwait 0.3\nscreenshot " + screenshotPath("trade_warehouse_empty.png"));
    expectShots({"trade_warehouse.png", "trade_warehouse_info.png", "trade_warehouse_info_left.png",
                 "trade_warehouse_empty.png"});
}

TEST(TradeScreenshots, OrderBoard) {
    Trade t;
    t.save("level", 6);
    t.writeOrder(0, {{0, 3}, {1, 2}, {18, 4}});
    t.writeOrder(1, {{2, 2}});
    t.writeOrder(2, {{19, 1}, {27, 2}});
    // Order 0 stays short, with one of item 1 held for the two asked, so it can offer finishing
    // with diamonds. Order 1 is covered and can be sent for the last picture.
    t.save("vpkho0", 5);
    t.save("vpkho1", 1);
    t.save("vpkho2", 4);
    t.restart();
    // The view on the two trade buildings.
    platform::Camera::main(*t.game.scene())->gameObject().setPosition({8.4f, 4.4f, -10});
    t.run("wait 2\nscreenshot " + screenshotPath("trade_board_map.png"));
    t.openBoard();
    // The 0.6 s wait lets the finish dialog close before the next order is tapped. The last
    // picture is taken 0.4 s after sending, while the delivery effect is still showing.
    t.run("tap button:btnOrderClick(0)\nwait 0.3\nscreenshot " + screenshotPath("trade_board.png") +
          "\ntap button:btnFinishClick\nwait 0.4\nscreenshot " + screenshotPath("trade_board_finish.png") +
          "\ntap button:btnNoFinishClick\nwait 0.6\ntap button:btnOrderClick(1)\ntap "
          "button:btnSendClick\nwait 0.4\n" +
          "screenshot " + screenshotPath("trade_board_send.png"));
    expectShots({"trade_board_map.png", "trade_board.png", "trade_board_finish.png", "trade_board_send.png"});
}

}  // namespace
}  // namespace game::test

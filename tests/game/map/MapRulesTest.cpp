// The tables and arithmetic of the map: which tool clears which rubbish, the saved map keys, the
// background fill and the first view's zoom.
#include <gtest/gtest.h>

#include "game/map/BgrScaler.h"
#include "game/map/FirstView.h"
#include "game/map/RubbishTools.h"
#include "game/state/MapPrefs.h"

namespace game {
namespace {

// Matching is case-sensitive and falls back to the shovel: "Cay 1" asks for kToolCua, while "cay
// 1", "ho4" and the empty name all end as kToolXeng with item 81.
TEST(RubbishTools, NamePrefixPicksToolKindAndWarehouseItem) {
    const ToolItemIds ids{.idXeng = 81, .idThuocno = 79, .idCua = 78, .idKeo = 80};
    const struct {
        const char* name;
        int kind;
        int item;
    } cases[] = {
        {"nam 5", kToolXeng, 81},
        {"ho 4", kToolXeng, 81},
        {"sto 2", kToolThuocno, 79},
        {"Cay 1", kToolCua, 78},
        {"co1_3", kToolKeo, 80},
        {"co2_4", kToolKeo, 80},
        {"cay 1", kToolXeng, 81},
        {"ho4", kToolXeng, 81},
        {"", kToolXeng, 81},
        // Only "co1" and "co2" ask for the secateurs, but any "co" name uses them up.
        {"co3", kToolXeng, 80},
    };
    for (const auto& c : cases) {
        // Kind and item are checked separately because they can disagree: "co3" shows the shovel's
        // kind but uses item 80, the one kToolKeo uses.
        EXPECT_EQ(toolKindOfName(c.name), c.kind) << '"' << c.name << '"';
        EXPECT_EQ(toolItemOfName(c.name, ids), c.item) << '"' << c.name << '"';
    }
}

TEST(RubbishTools, OnlyTheMatchingToolClears) {
    const struct {
        const char* name;
        int matching;  // -1: no tool
    } cases[] = {{"nam 1", 0}, {"ho 2", 0},  {"sto 3", 1}, {"Cay 4", 2},
                 {"co1_5", 3}, {"co2_6", 3}, {"rock", -1}};
    // Each name is tried with every tool, so a tool that clears too much fails as well. The loop
    // never reaches -1, so "rock" must be refused by all of them.
    for (const auto& c : cases)
        for (int kind = 0; kind < kRubbishToolCount; ++kind)
            EXPECT_EQ(checkMapIdvpName(kind, c.name), kind == c.matching) << c.name << " with tool " << kind;
}

// The numbers are appended as plain decimals, so (1, 12) and (11, 2) both give "xoarac112".
TEST(MapPrefs, KeysJoinNumbersWithoutSeparator) {
    EXPECT_EQ(keyLockmap(3), "lockmap3");
    EXPECT_EQ(keyXoarac(0, 4), "xoarac04");
    // The content keeps area numbers to one digit because these two would meet.
    EXPECT_EQ(keyXoarac(1, 12), keyXoarac(11, 2));
}

TEST(FirstView, ZoomsOutUntilTheFrameFitsTheScreenWithinTheZoomLimits) {
    CameraSetup setup;
    setup.orthographicSize = 5.5f;
    setup.maxOrthographicSize = 8;
    setup.frame = {20, 8};
    const struct {
        const char* screen;
        float aspect, size;
    } cases[] = {
        {"21:9, wide enough at the starting zoom", 21.0f / 9, 5.5f},
        {"16:9, just wider than the frame", 16.0f / 9, 5.625f},
        {"4:3, as far out as the player may zoom", 4.0f / 3, 7.5f},
        {"1:1, held at the widest zoom", 1, 8},
        {"unknown", 0, 5.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(firstViewSize(setup, c.aspect), c.size, 1e-4f) << c.screen;
    setup.frame = {10, 14};
    EXPECT_FLOAT_EQ(firstViewSize(setup, 16.0f / 9), 7) << "a tall frame sets the height";
}

// The view is 2 * h units high and that times w / hPx wide, each divided by the sprite's size. For
// 1920x1080 at 5 the width is 17.78, and 17.78 / 20 gives 0.8889.
TEST(BgrScaler, FillScaleCoversTheView) {
    const struct {
        float h, w, hPx, spriteW, spriteH, sx, sy;
    } cases[] = {
        {5, 1920, 1080, 20, 10, 0.8889f, 1.0f},
        {5.5f, 1280, 720, 20, 11, 0.9778f, 1.0f},
        {5, 1080, 1080, 10, 10, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        const platform::Vec2 s = BgrScaler::fillScale(c.h, c.w, c.hPx, c.spriteW, c.spriteH);
        EXPECT_NEAR(s.x, c.sx, 1e-3) << c.w << "x" << c.hPx;
        EXPECT_NEAR(s.y, c.sy, 1e-3) << c.w << "x" << c.hPx;
    }
}

}  // namespace
}  // namespace game

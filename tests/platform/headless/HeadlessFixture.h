/*
 * Starts the test game in its "Test" scene for each test built on HeadlessTest and runs one frame
 * before the body.
 */
#pragma once
// The test game, headless, on a fresh data folder.
#include <gtest/gtest.h>

#include "platform/headless/HeadlessGame.h"
#include "tests/platform/headless/TestGame.h"

namespace platform::test {

inline HeadlessGameDef testGameDef() {
    HeadlessGameDef def;
    def.registerGame = registerTestGame;
    def.startScene = "Test";
    def.assets = AssetPaths::ofThisBuild();
    return def;
}

struct HeadlessTest : ::testing::Test {
    HeadlessGame game{testGameDef()};
    // A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(game.started()) << game.startError();
        game.frames(1);
    }
};

}  // namespace platform::test

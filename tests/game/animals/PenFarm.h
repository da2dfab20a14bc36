#pragma once
// The real game, headless, in the play scene with a fixed clock, seed and language, past the
// tutorial, for the pens and pets. Until grid objects are restored at start, a pen is put on a
// grid cell the way the restore does it: a copy of its template on the cell, told its cell before
// it starts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/animals/ChuongController.h"
#include "game/animals/MouseDownConvat.h"
#include "game/animals/PetsControll.h"
#include "game/core/GameManagerControll.h"
#include "platform/headless/HeadlessGame.h"

namespace game::test {

platform::HeadlessGameDef penFarmDef(const std::string& language = "en");

using Saved = std::vector<std::pair<std::string, int>>;

// The fixed clock (2026-06-15 09:00:00) as the game clock reads it.
constexpr int kNow = 6 * 2592000 + 15 * 86400 + 9 * 3600;

// A world point for script lines, and the roof of a pen (a tap there is a tap on the pen).
std::string world(platform::Vec3 p);
std::string roof(const ChuongController& pen);

struct PenFarm {
    explicit PenFarm(const Saved& saved = {}, const std::string& language = "en");

    // Starts again with these saved ints (the profile keeps the rest); pens must be put back.
    void restartWith(const Saved& saved);
    // A copy of pen template `key` on grid cell `cell`, started.
    ChuongController& putPen(const std::string& key, int cell);
    // Runs script lines; fails the test with the script's message.
    void run(const std::string& lines);

    MouseDownConvat& animal(const ChuongController& pen, int index) const;
    std::vector<PetsControll*> petsShown() const;
    int saved(const std::string& key) const { return game.prefs().getInt(key); }
    // "X,Y": the screen point of an object, for script lines.
    std::string screenAt(const platform::GameObject& o) const;
    GameManagerControll& gm() const { return *GameManagerControll::instance; }
    // Whether a floating text with exactly this text is on screen.
    int textsShowing(const std::string& text) const;

    platform::HeadlessGame game;
    static constexpr double kCoverSeconds = 1.2;
};

}  // namespace game::test

#pragma once
// The real game, headless, in the play scene with a fixed clock (2026-06-15 09:00), seed and
// language, past the tutorial, for the factories and the well. Until the map restores its grid
// objects, `place` stands in for it: a copy of a kind's template on a grid cell, restored there.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/GameSetup.h"
#include "game/core/GameManagerControll.h"
#include "game/core/PlacedBuilding.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/headless/HeadlessGame.h"

namespace game::test {

using Saved = std::vector<std::pair<std::string, int>>;

// A shop purchase that has no cell yet, as placement marks one.
class NewPurchase : public platform::Component, public Placement {
public:
    const char* typeName() const override { return "NewPurchase"; }
    void fields(platform::FieldVisitor&) override {}
    bool isNewPurchase() const override { return true; }
    int currentCell() const override { return -1; }
};

struct FactoryFarm {
    static constexpr int kNow = 16880400;  // the fixed clock's game clock value
    static constexpr double kCoverSeconds = 1.2;

    explicit FactoryFarm(const Saved& saved = {}, const std::string& language = "en");

    // Starts again with these saved ints written over the save (the profile keeps the rest).
    void restartWith(const Saved& saved = {});
    // A copy of template `key` standing on grid cell `cell`, restored from its saved records.
    platform::GameObject* place(const std::string& key, int cell, bool newPurchase = false);
    // Runs script lines; fails the test with the script's message.
    void run(const std::string& lines);

    int saved(const std::string& key) const { return game.prefs().getInt(key); }
    GameManagerControll& gm() const { return *GameManagerControll::instance; }
    PlayerPrefsController& prefs() const { return *PlayerPrefsController::instance; }
    // Log lines naming the factories' own files and components.
    std::vector<std::string> factoryProblems() const;

    platform::HeadlessGame game;
};

// The selector path of a factory kind's panel part, e.g. panel("feed_mill", "Slots/Making").
std::string panelPart(const std::string& kind, const std::string& part);

}  // namespace game::test

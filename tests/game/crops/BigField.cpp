/*
 * Builds a real headless game holding a large block of crop plots. The constructor runs the game
 * once, writes the prefs of an advanced farm, restarts on them, then clones the scene's own plot
 * template into a grid. Planting comes last, once the clones have started.
 */
#include "tests/game/crops/BigField.h"

#include "game/GameSetup.h"
#include "game/core/GameManagerControll.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/PlotPrefs.h"

namespace game::test {

namespace {

platform::HeadlessGameDef bigFieldDef() {
    platform::HeadlessGameDef def;
    def.registerGame = registerGame;
    def.startScene = "GamePlay";
    return def;
}

}  // namespace

BigField::BigField(int count, int perRow, platform::Vec2 origin, int item) : game(bigFieldDef()) {
    game.frames(2);
    // Past the tutorial, the daily reward taken today, gold for every seed.
    for (const auto& [key, value] : {std::pair<const char*, int>{"huongdan", 1},
                                     {"buochuongdan", 0},
                                     {"daygame62026", 15},
                                     {"coin", 1000000}})
        game.prefs().setInt(key, value);
    // The prefs were written into a running game, so a restart makes it load them.
    game.restart();
    game.wait(1.2);
    GameManagerControll& gm = *GameManagerControll::instance;
    const platform::GameObject* templ = gm.odatTrong.get();
    for (int i = 0; i < count; ++i) {
        // With perRow 10, plot 23 is column 3, row 2: 6.6 right of and 2.4 below origin.
        const platform::Vec3 at{origin.x + 2.2f * static_cast<float>(i % perRow),
                                origin.y - 1.2f * static_cast<float>(i / perRow), 0};
        platform::GameObject* o = game.scene()->instantiate(*templ, at, gm.tfOdat.get());
        auto* plot = o->getComponent<OdatControll>();
        // Group and id form the plot's saved keys, so both are set before it starts.
        plot->idOdat = kFirstId + i;
        plot->loodat = "Odat dat";
        plots.push_back(plot);
    }
    game.frames(2);  // the new plots start
    if (item >= 0)
        for (OdatControll* p : plots) p->trongcay(item);
}

}  // namespace game::test

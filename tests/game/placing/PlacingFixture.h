#pragma once
// The real game, headless, in the play scene past its tutorial, for placement: grid cells by
// number, a shop purchase started as the shop starts it, drags between world points, the cell
// records, and the placed objects found by cell.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/map/MouseDownLuoi.h"
#include "game/placing/MoveObj.h"
#include "game/state/GridPrefs.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "tests/game/map/MapFixture.h"

namespace game::test {

// The map's headless game definition and screenshot folder serve placement too.
inline platform::HeadlessGameDef placingDef(const std::string& language = "en") { return mapDef(language); }

// A saved cell record: the kind tag, the object number and the rotation value on a cell.
struct CellRecord {
    int cell;
    std::string tag;
    int id;
    float rotation;
};

// Cells of the open land, well inside the grid: row i, column j.
constexpr int cellAt(int i, int j) { return i * 30 + j; }

// The map's game past its tutorial, started again with `saved` cell records.
struct PlacingGame : MapGame {
    explicit PlacingGame(const std::vector<CellRecord>& saved = {},
                         platform::HeadlessGameDef def = placingDef())
        : MapGame(true, std::move(def)) {
        write(saved);
        restart();
    }

    void write(const std::vector<CellRecord>& saved) {
        platform::PreferenceStore& p = game.prefs();
        for (const CellRecord& r : saved) {
            p.setInt(keyObjLuoi(r.cell), 1);
            p.setString(keyTagObjLuoi(r.cell), r.tag);
            p.setInt(keyIdObjLuoi(r.cell), r.id);
            p.setFloat(keyRotationLuoi(r.cell), r.rotation);
        }
    }

    // Starts again looking at the open land, once the start-up cover is gone.
    void restart() {
        MapGame::restart();
        lookAt(cellPosition(cellAt(9, 9)));
    }

    platform::GameObject* cell(int n) const { return gm().tfLuoi->child(n); }
    platform::Vec2 cellPosition(int n) const {
        const platform::Vec3 p = GameManagerControll::instance->tfLuoi->child(n)->position();
        return {p.x, p.y};
    }
    bool cellFree(int n) const { return cell(n)->getComponent<MouseDownLuoi>()->isFree(); }

    // What the shop does for a purchase.
    platform::GameObject* buy(const std::string& tag, int n, int coint = 0, int gem = 0) {
        platform::GameObject* o = links().instanceShopObj(tag, n, coint, gem);
        game.frames(2);
        return o;
    }

    static std::string at(platform::Vec2 p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    static platform::Vec2 of(const platform::GameObject* o) { return {o->position().x, o->position().y}; }

    // Drags the object being moved from where it stands onto cell `n`, then lets it settle.
    void dragTo(const platform::GameObject* o, int n) {
        run("drag " + at(of(o)) + " " + at(cellPosition(n)) + " 0.5\nwait 0.6");
    }
    void confirm() { run("tap button:btnTickClick\nframes 2"); }

    // The placed object standing on cell `n`, or none.
    MoveObj* placedOn(int n) const {
        for (MoveObj* m : game.scene()->root().getComponentsInChildren<MoveObj>())
            if (m->idluoinow == n && m->gameObject().parent() != templates()) return m;
        return nullptr;
    }
    platform::GameObject* templates() const { return game.scene()->find("PlacedObjects/Templates"); }

    std::vector<std::string> placingLog() const {
        std::vector<std::string> out;
        for (const std::string& l : game.engine().logLines())
            if (l.rfind("placing:", 0) == 0 || l.find("placing_") != std::string::npos) out.push_back(l);
        return out;
    }
};

}  // namespace game::test

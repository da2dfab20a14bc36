/*
 * Finds the grid cell under the game manager, builds the pen template at that position under the
 * pens' parent, and hands the new controller its cell before returning it.
 */
#include "PenOnCell.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "game/core/GameManagerControll.h"
#include "platform/scene/SceneSerializer.h"

namespace game::test {

ChuongController* putPenOnCell(platform::HeadlessGame& game, const std::string& key, int cell,
                               std::string& errors) {
    GameManagerControll* hub = GameManagerControll::instance;
    platform::GameObject* at = hub && hub->tfLuoi ? hub->tfLuoi.get()->child(cell) : nullptr;
    if (!at) {
        errors = "no grid cell " + std::to_string(cell);
        return nullptr;
    }
    const platform::Vec3 p = at->position();
    const nlohmann::json def{{"prefab", key}, {"position", {p.x, p.y}}};
    std::vector<std::string> problems;
    platform::GameObject* pen =
        platform::SceneSerializer::build(*game.scene(), def, hub->tfChuong.get(), "pen", problems);
    // Build problems are passed on even when a pen was made, so a returned pen doesn't by itself
    // mean that errors is empty.
    for (const std::string& e : problems) errors += e + "\n";
    auto* c = pen ? pen->getComponent<ChuongController>() : nullptr;
    if (c) c->restoreOnCell(cell);
    return c;
}

}  // namespace game::test

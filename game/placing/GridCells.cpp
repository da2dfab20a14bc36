/*
 * Keeps the free state of a cell in its polygon collider's enabled flag.
 */
#include "game/placing/GridCells.h"

#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/GameObject.h"

namespace game {

int cellNumber(const platform::GameObject* cell) { return cell ? cell->siblingIndex() : -1; }

bool isCellFree(const platform::GameObject& cell) {
    const auto* box = cell.getComponent<platform::PolygonCollider2D>();
    // A cell without a polygon collider counts as taken, and setCellFree leaves it so.
    return box && box->enabled();
}

void setCellFree(platform::GameObject& cell, bool free) {
    if (auto* box = cell.getComponent<platform::PolygonCollider2D>()) box->setEnabled(free);
}

}  // namespace game

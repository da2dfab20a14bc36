/*
 * Helpers that accept null, so lookups can be chained: a missing part passes on as null and the
 * last step does nothing.
 */
#include "game/factories/FactoryParts.h"

#include "game/core/GameManagerControll.h"

namespace game {

platform::GameObject* partAt(const platform::GameObject* o, int i) {
    return o && i >= 0 && i < o->childCount() ? o->child(i) : nullptr;
}

void showPart(platform::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

bool partShown(const platform::GameObject* o) { return o && o->activeSelf(); }

const NongSan& catalogItem(int id) {
    // Static, so the reference returned for an unknown id outlives the call.
    static const NongSan none;
    const GameManagerControll* gm = GameManagerControll::instance;
    if (!gm || !gm->dataNongSan || !gm->dataNongSan->has(id)) return none;
    return gm->dataNongSan->at(id);
}

}  // namespace game

/*
 * Builds the warehouse and the order board from the content's houses when the scene wakes, then
 * connects them to the rest of the play scene. The buildings come first, because the board's marks
 * are placed by its position and the hub receives the warehouse's animator and object. References
 * already set in the scene are kept; only empty ones are filled. A missing house or hub is logged
 * and the remaining setup still runs.
 */
#include "game/trade/TradeField.h"

#include <nlohmann/json.hpp>

#include "game/core/GameManagerControll.h"
#include "game/core/Huongdan.h"
#include "game/core/SetOder.h"
#include "game/state/GameContent.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneSerializer.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

using nlohmann::json;

// Above the board's own picture, which draws at its base order + 5: the notes, then their ticks.
constexpr int kNoteOffset = 6;
constexpr int kTickOffset = 7;

template <class T>
void giveIfEmpty(platform::Ref<T>& slot, const platform::Ref<T>& mine) {
    // A reference set in the scene takes precedence over the one offered here.
    if (!slot) slot = mine;
}

// Corners around the centre, in order along the edge so that the outline does not cross itself. A
// size of 4 by 2 gives (-2, 1), (2, 1), (2, -1), (-2, -1).
json boxPoints(MapPoint size) {
    const float w = size.x / 2, h = size.y / 2;
    return json::array(
        {json::array({-w, h}), json::array({w, h}), json::array({w, -h}), json::array({-w, -h})});
}

void setOrder(platform::GameObject* o, int order) {
    if (auto* s = o ? o->getComponent<platform::SpriteRenderer>() : nullptr) s->sortingOrder = order;
}

}  // namespace

void TradeField::awake() {
    for (const House& h : gameContent().map.houses) {
        // Houses with other names are passed over here.
        if (h.name == kWarehouse)
            warehouse_ = buildHouse(h);
        else if (h.name == kBoard)
            board_ = buildHouse(h);
    }
    if (!warehouse_)
        engine().log("TradeField: content/map.json has no house \"nhakho\"; the warehouse cannot be opened");
    if (!board_)
        engine().log(
            "TradeField: content/map.json has no house \"bangorder\"; the order board cannot be opened");
    placeBoardMarks();
    handOver();
}

// Describes the building as JSON and lets the scene serializer create it under houses. The
// collider gives it a shape to press, and the dialog opener is added only when the content names a
// dialog.
platform::GameObject* TradeField::buildHouse(const House& h) {
    json components = json::array({{{"type", "PolygonCollider2D"}, {"points", boxPoints(h.size)}}});
    if (h.idDialog) components.push_back({{"type", "MouseDownObjOpenDialog"}, {"idDialog", *h.idDialog}});
    // The warehouse bounces when goods arrive.
    if (h.name == kWarehouse) components.push_back({{"type", "Animator"}, {"controller", "building_addsp"}});
    const json def{
        {"prefab", "trade_house"},
        {"name", h.name},
        {"tag", h.tag},
        {"position", json::array({h.position.x, h.position.y})},
        {"components", components},
        {"children",
         json::array({{{"name", "Picture"},
                       {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", h.sprite}}})}}})}};
    std::vector<std::string> errors;
    platform::GameObject* o =
        platform::SceneSerializer::build(scene(), def, houses.get(), "TradeField " + h.name, errors);
    // Build errors are logged and do not stop the setup.
    for (const std::string& e : errors) engine().log(e);
    return o;
}

void TradeField::placeBoardMarks() {
    platform::GameObject* marks = orderBoard.get();
    const platform::GameObject* b = board_.get();
    if (!marks || !b) return;
    marks->setPosition(b->position());
    // The board's picture draws by its height on the map; the notes and ticks just above it.
    const int base = SetOder::baseOrder(b->position().y);
    // With a base of 100 the notes draw at 106 and their children at 107, so a tick is never
    // hidden by its own note.
    for (int i = 0; i < marks->childCount(); ++i) {
        platform::GameObject* note = marks->child(i);
        setOrder(note, base + kNoteOffset);
        for (int k = 0; k < note->childCount(); ++k) setOrder(note->child(k), base + kTickOffset);
    }
}

// The search includes the hub itself, not its static instance, so this does not depend on which
// object woke first.
void TradeField::handOver() {
    if (auto* gm = scene().findComponent<GameManagerControll>(true)) {
        // Index 2 needs three entries. A longer list keeps its size, and a shorter one grows so
        // that both indexes below exist.
        const auto need = static_cast<std::size_t>(kDialogOrder) + 1;
        if (gm->dialog.size() < need) gm->dialog.resize(need);
        giveIfEmpty(gm->dialog[kDialogKho], dialogKho);
        giveIfEmpty(gm->dialog[kDialogOrder], dialogOrder);
        if (platform::GameObject* w = warehouse_.get()) {
            // The animator is the one buildHouse adds to the warehouse alone.
            giveIfEmpty(gm->animNhakho,
                        platform::Ref<platform::Animator>(w->getComponent<platform::Animator>()));
            giveIfEmpty(gm->posKho, warehouse_);
        }
    } else {
        engine().log(
            "TradeField: the scene has no GameManagerControll; the warehouse and the order board cannot "
            "open");
    }
    if (auto* guide = scene().findComponent<Huongdan>(true)) {
        giveIfEmpty(guide->posOrderhd, posOrderhd);
        giveIfEmpty(guide->posBtnSend, posBtnSend);
    }
}

}  // namespace game

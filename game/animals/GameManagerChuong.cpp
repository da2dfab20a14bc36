/*
 * Creates the feed panel and the dragged feed bag, and tells which feed a collider carries.
 * `_sinhObjCanvasTuiTA` puts the panel over a pen with the feed's picture and stock.
 * `_sinhtuithucan` makes the bag and records it with its feed id in one shared `DraggedBag`.
 * `feedOfBag` later compares a collider's object and its parents with that record.
 */
#include "game/animals/GameManagerChuong.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/GameManagerControll.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/JsonFieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

// The bag being dragged and what it carries: the animals under it ask for the feed here.
struct DraggedBag {
    platform::Ref<platform::GameObject> bag;
    // -1 means no feed, the same value `feedOfBag` returns for a collider outside the bag.
    int feed = -1;
};

DraggedBag& draggedBag() {
    static DraggedBag b;
    return b;
}

platform::GameObject* childAt(platform::GameObject* o, int i) { return o ? o->child(i) : nullptr; }

// The drag button and the follower belong to the crop fields' tools; their item field is set by
// name, the way the scene files set it.
void setItemField(platform::GameObject& o, const char* field, int value) {
    // Every component of the object is shown the one-field JSON, so this code need not know which
    // type owns the field. The field name is therefore a contract: renaming it in the component
    // means changing the string here.
    const nlohmann::json values{{field, value}};
    std::vector<std::string> errors;
    platform::JsonFieldReader reader(values, platform::JsonFieldReader::Pass::Values, o.scene(), &o,
                                     "feed " + o.name(), errors);
    for (const auto& c : o.components()) c->fields(reader);
    // Reader errors go to the log and the object stays in use.
    for (const std::string& e : errors) o.scene().engine().log(e);
}

std::string feedIcon(const GameManagerControll& gm, int idtui) {
    return gm.dataNongSan ? gm.dataNongSan->at(idtui).iconMake : std::string();
}

}  // namespace

void _sinhObjCanvasTuiTA(int idtui, platform::Vec3 pos) {
    GameManagerControll* gm = GameManagerControll::instance;
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return;
    platform::Scene& scene = gm->scene();
    // The old panel goes before the template is looked up, so at most one is held in `dialogTime`.
    if (platform::GameObject* old = gm->dialogTime.get()) scene.destroy(old);
    const platform::GameObject* templ = gm->objDragTuithucan.get();
    if (!templ) return;
    platform::GameObject* panel = scene.instantiate(*templ, pos);
    panel->setActive(true);
    gm->dialogTime = panel;
    // The panel's layout is fixed by position: child 0 is the drag button, its child 0 the
    // picture, and child 0 of its child 1 the stock text. Missing parts are skipped.
    if (platform::GameObject* button = panel->child(0)) {
        setItemField(*button, "idtuita", idtui);
        if (auto* image = childAt(button, 0) ? button->child(0)->getComponent<platform::Image>() : nullptr)
            image->sprite = feedIcon(*gm, idtui);
        // `childAt` passes null through, so the nested call also covers a button without a second
        // child.
        if (auto* text = childAt(childAt(button, 1), 0)
                             ? button->child(1)->child(0)->getComponent<platform::Text>()
                             : nullptr)
            text->text = std::to_string(prefs->getVpKho(idtui));
    }
    scene.destroy(panel, kFeedPanelSeconds);
}

void _sinhtuithucan(int idtui, platform::Vec3 pos) {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    platform::TouchCameraController::checkCamFollow = true;
    // The pointing hand is removed once a bag is dragged out.
    gm->destroyHand();
    platform::Scene& scene = gm->scene();
    // The previous bag is destroyed first, so only the new one can be held in `tuita`.
    if (platform::GameObject* old = gm->tuita.get()) scene.destroy(old);
    const platform::GameObject* templ = gm->objTuithucan.get();
    if (!templ) return;
    platform::GameObject* bag = scene.instantiate(*templ, pos);
    bag->setActive(true);
    gm->tuita = bag;
    setItemField(*bag, "idHatgiong", idtui);
    if (auto* s = childAt(bag, 0) ? bag->child(0)->getComponent<platform::SpriteRenderer>() : nullptr)
        s->sprite = feedIcon(*gm, idtui);
    // Bag and feed are replaced together, so `feedOfBag` cannot pair a new bag with the old feed
    // id.
    draggedBag() = {bag, idtui};
}

int feedOfBag(const platform::Collider2D& collider) {
    const DraggedBag& b = draggedBag();
    const platform::GameObject* bag = b.bag.get();
    if (!bag) return -1;
    // The collider may sit on a child of the bag, so the walk goes up to the root. With feed 3, a
    // collider on the bag's picture finds the bag one step up and gives 3; one on an animal runs
    // out of parents and gives -1.
    for (const platform::GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (o == bag) return b.feed;
    return -1;
}

}  // namespace game

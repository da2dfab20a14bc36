/*
 * Creates, restores and removes the objects standing on the grid, using the containers and lists
 * held by the game manager. Restoring and buying share one path: `getArrObj` gives the shop list,
 * the number picks an entry, `PlacedObjects` supplies its template, and the copy goes into its
 * container through `setParent`. A purchase then stays pending in `objInstance` and the `Until`
 * flags, while the tick and rotation buttons pass the work to the object being moved.
 * `btnRemoveClick` ends the pending state and brings back the normal map.
 */
#include "game/placing/GameManagerPlacing.h"

#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/placing/GridCells.h"
#include "game/placing/MouseDownHangrao.h"
#include "game/placing/MoveObj.h"
#include "game/placing/PlacedObjects.h"
#include "game/placing/PlacingRules.h"
#include "game/sound/SoundController.h"
#include "game/state/GridPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

GameManagerControll* hub() { return GameManagerControll::instance; }

// Gives null without a manager, when nothing is being moved, or when the reference holds some
// other component; the buttons then leave the move step out.
MoveObj* moving() {
    GameManagerControll* gm = hub();
    return gm ? dynamic_cast<MoveObj*>(gm->moveObj.get()) : nullptr;
}

void log(const std::string& line) {
    if (platform::Engine* e = Until::engine()) e->log("placing: " + line);
}

// The object of one saved cell, or none (with a line saying why).
void restoreCell(GameManagerControll& gm, PlayerPrefsController& prefs, platform::GameObject& cell, int c) {
    const std::string tag = getTagObjLuoi(prefs, c);
    const int n = getIdObjLuoi(prefs, c);
    const float r = getRotationLuoi(prefs, c);
    // Taken before any check below can fail, so a record that cannot be rebuilt still blocks its
    // cell and nothing new is put over it.
    setCellFree(cell, false);
    const std::vector<ObjShop>* list = getArrObj(tag);
    const std::string record = "cell " + std::to_string(c) + " (" + keyTagObjLuoi(c) + " \"" + tag + "\", " +
                               keyIdObjLuoi(c) + " " + std::to_string(n) + ")";
    if (!list) {
        log(record + ": no placeable kind has this tag; the cell stays taken and empty");
        return;
    }
    // The number comes from saved data and may not fit the list: with 3 entries, 0 to 2 pass,
    // while -1 and 3 are logged and skipped.
    if (n < 0 || n >= static_cast<int>(list->size())) {
        log(record + ": the shop list has no such entry; the cell stays taken and empty");
        return;
    }
    PlacedObjects* placed = PlacedObjects::instance;
    platform::GameObject* templ =
        placed ? placed->templateFor((*list)[static_cast<std::size_t>(n)], tag, n) : nullptr;
    if (!templ) {
        log(record + ": its template is not loaded; the cell stays taken and empty");
        return;
    }
    const platform::Vec3 at = cell.position();
    platform::GameObject* obj = gm.scene().instantiate(*templ, {at.x, at.y, 0}, nullptr);
    setParent(obj);
    // Tells the moving code which cell the object stands on.
    if (auto* move = obj->getComponent<MoveObj>()) move->idluoinow = c;
    // The saved rotation is used in two ways: a fence takes it through `loadHangrao`, other kinds
    // turn it into their x scale.
    if (tag == object_tag::kHangraoInstan) {
        if (auto* fence = obj->getComponent<MouseDownHangrao>()) fence->loadHangrao(r);
    } else {
        obj->setLocalScale({restoredScale(r), 1, 1});
    }
    // Comes last, when the building already has its container and its scale.
    if (auto* b = obj->getComponent<PlacedBuilding>()) b->restoreOnCell(c);
}

}  // namespace

// The pointer leads into the manager's own vector, so callers must not keep it beyond the
// manager's life or across changes to the list. Null means an unknown tag or no manager, which
// differs from a list that is merely empty.
const std::vector<ObjShop>* getArrObj(std::string_view tag) {
    GameManagerControll* gm = hub();
    if (!gm) return nullptr;
    if (isBuilding(tag)) return &gm->objNha;
    if (tag == object_tag::kTrangtri) return &gm->objTrangtri;
    if (tag == object_tag::kHangraoInstan) return &gm->objWall;
    if (tag == object_tag::kRoadInstan) return &gm->objRoad;
    return nullptr;
}

// The order of the tests matters: a tag accepted both as `kChuong` and by `isBuilding` goes to
// `tfChuong`, because that test comes first. An object with an unknown tag stays where it is.
void setParent(platform::GameObject* obj) {
    GameManagerControll* gm = hub();
    if (!gm || !obj) return;
    const std::string& tag = obj->tag();
    platform::GameObject* to = nullptr;
    if (tag == object_tag::kTrangtri)
        to = gm->tfTrangtri.get();
    else if (tag == object_tag::kChuong)
        to = gm->tfChuong.get();
    else if (isFenceOrRoad(tag))
        to = gm->tfHangrao.get();
    else if (isBuilding(tag))
        to = gm->tfNhamay.get();
    if (to && obj->parent() != to) obj->setParent(to);
}

// Placed objects are switched through their `MoveObj::boxClick`, fixed houses directly through
// their polygon collider. Only direct children of the containers are visited, so an object must
// have gone through `setParent` to be reached.
void tatBoxClick(bool check) {
    GameManagerControll* gm = hub();
    if (!gm) return;
    for (platform::GameObject* tf :
         {gm->tfTrangtri.get(), gm->tfChuong.get(), gm->tfNhamay.get(), gm->tfHangrao.get()}) {
        if (!tf) continue;
        for (int i = 0; i < tf->childCount(); ++i)
            if (auto* move = tf->child(i)->getComponent<MoveObj>())
                if (auto* box = move->boxClick.get()) box->setEnabled(check);
    }
    if (platform::GameObject* houses = gm->tfHouse.get())
        for (int i = 0; i < houses->childCount(); ++i)
            if (auto* box = houses->child(i)->getComponent<platform::PolygonCollider2D>())
                box->setEnabled(check);
}

void showLuoi(bool shown) {
    GameManagerControll* gm = hub();
    platform::GameObject* grid = gm ? gm->tfLuoi.get() : nullptr;
    if (!grid) return;
    for (int i = 0; i < grid->childCount(); ++i) {
        platform::GameObject* cell = grid->child(i);
        auto* sprite = cell->getComponent<platform::SpriteRenderer>();
        if (!sprite) continue;
        sprite->setEnabled(shown);
        // The picture is chosen at the moment of the call. After a cell has been freed or taken
        // while the grid is visible, another call is needed to refresh it.
        if (shown) sprite->sprite = isCellFree(*cell) ? "map/grid_cell_free" : "map/grid_cell_blocked";
    }
}

// The grid must already have its children, and the manager's lists and containers must be set,
// before this runs. Cells with a saved value of 0 or less are left untouched.
void loadObjLuoi() {
    GameManagerControll* gm = hub();
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    platform::GameObject* grid = gm ? gm->tfLuoi.get() : nullptr;
    if (!grid || !prefs) return;
    // A cell's number is its child index (the map numbers its cells so as it builds them).
    for (int c = 0; c < grid->childCount(); ++c)
        if (getObjLuoi(*prefs, c) > 0) restoreCell(*gm, *prefs, *grid->child(c), c);
}

// Everything that can fail is checked before the copy is made, so a null result leaves no object
// and no pending state behind.
platform::GameObject* instanceShopObj(const std::string& kindTag, int objectNumber, int coint, int gem) {
    GameManagerControll* gm = hub();
    PlacedObjects* placed = PlacedObjects::instance;
    const std::vector<ObjShop>* list = getArrObj(kindTag);
    if (!gm || !placed || !list) return nullptr;
    if (objectNumber < 0 || objectNumber >= static_cast<int>(list->size())) {
        log("the shop list of \"" + kindTag + "\" has no entry " + std::to_string(objectNumber));
        return nullptr;
    }
    platform::GameObject* templ =
        placed->templateFor((*list)[static_cast<std::size_t>(objectNumber)], kindTag, objectNumber);
    if (!templ) return nullptr;
    const platform::Vec2 at = Until::centerCamera();
    platform::GameObject* obj = gm->scene().instantiate(*templ, {at.x, at.y, 0}, nullptr);
    setParent(obj);
    if (auto* move = obj->getComponent<MoveObj>()) {
        // The price travels with the object and nothing is charged here, so cancelling needs no
        // refund.
        move->checkInstanceObj = true;
        move->coint = coint;
        move->gem = gem;
        if (kindTag == object_tag::kHangraoInstan) move->localscale = 0;
    }
    if (auto* b = obj->getComponent<PlacedBuilding>()) b->beginPurchase(objectNumber);
    // `btnRemoveClick` destroys the object found in `objInstance`, so the new copy has to be
    // recorded there. The `Until` flag also makes grid cells ignore releases while the purchase is
    // pending.
    gm->objInstance = obj;
    Until::checkInstanceObj = true;
    return obj;
}

void btnTickClick() {
    if (MoveObj* m = moving()) m->saveData();
}

void btnRotationClick() {
    if (MoveObj* m = moving()) m->changRotation();
}

// During the tutorial the button does nothing at all. Otherwise the flags, the grid and the click
// colliders are restored even when there is no object to destroy.
void btnRemoveClick() {
    GameManagerControll* gm = hub();
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || (prefs && prefs->checkHuongdan())) return;
    // `removeData` needs the object still alive and still set as `moveObj`, so it runs before the
    // cleanup below.
    if (MoveObj* m = moving()) m->removeData();
    platform::GameObject* obj = gm->objInstance.get();
    // The effect takes its place from the object, so it is played before the destroy.
    if (obj) gm->playEff(kEffectRemove, obj->position());
    Until::checkInstanceObj = false;
    Until::moveObj = false;
    if (SoundController* sound = SoundController::instance) sound->_playSound(kSoundRemove);
    showLuoi(false);
    tatBoxClick(true);
    if (obj) gm->scene().destroy(obj);
    // Both references are emptied so that a later button press finds nothing to act on.
    gm->moveObj = nullptr;
    gm->objInstance = nullptr;
}

}  // namespace game

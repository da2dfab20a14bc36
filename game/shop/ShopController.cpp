/*
 * Answers the shop dialog's buttons: it switches tabs, checks prices and starts purchases.
 * Buildings, decorations, walls and roads share buyForPlacing, which checks the price and passes
 * it to the placement link without charging; pets are charged here; items open a panel that
 * receives the item id and price. Purchase handlers set postext to the centre of the view before
 * any price check, because refuse shows its text there. At most one quantity panel is tracked, in
 * objShowBuyItem, and tab changes, list drags and closing the shop remove it.
 */
#include "game/shop/ShopController.h"

#include <nlohmann/json.hpp>

#include "game/core/GameManagerControll.h"
#include "game/core/Huongdan.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/TutorialSteps.h"
#include "game/core/Until.h"
#include "game/shop/ShopWidgets.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/GridPrefs.h"
#include "game/state/ObjShop.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/JsonFieldReader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"

namespace game {

namespace {

using namespace shop_widgets;

// The quantity panel the item tab buys with belongs to the warehouse; it is known by its name.
constexpr const char* kBuyPanelType = "SellItemKho";
// btnItemItemsClick takes id minus this as the button's child index, so item 80 is expected at
// child 2. The item list must therefore hold consecutive ids from 78, in child order.
constexpr int kFirstShopItem = 78;

// The quantity panel's widgets under its first child.
constexpr int kBuyName = 0, kBuyCoinIcon = 3, kBuyIcon = 2, kBuyPrice = 4, kBuyButton = 7;

// Null stands both for missing prefs and for no tutorial under way, so callers need one test
// before using the pointer.
PlayerPrefsController* runningTutorial() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    return prefs && prefs->checkHuongdan() ? prefs : nullptr;
}

platform::Vec2 centreOf(const platform::RectF& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

}  // namespace

// The strings are the keys scene data uses for these members; changing one means changing the data
// with it.
void ShopController::fields(platform::FieldVisitor& v) {
    v.objects("spTab", spTab);
    v.objects("tabScroll", tabScroll);
    v.field("spTabOn", spTabOn);
    v.field("spTabOff", spTabOff);
    v.object("objBuyItem", objBuyItem);
    v.field("spDiamod", spDiamod);
    v.object("tfBuyItem", tfBuyItem);
    v.object("posNhamay", posNhamay);
    v.object("handHd", handHd);
    v.object("objInstance", objInstance);
    v.field("idTabOdl", idTabOdl);
    v.field("postext", postext);
    v.object("objShowBuyItem", objShowBuyItem);
}

// These names must match the handler texts ShopLists writes on its buttons, such as
// btnItemWallClick(4). An unknown name returns false and does nothing.
bool ShopController::onButton(std::string_view handler, int argument) {
    if (handler == "btnTabClick")
        btnTabClick(argument);
    else if (handler == "btnItemBuildClick")
        btnItemBuildClick(argument);
    else if (handler == "btnItemPestClick")
        btnItemPestClick(argument);
    else if (handler == "btnItemTrangtriClick")
        btnItemTrangtriClick(argument);
    else if (handler == "btnItemWallClick")
        btnItemWallClick(argument);
    else if (handler == "btnItemRoadClick")
        btnItemRoadClick(argument);
    else if (handler == "btnItemItemsClick")
        btnItemItemsClick(argument);
    else
        return false;
    return true;
}

void ShopController::awake() {
    if (!instance) instance = this;
    // Dragging a list closes the quantity panel opened from it; its spring back after a drag
    // does not close a panel opened meanwhile.
    const platform::Ref<ShopController> self(this);
    for (const Object& list : tabScroll)
        if (platform::GameObject* o = list.get())
            if (auto* scroll = o->getComponentInChildren<platform::ScrollRect>(true))
                scroll->addListener(
                    [self, dragged = platform::Ref<platform::ScrollRect>(scroll)](platform::Vec2) {
                        // Both Refs are resolved on each scroll event, and the event is ignored if
                        // either the shop or the list is gone.
                        ShopController* shop = self.get();
                        const platform::ScrollRect* s = dragged.get();
                        if (shop && s && s->dragging()) shop->ondragScrollItem();
                    });
}

void ShopController::onDestroy() {
    // Only the holder clears the pointer, so destroying a second ShopController leaves the first
    // one reachable.
    if (instance == this) instance = nullptr;
}

void ShopController::onEnable() {
    // The pointer is hidden first on every opening; huongdan below turns it back on only at the
    // coop step.
    if (platform::GameObject* h = handHd.get()) h->setActive(false);
    if (!runningTutorial()) return;
    if (Huongdan* tutorial = Huongdan::instance) tutorial->disbaleHandMap();
    huongdan();
}

void ShopController::onDisable() { destroyObjShowBuyItem(); }

void ShopController::huongdan() {
    PlayerPrefsController* prefs = runningTutorial();
    if (!prefs) return;
    const int step = prefs->getBuocHuongdan();
    // The mill step uses the tutorial's own hand, placed at the button that ShopLists stored in
    // posNhamay; the coop step uses the shop's handHd instead.
    if (step == kStepBuildMill) {
        platform::GameObject* at = posNhamay.get();
        if (at && Huongdan::instance) Huongdan::instance->sinhHand(kHandTap, at->position(), at);
    } else if (step == kStepBackToShop || step == kStepBuildCoop) {
        // Opening the shop at kStepBackToShop moves the saved step on to kStepBuildCoop. The
        // branch accepts that later step as well, so closing and reopening the shop shows the
        // pointer again.
        prefs->setBuocHuongdan(kStepBuildCoop);
        if (platform::GameObject* h = handHd.get()) h->setActive(true);
    }
}

// --- tabs ------------------------------------------------------------------------------------

void ShopController::btnTabClick(int id) {
    if (runningTutorial() || id < 0 || id >= static_cast<int>(tabScroll.size())) return;
    const auto showTab = [this](int tab, bool on) {
        // A negative tab becomes a huge unsigned number here and fails both size checks. That
        // matters for idTabOdl, which comes from scene data and is not range-checked like id.
        const auto t = static_cast<std::size_t>(tab);
        if (t < tabScroll.size())
            if (platform::GameObject* list = tabScroll[t].get()) list->setActive(on);
        if (t < spTab.size())
            if (auto* image = componentAt<platform::Image>(spTab[t].get())) {
                image->sprite = on ? spTabOn : spTabOff;
                image->setNativeSize();
            }
    };
    // The old tab goes off before the new one comes on. With tab 1 open, a click on tab 1 hides it
    // and shows it again; in the reverse order it would end up hidden.
    showTab(idTabOdl, false);
    idTabOdl = id;
    showTab(idTabOdl, true);
    destroyObjShowBuyItem();
}

// --- purchases -------------------------------------------------------------------------------

void ShopController::refuse(std::string_view vi, std::string_view en) {
    // The text appears at postext, so the caller must have set that for the present view first.
    if (GameManagerControll* gm = GameManagerControll::instance)
        gm->showObjText(postext, Until::localized(vi, en), true);
}

// Needs a live PlayerPrefsController, which callers test beforehand. It only compares and takes
// nothing: 100 gold is enough for a price of 100. Gold is tested first, so a player short of both
// gold and gems sees only the gold message.
bool ShopController::canPay(const ObjShop& entry, bool checkGem) {
    const PlayerPrefsController& prefs = *PlayerPrefsController::instance;
    if (prefs.getCoin() < entry.coint) {
        refuse("Không đủ vàng", "Not enough gold");
        return false;
    }
    if (checkGem && prefs.getGem() < entry.gem) {
        refuse("Không đủ đá quý", "Not enough gem");
        return false;
    }
    return true;
}

void ShopController::closeShop() {
    if (GameManagerControll* gm = GameManagerControll::instance) gm->delayCloseDialog(&gameObject(), false);
}

// Runs the checks common to everything that is placed on the map. The id is a position in the
// given list, and an id outside it is ignored without a message.
void ShopController::buyForPlacing(const std::vector<ObjShop>& list, int id, const std::string& kindTag,
                                   bool checkGem) {
    if (Until::checkInstanceObj || !PlayerPrefsController::instance) return;
    if (id < 0 || id >= static_cast<int>(list.size())) return;
    const ObjShop& entry = list[static_cast<std::size_t>(id)];
    postext = Until::centerCamera();
    if (!canPay(entry, checkGem)) return;
    // Only buildings carry a gem price; the others are charged their gold alone.
    platform::GameObject* made = nullptr;
    // An empty kindTag means the entry's own tag is used. The price travels with the object: an
    // entry at 50 gold and 2 gems passes 50 and 2 when checkGem is set, and 50 and 0 otherwise.
    if (const auto& place = links().instanceShopObj)
        made = place(kindTag.empty() ? entry.tag : kindTag, id, entry.coint, checkGem ? entry.gem : 0);
    // made is null when no placement link is set or when the link made nothing. Nothing has been
    // charged by then, so returning with the shop open is enough.
    if (!made) {
        engine().log("shop: \"" + entry.obj + "\" could not be made for placing; the shop stays open");
        return;
    }
    objInstance = made;
    closeShop();
}

void ShopController::btnItemBuildClick(int idnha) {
    // The empty kind tag makes buyForPlacing use each building's own tag, while the three handlers
    // below pass one fixed tag for their whole list.
    if (const GameManagerControll* gm = GameManagerControll::instance)
        buyForPlacing(gm->objNha, idnha, {}, true);
}

void ShopController::btnItemTrangtriClick(int id) {
    if (const GameManagerControll* gm = GameManagerControll::instance)
        buyForPlacing(gm->objTrangtri, id, std::string(object_tag::kTrangtri), false);
}

void ShopController::btnItemWallClick(int id) {
    if (const GameManagerControll* gm = GameManagerControll::instance)
        buyForPlacing(gm->objWall, id, std::string(object_tag::kHangraoInstan), false);
}

void ShopController::btnItemRoadClick(int id) {
    if (const GameManagerControll* gm = GameManagerControll::instance)
        buyForPlacing(gm->objRoad, id, std::string(object_tag::kRoadInstan), false);
}

void ShopController::btnItemPestClick(int id) {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs || id < 0 || id >= static_cast<int>(gm->objPes.size())) return;
    postext = Until::centerCamera();
    gm->destroyHand();
    // Tested before any payment, so a pet that cannot be shown costs nothing.
    if (!links().showPet) {
        engine().log("shop: no pet kind to show pet " + std::to_string(id) + "; nothing bought");
        return;
    }
    // A pet already bought is shown again without charge. The comparison is made before showPet
    // saves the new id: with pet 2 saved, clicking 2 passes false and clicking 3 passes true.
    if (getBuyPets(*prefs, id)) {
        closeShop();
        showPet(id, id != getPets(*prefs));
        return;
    }
    const ObjShop& entry = gm->objPes[static_cast<std::size_t>(id)];
    // Gold and gems are both checked before either is taken, so a refused purchase leaves both
    // balances as they were.
    if (!canPay(entry, true)) return;
    closeShop();
    showPet(id, true);
    prefs->exceptCoin(entry.coint);
    prefs->exceptGem(entry.gem);
    // This record sends the next click on the same pet into the free branch above.
    setBuyPets(*prefs, id);
}

// Expects the showPet link, the prefs and the game manager to exist; btnItemPestClick has tested
// all three. It saves the choice and then moves the view to the pet's place, if one is set.
void ShopController::showPet(int id, bool newlyChosen) {
    links().showPet(id, newlyChosen);
    PlayerPrefsController& prefs = *PlayerPrefsController::instance;
    setPetsShow(prefs, 1);
    setPets(prefs, id);
    GameManagerControll* gm = GameManagerControll::instance;
    if (platform::GameObject* place = gm->objPosPes.get()) gm->_camView(place->position());
}

// --- the item tab ----------------------------------------------------------------------------

float ShopController::buyItemScaleFor(float size) {
    // Outside the two bands the scale is 1. Sizes 3 and 5.5 give 1, 3.5 gives 1.3, and both 4 and
    // 5 give 1.5.
    if (size > 3 && size < 4) return 1.3f;
    if (size >= 4 && size <= 5) return 1.5f;
    return 1;
}

void ShopController::btnItemItemsClick(int id) {
    const GameManagerControll* gm = GameManagerControll::instance;
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (Until::checkInstanceObj || !gm || !prefs || !gm->dataNongSan->has(id)) return;
    const NongSan& item = gm->dataNongSan->at(id);
    postext = Until::centerCamera();
    // Only checks that one piece can be afforded; no diamonds are taken in this method. The price
    // goes on to the panel as giavp.
    if (prefs->getDiamod() < item.giamua) {
        refuse("Không đủ kim cương", "Not enough diamond");
        return;
    }
    // Closed only after the price check, so a refusal leaves a panel that is already open in
    // place, while a new one never joins it.
    destroyObjShowBuyItem();
    const platform::GameObject* templ = objBuyItem.get();
    const auto tab = static_cast<std::size_t>(kTabItems);
    platform::GameObject* list = tab < tabScroll.size() ? tabScroll[tab].get() : nullptr;
    const platform::GameObject* button = childAt(childAt(childAt(list, 0), 0), id - kFirstShopItem);
    if (!templ || !button) return;
    // Without a tfBuyItem the panel opens under the shop's own object.
    platform::GameObject* panel = scene().instantiate(*templ, tfBuyItem ? tfBuyItem.get() : &gameObject());

    const platform::GameObject* widgets = childAt(panel, 0);
    setText(childAt(widgets, kBuyName), Until::localized(item.nameV, item.nameE));
    if (auto* icon = componentAt<platform::Image>(childAt(widgets, kBuyIcon))) {
        icon->sprite = item.iconMake;
        icon->setNativeSize();
    }
    setText(childAt(widgets, kBuyPrice), std::to_string(item.giamua));
    setText(childAt(childAt(widgets, kBuyButton), 0), Until::localized("Mua", "Buy"));
    if (auto* coin = componentAt<platform::Image>(childAt(widgets, kBuyCoinIcon))) coin->sprite = spDiamod;

    // The panel's buy mode: the warehouse's panel, set by its field names.
    const nlohmann::json mode{{"buyItem", true}, {"idvp", id}, {"giavp", item.giamua}};
    std::vector<std::string> errors;
    bool found = false;
    for (const auto& c : panel->components()) {
        // Matching on the type name lets the shop set up a component whose class it does not
        // include. The component's own fields() picks up the values, so item 80 at price 5 arrives
        // as idvp 80 and giavp 5. The keys must stay equal to the names used there.
        if (std::string_view(c->typeName()) != kBuyPanelType) continue;
        platform::JsonFieldReader reader(mode, platform::JsonFieldReader::Pass::Values, scene(), panel,
                                         "shop: buy panel", errors);
        c->fields(reader);
        found = true;
    }
    for (const std::string& e : errors) engine().log(e);
    // A panel without that component received no item or price, so it is destroyed before
    // objShowBuyItem can refer to it.
    if (!found) {
        engine().log("shop: the item tab's buy panel has no " + std::string(kBuyPanelType));
        scene().destroy(panel);
        return;
    }

    if (const platform::Camera* cam = platform::Camera::main(scene())) {
        const float s = buyItemScaleFor(cam->orthographicSize);
        panel->setLocalScale({s, s, 1});
    }
    placeBuyItem(*panel, *button);
    // Storing the panel is what lets a tab change, a drag or the shop's closing find and remove
    // it.
    objShowBuyItem = panel;
}

void ShopController::placeBuyItem(platform::GameObject& panel, const platform::GameObject& button) const {
    auto* rt = panel.getComponent<platform::RectTransform>();
    const auto* buttonRt = button.getComponent<platform::RectTransform>();
    const auto* parentRt = panel.parent() ? panel.parent()->getComponent<platform::RectTransform>() : nullptr;
    if (!rt || !buttonRt) return;
    // Canvas coordinates become parent coordinates by subtracting the parent's origin; a parent
    // without a rect counts as origin 0, 0.
    const platform::RectF parentRect = parentRt ? parentRt->canvasRect() : platform::RectF{};
    platform::Vec2 at = centreOf(buttonRt->canvasRect()) - platform::Vec2{parentRect.x, parentRect.y};
    // The shift is in world units: converted through the main camera and the dialog's canvas.
    const platform::Camera* cam = platform::Camera::main(scene());
    const platform::Canvas* canvas = platform::Canvas::rootOf(panel);
    const float canvasPixels = canvas ? canvas->mapping().pixelsPerUnit() : 0;
    // The test also prevents a division by zero. With 100 pixels per unit for the camera and 2 for
    // the canvas, perUnit is 50, so the shift of -0.5, 1 becomes -25, 50.
    if (cam && canvasPixels > 0) {
        const float perUnit = cam->pixelsPerUnit() / canvasPixels;
        at.x += kBuyItemShift.x * perUnit;
        at.y += kBuyItemShift.y * perUnit;
    }
    // Both anchors sit at the parent's 0, 0 corner, so that anchoredPosition counts from the
    // origin subtracted above.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = at;
}

void ShopController::destroyObjShowBuyItem() {
    // Does nothing when no panel is open, so callers need not check first.
    if (platform::GameObject* panel = objShowBuyItem.get()) scene().destroy(panel);
    objShowBuyItem = nullptr;
}

void ShopController::ondragScrollItem() { destroyObjShowBuyItem(); }

}  // namespace game

/*
 * Sets a shop button to its locked or unlocked look each time it is enabled. onEnable() fixes the
 * level and its text first, then finds the widgets, then applies the lock, because unlockItem()
 * reads levelUnlock, txtlv and the widget references as fields. Player data comes through
 * PlayerPrefsController::instance, and with none present the button stays locked.
 */
#include "game/shop/UnlockItem.h"

#include "game/core/Until.h"
#include "game/shop/ShopWidgets.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/GridPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using namespace shop_widgets;

void show(platform::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

platform::Image* imageOf(platform::GameObject* o) { return o ? o->getComponent<platform::Image>() : nullptr; }

}  // namespace

void UnlockItem::fields(platform::FieldVisitor& v) {
    v.field("levelUnlock", levelUnlock);
    v.field("tagobj", tagobj);
    v.field("idnha", idnha);
    v.field("checkBuildingObj", checkBuildingObj);
    v.ref("icon", icon);
    v.object("coin", coin);
    v.object("objLock", objLock);
    v.field("checkTrangtri", checkTrangtri);
    v.field("checkItemake", checkItemake);
    v.field("checkPest", checkPest);
    v.field("txtlv", txtlv);
}

int UnlockItem::currentLevelUnlock() const {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Without an instance, or while getBuildingObj() gives false for the building, the field's own
    // level applies.
    if (checkBuildingObj && prefs && getBuildingObj(*prefs, tagobj, idnha))
        return getLevelUnlockObj(*prefs, tagobj, idnha);
    return levelUnlock;
}

void UnlockItem::onEnable() {
    // The result replaces the field, since unlockItem() compares the player's level with
    // levelUnlock and not with its argument.
    levelUnlock = currentLevelUnlock();
    const std::string n = std::to_string(levelUnlock);
    txtlv = Until::localized("Mở khóa cấp " + n, "Unlock Level " + n);
    findWidgets();
    unlockItem(levelUnlock);
}

void UnlockItem::findWidgets() {
    const platform::GameObject* o = &gameObject();
    // The item layout has no price child, so coin keeps whatever reference its field held.
    if (checkItemake) {
        icon = imageOf(childAt(o, 0));
        objLock = childAt(o, 1);
        return;
    }
    platform::GameObject* picture = childAt(o, 1);
    icon = imageOf(checkTrangtri ? childAt(picture, 0) : picture);
    objLock = childAt(o, 2);
    coin = childAt(o, 3);
}

void UnlockItem::unlockItem(int) {
    platform::GameObject* lock = objLock.get();
    auto* button = gameObject().getComponent<platform::Button>();
    // Starts from the locked state, so the early return below leaves the button locked. A player
    // exactly at levelUnlock passes: level 5 opens a level 5 button.
    show(coin.get(), false);
    show(lock, true);
    if (button) button->interactable = false;
    if (platform::GameObject* label = childAt(lock, 0))
        if (auto* text = label->getComponent<platform::Text>()) text->text = txtlv;

    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs || prefs->getLevel() < levelUnlock) return;
    show(coin.get(), true);
    if (button) button->interactable = true;
    show(lock, false);
    if (checkPest) showPetMarks();
}

void UnlockItem::showPetMarks() {
    // The dereference relies on unlockItem() having checked the instance. This step also has to
    // follow the one that shows the price, because it hides it again for a bought pet.
    const PlayerPrefsController& prefs = *PlayerPrefsController::instance;
    platform::GameObject* choose = childAt(&gameObject(), kChooseChild);
    show(choose, false);
    if (!getBuyPets(prefs, idnha)) return;
    show(coin.get(), false);
    if (idnha != getPets(prefs)) show(choose, true);
}

}  // namespace game

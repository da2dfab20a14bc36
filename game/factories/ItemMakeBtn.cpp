/*
 * Checks a recipe's ingredients against the warehouse, takes them out, and shows a lock according
 * to the player's level. removeSPMake does not test the stock itself, so checkMake has to pass
 * first.
 */
#include "game/factories/ItemMakeBtn.h"

#include "game/factories/FactoryParts.h"
#include "game/state/PlayerPrefsController.h"

namespace game {

void ItemMakeBtn::fields(platform::FieldVisitor& v) {
    v.field("idsp", idsp);
    v.field("levelUnlock", levelUnlock);
    for (std::size_t i = 0; i < itemNedd.size(); ++i) {
        const std::string n = std::to_string(i);
        v.field("idVatphams" + n, itemNedd[i].idVatphams);
        v.field("soluong" + n, itemNedd[i].soluong);
    }
}

bool ItemMakeBtn::checkMake() const {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return false;
    for (const ItemOrder& line : itemNedd)
        if (line.soluong > 0 && prefs->getVpKho(line.idVatphams) < line.soluong) return false;
    return true;
}

void ItemMakeBtn::removeSPMake() const {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    for (const ItemOrder& line : itemNedd)
        if (line.soluong > 0) prefs->removeVpKho(line.idVatphams, line.soluong);
}

// Read from the lock's visibility, so the answer is as fresh as the last onEnable.
bool ItemMakeBtn::locked() const { return partShown(partAt(&gameObject(), 1)); }

void ItemMakeBtn::onEnable() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // With levelUnlock 5 the lock shows at level 4 and is gone at level 5; without prefs it is
    // hidden.
    showPart(partAt(&gameObject(), 1), prefs && prefs->getLevel() < levelUnlock);
}

}  // namespace game

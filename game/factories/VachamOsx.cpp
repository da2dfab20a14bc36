/*
 * Lets a factory slot take the product being dragged over it. While a drag is on, update() finds
 * the product by its tag and passes it to onDrop() once the pointer is inside the slot. onDrop()
 * asks the recipe whether it can be made, queues it for the factory opened last, and has that
 * factory show it.
 */
#include "game/factories/VachamOsx.h"

#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/factories/FactoryParts.h"
#include "game/factories/ItemMakeBtn.h"
#include "game/factories/NhamayControll.h"
#include "game/state/FactoryPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {
constexpr const char* kProductTag = "objMake";
}

void setSlotOpen(platform::GameObject* slot, bool open) {
    if (auto* v = partComponent<VachamOsx>(slot)) v->setEnabled(open);
}

// The dragged product sits under the finger, so it is over this slot when the finger is.
void VachamOsx::update() {
    if (!Until::checkInstanItemMake || Until::checkShowDialogChild) return;
    platform::GameObject* product = scene().findWithTag(kProductTag);
    const auto* collider = partComponent<platform::CircleCollider2D>(product);
    // onDrop() disables this collider once it has accepted or refused the product, so later
    // frames, or other slots, do not handle the same drag twice.
    if (!product || !collider || !collider->enabled()) return;
    const auto* rect = gameObject().getComponent<platform::RectTransform>();
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    if (!rect || !input || !input->pointerDown()) return;
    const platform::Vec2 p = input->pointerPosition();
    if (rect->screenRect().contains(p.x, p.y)) onDrop(*product);
}

void VachamOsx::onDrop(platform::GameObject& product) {
    auto* recipe = dynamic_cast<ItemMakeBtn*>(Until::itemMakeBtn.get());
    auto* factory = dynamic_cast<NhamayControll*>(Until::nhamayControll.get());
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    auto* collider = product.getComponent<platform::CircleCollider2D>();
    if (!recipe || !factory || !prefs) return;
    const bool made = recipe->checkMake();
    // If the recipe can be made but this slot is occupied, nothing changes and the drag can go on
    // to another slot.
    if (!partShown(icon.get()) && made) {
        collider->setEnabled(false);
        // Must precede the factory's checkMake(), which reads the saved queue again to find the
        // new product.
        addListVp(*prefs, Until::tagNhamayClick, Until::idNhamayClick, recipe->idsp);
        recipe->removeSPMake();
        const auto* sprite = partComponent<platform::SpriteRenderer>(partAt(&product, 0));
        factory->checkMake(sprite ? sprite->sprite : catalogItem(recipe->idsp).iconMake);
        scene().destroy(&product);
        return;
    }
    if (made) return;
    collider->setEnabled(false);
    if (GameManagerControll* gm = GameManagerControll::instance)
        gm->showObjText(Until::centerCamera(),
                        Until::localized("Không đủ nguyên liệu", "Not enough material"), true);
}

}  // namespace game

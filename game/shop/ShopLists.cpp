/*
 * Builds the shop's buttons from the game content once, when the component awakes. Each catalog
 * entry becomes a button made from a template, carrying a handler text that ShopController later
 * receives, and is then filled with name, picture, price and unlock data. After that, build marks
 * the buildings and pets, connects the tutorial's pointers, and hands the finished lists to the
 * sorters on the content objects.
 */
#include "game/shop/ShopLists.h"

#include <nlohmann/json.hpp>

#include "game/core/Until.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopWidgets.h"
#include "game/shop/SortObjBuidding.h"
#include "game/shop/UnlockItem.h"
#include "game/state/GameContent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneSerializer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using namespace shop_widgets;

// Widgets of the buttons, by child index (see UnlockItem.h).
constexpr int kName = 0, kPicture = 1, kPrice = 3;
// These count within the price node (kPrice), not within the button; in the same way kItemDiamond
// below counts within kItemPrice.
constexpr int kCoin = 1, kGemIcon = 2, kGem = 3;
constexpr int kItemPicture = 0, kItemPrice = 2, kItemName = 3, kItemDiamond = 1;

void setPicture(const platform::GameObject* o, const std::string& sprite) {
    if (auto* image = o ? o->getComponent<platform::Image>() : nullptr) image->sprite = sprite;
}

// Replaces whatever the sorter held, so each content object must get all its buttons in one call.
// Content without a sorter is left alone.
void giveButtons(platform::GameObject* content, const std::vector<platform::GameObject*>& buttons) {
    auto* sorter = content ? content->getComponent<SortObjBuidding>() : nullptr;
    if (!sorter) return;
    sorter->count.clear();
    for (platform::GameObject* b : buttons) sorter->count.emplace_back(b);
}

}  // namespace

void ShopLists::fields(platform::FieldVisitor& v) {
    v.object("dialogShop", dialogShop);
    v.object("contentNha", contentNha);
    v.object("contentPes", contentPes);
    v.object("contentTrangtri", contentTrangtri);
    v.object("contentHangrao", contentHangrao);
    v.object("contentItems", contentItems);
    v.field("buttonTemplate", buttonTemplate);
    v.field("decorTemplate", decorTemplate);
    v.field("itemTemplate", itemTemplate);
    v.field("tutorialMill", tutorialMill);
    v.field("tutorialCoop", tutorialCoop);
}

void ShopLists::awake() {
    if (!instance) instance = this;
    // The controller is required because build stores the mill's button in it and takes the
    // tutorial hand from it.
    ShopController* shop = dialogShop ? dialogShop->getComponent<ShopController>() : nullptr;
    if (!shop) {
        engine().log("ShopLists: no shop dialog with a ShopController; the shop stays empty");
        return;
    }
    build(*shop);
}

void ShopLists::onDestroy() {
    if (instance == this) instance = nullptr;
}

platform::GameObject* ShopLists::makeButton(const std::string& templ, const std::string& handler, int id,
                                            platform::GameObject* content) {
    if (!content) return nullptr;
    // The id becomes part of the handler text: btnItemPestClick with id 2 gives
    // btnItemPestClick(2).
    const nlohmann::json def{
        {"prefab", templ},
        {"components", nlohmann::json::array(
                           {{{"type", "Button"}, {"handler", handler + "(" + std::to_string(id) + ")"}}})}};
    std::vector<std::string> errors;
    platform::GameObject* button = platform::SceneSerializer::build(scene(), def, content, "shop", errors);
    for (const std::string& e : errors) engine().log("shop: " + e);
    return button;
}

void ShopLists::fillEntry(platform::GameObject& button, const ObjShop& entry, const std::string& picture) {
    UnlockItem* lock = button.getComponent<UnlockItem>();
    // A template without an UnlockItem keeps its own texts and pictures, since that component also
    // tells which layout the button has.
    if (!lock) return;
    setText(childAt(&button, kName), Until::localized(entry.nameV, entry.nameE));
    platform::GameObject* frame = childAt(&button, kPicture);
    // With checkTrangtri set, the picture is one level deeper, in the first child of the frame.
    setPicture(lock->checkTrangtri ? childAt(frame, 0) : frame, picture);
    platform::GameObject* price = childAt(&button, kPrice);
    setText(childAt(price, kCoin), std::to_string(entry.coint));
    setText(childAt(price, kGem), std::to_string(entry.gem));
    // A gem price of 0 hides both the icon and the number, leaving only the gold price visible.
    if (entry.gem == 0)
        for (int gemPart : {kGemIcon, kGem})
            if (platform::GameObject* o = childAt(price, gemPart)) o->setActive(false);
    lock->levelUnlock = entry.levelUnlock;
    lock->tagobj = entry.tag;
}

void ShopLists::build(ShopController& shop) {
    const ShopCatalog& catalog = gameContent().shop;
    const auto list = [&](const std::vector<ObjShop>& entries, const std::string& templ, const char* handler,
                          platform::GameObject* content, std::vector<platform::GameObject*>& out) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The position in the catalog is the id in the handler and in the lock. ShopController
            // uses the same number to index the game manager's lists, so both must keep the same
            // order.
            const int id = static_cast<int>(i);
            platform::GameObject* button = makeButton(templ, handler, id, content);
            if (!button) continue;
            const ObjShop& e = entries[i];
            // An entry with no sprite of its own shows the first of its variants, if it has any.
            fillEntry(*button, e,
                      e.sprite.empty() && !e.variantSprites.empty() ? e.variantSprites.front() : e.sprite);
            button->setName(e.obj);
            if (UnlockItem* lock = button->getComponent<UnlockItem>()) lock->idnha = id;
            out.push_back(button);
        }
    };

    std::vector<platform::GameObject*> nha, pes, trangtri, hangrao, items;
    list(catalog.objNha, buttonTemplate, "btnItemBuildClick", contentNha.get(), nha);
    list(catalog.objPes, buttonTemplate, "btnItemPestClick", contentPes.get(), pes);
    list(catalog.objTrangtri, decorTemplate, "btnItemTrangtriClick", contentTrangtri.get(), trangtri);
    list(catalog.objWall, buttonTemplate, "btnItemWallClick", contentHangrao.get(), hangrao);
    // Roads join the walls in one list but count from 0 again, so wall 0 and road 0 both exist;
    // the handler name tells them apart.
    list(catalog.objRoad, buttonTemplate, "btnItemRoadClick", contentHangrao.get(), hangrao);
    for (platform::GameObject* b : nha) {
        if (UnlockItem* lock = b->getComponent<UnlockItem>()) lock->checkBuildingObj = true;
        // The comparison works because list has already named each button after its obj key.
        if (b->name() == tutorialMill) shop.posNhamay = b;
        // Once the hand is a child of the coop's button, ShopController::huongdan only has to
        // switch it on.
        if (b->name() == tutorialCoop)
            if (platform::GameObject* hand = shop.handHd.get()) hand->setParent(b, false);
    }
    for (platform::GameObject* b : pes)
        if (UnlockItem* lock = b->getComponent<UnlockItem>()) lock->checkPest = true;

    const DataNongSan& catalogItems = gameContent().items;
    // Here the handler carries the item's own id, not its position. ShopController finds the
    // button again at child id - 78, so item 79 must be the second button; the order of itemTab
    // matters.
    for (int id : catalog.itemTab) {
        if (!catalogItems.has(id)) continue;
        platform::GameObject* button = makeButton(itemTemplate, "btnItemItemsClick", id, contentItems.get());
        if (!button) continue;
        const NongSan& item = catalogItems.at(id);
        button->setName(item.key);
        setPicture(childAt(button, kItemPicture), item.iconMake);
        setText(childAt(childAt(button, kItemPrice), kItemDiamond), std::to_string(item.giamua));
        setText(childAt(button, kItemName), Until::localized(item.nameV, item.nameE));
        if (UnlockItem* lock = button->getComponent<UnlockItem>()) {
            lock->levelUnlock = item.levelUnlock;
            lock->idnha = id;
        }
        items.push_back(button);
    }
    giveButtons(contentNha.get(), nha);
    giveButtons(contentPes.get(), pes);
    giveButtons(contentTrangtri.get(), trangtri);
    // Walls and roads go over together, because a second call for this content would drop the
    // first group.
    giveButtons(contentHangrao.get(), hangrao);
    giveButtons(contentItems.get(), items);
}

}  // namespace game

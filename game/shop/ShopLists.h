#pragma once
// Fills the shop's lists from the content when the play scene loads: one button per entry of the
// buildings, pets, decorations, fences and roads (content/shop.json) and of the item tab, each
// from its template (content/prefabs/shop_button*.json) with its name, picture, price, unlock
// level and handler. It hands the list buttons to their sorters, points the tutorial's pointers
// at the feed mill's and the chicken coop's buttons, and tells the map where the shop is.
#include <string>

#include "platform/scene/GameObject.h"

namespace game {

struct ObjShop;
class ShopController;

class ShopLists : public platform::Component {
public:
    const char* typeName() const override { return "ShopLists"; }
    void fields(platform::FieldVisitor& v) override;

    using Object = platform::Ref<platform::GameObject>;
    static inline ShopLists* instance = nullptr;

    Object dialogShop;
    // The list contents: fences and roads share one list.
    Object contentNha, contentPes, contentTrangtri, contentHangrao, contentItems;
    std::string buttonTemplate = "shop_button";
    std::string decorTemplate = "shop_button_decor";
    std::string itemTemplate = "shop_button_item";
    // The entries the tutorial buys (their `obj` keys).
    std::string tutorialMill = "feed_mill";
    std::string tutorialCoop = "chicken_coop";

protected:
    void awake() override;
    void onDestroy() override;

private:
    void build(ShopController& shop);
    platform::GameObject* makeButton(const std::string& templ, const std::string& handler, int id,
                                     platform::GameObject* content);
    void fillEntry(platform::GameObject& button, const ObjShop& entry, const std::string& picture);
};

}  // namespace game

#pragma once
// The shop dialog: tabs of buttons for buildings, pets, decorations, fences and roads, and items.
// A building, decoration, fence or road bought here is handed to placement as a new purchase at
// the centre of the view (charged only when it is confirmed there) and the shop closes; a pet is
// paid at once and shown at the pet's place; an item opens the warehouse's quantity panel in buy
// mode, paid in diamonds. Too little gold, gems or diamonds shows a text at the centre of the view
// and changes nothing. During the tutorial the tabs stay put and the shop points at the entry the
// step asks for.
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace game {

struct ObjShop;

class ShopController : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "ShopController"; }
    void fields(platform::FieldVisitor& v) override;
    bool onButton(std::string_view handler, int argument) override;

    static inline ShopController* instance = nullptr;

    using Object = platform::Ref<platform::GameObject>;
    std::vector<Object> spTab;      // the tab images, by tab
    std::vector<Object> tabScroll;  // one list per tab
    std::string spTabOn, spTabOff;
    Object objBuyItem;  // the quantity panel the item tab buys with
    std::string spDiamod;
    Object tfBuyItem;  // where the quantity panel opens
    Object posNhamay;  // the feed mill's button, where the tutorial points first
    Object handHd;     // the shop's own pointer, at the chicken coop's button
    Object objInstance;
    int idTabOdl = 0;
    platform::Vec2 postext{0, 0};
    Object objShowBuyItem;

    static constexpr int kTabPets = 1;
    static constexpr int kTabItems = 4;

    void btnTabClick(int id);
    // `idnha`: the building's place in the buildings list.
    void btnItemBuildClick(int idnha);
    void btnItemPestClick(int id);
    void btnItemTrangtriClick(int id);
    void btnItemWallClick(int id);
    void btnItemRoadClick(int id);
    void btnItemItemsClick(int id);
    void destroyObjShowBuyItem();
    void ondragScrollItem();
    void huongdan();

    // The quantity panel's scale on a camera of orthographic size `size`.
    static float buyItemScaleFor(float size);
    // Where the quantity panel opens from the item's button, in world units.
    static constexpr platform::Vec2 kBuyItemShift{-0.5f, 1};

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // Hands a building, decoration, fence or road to placement once its price can be paid.
    void buyForPlacing(const std::vector<ObjShop>& list, int id, const std::string& kindTag, bool checkGem);
    bool canPay(const ObjShop& entry, bool checkGem);
    void refuse(std::string_view vi, std::string_view en);
    void showPet(int id, bool newlyChosen);
    void closeShop();
    void placeBuyItem(platform::GameObject& panel, const platform::GameObject& button) const;
};

}  // namespace game

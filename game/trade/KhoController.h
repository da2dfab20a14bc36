#pragma once
// The warehouse dialog: what the player holds, as tiles of five a row under three tabs (all,
// materials, products), with counts. Pressing a tile opens the item's info panel with its sale
// price and a quantity selector (SellItemKho), which sells for gold. The tiles are rebuilt from
// the saved counts on every listing.
#include <string>
#include <vector>

#include "game/state/DataNongSan.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace platform {
class Image;
}

namespace game {

class ItemKho;

class KhoController : public platform::Component, public platform::ButtonHandler {
public:
    KhoController();
    const char* typeName() const override { return "KhoController"; }
    void fields(platform::FieldVisitor& v) override;
    bool onButton(std::string_view handler, int argument) override;

    static inline KhoController* instance = nullptr;

    using Object = platform::Ref<platform::GameObject>;

    const DataNongSan* dataNongSan;
    std::vector<platform::Ref<platform::Image>> spTab;  // tab buttons: all, materials, products
    std::string spTabOn, spTabOff;
    Object txtNoVp;     // the empty-tab message
    Object item;        // tile template: child 0 the icon, child 1 the count
    Object infoItem;    // info panel template, with a SellItemKho
    Object contentKho;  // the scroll view's content, parent of the tiles
    Object tfInfo;      // where info panels go (a full-screen element above the list)
    int idTabOdl = 0;
    int coutItem = 0;
    int countOld = 3;
    Object info;  // the open info panel

    platform::Vec2 cellSize{91, 107};  // one tile of the grid, canvas units
    static constexpr float kFirstTabSeconds = 0.3f;
    static constexpr float kLeftShift = 2.4f;  // world units, for tiles of the two right-hand columns

    void btnTabClick(int id);
    void btnItemKhoClick(ItemKho& itemkho);
    void btnCloseClick();
    void reloadƯhenCellItem();
    void dragScrollRect();

    // The ids a tab lists now: held, in ascending order.
    std::vector<int> heldItems(int tab) const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void buildListing(int tab);
    void clearListing();
    void destroyInfo();
    platform::GameObject* makeTile(int id, int count, int index);
    void placeInfo(platform::GameObject* panel, const ItemKho& tile) const;
};

}  // namespace game

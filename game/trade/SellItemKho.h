#pragma once
// The quantity panel of one item: plus and minus choose how many, confirm sells them from the
// warehouse for gold, or, in buy mode (the shop's item tab), buys them for diamonds. The quantity
// never leaves 1 .. what the warehouse holds (selling) or what the diamonds pay for (buying).
//
// The opener fills the panel: the warehouse for selling (KhoController), the shop for buying
// (set `buyItem`, `idvp`, `giavp` and the currency picture in `imgCoin`). Both use one layout,
// under the panel's first child: 0 the item's name, 2 its icon, 4 the price (`txtCoin`) and 7 the
// confirm button with its label as first child.
#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class SellItemKho : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "SellItemKho"; }
    void fields(platform::FieldVisitor& v) override;
    bool onButton(std::string_view handler, int argument) override;

    platform::Ref<platform::Text> txtSl;     // the chosen quantity
    platform::Ref<platform::Text> txtCoin;   // the total price
    platform::Ref<platform::Image> imgCoin;  // the currency picture
    int idvp = 0;
    int giavp = 0;    // unit price: giaban when selling, giamua when buying
    int slvpkho = 0;  // the warehouse count at the last plus or minus (selling)
    int slban = 1;    // the chosen quantity
    bool buyItem = false;

    void btnCongClick();
    void btnTruClick();
    void btnCellClick();

    // The widgets the opener fills, by their place in the layout above; none when missing.
    platform::Text* nameText() const;
    platform::Image* iconImage() const;
    platform::Text* buttonLabel() const;

protected:
    void onEnable() override;

private:
    void showQuantity();
    void sell();
    void buy();
};

}  // namespace game

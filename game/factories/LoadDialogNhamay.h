#pragma once
// One factory kind's panel in the factory dialog: the recipe list, the production slot with its
// clock, progress and finish-now button, and three extra slots bought with diamonds. It shows the
// factory opened last (`nhamayControll`).
#include <array>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace platform {
class Image;
class ScrollRect;
class Text;
}  // namespace platform

namespace game {

class NhamayControll;

class LoadDialogNhamay : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "LoadDialogNhamay"; }
    void fields(platform::FieldVisitor& v) override;

    using Object = platform::Ref<platform::GameObject>;
    platform::Ref<platform::ScrollRect> scrollRect;
    Object infoItemMake;  // the recipe popup template
    Object itemDangsx;    // the production slot
    platform::Ref<platform::Image> imgLoad;
    platform::Ref<platform::Text> txtTime, txtDiamod;
    std::array<Object, 3> btnLock;
    int idBtn = 0;
    int kc = 2;
    Object info;  // the open popup, or none
    platform::Ref<NhamayControll> nhamayControll;
    int idNhamay = 0;
    std::string tagNhamay;

    void loadDefault();
    void loadBtnLock();
    // Redraws the clock, the price and the progress of the factory shown.
    void chayDongho();
    void btnItemClick(platform::GameObject& objItemMake);
    void btnUnlockClick(int id);
    void btnBuyClick();
    void btnNextClick();
    void dragScrollHo(int i);
    // The slot being bought was paid for.
    void themOsx();
    void desTroyInfo();

    bool onButton(std::string_view handler, int argument) override;

protected:
    void awake() override;

private:
    void nudge(float dx, float velocity);
};

}  // namespace game

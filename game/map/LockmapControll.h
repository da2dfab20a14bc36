#pragma once
// The purchase of locked map areas: the dialog with an area's gold and gem price and, once paid,
// the opening itself. The payment, the open area and its saw and two dynamite are saved in the
// frame of the confirm; then the camera moves over, effect 5 plays and the lock goes. Also holds the tool
// animations of rubbish clearing.
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace platform {
class Text;
}

namespace game {

class MouseDownLockmap;

class LockmapControll : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "LockmapControll"; }
    void fields(platform::FieldVisitor& v) override;
    bool onButton(std::string_view handler, int argument) override;

    static inline LockmapControll* instance = nullptr;

    std::vector<platform::Ref<platform::GameObject>> arrLockmap;  // index = area number
    platform::Ref<platform::GameObject> dialogBuy;
    platform::Ref<platform::Text> txtCoin, txtGem;
    std::vector<platform::Ref<platform::GameObject>> animvatpham;  // by tool kind
    int coin = 0, gem = 0;
    int idmap = -1;  // the offer on show
    platform::Vec3 posMap;

    void showDialogBuy(int idmap, int coin, int gem, platform::Vec3 point);
    void btnNoBuyClick();
    void btnYesBuyClick();

    MouseDownLockmap* area(int idmap) const;

    static constexpr int kUnlockEffect = 5;
    static constexpr float kUnlockSeconds = 1;
    static constexpr int kSawsGiven = 1, kDynamiteGiven = 2;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    platform::Routine delayUnlockMap(int idmap);
};

}  // namespace game

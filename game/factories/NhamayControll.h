#pragma once
// A factory on the farm: turns ingredients into products over time. Its queue (one product in
// production, up to three waiting in bought extra slots) and its tray of finished products are
// saved under its tag and factory id (game/state/FactoryPrefs.h), so production goes on while the
// game is closed: at start the factory replays its queue against the clock. Finished products
// wait on the tray, shown as a bubble over the building, and go to the warehouse when tapped.
// All factories of one kind draw into one panel of the factory dialog (the one opened last).
#include <array>
#include <string>
#include <vector>

#include "game/core/PlacedBuilding.h"
#include "game/core/TapRule.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class NhamayControll : public platform::Component, public platform::MouseHandler, public PlacedBuilding {
public:
    const char* typeName() const override { return "NhamayControll"; }
    void fields(platform::FieldVisitor& v) override;

    using Object = platform::Ref<platform::GameObject>;

    int idLuoi = 0;         // the factory id; with the tag it keys the saved state
    int levelUnlock_ = 1;   // the kind's unlock level, for placement
    int idPanelNhamay = 0;  // this kind's panel in the factory dialog
    Object objChothuhoach;  // the tray bubble template
    Object panelSX, objMake;
    std::array<Object, 3> btnLock;
    platform::Ref<platform::Text> txtTime, txtDiamod;
    platform::Ref<platform::Image> icon, imgLoad;
    Object objTimeLoad, btnBuy;
    std::vector<int> listMake, listthuhoach, vpDahoanthanh;
    int idSP = 0, timeSP = 0, timeClock = 0, timeStart = 0, timeDachay = 0;
    std::string trangthai = "null";
    Object objchothuhoach;  // the bubble shown, or none
    bool checkThuhoach = true;

    // --- placed building
    int levelUnlock() const override { return levelUnlock_; }
    void restoreOnCell(int cell) override;
    void beginPurchase(int objectNumber) override;
    void confirmOnCell(int fromCell, int toCell, bool newPurchase) override;

    // --- production
    // Replays the saved queue, completes what finished, starts the head, shows the waiting ones.
    void loadListMake();
    // The dialog appended a product to the saved queue; `ic` is its picture.
    void checkMake(const std::string& ic);
    int getKcpt() const;
    void btnBuyKcpt();
    // Collect one bubble icon / the whole tray.
    void thuhoach(int id);
    void thuhoach();
    void showTimeBtnBuy(bool check);
    void loadNextItemMake();
    void loadItemThuhoach();
    bool producing() const { return static_cast<bool>(chaysp_); }

    void onMouseDown() override;
    void onMouseUp() override;

    static constexpr float kTickSeconds = 1;
    static constexpr float kCollectStepSeconds = 0.3f;
    static constexpr int kTutorialHandStep = 5, kTutorialTapStep = 6, kTutorialNextStep = 7;
    static constexpr int kTutorialHand = 4, kTutorialScreenPointer = 3;
    static constexpr float kTutorialHandLift = 0.5f;
    static constexpr int kDialog = 3;

protected:
    void start() override;
    void onDisable() override;  // hiding the object stops its timer

private:
    void bindPanel();
    void ptSanpham(int idsp);
    void sinhthuhoach(int id);
    void finishHead(int id);
    void showWaiting();
    void openPanel();
    void tap();
    void sinhObjChothuhoach();
    void collectOne(int idsp);
    bool panelShowsMe() const;
    platform::Routine chayPtSP();
    platform::Routine delaySinhVP(std::vector<int> tray);

    TapRule tap_;
    platform::RoutineHandle chaysp_;  // the production timer running, if any
    int objectNumber_ = 0;            // the shop entry of a new purchase
};

}  // namespace game

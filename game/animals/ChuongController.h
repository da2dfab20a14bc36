#pragma once
// A pen on a grid cell with its three or four animals (children 2 onwards). A tap collects every
// ready animal, one after another, or opens the feed panel; while the pen is carried its animals
// hide; when it is moved its animals' saved records move to the new cell. The pen keeps the name
// of its content entry: that name is what its first-placement key is made of.
#include <string>
#include <vector>

#include "game/core/PlacedBuilding.h"
#include "game/core/TapRule.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class ChuongController : public platform::Component, public platform::MouseHandler, public PlacedBuilding {
public:
    const char* typeName() const override { return "ChuongController"; }
    void fields(platform::FieldVisitor& v) override;

    static inline ChuongController* instance = nullptr;  // the last pen that started

    int idChuong = 0;  // the grid cell it stands on
    int levelUnlockChuong = 0;
    platform::Ref<platform::GameObject> objTuithucan;  // feed drop effect; child 0 shows the bag
    std::vector<platform::Ref<platform::GameObject>> convat;
    int idtuita = 0;         // this pen's feed
    int idconvat = 0;        // next animal the collect-all visits
    std::string nameChuong;  // the content entry's object name

    bool checkThuhoachConvat() const;
    void thuhoachconvat();
    void showCanvasTA();
    void sinhTuiThucAn(platform::Vec3 pos, const std::string& sp);
    void setActiveConvat(bool check);
    void changeAnimail(int idluoicu, int idluoimoi);

    int levelUnlock() const override { return levelUnlockChuong; }
    void restoreOnCell(int cell) override { idChuong = cell; }
    void confirmOnCell(int fromCell, int toCell, bool newPurchase) override;
    void showOccupants(bool shown) override { setActiveConvat(shown); }

    void onMouseDown() override;
    void onMouseUp() override;

    static constexpr float kVisitSeconds = 0.2f;
    static constexpr float kFeedDropSeconds = 1.5f;
    static constexpr int kTutorialFeedStep = 9, kFeedHand = 5;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void tap();
    template <class F>
    void eachAnimal(F f) const;
    platform::Routine delayThuhoach();

    TapRule tap_;
    bool collecting_ = false;
};

}  // namespace game

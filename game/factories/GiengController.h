#pragma once
// The well: produces watering cans on a timer saved under its grid cell (game/state/WellPrefs.h),
// shows a ready marker when the timer has run out and is collected with a tap, which restarts
// the timer. While it runs, a tap shows the countdown panel, whose controls finish it for
// diamonds or cut it with a growth pill.
#include <string>

#include "game/core/CountdownTarget.h"
#include "game/core/PlacedBuilding.h"
#include "game/core/TapRule.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class GiengController : public platform::Component,
                        public platform::MouseHandler,
                        public PlacedBuilding,
                        public CountdownTarget {
public:
    const char* typeName() const override { return "GiengController"; }
    void fields(platform::FieldVisitor& v) override;

    int idgieng = 0;  // the grid cell it stands on
    int idSp = 0;     // its product, the watering can
    int levelUnlock_ = 1;
    std::string trangthai = "phattrien";
    int timeDachay = 0, timeClock = 0, timeStart = 0;
    platform::Ref<platform::GameObject> objChothuhoach;  // ready marker template
    platform::Ref<platform::GameObject> objchothuhoach;  // the marker shown, or none
    bool checkThuhoach = true;

    // --- placed building
    int levelUnlock() const override { return levelUnlock_; }
    void restoreOnCell(int cell) override { idgieng = cell; }
    void confirmOnCell(int fromCell, int toCell, bool newPurchase) override;

    void ptGieng();
    void thuhoach();
    void sinhObjChothuhoach();
    int getKcpt() const;
    void buyKcpt() override;
    void speedTime() override;
    // The well moved from cell `idluoicu` to `idluoimoi`: its timer follows it.
    void changePosition(int idluoicu, int idluoimoi);
    int duration() const;

    void onMouseDown() override;
    void onMouseUp() override;

    static constexpr float kTickSeconds = 1;
    static constexpr float kMarkerDrop = 0.2f;
    static constexpr int kCansPerDraw = 2;
    static constexpr float kSecondDrawSeconds = 1;
    static constexpr float kRestartSeconds = 0.5f;

protected:
    void start() override;

private:
    void tap();
    void collectDraw();
    platform::Routine chayPtGieng();
    platform::Routine delayRandomItem();

    TapRule tap_;
    platform::RoutineHandle tick_;
    bool unplaced_ = false;  // a new purchase whose start is written when it is confirmed
};

}  // namespace game

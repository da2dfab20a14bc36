#pragma once
// One animal of a pen. Hungry, it eats when a bag of its feed is dragged over it (one bag from
// the warehouse each); it then produces for its production time, counted once a second from the
// saved feeding time, so time away counts; when done it shows its ready marker and a tap (or the
// pen's collect-all) puts the product in the warehouse. The countdown panel finishes it with
// diamonds or cuts it with a growth pill. Its keys follow its pen's cell (game/state/AnimalPrefs.h).
#include <string>

#include "game/core/CountdownTarget.h"
#include "game/core/TapRule.h"
#include "game/state/ObjectTags.h"
#include "platform/input/PointerHandlers.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/GameObject.h"

namespace game {

class ChuongController;

class MouseDownConvat : public platform::Component,
                        public platform::MouseHandler,
                        public platform::TriggerListener,
                        public CountdownTarget {
public:
    const char* typeName() const override { return "MouseDownConvat"; }
    void fields(platform::FieldVisitor& v) override;

    int idLuoi = 0;  // the pen's cell, in the animal's keys
    std::string nameV, nameE;
    int idConvat = 0;
    int timept = 1;
    int kcpt = 1;
    std::string thucan;  // the feed bag's picture
    int idthucan = 0;
    std::string sanpham;  // the product's picture
    int idSP = 0;
    platform::Ref<platform::GameObject> objhothuhoach;  // ready marker (child 0)
    platform::Ref<ChuongController> chuongController;
    platform::Ref<platform::GameObject> spThucan;  // the food shown while producing (child 1)
    std::string trangthai{animal_state::kNull};    // "null", "phattrien", "thuhoach"
    int timeDachay = 0, timeClock = 0, timeStart = 0;
    bool checkThuhoach = false;
    bool checkShowText = false;

    void loadConvat();
    void playSoundAnimal();
    void thuhoach();
    void _choAn();
    void convatPt();
    int getKcpt() const;
    void buyKcpt() override;
    void speedTime() override;
    void changeConvat(int idluoicu, int idluoimoi);
    bool readyToCollect() const;

    void onMouseDown() override;
    void onMouseUp() override;
    void onTriggerEnter2D(platform::Collider2D& other) override;
    void onTriggerStay2D(platform::Collider2D& other) override;

    static constexpr float kTextSeconds = 1.5f;
    static constexpr float kCollectedSeconds = 1;

protected:
    void start() override;

private:
    void tap();
    void restartTick();
    void playAnimation(const char* name);
    platform::Routine chayPt();
    platform::Routine delayTrangthai();
    platform::Routine delayShowText();

    TapRule tap_;
    platform::RoutineHandle tick_;
};

}  // namespace game

#pragma once
// The pet at the pet house: it gives growth pills on a timer counted from its saved start, shows
// its ready marker when they wait and gives them on a tap; a tap while it produces shows its
// countdown. Its state and start are saved under its pet id (game/state/AnimalPrefs.h).
#include <string>

#include "game/core/CountdownTarget.h"
#include "game/core/TapRule.h"
#include "game/state/ObjectTags.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class PetsControll : public platform::Component, public platform::MouseHandler, public CountdownPet {
public:
    const char* typeName() const override { return "PetsControll"; }
    void fields(platform::FieldVisitor& v) override;

    int idconvat = 0;  // pet id: the reward and the keys
    int timept = 1;
    platform::Ref<platform::GameObject> objChothuhoach;  // ready marker; child 0 pictures the reward
    bool checkInstance = false;                          // just chosen: its production starts now
    std::string trangthai{animal_state::kNull};          // "null", "phattrien", "thuhoach"
    int timeDachay = 0, timeClock = 0, timeStart = 0;
    int sound = -1;  // its bark (sound effect index)

    void ptGieng();
    void playSoundDV();
    void thuhoach();
    int countdownFullTime() const override { return timept; }

    void onMouseDown() override;
    void onMouseUp() override;

    static constexpr float kRewardSeconds = 0.5f;

protected:
    void start() override;

private:
    platform::Routine chayPtGieng();
    platform::Routine delayRandomItem();
    void getRewars();

    TapRule tap_;
    platform::RoutineHandle tick_;
};

}  // namespace game

#pragma once
// A land plot: shows the crop growing on it stage by stage, counts the growth down once a second
// from the saved start (so time away counts), answers taps (seed bar when empty, countdown while
// growing, sickle or basket when ripe, watering or shovel for a tree), plants when a dragged seed
// of its family passes over it and harvests when the sickle (basket for trees) does. Plots tagged
// "odat3" hold fruit trees, which after each harvest wait for water and wither if left dry.
// Everything survives a restart through the plot keys (game/state/PlotPrefs.h).
#include <string>

#include "game/core/CountdownTarget.h"
#include "game/core/TapRule.h"
#include "game/state/Caytrong.h"
#include "game/state/ObjectTags.h"
#include "platform/input/PointerHandlers.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace platform

namespace game {

struct NongSan;
class PlayerPrefsController;

class OdatControll : public platform::Component,
                     public platform::MouseHandler,
                     public platform::TriggerListener,
                     public CountdownPlot {
public:
    const char* typeName() const override { return "OdatControll"; }
    void fields(platform::FieldVisitor& v) override;

    int idOdat = 0;
    platform::Ref<platform::GameObject> objHatroi;       // drop effect; child 0 shows the item icon
    platform::Ref<platform::GameObject> objChotuoinuoc;  // water marker
    platform::Ref<platform::GameObject> objXeng;         // shovel marker
    platform::Ref<platform::GameObject> animXengxuc;     // digging animation
    platform::Ref<platform::BoxCollider2D> boxClick;     // extra collider while harvestable or a tree
    std::string loodat;                                  // plot group name
    std::string ttodat{plot_state::kNull};               // one of plot_state
    platform::Ref<platform::SpriteRenderer> anhCay;      // the crop picture, on child 0
    platform::Ref<platform::Animator> animOdat;
    int idCay = 0;
    int kcpt = 0;    // not read: the price comes from the catalog
    int audio = -1;  // sound effect of planting; -1 for none
    Caytrong caytrong;
    platform::Ref<platform::GameObject> tuoinuoc;  // the marker shown (water or shovel), or none
    bool checkShowShopcaytrong = false;
    int timeDachay = 0, timeClock = 0, timeStart = 0;
    int timeDachayHeo = 0, timeClockHeo = 0, timeStartHeo = 0;
    int timeCay = 0;
    bool chayheo = false;
    bool vachamtuoicay = false;

    // --- lifecycle (OdatControll.cpp)
    void loadCay();
    void trongcay(int id);
    void caypt(int id);
    void thuhoach();
    void destroyCaytrong();
    void playAudio();
    void delayCheckHuongdan();
    void huongdan();

    // --- care of trees, finishing and growth pills (OdatCare.cpp)
    void chotuoinuoc();
    void tuoinuocphattrien();
    void chayCayheo();
    void sinhObjTuoinuoc();
    void sinhObjXeng();
    void destroyCanvastuoinuoc();
    void xoaCayll();
    int getKcpt() override;
    void buyKcpt() override;
    void speedTime() override;
    bool takesGrowthPill() const override { return ttodat == plot_state::kCaypt; }
    int countdownCropId() const override { return idCay; }

    // --- pointer and overlaps (OdatInput.cpp)
    void onMouseDown() override;
    void onMouseUp() override;
    void onTriggerStay2D(platform::Collider2D& other) override;

    bool isTree() const;
    // The stage picture shown, 1..7, or 0 for none.
    int shownStage() const { return shownStage_; }

    static constexpr float kDropSeconds = 1.5f;
    static constexpr float kTutorialSeconds = 0.5f;
    static constexpr float kMarkerPauseSeconds = 5;
    static constexpr float kWateringCooldownSeconds = 2;
    static constexpr float kDigSeconds = 2;
    static constexpr float kDigAnimationSeconds = 2.2f;

protected:
    void start() override;

private:
    const NongSan& crop(int id) const;
    void showStage(int stage);
    void setPlanted();
    void dropEffect(const std::string& icon);
    void setBoxClick(bool on);
    void destroyMarker();
    // Zeroes a tree plot's water-and-wither keys.
    void clearTreeKeys(PlayerPrefsController& prefs);
    platform::GameObject* showMarker(const platform::Ref<platform::GameObject>& templ);
    void tap();
    void tutorialTap();

    platform::Routine chayCaypt(int id);
    platform::Routine chaycayheo();
    platform::Routine delayDestroyCanvastuoinuoc();
    platform::Routine delayVachamtuoicay();
    platform::Routine delayXoacayll();
    platform::Routine delayHuongdan();

    TapRule tap_;
    int shownStage_ = 0;
    // The plot whose "Not enough gold" floats now, or none.
    static inline platform::Ref<OdatControll> shortageShownBy_;
    platform::RoutineHandle growth_;  // the growth countdown running, if any
    platform::RoutineHandle wither_;  // the wither countdown running, if any
};

// The plot a collider belongs to (on its object or above it), or none.
OdatControll* plotOf(platform::Collider2D& collider);

}  // namespace game

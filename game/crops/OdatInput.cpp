// A plot's taps and the tools and seeds dragged over it.
#include "game/core/CropLinks.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/crops/GameManagerOdat.h"
#include "game/crops/HatgiongForllow.h"
#include "game/crops/OdatControll.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/PlotPrefs.h"
#include "platform/physics/CircleCollider2D.h"

namespace game {

namespace {

// Values of the tutorial step counter, compared with getBuocHuongdan().
constexpr int kHarvestStep = 1, kPlantStep = 3;
constexpr int kTutorialPlantPlot = 2, kLastTutorialPlot = 2;

// A seed of this family over a plot of that family plants it.
bool seedFits(const std::string& seedTag, const std::string& plotTag) {
    // Each seed family has exactly one plot family, so a kHatgiong2 seed over a kOdat plot does
    // not match. Only tags are compared; the plot's state plays no part.
    return (seedTag == follower_tag::kHatgiong && plotTag == object_tag::kOdat) ||
           (seedTag == follower_tag::kHatgiong2 && plotTag == object_tag::kOdat2) ||
           (seedTag == follower_tag::kHatgiong3 && plotTag == object_tag::kOdat3);
}

}  // namespace

// The press is only noted in tap_. The plot acts on release, and only if tap_ accepts the pair as
// a tap.
void OdatControll::onMouseDown() { tap_.press(scene()); }

void OdatControll::onMouseUp() {
    if (tap_.release(scene())) tap();
}

// Chooses the action from the plot's state ttodat. The tutorial takes over completely while it
// runs, so none of the normal actions below can happen then.
void OdatControll::tap() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    GameManagerControll* gm = GameManagerControll::instance;
    if (!prefs || !gm) return;
    if (prefs->checkHuongdan()) {
        tutorialTap();
        return;
    }
    // The tapped plot and its tag are stored before the branches, so they are already current when
    // a bar, timer or tool appears.
    gm->objOdatclick = this;
    const std::string& tag = gameObject().tag();
    Until::tagOdat = tag;
    if (ttodat == plot_state::kNull)
        _showBarshopcaytrong(tag, true);
    else if (ttodat == plot_state::kCaypt)
        gm->showCanvasTime(&gameObject(), timeClock, false);
    else if (ttodat == plot_state::kThuhoach)
        _sinhObjLuoiliem(&gameObject());
    else if (ttodat == plot_state::kTuoinuoc)
        chotuoinuoc();
    else if (ttodat == plot_state::kCayheo)
        xoaCayll();
}

// During the tutorial a plot answers only the step it belongs to: the planting plot opens the
// seed bar once at step 3, and the first three plots offer the sickle at step 1.
void OdatControll::tutorialTap() {
    // Neither pointer is checked here, because tap() has already returned if one was null. Any new
    // caller must make the same check.
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    GameManagerControll* gm = GameManagerControll::instance;
    const int step = prefs->getBuocHuongdan();
    if (ttodat == plot_state::kNull && idOdat == kTutorialPlantPlot && step == kPlantStep &&
        !checkShowShopcaytrong) {
        // Set before the bar opens; later taps at this step then fail the condition and cannot
        // open it or place the hand again.
        checkShowShopcaytrong = true;
        _showBarshopcaytrong(gameObject().tag(), true);
        if (cropLinks().sinhHand) cropLinks().sinhHand(2, gameObject().position());
    }
    // Covers ids 0, 1 and 2. The plot becomes the clicked one even if it is not ripe, but the
    // sickle appears only when it is.
    if (step == kHarvestStep && idOdat <= kLastTutorialPlot) {
        gm->objOdatclick = this;
        if (ttodat == plot_state::kThuhoach) _sinhObjLuoiliem(&gameObject());
    }
}

// The physics step repeats this call for as long as the tool overlaps the plot, so actions meant
// to happen once need a guard of their own. Colliders that carry no follower are ignored.
void OdatControll::onTriggerStay2D(platform::Collider2D& other) {
    HatgiongForllow* follower = followerOf(other);
    if (!follower) return;
    const std::string& tool = follower->gameObject().tag();
    const std::string& mine = gameObject().tag();
    if (seedFits(tool, mine)) trongcay(follower->idHatgiong);

    // The watering can and the shovel share this tag; checkXoacay tells them apart. While
    // vachamtuoicay is set, neither does anything to this plot.
    if (tool == follower_tag::kBinhtuoinuoc && mine == object_tag::kOdat3 && !vachamtuoicay) {
        const PlayerPrefsController* prefs = PlayerPrefsController::instance;
        if (!follower->checkXoacay) {
            startRoutine(delayVachamtuoicay());
            // Water counts only when the saved state has the getTuoinuocCayll mark and lacks the
            // getCayheo one. The delay routine has started either way.
            if (prefs && getTuoinuocCayll(*prefs, loodat, idOdat) && !getCayheo(*prefs, loodat, idOdat))
                tuoinuocphattrien();
        } else if (plotLastTapped() == this) {
            // The shovel digs once, and only the tree it was taken out for.
            if (auto* circle = follower->gameObject().getComponent<platform::CircleCollider2D>())
                circle->setEnabled(false);
            xoaCayll();
        }
    }

    if (ttodat == plot_state::kThuhoach) {
        // Sweeping a tool over ripe plots moves the clicked plot along with it, so it is up to
        // date before thuhoach() runs.
        if (GameManagerControll* gm = GameManagerControll::instance) gm->objOdatclick = this;
        // Plots tagged kOdat3 are harvested with the basket, the other plots with the sickle; the
        // wrong tool has no effect.
        if ((tool == follower_tag::kLuoiliem && mine != object_tag::kOdat3) ||
            (tool == follower_tag::kGiothuhoach && mine == object_tag::kOdat3))
            thuhoach();
    }
}

}  // namespace game

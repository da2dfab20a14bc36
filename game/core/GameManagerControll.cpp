/*
 * Starts the play scene and keeps its main screen in step with the save. The constructor takes ids
 * and shop lists from the content; start then builds the experience table, prepares a new save or
 * picks up the old one, and lets the subsystems load through their links. Level, money and
 * experience live in PlayerPrefsController, and the methods here only turn them into texts and a
 * bar. The bar is driven by the shared `fill`, which delayFillExp raises towards expRatio and a
 * level-up sets back to 0.
 */
#include "game/core/GameManagerControll.h"

#include <algorithm>

#include "game/core/ExperienceTable.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/sound/SoundController.h"
#include "game/state/GameContent.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/anim/Animator.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"

namespace game {

namespace {

// One hundred steps of 0.01 fill an empty bar, which takes at least half a second at 0.005 seconds
// a step.
constexpr float kFillStep = 0.01f;
constexpr float kFillStepSeconds = 0.005f;
constexpr float kCoverSeconds = 1.1f;
constexpr const char* kFirstPlotGroup = "Odat dat";
constexpr const char* kPlotGroups[] = {"Odat dat", "Odat dat 1", "Odat dat 2"};

}  // namespace

// dataNongSan points into the content database, which must therefore outlive this object; the shop
// lists are copies, so changing them leaves the content as it was.
GameManagerControll::GameManagerControll() {
    const ContentDatabase& db = gameContent();
    dataNongSan = &db.items;
    idStarTA = db.config.idStarTA;
    idEndTA = db.config.idEndTA;
    idBinhtuoinuoc = db.config.idBinhtuoinuoc;
    idCua = db.config.idCua;
    idThuocno = db.config.idThuocno;
    idXeng = db.config.idXeng;
    idKeo = db.config.idKeo;
    idSpeedTime = db.config.idSpeedTime;
    objNha = db.shop.objNha;
    objPes = db.shop.objPes;
    objTrangtri = db.shop.objTrangtri;
    objWall = db.shop.objWall;
    objRoad = db.shop.objRoad;
}

void GameManagerControll::fields(platform::FieldVisitor& v) {
    v.refs("arTxtUi", arTxtUi);
    v.ref("fillExp", fillExp);
    v.object("btnSetting", btnSetting);
    v.object("btnShop", btnShop);
    v.object("btnRewards", btnRewards);
    v.refs("animBtn", animBtn);
    v.field("fill", fill);
    v.field("targetExp", targetExp);

    v.objects("dialog", dialog);
    v.field("idPanelCu", idPanelCu);
    v.object("dialogDaily", dialogDaily);
    v.object("dialogNhachinh", dialogNhachinh);
    v.object("dialogNVHD", dialogNVHD);
    v.object("panelBongdem", panelBongdem);
    v.object("dialogTime", dialogTime);

    v.field("idStarTA", idStarTA);
    v.field("idEndTA", idEndTA);
    v.field("idBinhtuoinuoc", idBinhtuoinuoc);
    v.field("idCua", idCua);
    v.field("idThuocno", idThuocno);
    v.field("idXeng", idXeng);
    v.field("idKeo", idKeo);
    v.field("idSpeedTime", idSpeedTime);

    v.object("tfOdat", tfOdat);
    v.object("tfOdat1", tfOdat1);
    v.object("tfOdat2", tfOdat2);
    v.object("tfTrangtri", tfTrangtri);
    v.object("tfNhamay", tfNhamay);
    v.object("tfChuong", tfChuong);
    v.object("tfHangrao", tfHangrao);
    v.object("tfHouse", tfHouse);
    v.object("tfLuoi", tfLuoi);
    v.object("objPosPes", objPosPes);
    v.objects("tfKhicau", tfKhicau);

    v.object("canvasTime", canvasTime);
    v.object("objText", objText);
    v.object("objAddCGD", objAddCGD);
    v.field("spCGD", spCGD);
    v.object("objThuhoach", objThuhoach);
    v.object("objDragTuithucan", objDragTuithucan);
    v.object("objTuithucan", objTuithucan);
    v.object("objTuoinuoc", objTuoinuoc);
    v.object("binhtuoinuoc", binhtuoinuoc);
    v.object("objLuoiliem", objLuoiliem);
    v.object("cvGiothuhoach", cvGiothuhoach);
    v.object("objLuoiliemThuhoach", objLuoiliemThuhoach);
    v.object("objGiothuhoach", objGiothuhoach);
    v.object("objMake", objMake);
    v.objects("arEff", arEff);
    v.object("odatTrong", odatTrong);
    v.object("odat2", odat2);
    v.object("odat3", odat3);
    v.object("animMoodat", animMoodat);
    v.object("objVatpham", objVatpham);
    v.object("cvPhamap", cvPhamap);
    v.field("spVatpham", spVatpham);
    v.object("objKhicau", objKhicau);
    v.objects("handHd", handHd);

    v.object("panelHatgiong", panelHatgiong);
    v.objects("barHatgiong", barHatgiong);
    v.objects("loaiHatGiong", loaiHatGiong);

    v.objects("odatKhoa", odatKhoa);
    v.objects("odatKhoa1", odatKhoa1);
    v.objects("odatKhoa2", odatKhoa2);
    v.object("objOdatKhoaclick", objOdatKhoaclick);
    v.object("animodat", animodat);
    v.field("coin", coin);
    v.field("gem", gem);

    v.object("objOdat0", objOdat0);
    v.object("objOdat3", objOdat3);
    v.objects("odatLuathuhoach", odatLuathuhoach);
    v.objects("objHandMap", objHandMap);
    v.object("hand", hand);

    v.object("posKho", posKho);
    v.object("posExp", posExp);
    v.object("posCoin", posCoin);
    v.object("posDiamod", posDiamod);
    v.ref("animNhakho", animNhakho);

    // The last-tapped plot, animal, well, rubbish and placement are components the code sets
    // while playing; the scene never sets them, so they are not listed here.
    v.field("kcptObj", kcptObj);
    v.field("timeptConvat", timeptConvat);
    v.field("nameConvat", nameConvat);
    v.field("checkConvat", checkConvat);

    v.object("vatpham", vatpham);
    v.object("tuita", tuita);
    v.object("objInstance", objInstance);

    v.object("panelSx", panelSx);
    v.field("kc", kc);
    v.refs("box2D", box2D);

    v.field("timeDelayKhicau", timeDelayKhicau);
    v.field("timeDachay", timeDachay);
    v.field("timeClock", timeClock);
    v.field("timeStart", timeStart);
    v.field("rdvt", rdvt);
}

void GameManagerControll::awake() { instance = this; }

void GameManagerControll::onDestroy() {
    // Leaving during the tutorial: the next start resumes the current step.
    if (PlayerPrefsController* prefs = PlayerPrefsController::instance)
        if (prefs->checkHuongdan()) prefs->setThoatHD(1);
    // Only the registered object clears the pointer, so destroying an older one can't unregister
    // its successor.
    if (instance == this) instance = nullptr;
}

void GameManagerControll::start() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Everything below reads or writes the save, so without it the scene stays as laid out and
    // only the log tells why.
    if (!prefs) {
        engine().log("GameManagerControll: the scene has no PlayerPrefsController; the farm cannot start");
        return;
    }
    startRoutine(delayBongdem());
    // The table must exist before expRatio and loadUIMain run, because an empty one gives a target
    // of 0 and so an empty bar. Its later entries depend on the level at this moment, and
    // levelling up does not rebuild it.
    targetExp = buildTargetExp(Until::maxLevel, prefs->getLevel());
    if (prefs->getFirstApp())
        firstRun();
    else
        fill = expRatio();

    if (SoundController* sound = SoundController::instance) {
        sound->_changeMusicVolume(prefs->getVolume("music"));
        sound->_changeSoundVolume(prefs->getVolume("sound"));
        sound->_playMusicBgr(0, prefs->getVolume("music"));
    }
    // From here on the screen and the subsystems load. firstRun has already written its starting
    // values by now, so a new farm shows its first coins, gems and diamonds at once.
    loadThoatHD();
    callLink(links().delayShowThuongNgay);
    loadUIMain();
    for (const char* group : kPlotGroups) callLink(links().loadOdatKhoa, std::string(group));
    callLink(links().loadObjLuoi);
    callLink(links().loadPest);
    if (!prefs->checkHuongdan()) callLink(links().chayKhicau);
}

// Called only from start, after its check that the save exists, hence the plain dereference.
void GameManagerControll::firstRun() {
    PlayerPrefsController& prefs = *PlayerPrefsController::instance;
    prefs.setBuocHuongdan(1);
    prefs.setThoatHD(1);
    prefs.setDayNextThuongngay(0);
    prefs.setFirstApp();
    // This raises the level in the save directly; the hub's own levelUp would also close dialogs
    // and open the level-up one.
    prefs.levelUp(Until::maxLevel);
    prefs.addCoin(1000);
    prefs.addGem(30);
    prefs.addDiamod(10);
    prefs.setSlOdat(kFirstPlotGroup, 6);
    prefs.setVolume("music", 1);
    prefs.setVolume("sound", 1);
    prefs.addKho(0, 3);
    callLink(links().newListOrder);
    fill = 0;
}

void GameManagerControll::update() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    // The key is ignored while the tutorial runs. It is tested as held, so the lines below repeat
    // each frame until it is released, with the same result.
    if (!prefs || !input || !input->backKeyHeld() || prefs->checkHuongdan()) return;
    // The exit confirmation opens over whatever is open; nothing else changes.
    Until::showPanel = true;
    if (platform::GameObject* exit = dialogAt(kExitDialog)) exit->setActive(true);
}

// --- main screen, experience and levels ------------------------------------------------------

int GameManagerControll::expTarget(int level) const {
    // With no entries the upper bound for std::clamp would be -1, below the lower bound, which
    // std::clamp does not allow.
    if (targetExp.empty()) return 0;
    // A save can hold any level; beyond the table the last entry applies.
    const int i = std::clamp(level, 0, static_cast<int>(targetExp.size()) - 1);
    return targetExp[static_cast<std::size_t>(i)];
}

float GameManagerControll::expRatio() const {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return 0;
    const int target = expTarget(prefs->getLevel());
    // Level 0 has no target: an empty bar rather than a division by zero.
    if (target <= 0) return 0;
    // With a target of 20, 5 experience gives 0.25. The result is not capped, so 25 would give
    // 1.25.
    return static_cast<float>(prefs->getExp()) / static_cast<float>(target);
}

void GameManagerControll::loadUIMain() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    // The order must match arTxtUi in the scene, as texts and values are paired by index alone.
    const std::string values[] = {
        std::to_string(prefs->getLevel()),
        std::to_string(prefs->getCoin()),
        std::to_string(prefs->getGem()),
        std::to_string(prefs->getDiamod()),
        std::to_string(prefs->getExp()) + "/" + std::to_string(expTarget(prefs->getLevel())),
    };
    // Stops at the shorter of the two lists, so a layout with fewer texts still works.
    for (std::size_t i = 0; i < arTxtUi.size() && i < std::size(values); ++i)
        if (platform::Text* t = arTxtUi[i].get()) t->text = values[i];
    loadFillExp();
}

void GameManagerControll::loadFillExp() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    if (prefs->getLevel() < Until::maxLevel) {
        startRoutine(delayFillExp());
    } else if (platform::Image* bar = fillExp.get()) {
        // At the top level there is no next target to run towards, so the bar is simply full.
        bar->fillAmount = 1;
    }
}

platform::Routine GameManagerControll::delayFillExp() {
    while (true) {
        if (platform::Image* bar = fillExp.get()) bar->fillAmount = fill;
        // The ratio is read again at every step, so experience gained meanwhile lengthens the run.
        // The bar only ever rises here; anything that should lower it has to set `fill` itself.
        if (fill < expRatio()) fill += kFillStep;
        co_await platform::WaitSeconds{kFillStepSeconds};
        if (!(fill < expRatio())) break;
    }
}

void GameManagerControll::levelUp() {
    callLink(links().destroyObjSend);
    closeAllDialog();
    // delayFillExp never lowers `fill`, so the bar has to be emptied here before it can climb
    // again for the new level.
    fill = 0;
    if (platform::Image* bar = fillExp.get()) bar->fillAmount = 0;
    loadFillExp();
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    prefs->levelUp(Until::maxLevel);
    // Read after the raise, so the new level counts: reaching level 2 skips the call, reaching
    // level 3 makes it.
    if (prefs->getLevel() > 2) Until::showQc();
    _showDialog(kLevelUpDialog);
}

// Differs from levelUp only by its capital, but works through experience: it adds exactly what is
// missing to the target of `lv`, then sets experience to 0. With a target of 20 and 5 held it adds
// 15. A level above the maximum uses the maximum's target.
void GameManagerControll::LevelUp(int lv) {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    const int t = expTarget(lv < Until::maxLevel ? lv : Until::maxLevel);
    prefs->addExp(t - prefs->getExp());
    prefs->setExp(0);
    destroyHand();
    loadUIMain();
}

// The buttons stay active and only their animator flag changes, so the same call with false brings
// them back.
void GameManagerControll::hidenUIMain(bool check) {
    for (const Object& button : {btnSetting, btnShop, btnRewards})
        if (platform::GameObject* o = button.get())
            if (auto* anim = o->getComponent<platform::Animator>()) anim->setBool("hiden", check);
}

void GameManagerControll::hidenButton(bool check) {
    // The map pointers go away whichever way `check` is set, so showing the buttons again does not
    // bring them back.
    disbaleHandMap();
    for (const auto& anim : animBtn)
        if (platform::Animator* a = anim.get()) a->setBool("hiden", check);
}

void GameManagerControll::checkthanhtich() {
    engine().log("=======>checkThanhtich");
    callLink(links().loadItemthanhtich);
}

// The cover is destroyed, not just hidden, as it is needed once per start of the scene. It is
// looked up again after the wait because it may have gone by then.
platform::Routine GameManagerControll::delayBongdem() {
    Object cover = panelBongdem;
    if (platform::GameObject* o = cover.get()) o->setActive(true);
    co_await platform::WaitSeconds{kCoverSeconds};
    if (platform::GameObject* o = cover.get()) scene().destroy(o);
}

// Callers must expect null, which is what a scene without a main camera gives.
platform::GameObject* GameManagerControll::cameraObject() const {
    platform::Camera* cam = platform::Camera::main(scene());
    return cam ? &cam->gameObject() : nullptr;
}

}  // namespace game

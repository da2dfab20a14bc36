#pragma once
// The hub of the play scene: every scene reference the subsystems share (containers, templates,
// dialogs by index, configured item ids, the item catalog), the start-up of the play scene, the
// main screen with the experience table and level-ups, dialogs, floating texts, flights and
// effects, the countdown panel and camera moves. Every reference is set in the scene layout;
// a reference left empty makes the operations that need it do nothing.
#include <string>
#include <vector>

#include "game/state/DataNongSan.h"
#include "game/state/ShopCatalog.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Animator;
class Collider2D;
class Image;
class Text;
}  // namespace platform

namespace game {

class CountdownTarget;
class CountdownPlot;

class GameManagerControll : public platform::Component {
public:
    GameManagerControll();
    const char* typeName() const override { return "GameManagerControll"; }
    void fields(platform::FieldVisitor& v) override;

    static inline GameManagerControll* instance = nullptr;

    template <class T>
    using Ref = platform::Ref<T>;
    using Object = Ref<platform::GameObject>;
    using Objects = std::vector<Object>;

    // Main screen.
    std::vector<Ref<platform::Text>> arTxtUi;  // level, coins, gems, diamonds, "exp/target"
    Ref<platform::Image> fillExp;
    Object btnSetting, btnShop, btnRewards;
    std::vector<Ref<platform::Animator>> animBtn;
    float fill = 0;
    std::vector<int> targetExp;

    // Dialogs.
    Objects dialog;
    int idPanelCu = 0;
    Object dialogDaily, dialogNhachinh, dialogNVHD, panelBongdem, dialogTime;

    // Catalog and configured item ids.
    const DataNongSan* dataNongSan;
    int idStarTA, idEndTA, idBinhtuoinuoc, idCua, idThuocno, idXeng, idKeo, idSpeedTime;

    // Containers.
    Object tfOdat, tfOdat1, tfOdat2, tfTrangtri, tfNhamay, tfChuong, tfHangrao, tfHouse, tfLuoi, objPosPes;
    Objects tfKhicau;

    // Templates.
    Object canvasTime, objText, objAddCGD;
    std::vector<std::string> spCGD;  // coin, gem, diamond pictures
    Object objThuhoach, objDragTuithucan, objTuithucan, objTuoinuoc, binhtuoinuoc, objLuoiliem, cvGiothuhoach,
        objLuoiliemThuhoach, objGiothuhoach, objMake;
    Objects arEff;
    Object odatTrong, odat2, odat3, animMoodat, objVatpham, cvPhamap;
    std::vector<std::string> spVatpham;
    Object objKhicau;
    Objects handHd;

    // Shop catalogs, from the content.
    std::vector<ObjShop> objNha, objPes, objTrangtri, objWall, objRoad;

    // Seed bar.
    Object panelHatgiong;
    Objects barHatgiong, loaiHatGiong;

    // Locked plots.
    Objects odatKhoa, odatKhoa1, odatKhoa2;
    Object objOdatKhoaclick, animodat;
    int coin = 0, gem = 0;

    // Tutorial.
    Object objOdat0, objOdat3;
    Objects odatLuathuhoach, objHandMap;
    Object hand;

    // Flight targets and the warehouse building.
    Object posKho, posExp, posCoin, posDiamod;
    Ref<platform::Animator> animNhakho;

    // The plot, animal and well last tapped (their components).
    Ref<platform::Component> objOdatclick, mouseDownConvat, giengController;

    // Countdown panel.
    int kcptObj = 1, timeptConvat = 0;
    std::string nameConvat;
    bool checkConvat = false;

    // Map clearing, feeding, placement.
    Ref<platform::Component> mouseDownRac;
    Object vatpham, tuita;
    Ref<platform::Component> moveObj;
    Object objInstance;

    // Production slots.
    Object panelSx;
    int kc = 0;
    std::vector<Ref<platform::Collider2D>> box2D;

    // Balloon.
    int timeDelayKhicau = 0, timeDachay = 0, timeClock = 0, timeStart = 0, rdvt = 0;

    // --- main screen, experience and levels
    void loadUIMain();
    void loadFillExp();
    // The experience needed at `level`, read safely from the table.
    int expTarget(int level) const;
    void levelUp();
    void LevelUp(int lv);
    void hidenUIMain(bool check);
    void hidenButton(bool check);
    void checkthanhtich();

    // --- dialogs
    void _showDialog(int id);
    void _showDialog(int idNhamay, int id);
    void closeAllDialog();
    // Plays the dialog's "close" animation, then hides it 0.5 s later.
    void delayCloseDialog(platform::GameObject* dialog, bool checkShowpanel);
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr int kExitDialog = 12;
    static constexpr int kLevelUpDialog = 5;

    // --- floating texts, flights, effects, camera
    void showObjText(platform::Vec2 pos, const std::string& txt, bool checkCanvas);
    void showObjAddCGD(platform::Vec2 pos, int cgd, const std::string& coint_gem_diamod, bool checkCanvas);
    // Moves a panel just opened over a farm object onto the screen and below the top bar.
    void keepPanelOnScreen(platform::GameObject* panel) const;
    void sinhvatphamnhan(platform::Vec3 pos, const std::string& icon, platform::GameObject* posend);
    void playEff(int id, platform::Vec3 pos);
    void playAnimNhakho();
    void _camView(platform::Vec3 pos);
    static constexpr float kTextSeconds = 2;
    static constexpr float kEffectSeconds = 1.5f;
    static constexpr float kFlightGroupSeconds = 5;

    // --- countdown panel
    void showCanvasTime(platform::GameObject* obj, int timeLife, bool convat);
    void showCVPets(platform::GameObject* obj, int timeLife);
    void buyKcpt();
    void speedTime();

    // --- tutorial pointers (the steps themselves live in Huongdan)
    void destroyHand();
    void disbaleHandMap();
    void loadThoatHD();
    void huongdantrongcay();
    void huongdansanxuat();
    void huongdanxaynhamay();

    // The main camera's object, or none.
    platform::GameObject* cameraObject() const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void firstRun();
    float expRatio() const;
    platform::GameObject* dialogAt(int id) const;
    platform::GameObject* clone(const Object& templ, platform::Vec3 pos,
                                platform::GameObject* parent = nullptr);
    platform::GameObject* openCountdownPanel(platform::Vec3 at, platform::GameObject* parent, int timeLife,
                                             std::int64_t fullTime);
    CountdownTarget* countdownOwner() const;
    platform::Routine delayFillExp();
    platform::Routine delayCloseDialogRoutine(Object dialog, bool checkShowpanel);
    platform::Routine delayBongdem();
};

}  // namespace game

/*
 * Prepares the crop code for a run of the game. It first puts back state that outlives a scene,
 * then fills the hub's links with calls into the crop functions, and finally registers the
 * component types by name.
 */
#include "game/crops/CropsSetup.h"

#include "game/core/CropLinks.h"
#include "game/core/SubsystemLinks.h"
#include "game/crops/DialogCaytrong.h"
#include "game/crops/DialogMokhoaOdat.h"
#include "game/crops/DragLuoiliem.h"
#include "game/crops/GameManagerOdat.h"
#include "game/crops/GameManagerOdatKhoa.h"
#include "game/crops/HatgiongForllow.h"
#include "game/crops/InstaneHatgiong.h"
#include "game/crops/MouseDownOdatkhoa.h"
#include "game/crops/MouseDownThuhoach.h"
#include "game/crops/OdatControll.h"
#include "game/crops/OdatField.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/scene/Engine.h"

namespace game {

void registerCrops(platform::Engine& engine) {
    // Drops callbacks left from an earlier run, so whatever fills the crop links has to do so
    // after this call.
    cropLinks() = CropLinks{};
    DialogCaytrong::instance = nullptr;
    // A tool left out when the last run ended would keep the camera still.
    platform::TouchCameraController::checkCamFollow = false;
    // Only these three entries are assigned and the rest of the table stays as it was. Clearing
    // the table later would lose them.
    links().loadOdatKhoa = [](const std::string& group) { loadOdatKhoa(group); };
    // The dialog is looked up when the link is called, not now.
    links().btnNoMoodatClick = [] { btnNoMoodatClick(dialogMokhoaOdat()); };
    links().sinhObjThuhoach = [](platform::GameObject* obj, int idsp, const std::string& nameObj) {
        _sinhObjThuhoach(obj, idsp, nameObj);
    };

    platform::ComponentRegistry& c = engine.components();
    c.add<OdatField>("OdatField");
    c.add<OdatControll>("OdatControll");
    c.add<MouseDownThuhoach>("MouseDownThuhoach");
    c.add<MouseDownOdatkhoa>("MouseDownOdatkhoa");
    c.add<DialogMokhoaOdat>("DialogMokhoaOdat");
    c.add<DialogCaytrong>("DialogCaytrong");
    c.add<InstaneHatgiong>("InstaneHatgiong");
    c.add<HatgiongForllow>("HatgiongForllow");
    c.add<DragLuoiliem>("DragLuoiliem");
}

}  // namespace game

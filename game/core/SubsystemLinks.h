#pragma once
// What the hub calls in the subsystems that plug into it (orders, achievements, daily reward,
// balloon, plots, grid, production slots). Each subsystem fills the links it serves in its own
// register function; a link nobody filled does nothing, so the core runs without them.
#include <functional>
#include <string>
#include <utility>

namespace platform {
class GameObject;
}

namespace game {

struct SubsystemLinks {
    std::function<void()> newListOrder;                    // the six orders of a first run
    std::function<void()> checkOrder;                      // redraw the order board's ready marks
    std::function<void()> loadOrderBoard;                  // refresh the board before it opens
    std::function<void()> destroyObjSend;                  // remove the board's flying delivery
    std::function<void()> loadItemthanhtich;               // rebuild the achievement list
    std::function<void()> delayShowThuongNgay;             // the daily-reward check at start
    std::function<void()> chayKhicau;                      // start the balloon cycle
    std::function<void(const std::string&)> loadOdatKhoa;  // rebuild a plot group's bought plots
    std::function<void()> loadObjLuoi;                     // restore the objects saved on the grid
    std::function<void()> loadPest;                        // restore the shown pet
    std::function<void(bool)> setBox2DPanelSx;             // the production panel's colliders
    std::function<void()> btnNoMoodatClick;                // dismiss the locked-plot purchase dialog
    // The harvest pop-up at an object (see _sinhObjThuhoach): item `idsp`, the kind of producer.
    std::function<void(platform::GameObject*, int, const std::string&)> sinhObjThuhoach;
    // A main-screen button opens `dialog`, unless it already opens one of its own.
    std::function<void(platform::GameObject& button, platform::GameObject* dialog)> giveButtonDialog;
    // Placement: a new copy of shop entry `objectNumber` of the list that `kindTag` names, at the
    // screen centre, waiting to be placed; the price is charged only when it is confirmed.
    std::function<platform::GameObject*(const std::string& kindTag, int objectNumber, int coint, int gem)>
        instanceShopObj;
    // The pet kind: show pet `id` at the pet's place, replacing the one shown; `newlyChosen` starts
    // its production from now.
    std::function<void(int id, bool newlyChosen)> showPet;
    // The shop dialog, which the pet house opens on its pets tab; none until the shop is in the scene.
    std::function<platform::GameObject*()> dialogShop;
};

// Process-wide; cleared at every start of the game.
SubsystemLinks& links();

template <class Link, class... Args>
void callLink(const Link& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
}

}  // namespace game

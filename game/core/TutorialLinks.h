#pragma once
// What the tutorial asks of the subsystems built on the core: the state of a tutorial plot, the
// order board's own pointer, the balloon and the daily reward. The tutorial's set-up fills them
// once those subsystems are linked in; a link left empty does nothing (a plot reads as not ripe).
#include <functional>

namespace platform {
class GameObject;
}

namespace game {

struct TutorialLinks {
    std::function<bool(platform::GameObject&)> isRipePlot;  // the plot holds a ripe crop
    std::function<void(platform::GameObject&)> clearPlot;   // empties the plot and its saved crop
    std::function<void()> orderBoardHuongdan;               // camera, first order and hand on the board
    std::function<void()> sinhKhicau;                       // send a balloon
    std::function<void()> loadPhanthuongngay;               // the daily-reward check
};

// Process-wide; cleared at every start of the game.
TutorialLinks& tutorialLinks();

}  // namespace game

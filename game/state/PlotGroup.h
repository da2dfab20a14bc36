#pragma once
// A plot group and its locked plots, in the order they are sold.
#include <string>
#include <vector>

#include "game/state/MapPoint.h"

namespace game {

struct LockedPlot {
    int levelUnlock = 1;
    MapPoint position;
    int coin = 0;  // the price the plot counter gives when this plot is on sale
    int gem = 0;
};

struct PlotGroup {
    std::string nameLodat;  // "Odat dat", "Odat dat 1" or "Odat dat 2"
    std::string tag;        // tag of its plots: "odat", "odat2" or "odat3"
    int firstId = 0;        // id of its first bought plot
    std::vector<LockedPlot> plots;
};

}  // namespace game

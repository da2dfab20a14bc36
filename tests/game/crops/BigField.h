#pragma once
// A farm with many plots of the first field added in a block beside the map, each planted with
// the same crop: the scenario of the many-plots test and of the crop benchmarks.
#include <memory>
#include <string>
#include <vector>

#include "game/crops/OdatControll.h"
#include "platform/headless/HeadlessGame.h"

namespace game::test {

struct BigField {
    // The real game past its tutorial, with `plots` plots in rows of `perRow`, 2.2 by 1.2 units
    // apart from `origin`; planted with `item` when it is 0 or more.
    BigField(int plots, int perRow, platform::Vec2 origin, int item);

    platform::HeadlessGame game;
    std::vector<OdatControll*> plots;

    // First plot id of the block; the starting plots keep theirs.
    static constexpr int kFirstId = 100;
};

}  // namespace game::test

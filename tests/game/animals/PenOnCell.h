#pragma once
// Puts a pen on a grid cell the way the start-up restore does: a copy of its template on the
// cell, told its cell before it starts. Shared by the tests and the benchmark.
#include <string>

#include "game/animals/ChuongController.h"
#include "platform/headless/HeadlessGame.h"

namespace game::test {

// None when the template or the cell is missing; `errors` says why.
ChuongController* putPenOnCell(platform::HeadlessGame& game, const std::string& key, int cell,
                               std::string& errors);

}  // namespace game::test

#pragma once
namespace platform {
class Engine;
}

namespace game {

// The farm map's components (draw order, grid cells, houses, background, locked areas and
// rubbish, the map's diamond dialog and its builder).
void registerMap(platform::Engine& engine);

}  // namespace game

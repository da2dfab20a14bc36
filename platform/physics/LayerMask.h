#pragma once
// Physics layer masks: bit n stands for the engine's layer n (Engine::layer), for layers 0 to 31.
#include <initializer_list>
#include <string>

namespace platform {

class Engine;

inline constexpr int kAllLayers = ~0;

// The mask of the named layers, e.g. layerMask(engine, {"ground"}).
int layerMask(Engine& engine, std::initializer_list<std::string> names);

inline bool inLayerMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

}  // namespace platform

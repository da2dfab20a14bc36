/*
 * Turns layer names into a bit mask, logging and skipping numbers too large for it.
 */
#include "platform/physics/LayerMask.h"

#include "platform/scene/Engine.h"

namespace platform {

int layerMask(Engine& engine, std::initializer_list<std::string> names) {
    unsigned mask = 0;
    for (const std::string& name : names) {
        const int id = engine.layer(name);
        if (id >= 32) {
            engine.log("physics: layer \"" + name + "\" is number " + std::to_string(id) +
                       "; only layers 0 to 31 can be in a layer mask");
            continue;
        }
        // Layers 3 and 5 give 8 + 32 = 40; a repeated name changes nothing.
        mask |= 1u << id;
    }
    return static_cast<int>(mask);
}

}  // namespace platform

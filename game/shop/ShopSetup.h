#pragma once
namespace platform {
class Engine;
}

namespace game {

// The shop's components, and the shop dialog for the pet house.
void registerShop(platform::Engine& engine);

}  // namespace game

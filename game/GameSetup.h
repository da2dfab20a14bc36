#pragma once
// The one entry through which the game plugs into the engine (see app/GameRegistry.h).
namespace platform {
class Engine;
}

namespace game {

// Loads the content tables and templates, registers every subsystem's components and the four
// scenes "Loading", "MainMenu", "GamePlay" and "Thank", and gives the process-wide state its
// starting values; called at every start of the game.
void registerGame(platform::Engine& engine);

}  // namespace game

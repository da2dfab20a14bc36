#pragma once
// How the game plugs into the program: one function, called at every start of the game (and at
// every in-process restart of a script or test, which stands for a new process).
namespace platform {
class Engine;
}

namespace game {

// Registers the game's components, templates and scenes with the engine: a loading scene
// "Loading" (where the program starts unless told otherwise), "MainMenu", "GamePlay" and
// "Thank". Process-wide game state (static flags, singletons) starts afresh here.
void registerGame(platform::Engine& engine);

}  // namespace game

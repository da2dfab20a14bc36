#pragma once
namespace platform {
class Engine;
}

namespace game {

// The presentation shell's components (settings, button sounds, localisation, dialog plumbing) and its
// vocabulary, with its process-wide state back at its starting values.
void registerShell(platform::Engine& engine);

}  // namespace game

#pragma once
// What the dialog components share: whether the tutorial is running, and closing a dialog with
// its animation (through the game manager in the play scene, directly where it is absent).
namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace game {

// True while the tutorial runs; false where there is no profile (the menu scenes).
bool tutorialRunning();
int tutorialStep();
// Plays "close" on `dialog`, then hides it 0.5 s later and sets the dialog flag to `showPanel`.
// The wait runs on the game manager, or on `owner` outside the play scene.
void closeDialogLater(platform::Component& owner, platform::GameObject* dialog, bool showPanel);

}  // namespace game

#pragma once
// A small game for driver tests, one scene "Test" (1280x720, camera of half-height 5 at 0,0):
//   Canvas (screen)          ClickCounter "canvas"
//     Title                  Text "Hello farm", at the top
//     Send                   Button btnSendClick, its Label child reads "Send"
//     TabA, TabB             Buttons btnTabClick(1), each with its own ClickCounter "a" / "b"
//     Pad                    records presses (pref "heldMs") and drags (prefs "dragEnd", "drags")
//     Hidden                 inactive, Text "Secret"
//   Plot 0, Plot 1           tag "odat", sprites with colliders at (-3, 2) and (3, 2); a tap sets
//                            pref "worldTap" to the object's name
//   Keeper                   counts its onDestroy in "destroyed" and back-key presses in "back"
// A ClickCounter sets "lastClick" to "LABEL:HANDLER(ARG)" and counts clicks in "clicks".
namespace platform {
class Engine;
}

namespace platform::test {

void registerTestGame(Engine& engine);

}  // namespace platform::test

#pragma once
// What the crop fields call in subsystems that build on them: the tutorial's pointers and steps,
// and the spawners of the tools that the shared drag button and harvest pop-up serve for animals
// and the map. Each of those subsystems fills its links in its own register function; a link
// nobody filled does nothing, so the fields run without them.
#include <functional>
#include <string>

#include "platform/scene/Math.h"

namespace platform {
class GameObject;
}

namespace game {

struct CropLinks {
    // Tutorial.
    std::function<void(int, platform::Vec3)> sinhHand;                           // hand kind at a point
    std::function<void(int, platform::Vec3, platform::GameObject*)> sinhHandOn;  // the same, as a child
    std::function<void(int, platform::Vec3)> delaySinhhand;
    std::function<void(int)> activeHandMap;
    std::function<void()> huongdanOrder;
    std::function<void()> huongdanthuhoachlua;
    std::function<void()> huongdanmoodat;
    std::function<void()> sinhKhicau;      // the first balloon gift
    std::function<void()> huongdanKhicau;  // the camera and the hand on the balloon
    // Drag buttons of other subsystems' panels.
    std::function<void(int, platform::Vec3)> sinhTuithucan;  // feed bag id, where
    std::function<void(int, platform::Vec3)> sinhVatpham;    // map tool kind, where
    // The product picture of the animal last collected, for its harvest pop-up.
    std::function<std::string()> sanphamConvat;
};

// Process-wide; cleared at every registration of the game.
CropLinks& cropLinks();

}  // namespace game

#pragma once
// The process-wide mode flags every subsystem shares (a dialog is open, something is dragged,
// placed or moved, which factory was tapped last) and a few stateless helpers: the game clock,
// the language test, the factory-tag test, the scale of floating elements, the view centre and
// the interstitial call. It outlives scenes; `reset` gives it its starting values at each start
// of the process.
#include <string>
#include <string_view>

#include "game/state/GameClock.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {
class Engine;
}

namespace game {

struct ContentConfig;

class Until {
public:
    static inline bool onSound = true;
    static inline bool checkThuhoachlua = false;
    static inline bool showPanel = false;
    static inline bool checkInstanHatgiong = false;
    static inline bool checkInstanItemMake = false;
    static inline int maxLevel = 50;
    static inline int idNhamayClick = 0;
    static inline float speedtime = 0.5f;
    static inline int timeminspeed = 30;
    static inline std::string tagNhamayClick;
    static inline platform::Ref<platform::Component> nhamayControll;  // the factory last tapped
    static inline platform::Ref<platform::Component> itemMakeBtn;     // the recipe button dragged from
    static inline bool checkInstanceObj = false;
    static inline bool moveObj = false;
    static inline bool checkShowDialogChild = false;
    static inline std::string tagOdat = "odat";

    // Starting values for a new process on `engine`; the tuning values come from the content.
    static void reset(platform::Engine* engine, const ContentConfig* config);
    static platform::Engine* engine() { return engine_; }

    // The game clock value of the device's local time now.
    static int timeNow();
    // True when the device speaks Vietnamese.
    static bool checkLanguage();
    // `vi` on a Vietnamese device, `en` otherwise.
    static std::string localized(std::string_view vi, std::string_view en);
    static bool checkTagNhamay(std::string_view tag);
    // Scale of floating interface elements in the world, from the main camera's zoom.
    static float getSize();
    // The world point under the centre of the screen.
    static platform::Vec2 centerCamera();
    // Shows an interstitial when the ad manager exists; its failures never reach the caller.
    static void showQc();

private:
    static inline platform::Engine* engine_ = nullptr;
};

// 1.3 when 3 < size < 4, 1.6 when 4 <= size <= 5, else 1.
float floatingScaleFor(float orthographicSize);

}  // namespace game

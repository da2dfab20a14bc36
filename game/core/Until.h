#pragma once
// The process-wide mode flags every subsystem shares (a dialog is open, something is dragged,
// placed or moved, which factory was tapped last) and a few stateless helpers: the game clock,
// the language test, the factory-tag test, the scale of floating elements, the view centre and
// the interstitial call. It outlives scenes; `reset` gives it its starting values at each start
// of the process.
#include <string>
#include <string_view>

#include "game/state/GameClock.h"
#include "game/state/ObjectTags.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {
class Engine;
}

namespace game {

struct ContentConfig;

// Until's flags with their starting values, written once: `reset` assigns a fresh one.
struct UntilFlags {
    bool onSound = true;
    bool checkThuhoachlua = false;
    bool showPanel = false;
    bool checkInstanHatgiong = false;
    bool checkInstanItemMake = false;
    int maxLevel = 50;
    int idNhamayClick = 0;
    float speedtime = 0.5f;
    int timeminspeed = 30;
    std::string tagNhamayClick;
    platform::Ref<platform::Component> nhamayControll;  // the factory last tapped
    platform::Ref<platform::Component> itemMakeBtn;     // the recipe button dragged from
    bool checkInstanceObj = false;
    bool moveObj = false;
    bool checkShowDialogChild = false;
    std::string tagOdat{object_tag::kOdat};
};

class Until {
    static inline UntilFlags flags_;

public:
    static inline bool& onSound = flags_.onSound;
    static inline bool& checkThuhoachlua = flags_.checkThuhoachlua;
    static inline bool& showPanel = flags_.showPanel;
    static inline bool& checkInstanHatgiong = flags_.checkInstanHatgiong;
    static inline bool& checkInstanItemMake = flags_.checkInstanItemMake;
    static inline int& maxLevel = flags_.maxLevel;
    static inline int& idNhamayClick = flags_.idNhamayClick;
    static inline float& speedtime = flags_.speedtime;
    static inline int& timeminspeed = flags_.timeminspeed;
    static inline std::string& tagNhamayClick = flags_.tagNhamayClick;
    static inline platform::Ref<platform::Component>& nhamayControll = flags_.nhamayControll;
    static inline platform::Ref<platform::Component>& itemMakeBtn = flags_.itemMakeBtn;
    static inline bool& checkInstanceObj = flags_.checkInstanceObj;
    static inline bool& moveObj = flags_.moveObj;
    static inline bool& checkShowDialogChild = flags_.checkShowDialogChild;
    static inline std::string& tagOdat = flags_.tagOdat;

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

#pragma once
// "Ask before spending diamonds": while the setting is on, every diamond spend first shows this
// small confirmation with the amount, and nothing is spent on "No". A spend site calls ask() right
// before it pays; ask() says whether to go on now. When it shows the question instead, "Yes" runs
// the site's handler again (`retry`), which checks everything anew and is let through this once.
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ButtonHandler.h"
#include "platform/ui/Text.h"

namespace game {

class PlayerPrefsController;

class DialogKcConfirm : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "DialogKcConfirm"; }
    void fields(platform::FieldVisitor& v) override {
        v.object("dialog", dialog);
        v.ref("txtKc", txtKc);
    }
    bool onButton(std::string_view handler, int argument) override;

    static inline DialogKcConfirm* instance = nullptr;

    // The saved setting, off on a new farm so that the game plays as designed.
    static constexpr const char* kAskKey = "askdiamond";
    static bool asking(const PlayerPrefsController& prefs);
    static void setAsking(PlayerPrefsController& prefs, bool on);

    // True when `amount` diamonds may be spent now. False when the question is shown (or cannot be
    // shown): the caller then spends nothing.
    static bool ask(int amount, std::function<void()> retry);
    // The same, running `handler` on `caller` again, if it still exists.
    template <class T>
    static bool ask(int amount, T* caller, void (T::*handler)()) {
        return ask(amount, [self = platform::Ref<T>(caller), handler] {
            if (T* t = self.get()) (t->*handler)();
        });
    }

    // Finishing something early: takes `amount` diamonds and says true, or shows "Not enough
    // diamond" at `refusalAt` (on the screen overlay when `onCanvas`), or asks first; false when
    // nothing was taken.
    static bool payToFinish(int amount, platform::Vec2 refusalAt, bool onCanvas, std::function<void()> retry);
    template <class T>
    static bool payToFinish(int amount, platform::Vec2 refusalAt, bool onCanvas, T* caller,
                            void (T::*handler)()) {
        return payToFinish(amount, refusalAt, onCanvas, [self = platform::Ref<T>(caller), handler] {
            if (T* t = self.get()) (t->*handler)();
        });
    }

    platform::Ref<platform::GameObject> dialog;
    platform::Ref<platform::Text> txtKc;

    void btnYesKcClick();
    void btnNoKcClick();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void show(int amount, std::function<void()> retry);
    void hide();

    std::function<void()> retry_;
    int amount_ = 0;
    // Set while "Yes" runs the handler again: a spend of at most the confirmed amount goes through.
    static inline int approved_ = -1;
};

}  // namespace game

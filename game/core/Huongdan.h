#pragma once
// The tutorial's own component: where it points in the order dialog, and the step operations the
// core calls at start-up and when a dialog closes. The steps are still to be written: until then
// the tutorial shows nothing and every step operation does nothing.
#include "platform/scene/GameObject.h"

namespace game {

class OnPointerClickCloseDialog;

class Huongdan : public platform::Component {
public:
    const char* typeName() const override { return "Huongdan"; }
    void fields(platform::FieldVisitor& v) override {
        v.object("posOrderhd", posOrderhd);
        v.object("posBtnSend", posBtnSend);
    }

    static inline Huongdan* instance = nullptr;

    platform::Ref<platform::GameObject> posOrderhd;  // where to point at the order
    platform::Ref<platform::GameObject> posBtnSend;  // where to point at the send button

    // Removes the tutorial hand and the countdown panel; hides the screen pointers.
    void destroyHand();
    void disbaleHandMap();
    // Resumes the stored step at the start of the play scene.
    void loadThoatHD() {}
    // Step 3: plant the tutorial plot.
    void huongdantrongcay() {}
    // Step 6: produce in the feed mill.
    void huongdansanxuat() {}
    // Steps 5 and 7: back to the shop.
    void huongdanxaynhamay() {}
    // The guide's chat box: the line it shows when it opens, and what a click on it does.
    void showChatLine(OnPointerClickCloseDialog&) {}
    void onChatTap(OnPointerClickCloseDialog&) {}

protected:
    void awake() override { instance = this; }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game

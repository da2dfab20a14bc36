#pragma once
// A dialog closed by a click on it. On the guide's chat box it also picks one of the two guide
// figures and, while the tutorial runs, hands each click to the tutorial's chat script.
#include "game/core/ChatBox.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class OnPointerClickCloseDialog : public platform::Component,
                                  public platform::PointerClickHandler,
                                  public ChatBox {
public:
    const char* typeName() const override { return "OnPointerClickCloseDialog"; }
    void fields(platform::FieldVisitor& v) override {
        v.object("dialog", dialog);
        v.field("checkDialog", checkDialog);
        v.field("checkCanvas", checkCanvas);
        v.object("txtChat", txtChat);
        v.field("delayClick", delayClick);
    }
    void onPointerClick(platform::PointerEventData& data) override;

    platform::Ref<platform::GameObject> dialog;   // for the chat box: children 0 and 1 are the figures
    bool checkDialog = false;                     // close with the animation
    bool checkCanvas = false;                     // the dialog flag once closed that way
    platform::Ref<platform::GameObject> txtChat;  // the speech bubble; its child 0 holds the text
    bool delayClick = false;                      // further clicks are ignored

    // Hides the bubble, shows it again 0.2 s later and lets the tutorial act on the chat line.
    platform::Routine delayShowTXT();
    // Closes the chat box: its "hiden" animation, then hidden 0.4 s later.
    platform::Routine delayCloseNVHD();
    void randomNhanvat() override;
    platform::GameObject* chatBubble() const override { return txtChat.get(); }
    void closeChatBox() override { startRoutine(delayCloseNVHD()); }

    static constexpr float kBubbleSeconds = 0.2f;
    static constexpr float kChatCloseSeconds = 0.4f;

protected:
    void onEnable() override;
};

}  // namespace game

#pragma once
// A main-screen button that opens a dialog, and the button that closes it. While an object is
// being placed or moved nothing opens; during the tutorial only the shop opens, and only at the
// steps that ask for it.
#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace game {

class DialogControll : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "DialogControll"; }
    void fields(platform::FieldVisitor& v) override {
        v.object("dialog", dialog);
        v.object("handBtnShop", handBtnShop);
        v.field("btnShop", btnShop);
    }
    bool onButton(std::string_view handler, int argument) override;

    platform::Ref<platform::GameObject> dialog;
    platform::Ref<platform::GameObject> handBtnShop;  // the tutorial's pointer at the shop button
    bool btnShop = false;                             // this is the shop button

    void enableDialog();
    void closeDialog();

private:
    void open();
};

}  // namespace game

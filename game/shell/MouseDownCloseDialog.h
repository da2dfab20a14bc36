#pragma once
// On a dialog: a press on its dim background closes it (unless a child dialog is open over it),
// and it answers the close and "Yes, exit" buttons. During the tutorial a dialog closes only at
// the steps that expect it.
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/ui/ButtonHandler.h"

namespace game {

class MouseDownCloseDialog : public platform::Component,
                             public platform::PointerDownHandler,
                             public platform::ButtonHandler {
public:
    const char* typeName() const override { return "MouseDownCloseDialog"; }
    void fields(platform::FieldVisitor& v) override {
        v.field("checkShowPanel", checkShowPanel);
        v.field("dialogMoodat", dialogMoodat);
        v.field("dialogMoosx", dialogMoosx);
        v.field("dialogSanxuatthucan", dialogSanxuatthucan);
    }
    bool onButton(std::string_view handler, int argument) override;
    void onPointerDown(platform::PointerEventData& data) override;

    bool checkShowPanel = false;       // the dialog flag once closed
    bool dialogMoodat = false;         // the locked-plot purchase dialog
    bool dialogMoosx = false;          // the extra production slot dialog
    bool dialogSanxuatthucan = false;  // the feed factory's dialog

    void btnCloseClick();
    void btnYesExitClick();

protected:
    void onEnable() override;
};

}  // namespace game

#pragma once
// A locked plot. Only the first of its group's list is on sale (its child 0, the sale sign, is
// shown); a tap on it below its level says which level opens it, otherwise opens the purchase
// dialog with the group's next price.
#include <string>

#include "game/core/TapRule.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class MouseDownOdatkhoa : public platform::Component, public platform::MouseHandler {
public:
    const char* typeName() const override { return "MouseDownOdatkhoa"; }
    void fields(platform::FieldVisitor& v) override;

    int levelUnlock = 1;
    std::string nameLodat;  // the group of the plot it becomes
    bool click = false;     // the level text was shown less than a second ago

    // The price of the next plot of this plot's group.
    int getCoinBuyOdatByLevel() const;
    int getGemBuyOdatByLevel() const;
    bool onSale() const;

    void onMouseDown() override;
    void onMouseUp() override;

    static constexpr float kLevelTextSeconds = 1;
    static constexpr int kTutorialStep = 4;
    static constexpr int kTutorialPlotLevel = 2;

private:
    void tap();
    void openDialog();
    platform::Routine delayClick();

    TapRule tap_;
};

}  // namespace game

#pragma once
// The seven-day reward dialog: one button per day, only the next reward's button active; a claim
// pays that day's amount, moves on to the next day (after the seventh, back to the first) and
// records today as this month's claim day, so the dialog is offered again tomorrow.
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace game {

class DialogDaily : public platform::Component, public platform::ButtonHandler {
public:
    DialogDaily();
    const char* typeName() const override { return "DialogDaily"; }
    void fields(platform::FieldVisitor& v) override;
    bool onButton(std::string_view handler, int argument) override;

    // Day buttons by reward index, each with a Button and a CanvasGroup; a text named "Amount"
    // inside a button shows what it pays, an object named "Tick" shows once the day is claimed.
    std::vector<platform::Ref<platform::GameObject>> arBtnDaily;
    std::vector<int> rewardDay;  // amounts by reward index; the content's when the scene sets none
    int day = 0, month = 0, year = 0;

    void btnDailyClick(int id);

    static constexpr float kWaitingAlpha = 0.7f;

protected:
    void start() override;

private:
    void showButtons();
    platform::Vec2 buttonPoint(int id) const;
};

}  // namespace game

#pragma once
// The rewards panel's tabs: one page shown at a time (the achievements, the video gifts), its tab
// drawn as chosen. The panel opens on the achievements, scrolled to the first complete one.
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace game {

class DialogNhachinh;

class RewardTabs : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "RewardTabs"; }
    void fields(platform::FieldVisitor& v) override;
    bool onButton(std::string_view handler, int argument) override;

    std::vector<platform::Ref<platform::GameObject>> tabs;   // tab buttons, each with an Image
    std::vector<platform::Ref<platform::GameObject>> pages;  // the page of each tab
    std::string tabOn, tabOff;                               // the tab pictures
    platform::Ref<DialogNhachinh> dialogNhachinh;            // the achievements, on page 0

    void btnTabClick(int id);
    int shown() const { return shown_; }

protected:
    void onEnable() override;

private:
    int shown_ = 0;
};

}  // namespace game

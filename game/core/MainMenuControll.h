#pragma once
// The main menu: music at the saved volume, the play button, two links to our other games in the
// store, and the exit confirmation on the back key.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace game {

class MainMenuControll : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "MainMenuControll"; }
    void fields(platform::FieldVisitor& v) override {
        v.object("panelIn", panelIn);
        v.object("panelOut", panelOut);
        v.object("dialogExit", dialogExit);
        v.field("storePage", storePage);
        v.field("idGame1", idGame1);
        v.field("idGame2", idGame2);
    }
    bool onButton(std::string_view handler, int argument) override;

    platform::Ref<platform::GameObject> panelIn, panelOut, dialogExit;
    // The store page of an app is `storePage` followed by its application id.
    std::string storePage = "https://play.google.com/store/apps/details?id=";
    std::string idGame1, idGame2;

    void btnPlayClick();
    void btnLinkGame1();
    void btnLinkGame2();

    // An application id is dot-separated names of letters, digits and '_', each starting with a letter.
    static bool isApplicationId(const std::string& id);

    static constexpr float kInSeconds = 0.3f;
    static constexpr float kOutSeconds = 0.22f;

protected:
    void start() override;
    void update() override;

private:
    void openStorePage(const std::string& id);
    platform::Routine delayEffIn();
    platform::Routine delayEffOut();
};

}  // namespace game

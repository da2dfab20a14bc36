#pragma once
// The seed bar panel: three scrolling bars of seed buttons, one per plot family ("odat",
// "odat2", "odat3"), chosen by the family last tapped (Until.tagOdat). Opening it shows each
// seed's lock by level; a seed is planted by a tap on its button or dragged out onto the plots.
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace platform {
class ScrollRect;
}

namespace game {

class DialogCaytrong : public platform::Component,
                       public platform::ButtonHandler,
                       public platform::PointerDownHandler {
public:
    const char* typeName() const override { return "DialogCaytrong"; }
    void fields(platform::FieldVisitor& v) override;
    bool onButton(std::string_view handler, int argument) override;

    static inline DialogCaytrong* instance = nullptr;

    std::vector<platform::Ref<platform::ScrollRect>> scrollRect;  // one per bar
    std::vector<platform::Ref<platform::GameObject>> tfContent;   // the buttons of each bar

    // Shows each button's lock ("Unlock Level N") unless the level reaches its unlock level.
    void unlockItem(int level);
    void closeDialog();
    void btnNext();
    void dragScrollHo(int i);
    int getIdScrollRect() const;
    platform::GameObject* getContent() const;
    // The child of the current bar holding the button of item `idbtn`.
    int getIdMapTfContent(int idbtn) const;
    void btnHatgiongclick(int id);

    // A press on the panel around the bar closes it.
    void onPointerDown(platform::PointerEventData& e) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    platform::ScrollRect* currentScroll() const;
};

// True when a seed button shows its lock overlay (child 2).
bool seedButtonLocked(const platform::GameObject& button);

}  // namespace game

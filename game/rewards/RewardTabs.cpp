/*
 * Keeps one page active and its tab highlighted, with btnTabClick() as the single path for both
 * button clicks and the opening of the panel.
 */
#include "game/rewards/RewardTabs.h"

#include "game/rewards/DialogNhachinh.h"
#include "platform/ui/Image.h"

namespace game {

void RewardTabs::fields(platform::FieldVisitor& v) {
    v.objects("tabs", tabs);
    v.objects("pages", pages);
    v.field("tabOn", tabOn);
    v.field("tabOff", tabOff);
    v.ref("dialogNhachinh", dialogNhachinh);
}

bool RewardTabs::onButton(std::string_view handler, int argument) {
    // False tells the caller that this handler name is not one of its own.
    if (handler != "btnTabClick") return false;
    btnTabClick(argument);
    return true;
}

void RewardTabs::onEnable() { btnTabClick(0); }

void RewardTabs::btnTabClick(int id) {
    // An id without a page changes nothing, so the current page stays.
    if (id < 0 || id >= static_cast<int>(pages.size())) return;
    shown_ = id;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (platform::GameObject* page = pages[i].get()) page->setActive(static_cast<int>(i) == id);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (auto* image = tabs[i] ? tabs[i]->getComponent<platform::Image>() : nullptr)
            image->sprite = static_cast<int>(i) == id ? tabOn : tabOff;
    // Comes after the pages are switched, so the achievements page is already active when its list
    // is scrolled.
    if (id == 0)
        if (DialogNhachinh* list = dialogNhachinh.get()) list->CenterToItemComplete();
}

}  // namespace game

/*
 * Lays out a shop row each time its content is enabled. ranked() collects the buttons whose
 * references still resolve and sorts them by unlock level; onEnable() then sets sibling order,
 * position and finally the content's width. Buttons without an UnlockItem count as level 0.
 */
#include "game/shop/SortObjBuidding.h"

#include <algorithm>

#include "game/shop/UnlockItem.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

int levelOf(const platform::GameObject* button) {
    const UnlockItem* lock = button->getComponent<UnlockItem>();
    return lock ? lock->currentLevelUnlock() : 0;
}

}  // namespace

std::vector<platform::GameObject*> SortObjBuidding::ranked() const {
    std::vector<platform::GameObject*> out;
    for (const auto& ref : count)
        if (platform::GameObject* b = ref.get()) out.push_back(b);
    std::stable_sort(
        out.begin(), out.end(),
        [](const platform::GameObject* a, const platform::GameObject* b) { return levelOf(a) < levelOf(b); });
    return out;
}

void SortObjBuidding::onEnable() {
    const std::vector<platform::GameObject*> order = ranked();
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        platform::GameObject* button = order[rank];
        button->setSiblingIndex(static_cast<int>(rank));
        // The half step centres a button in its slot: with padding 10 and spacing 180, rank 0 sits
        // at 100, rank 1 at 280, and two buttons give a width of 380.
        if (auto* rt = button->getComponent<platform::RectTransform>())
            rt->anchoredPosition = {padding + spacing * (static_cast<float>(rank) + 0.5f), 0};
    }
    if (auto* rt = gameObject().getComponent<platform::RectTransform>())
        rt->sizeDelta.x = 2 * padding + spacing * static_cast<float>(order.size());
}

}  // namespace game

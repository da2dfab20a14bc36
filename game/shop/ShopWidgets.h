#pragma once
// Reaching the widgets of the shop's buttons and panels by child index, safely: a layout that
// lacks one gives none.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace game::shop_widgets {

inline platform::GameObject* childAt(const platform::GameObject* o, int i) {
    return o && i >= 0 && i < o->childCount() ? o->child(i) : nullptr;
}

template <class T>
T* componentAt(const platform::GameObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}

inline void setText(const platform::GameObject* o, const std::string& text) {
    if (auto* t = componentAt<platform::Text>(o)) t->text = text;
}

}  // namespace game::shop_widgets

#pragma once
// Small safe steps on the parts of the factory templates and panels: a child by index that may
// be missing, showing or hiding it, a component on it, the picture of an item.
#include <string>

#include "platform/scene/GameObject.h"

namespace game {

struct NongSan;

platform::GameObject* partAt(const platform::GameObject* o, int i);
void showPart(platform::GameObject* o, bool on);
bool partShown(const platform::GameObject* o);

template <class T>
T* partComponent(const platform::GameObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}

// The catalog entry of an item; an empty entry when the id is not in the catalog.
const NongSan& catalogItem(int id);

}  // namespace game

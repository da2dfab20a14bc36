#pragma once
// Fades and blocks a whole interface subtree.
#include "platform/scene/Component.h"

namespace platform {

class CanvasGroup : public Component {
public:
    const char* typeName() const override { return "CanvasGroup"; }
    void fields(FieldVisitor& v) override {
        v.field("alpha", alpha);
        v.field("interactable", interactable);
        v.field("blocksRaycasts", blocksRaycasts);
    }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when an enabled group at or above `object` is not interactable.
    static bool interactableAt(const GameObject& object);
};

}  // namespace platform

/*
 * Turns a pointer click into calls: the named handler first, looked up on the target or along the
 * parent chain, then the listeners. The pointer callbacks only keep the pressed flag and pass the
 * click on, so click() works the same for a caller that has no pointer. A press and a click each
 * check the button and its groups at that moment.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Engine.h"
#include "platform/ui/ButtonHandler.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ObjectPath.h"

namespace platform {

namespace {
// The handlers of one object in component order; true once one of them answered.
bool askObject(const GameObject& object, const HandlerName& h) {
    const auto components = object.components();  // a handler may add or remove components
    for (const auto& c : components) {
        // The copied list still holds a component that an earlier handler in this loop destroyed.
        if (c->isDestroyed()) continue;
        if (auto* bh = dynamic_cast<ButtonHandler*>(c.get()); bh && bh->onButton(h.name, h.argument))
            return true;
    }
    return false;
}
}  // namespace

bool Button::canInteract() const { return interactable && CanvasGroup::interactableAt(gameObject()); }

void Button::click() {
    if (!isActiveAndEnabled() || !canInteract()) return;
    // A handler may destroy this button's object at once.
    const auto keep = selfShared();
    // callHandler() names the object in its messages and listeners_ is read after the handler ran,
    // so both must outlive it.
    const auto keepObject = gameObject().selfShared();
    if (!handler.empty()) callHandler();
    const auto listeners = listeners_;  // a listener may add or remove listeners
    for (const auto& fn : listeners) fn();
}

void Button::callHandler() {
    const HandlerName h = HandlerName::parse(handler);
    if (!h.valid) {
        engine().log(objectPath(gameObject()) + ": Button: handler \"" + handler +
                     "\" must be a name or a name with a whole number, as \"btnTabClick(2)\"");
        return;
    }
    bool answered = false;
    // With a target set only that object is asked; there is no climb to its parents when it does
    // not answer.
    if (GameObject* t = target.get()) {
        const auto keepTarget = t->selfShared();
        answered = askObject(*t, h);
    } else {
        std::shared_ptr<GameObject> at = gameObject().selfShared();
        while (at && !answered) {
            answered = askObject(*at, h);
            GameObject* up = at->parent();
            at = up ? up->selfShared() : nullptr;
        }
    }
    if (!answered)
        engine().log(objectPath(gameObject()) + ": Button: no component " +
                     (target ? "of " + objectPath(*target) : std::string("at or above it")) + " answers \"" +
                     handler + "\"");
}

void Button::onPointerDown(PointerEventData&) {
    if (isActiveAndEnabled() && canInteract()) pressed_ = true;
}

// Clears without asking canInteract(), so a button blocked in mid-press does not stay pressed
// after the release.
void Button::onPointerUp(PointerEventData&) { pressed_ = false; }

void Button::onPointerClick(PointerEventData&) { click(); }

}  // namespace platform

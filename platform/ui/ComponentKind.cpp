/*
 * Serves the set of kinds for a component's class from two levels of cache. A lookup tries a small
 * slot array, then a map, and a class met for the first time goes through the casts in classify().
 */
#include "platform/ui/ComponentKind.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/view/SpriteRenderer.h"

namespace platform {

namespace {
// The tests do not exclude each other: an Image gets both kGraphicKind and kImageKind. The result
// is kept for the whole class, so it must not depend on one component's state, and a new kind
// needs its own test here.
unsigned classify(const Component& c) {
    unsigned k = 0;
    if (dynamic_cast<const SpriteRenderer*>(&c)) k |= kSpriteRendererKind;
    if (dynamic_cast<const Canvas*>(&c)) k |= kCanvasKind;
    if (dynamic_cast<const RectTransform*>(&c)) k |= kRectTransformKind;
    if (dynamic_cast<const CanvasGroup*>(&c)) k |= kCanvasGroupKind;
    if (dynamic_cast<const Button*>(&c)) k |= kButtonKind;
    if (dynamic_cast<const ScrollRect*>(&c)) k |= kScrollRectKind;
    if (dynamic_cast<const Graphic*>(&c)) k |= kGraphicKind;
    if (dynamic_cast<const Image*>(&c)) k |= kImageKind;
    if (dynamic_cast<const Text*>(&c)) k |= kTextKind;
    return k;
}
}  // namespace

unsigned componentKinds(const Component& c) {
    // Keyed by the type_info's address, so a lookup compares no names; a small direct-mapped
    // cache in front answers most lookups. Everything runs on the main thread.
    struct Slot {
        const std::type_info* type = nullptr;
        unsigned kinds = 0;
    };
    static Slot cache[64];
    static std::unordered_map<const std::type_info*, unsigned> known;
    const std::type_info* type = &typeid(c);
    // The low four bits vary little between aligned addresses, so they are dropped; the mask keeps
    // the index within 64 slots. Two classes sharing a slot just replace each other and fall back
    // to the map.
    Slot& slot = cache[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
    if (slot.type == type) return slot.kinds;
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, classify(c)).first;
    slot = {type, it->second};
    return it->second;
}

}  // namespace platform

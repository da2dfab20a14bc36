#pragma once
// What a component is, among the kinds the per-frame walks look for, without a dynamic_cast per
// component per frame: the answer is worked out once per component class and then looked up.
#include <cstdint>

namespace platform {

class Component;

enum ComponentKind : std::uint16_t {
    kSpriteRendererKind = 1 << 0,
    kCanvasKind = 1 << 1,
    kRectTransformKind = 1 << 2,
    kCanvasGroupKind = 1 << 3,
    kButtonKind = 1 << 4,
    kScrollRectKind = 1 << 5,
    kGraphicKind = 1 << 6,
    kImageKind = 1 << 7,
    kTextKind = 1 << 8,
};

// The kinds `c` is (its class or a base of it), as a set of ComponentKind bits.
unsigned componentKinds(const Component& c);

// The component as T when componentKinds said so.
template <class T>
const T& asKind(const Component& c) {
    return static_cast<const T&>(c);
}
template <class T>
T& asKind(Component& c) {
    return static_cast<T&>(c);
}

}  // namespace platform

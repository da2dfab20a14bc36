/*
 * Goes down a canvas's tree depth first, derives each object's rectangle, clip and group state
 * from its parent's, and hands them to the visitor. The state is passed by value, so one branch
 * cannot affect its siblings. Inner canvases set to draw on top are put in a queue and walked from
 * there once the main pass ends.
 */
#include "platform/ui/InterfaceWalk.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentKind.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

// Rectangles that do not meet give a zero size, not a negative one: x from 0 to 10 against 20 to
// 30 gives x = 20 and width 0.
RectF intersectRects(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

namespace {

struct Walker {
    GameObject* canvasObject;
    RectLayout rootLayout;
    CanvasMapping mapping;
    bool pressFeedback;
    InterfaceVisitor& visitor;

    // Inner canvases drawn on top: walked once the rest of the tree is done, from where they stand.
    struct Later {
        GameObject* object;
        RectLayout parentLayout;
        InterfaceNode inherited;
    };
    std::vector<Later> later;
    // The queued canvas being walked now; without this mark node() would queue it again without
    // end.
    const GameObject* resumed = nullptr;

    void walkAll() {
        node(*canvasObject, rootLayout, InterfaceNode{});
        // By index, with size() read each time: node() may append an on-top canvas nested in this
        // one, which can move the vector's storage and must be walked too.
        for (std::size_t i = 0; i < later.size(); ++i) {
            const Later l = later[i];  // copied: resuming may add to the list
            resumed = l.object;
            node(*l.object, l.parentLayout, l.inherited);
        }
    }

    void node(GameObject& o, const RectLayout& parentLayout, InterfaceNode inherited) {
        if (!o.activeSelf() || o.isDestroyed()) return;
        InterfaceNode n = inherited;
        n.object = &o;
        // The pressed state belongs to the button's own object. Children are not marked pressed,
        // though they shrink with it through the layout.
        n.pressed = false;
        const RectTransform* rt = nullptr;
        bool viewport = false;
        for (const auto& c : o.components()) {
            const Component& comp = *c;
            if (comp.isDestroyed()) continue;
            const unsigned kinds = componentKinds(comp);
            if (kinds & kRectTransformKind) {
                if (!rt) rt = &asKind<RectTransform>(comp);
            } else if (kinds & kCanvasGroupKind) {
                const auto& g = asKind<CanvasGroup>(comp);
                if (!g.enabled()) continue;
                n.alpha *= g.alpha;
                n.blocksRaycasts = n.blocksRaycasts && g.blocksRaycasts;
            } else if (kinds & kButtonKind) {
                const auto& b = asKind<Button>(comp);
                n.pressed = n.pressed || (b.enabled() && b.pressed() && b.canInteract());
            } else if (kinds & kScrollRectKind) {
                viewport = viewport || comp.enabled();
            } else if (kinds & kCanvasKind) {
                // The canvas being walked is not tested for being enabled or on top; those rules
                // are for inner canvases.
                if (&o == canvasObject) continue;
                if (!comp.enabled()) return;  // a switched-off inner canvas hides its tree
                if (asKind<Canvas>(comp).drawOnTop && &o != resumed) {
                    // Queues `inherited`, not `n`: resuming reads this object's components again,
                    // so a group alpha of 0.5 already in `n` would count twice and give 0.25.
                    later.push_back({&o, parentLayout, inherited});
                    return;
                }
            }
        }
        // An object without a RectTransform takes the canvas's own rectangle, and its children are
        // laid out in that. The canvas object does too, since the mapping already accounts for its
        // placement.
        RectLayout layout = rootLayout;
        if (&o != canvasObject && rt) {
            const Vec3 s = o.localScale();
            const float k = pressFeedback && n.pressed ? Button::kPressedScale : 1.0f;
            layout = RectLayout::child(parentLayout, *rt, {s.x * k, s.y * k});
            // Turns are only added up for the visitor; the rectangles here and below are laid out
            // as if unturned.
            n.rotationDeg -= o.localRotation();
        }
        n.screen = mapping.toScreen(layout.canvasRect());
        // layout.sy holds the scales of the element and its parents, so 2 pixels per unit under a
        // scale of 0.5 gives 1.
        n.pixelsPerUnit = mapping.pixelsPerUnit() * std::fabs(layout.sy);
        visitor.visit(n);
        InterfaceNode below = n;
        // Only the children are clipped to a scroll viewport; the viewport's own object was
        // visited with the clip from above it.
        if (viewport) {
            below.clip = n.clipped ? intersectRects(n.clip, n.screen) : n.screen;
            below.clipped = true;
        }
        for (int i = 0; i < o.childCount(); ++i) node(*o.child(i), layout, below);
    }
};

}  // namespace

void InterfaceWalk::walk(const Canvas& canvas, bool pressFeedback, InterfaceVisitor& visitor) {
    const CanvasMapping m = canvas.mapping();
    // A world-space canvas without a camera visits nothing.
    if (!m.valid) return;
    const RectLayout root = RectLayout::root(canvas.canvasSize());
    Walker w{&canvas.gameObject(), root, m, pressFeedback, visitor, {}};
    w.walkAll();
}

}  // namespace platform

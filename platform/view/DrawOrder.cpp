/*
 * Decides the order in which sprites and canvases are drawn. collect() walks the persistent scene
 * and then the current one, composing transforms on the way down, and splits the items into a
 * world list and a screen list. World items sort by layer, order, larger depth first, then walk
 * order; screen items ignore depth. topmostSpriteKey() and treeBefore() answer questions about
 * single objects by the same rules without a full walk.
 */
#include "platform/view/DrawOrder.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentKind.h"
#include "platform/view/SortingLayers.h"
#include "platform/view/SpriteRenderer.h"

namespace platform {

namespace {

// The world z alone, without the full transform walk that position() does.
float worldDepth(const GameObject& o) {
    // Plain addition matches Transform::then(), where neither scale nor rotation affects z.
    float z = 0;
    for (const GameObject* g = &o; g; g = g->parent()) z += g->localPosition().z;
    return z;
}

bool drawable(const SpriteRenderer& s) { return s.enabled() && !s.isDestroyed() && !s.sprite.empty(); }

// An object's whole local-to-world transform, composed as GameObject composes it: scale, turn, move.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // p -> (a x + c y + tx, b x + d y + ty)
    float z = 0;
    Vec2 scale{1, 1};
    float rotationDeg = 0;

    // Appends a child's local transform to this one. With a turn of 90 degrees and scale (2, 1),
    // the local point (1, 0) is scaled to (2, 0) and then turned to (0, 2), before the move. The
    // matrix supplies positions, while scale and angle are also tracked as a plain product and sum
    // for the item's pose.
    Transform then(const GameObject& o) const {
        const Vec3 p = o.localPosition(), s = o.localScale();
        const float r = o.localRotation();
        float cs = 1, sn = 0;
        if (r != 0) {
            const float rad = r * 3.14159265358979f / 180.0f;
            cs = std::cos(rad);
            sn = std::sin(rad);
        }
        const float la = cs * s.x, lb = sn * s.x, lc = -sn * s.y, ld = cs * s.y;
        Transform t;
        t.a = a * la + c * lb;
        t.b = b * la + d * lb;
        t.c = a * lc + c * ld;
        t.d = b * lc + d * ld;
        t.tx = a * p.x + c * p.y + tx;
        t.ty = b * p.x + d * p.y + ty;
        t.z = z + p.z;
        t.scale = {scale.x * s.x, scale.y * s.y};
        t.rotationDeg = rotationDeg + r;
        return t;
    }
};

// Sorting on two integers instead of four mixed fields keeps the per-frame sort cheap.
std::uint32_t orderable(float f) {
    if (f == 0) f = 0;  // -0 sorts as 0
    const auto bits = std::bit_cast<std::uint32_t>(f);
    // Makes unsigned order match float order. Positive numbers get the top bit set, and negative
    // ones are inverted because their bits grow with magnitude: -1 gives 0x407FFFFF, 0 gives
    // 0x80000000 and 1 gives 0xBF800000.
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

// An item's key packed into two integers, with its place in the walk as the last part.
struct SortKey {
    std::uint64_t high, low;
    std::uint32_t index() const { return static_cast<std::uint32_t>(low); }
    bool operator<(const SortKey& o) const { return high != o.high ? high < o.high : low < o.low; }
};

SortKey pack(const DrawKey& k, std::size_t index) {
    // Flipping the sign bit lets signed values compare as unsigned: -1 becomes 0x7FFFFFFF, just
    // below 0 at 0x80000000. The rank fills the upper half, so it outweighs the order.
    const std::uint64_t high =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.layerRank) ^ 0x80000000u) << 32) |
        (static_cast<std::uint32_t>(k.order) ^ 0x80000000u);
    // Larger depth first: the complement of the depth's order.
    const std::uint64_t low =
        (static_cast<std::uint64_t>(~orderable(k.depth)) << 32) | static_cast<std::uint32_t>(index);
    return {high, low};
}

struct Collector {
    bool withSprites;
    std::vector<DrawItem>& world;
    std::vector<DrawItem>& screen;
    int next = 0;

    std::vector<DrawItem>& listFor(std::string_view layer, bool worldSpace) {
        // A sprite or world-space canvas on the overlay layer joins the screen list, as does any
        // canvas that is not in world space.
        return worldSpace && layer != kOverlayLayer ? world : screen;
    }

    // Parents are numbered before their children and siblings in order, so on equal keys a child
    // comes after its parent. An inactive or destroyed object hides its whole subtree.
    void walk(const GameObject& o, const Transform& parent, bool insideCanvas) {
        if (!o.activeSelf() || o.isDestroyed()) return;
        const Transform t = parent.then(o);
        bool canvasHere = false;
        for (const auto& c : o.components()) {
            const Component& comp = *c;
            const unsigned kinds = componentKinds(comp);
            if (withSprites && (kinds & kSpriteRendererKind)) {
                const auto& s = asKind<SpriteRenderer>(comp);
                if (!drawable(s)) continue;
                DrawItem& item = listFor(s.sortingLayer, true).emplace_back();
                item.key = {sortingLayerRank(s.sortingLayer), s.sortingOrder, t.z, next++};
                // Items point at live components, so the lists must not be used after those are
                // destroyed.
                item.sprite = &s;
                item.pose = {{t.tx, t.ty}, t.scale, t.rotationDeg};
            }
            if (kinds & kCanvasKind) {
                // Set before the enabled check, so canvases below a disabled one still count as
                // inner and are not collected.
                canvasHere = true;
                const auto& cv = asKind<Canvas>(comp);
                // Only the outermost canvas of a tree sorts; inner ones draw as part of it.
                if (insideCanvas || !cv.enabled() || cv.isDestroyed()) continue;
                DrawItem& item = listFor(cv.sortingLayer, cv.isWorldSpace()).emplace_back();
                item.key = {sortingLayerRank(cv.sortingLayer), cv.sortingOrder, cv.isWorldSpace() ? t.z : 0,
                            next++};
                item.canvas = &cv;
            }
        }
        for (int i = 0; i < o.childCount(); ++i) walk(*o.child(i), t, insideCanvas || canvasHere);
    }
};

bool screenBefore(const DrawItem& a, const DrawItem& b) {
    if (a.key.layerRank != b.key.layerRank) return a.key.layerRank < b.key.layerRank;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    // Tree indices are unique within a walk, so the order is the same every time although
    // std::sort is not stable.
    return a.key.treeIndex < b.key.treeIndex;
}

void topmostIn(const GameObject& o, bool& found, DrawKey& best) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    for (const auto& c : o.components())
        if (componentKinds(*c) & kSpriteRendererKind)
            if (const auto& s = asKind<SpriteRenderer>(*c); drawable(s)) {
                const DrawKey k{sortingLayerRank(s.sortingLayer), s.sortingOrder, worldDepth(o), 0};
                // On a tie the sprite found first is kept.
                if (!found || drawnBeforeIgnoringTree(best, k)) best = k;
                found = true;
            }
    for (int i = 0; i < o.childCount(); ++i) topmostIn(*o.child(i), found, best);
}

// Lists sibling indices from the root down; the root itself has an empty path.
void indexPath(const GameObject& o, std::vector<int>& out) {
    out.clear();
    for (const GameObject* g = &o; g->parent(); g = g->parent()) out.push_back(g->siblingIndex());
    std::reverse(out.begin(), out.end());
}

}  // namespace

bool drawnBeforeIgnoringTree(const DrawKey& a, const DrawKey& b) {
    if (a.layerRank != b.layerRank) return a.layerRank < b.layerRank;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
}

void DrawOrder::collect(Engine& engine, bool withSprites, std::vector<DrawItem>& world,
                        std::vector<DrawItem>& screen) {
    // Reused frame after frame: the walk's items, and their keys, sorted rather than the items.
    static thread_local std::vector<DrawItem> walked;
    static thread_local std::vector<SortKey> keys;
    walked.clear();
    screen.clear();
    Collector c{withSprites, walked, screen};
    c.walk(engine.persistentScene().root(), Transform{}, false);
    if (Scene* s = engine.scene()) c.walk(s->root(), Transform{}, false);
    keys.clear();
    for (std::size_t i = 0; i < walked.size(); ++i) keys.push_back(pack(walked[i].key, i));
    std::sort(keys.begin(), keys.end());
    world.clear();
    // The low half of each key is the item's position in `walked`, so sorting moves 16-byte keys
    // and each item is copied once.
    for (const SortKey& k : keys) world.push_back(walked[k.index()]);
    std::sort(screen.begin(), screen.end(), screenBefore);
}

// Leaves `out` untouched and returns false when no drawable sprite is found at or below the
// object.
bool DrawOrder::topmostSpriteKey(const GameObject& object, DrawKey& out) {
    bool found = false;
    topmostIn(object, found, out);
    return found;
}

bool DrawOrder::treeBefore(const GameObject& a, const GameObject& b) {
    // Matches collect(), which walks the persistent scene first.
    if (&a.scene() != &b.scene()) return &a.scene() == &a.scene().engine().persistentScene();
    std::vector<int> pa, pb;
    indexPath(a, pa);
    indexPath(b, pb);
    // A path that is a prefix of another comes first, so {1} precedes {1, 0}: an ancestor is
    // before its descendants, as in the walk.
    return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
}

}  // namespace platform

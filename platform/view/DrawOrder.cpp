#include "platform/view/DrawOrder.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/view/SortingLayers.h"
#include "platform/view/SpriteRenderer.h"

namespace platform {

namespace {

// The world z alone, without the full transform walk that position() does.
float worldDepth(const GameObject& o) {
    float z = 0;
    for (const GameObject* g = &o; g; g = g->parent()) z += g->localPosition().z;
    return z;
}

bool drawable(const SpriteRenderer& s) { return s.enabled() && !s.isDestroyed() && !s.sprite.empty(); }

struct Collector {
    bool withSprites;
    std::vector<DrawItem>& world;
    std::vector<DrawItem>& screen;
    int next = 0;

    void walk(const GameObject& o, bool insideCanvas) {
        if (!o.activeSelf() || o.isDestroyed()) return;
        bool canvasHere = false;
        for (const auto& c : o.components()) {
            const Component* comp = c.get();
            if (withSprites)
                if (auto* s = dynamic_cast<const SpriteRenderer*>(comp)) {
                    if (drawable(*s))
                        world.push_back({{sortingLayerRank(s->sortingLayer), s->sortingOrder, worldDepth(o), next++}, s});
                    continue;
                }
            if (auto* cv = dynamic_cast<const Canvas*>(comp)) {
                canvasHere = true;
                // Only the outermost canvas of a tree sorts; inner ones draw as part of it.
                if (insideCanvas || !cv->enabled() || cv->isDestroyed()) continue;
                const DrawKey key{sortingLayerRank(cv->sortingLayer), cv->sortingOrder,
                                  cv->isWorldSpace() ? worldDepth(o) : 0, next++};
                (cv->isWorldSpace() ? world : screen).push_back({key, nullptr, cv});
            }
        }
        for (int i = 0; i < o.childCount(); ++i) walk(*o.child(i), insideCanvas || canvasHere);
    }
};

bool screenBefore(const DrawItem& a, const DrawItem& b) {
    if (a.key.layerRank != b.key.layerRank) return a.key.layerRank < b.key.layerRank;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    return a.key.treeIndex < b.key.treeIndex;
}

void topmostIn(const GameObject& o, bool& found, DrawKey& best) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()); s && drawable(*s)) {
            const DrawKey k{sortingLayerRank(s->sortingLayer), s->sortingOrder, worldDepth(o), 0};
            if (!found || drawnBeforeIgnoringTree(best, k)) best = k;
            found = true;
        }
    for (int i = 0; i < o.childCount(); ++i) topmostIn(*o.child(i), found, best);
}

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

bool drawnBefore(const DrawKey& a, const DrawKey& b) {
    if (drawnBeforeIgnoringTree(a, b)) return true;
    if (drawnBeforeIgnoringTree(b, a)) return false;
    return a.treeIndex < b.treeIndex;
}

void DrawOrder::collect(Engine& engine, bool withSprites, std::vector<DrawItem>& world, std::vector<DrawItem>& screen) {
    world.clear();
    screen.clear();
    Collector c{withSprites, world, screen};
    c.walk(engine.persistentScene().root(), false);
    if (Scene* s = engine.scene()) c.walk(s->root(), false);
    std::sort(world.begin(), world.end(), [](const DrawItem& a, const DrawItem& b) { return drawnBefore(a.key, b.key); });
    std::sort(screen.begin(), screen.end(), screenBefore);
}

bool DrawOrder::topmostSpriteKey(const GameObject& object, DrawKey& out) {
    bool found = false;
    topmostIn(object, found, out);
    return found;
}

bool DrawOrder::treeBefore(const GameObject& a, const GameObject& b) {
    if (&a.scene() != &b.scene()) return &a.scene() == &a.scene().engine().persistentScene();
    std::vector<int> pa, pb;
    indexPath(a, pa);
    indexPath(b, pb);
    return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
}

}  // namespace platform

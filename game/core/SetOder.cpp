#include "game/core/SetOder.h"

#include <cmath>
#include <vector>

#include "game/state/ObjectTags.h"
#include "platform/scene/GameObject.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

namespace tag = object_tag;

// A renderer of the object: the path of child indices from the object (empty: the object's own)
// and the offset added to the base order. A skeletal animation draws through its object's sprite
// renderer, so its "mesh" is that renderer too.
struct RendererSlot {
    std::vector<int> path;
    int offset;
};

struct TagRenderers {
    std::vector<std::string_view> tags;
    std::vector<RendererSlot> slots;
    bool layered;  // the renderers also move to the "move" layer
};

std::vector<RendererSlot> penSlots() {
    std::vector<RendererSlot> s{{{0}, 4}, {{1}, 3}};
    for (int k = 2; k <= 5; ++k) {
        s.push_back({{k}, k + 4});
        s.push_back({{k, 0}, k + 3});
        s.push_back({{k, 1}, k + 3});
    }
    return s;
}

const std::vector<TagRenderers>& renderersByTag() {
    static const std::vector<TagRenderers> table{
        {{tag::kDatkhoa}, {{{}, 5}}, true},
        {{tag::kNha}, {{{}, 5}, {{0}, 4}}, true},
        {{tag::kDouong, tag::kThucong, tag::kNuongthit, tag::kLonuong, tag::kMaythucan, tag::kMaysua,
          tag::kNhakho, tag::kThomay, tag::kNhamay, tag::kDaubep},
         {{{0}, 3}, {{1}, 2}},
         true},
        {{tag::kGieng, tag::kTrangtri}, {{{0}, 6}, {{1}, 5}}, true},
        {{tag::kOdat, tag::kOdat2, tag::kOdat3, tag::kOdatKhoa}, {{{}, 4}, {{0}, 5}}, true},
        // Rubbish draws its picture on child 0 (it sways there, off the collider) where its own
        // sprite used to be.
        {{tag::kRac}, {{{}, 5}, {{0}, 5}}, false},
        {{tag::kHangraoInstan, tag::kRoadInstan}, {{{0, 0}, 6}, {{0, 1}, 5}}, true},
        {{tag::kPets}, {{{}, 10}, {{0}, 9}}, true},
        {{tag::kChuong}, penSlots(), true},
        {{"cay"}, {{{}, 7}, {{0}, 8}, {{1}, 6}}, true},
    };
    return table;
}

const TagRenderers* renderersOf(std::string_view tag) {
    for (const TagRenderers& t : renderersByTag())
        for (std::string_view name : t.tags)
            if (name == tag) return &t;
    return nullptr;
}

// The renderer at a slot, or none when the template lacks that child (rubbish may have no child).
platform::SpriteRenderer* rendererAt(const platform::GameObject& object, const RendererSlot& slot) {
    const platform::GameObject* o = &object;
    for (int index : slot.path) {
        if (index >= o->childCount()) return nullptr;
        o = o->child(index);
    }
    return o->getComponent<platform::SpriteRenderer>();
}

}  // namespace

void SetOder::fields(platform::FieldVisitor& v) {
    v.field("order", order);
    v.field("checkMove", checkMove);
}

int SetOder::baseOrder(float worldY) { return static_cast<int>(std::trunc(worldY * -10.0f)); }

float SetOder::restingDepth(std::string_view tag, float worldY) {
    return tag == object_tag::kRac ? worldY - 1 : worldY;
}

void SetOder::start() { reloadOrder(); }

void SetOder::setDepth(float z) {
    platform::Vec3 p = gameObject().position();
    p.z = z;
    gameObject().setPosition(p);
}

void SetOder::reloadOrder() {
    const platform::GameObject& o = gameObject();
    const float y = o.position().y;
    order = baseOrder(y);
    setDepth(checkMove ? kMoveDepth : restingDepth(o.tag(), y));
    if (const TagRenderers* r = renderersOf(o.tag()))
        for (const RendererSlot& slot : r->slots)
            if (platform::SpriteRenderer* sr = rendererAt(o, slot)) sr->sortingOrder = order + slot.offset;
}

void SetOder::sortingLayer(const std::string& nameLayer) {
    checkMove = nameLayer == kMoveLayer;
    setDepth(checkMove ? kMoveDepth : gameObject().position().y);
    const TagRenderers* r = renderersOf(gameObject().tag());
    if (!r || !r->layered) return;
    for (const RendererSlot& slot : r->slots)
        if (platform::SpriteRenderer* sr = rendererAt(gameObject(), slot)) sr->sortingLayer = nameLayer;
}

}  // namespace game

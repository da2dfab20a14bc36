/*
 * Turns the map content into scene objects while the scene wakes, then hands the shared ones to
 * the game manager. awake() runs build(), which sets the camera first and then makes the grid, the
 * houses and the areas from JSON definitions passed through buildPiece(). Rubbish, lock, fog and
 * area list are tied together by references as the pieces are created. linkHub() runs in awake()
 * and again in start(); it fills only empty slots, so the second run replaces nothing already set.
 */
#include "game/map/FarmMapBuilder.h"

#include <algorithm>
#include <array>

#include "game/core/CropLinks.h"
#include "game/core/GameManagerControll.h"
#include "game/map/FirstView.h"
#include "game/map/GameManagerMap.h"
#include "game/map/LockmapControll.h"
#include "game/map/MouseDownLockmap.h"
#include "game/map/MouseDownLuoi.h"
#include "game/map/MouseDownRac.h"
#include "game/state/GameContent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneSerializer.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

using nlohmann::json;

// The houses this map places; the warehouse and the order board belong to the trade.
constexpr std::array<const char*, 2> kFixedHouses{"nhachinh", "nhapets"};

// A rubbish object draws its picture on a child (which sways while the object stands still).
void setPicture(platform::GameObject& rubbish, const std::string& sprite) {
    if (auto* picture = rubbish.getComponentInChildren<platform::SpriteRenderer>(true))
        picture->sprite = sprite;
}

json point(MapPoint p) { return json::array({p.x, p.y}); }
// The same point measured from `origin`, for outlines and children placed relative to their area:
// corner (12, 6) of an area at (10, 5) becomes (2, 1).
json point(MapPoint p, MapPoint origin) { return json::array({p.x - origin.x, p.y - origin.y}); }

// A convex outline around the origin: a box, or a diamond.
json boxPoints(MapPoint size) {
    // Corners run round the outline from the top left: size 4 × 2 gives (-2, 1), (2, 1), (2, -1),
    // (-2, -1).
    const float w = size.x / 2, h = size.y / 2;
    return json::array(
        {json::array({-w, h}), json::array({w, h}), json::array({w, -h}), json::array({-w, -h})});
}
json diamondPoints(float width, float height) {
    // Corners run top, right, bottom, left: 2 × 1 gives (0, 0.5), (1, 0), (0, -0.5), (-1, 0).
    const float w = width / 2, h = height / 2;
    return json::array(
        {json::array({0, h}), json::array({w, 0}), json::array({0, -h}), json::array({-w, 0})});
}

// Fog pieces over an area: the centre of each quarter of its outline (a four-cornered area).
std::vector<MapPoint> fogPoints(const LockedArea& a) {
    std::vector<MapPoint> out;
    // With any other number of corners the quarters are not defined, so a single piece goes at the
    // area's position.
    if (a.polygon.size() != 4) {
        out.push_back(a.position);
        return out;
    }
    // The two edges leaving corner 0 span the area, so corners must be listed in order round the
    // outline. Corner 2 is not read, which makes the quarters exact for a parallelogram.
    const MapPoint& p0 = a.polygon[0];
    const MapPoint e1{a.polygon[1].x - p0.x, a.polygon[1].y - p0.y};
    const MapPoint e2{a.polygon[3].x - p0.x, a.polygon[3].y - p0.y};
    // Steps of a quarter and three quarters along both edges: corners (0, 0), (4, 0), (4, 4), (0,
    // 4) give (1, 1), (1, 3), (3, 1), (3, 3).
    for (float u : {0.25f, 0.75f})
        for (float v : {0.25f, 0.75f})
            out.push_back({p0.x + e1.x * u + e2.x * v, p0.y + e1.y * u + e2.y * v});
    return out;
}

// A link the scene set itself wins over the map's own; this is also what lets linkHub() run twice.
template <class T>
void fillIfEmpty(platform::Ref<T>& slot, const platform::Ref<T>& value) {
    if (!slot) slot = value;
}

}  // namespace

void FarmMapBuilder::fields(platform::FieldVisitor& v) {
    v.object("grounds", grounds);
    v.object("houses", houses);
    v.object("petPlace", petPlace);
    v.object("lockmaps", lockmaps);
    v.object("fogs", fogs);
    v.object("cvPhamap", cvPhamap);
    v.object("objVatpham", objVatpham);
    v.object("dialogVatpham", dialogVatpham);
    v.field("spVatpham", spVatpham);
}

void FarmMapBuilder::awake() {
    build(gameContent());
    linkHub();
    // Filled here rather than at registration, so the order of the subsystems' registrations
    // (the crop fields clear their links) does not matter.
    cropLinks().sinhVatpham = [](int kind, platform::Vec3 at) { _sinhVatpham(kind, at); };
}

// The game manager may wake after the map; by the first start it is there.
void FarmMapBuilder::start() { linkHub(); }

void FarmMapBuilder::linkHub() const {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    fillIfEmpty(gm->tfLuoi, grounds);
    fillIfEmpty(gm->tfHouse, houses);
    fillIfEmpty(gm->objPosPes, petPlace);
    fillIfEmpty(gm->cvPhamap, cvPhamap);
    fillIfEmpty(gm->objVatpham, objVatpham);
    if (gm->spVatpham.empty()) gm->spVatpham = spVatpham;
    // The dialog is stored at index 15, so the list needs at least 16 entries before it is
    // written. Longer lists are left as they are.
    if (gm->dialog.size() <= kDialogBuyVatpham) gm->dialog.resize(kDialogBuyVatpham + 1);
    fillIfEmpty(gm->dialog[kDialogBuyVatpham], dialogVatpham);
}

// Problems in a definition go to the log instead of stopping the build. The result can be null, so
// callers that use the piece check it first.
platform::GameObject* FarmMapBuilder::buildPiece(const json& def, platform::GameObject* parent) {
    std::vector<std::string> errors;
    platform::GameObject* o = platform::SceneSerializer::build(scene(), def, parent, "map", errors);
    for (const std::string& e : errors) engine().log("map: " + e);
    return o;
}

void FarmMapBuilder::build(const ContentDatabase& db) {
    // Before anything starts: the background and the interface read the zoom when they start.
    if (platform::Camera* cam = platform::Camera::main(scene()))
        showFirstView(*cam, db.map.camera, engine().screenWidth(), engine().screenHeight());
    buildGrid(db);
    buildHouses(db);
    if (platform::GameObject* p = petPlace.get()) p->setPosition({db.map.petPlace.x, db.map.petPlace.y, 0});
    buildAreas(db);
}

// Builds cell 0 from its definition and clones it for the rest. Without the container or the first
// cell there is no grid at all.
void FarmMapBuilder::buildGrid(const ContentDatabase& db) {
    platform::GameObject* root = grounds.get();
    if (!root) return;
    // The collider is a diamond with the same width and height as the drawn cell, so the touch
    // area follows the picture's size.
    const GridLayout& g = db.map.grid;
    const json def{{"prefab", "map_cell"},
                   {"name", "Luoi 0"},
                   {"position", point(g.cellPosition(0))},
                   {"components", json::array({{{"type", "SpriteRenderer"},
                                                {"sprite", g.sprite},
                                                {"size", json::array({g.cellWidth, g.cellHeight})}},
                                               {{"type", "PolygonCollider2D"},
                                                {"points", diamondPoints(g.cellWidth, g.cellHeight)}}})}};
    const platform::GameObject* first = buildPiece(def, root);
    if (!first) return;
    // Every other cell is a copy of the first, in its place: copying is much quicker than reading
    // nine hundred definitions.
    for (int n = 1; n < g.cellCount(); ++n) {
        // Cell 0 already stands, so the copies start at 1; the number n decides the place, the
        // name and idLuoi together.
        const MapPoint p = g.cellPosition(n);
        platform::GameObject* cell = scene().instantiate(*first, {p.x, p.y, 0}, root);
        cell->setName("Luoi " + std::to_string(n));
        // A copy starts with the first cell's values, so it must get its own number or the cells
        // could not be told apart.
        if (auto* luoi = cell->getComponent<MouseDownLuoi>()) luoi->idLuoi = n;
    }
}

void FarmMapBuilder::buildHouses(const ContentDatabase& db) {
    for (const House& h : db.map.houses) {
        // The content may list more houses than this map places; a name outside kFixedHouses is
        // skipped.
        if (std::find(kFixedHouses.begin(), kFixedHouses.end(), h.name) == kFixedHouses.end()) continue;
        const json def{
            {"prefab", "map_house"},
            {"name", h.name},
            {"tag", h.tag},
            {"position", point(h.position)},
            {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", h.sprite}},
                                        {{"type", "PolygonCollider2D"}, {"points", boxPoints(h.size)}}})}};
        buildPiece(def, houses.get());
    }
}

// Makes each locked area with its rubbish as children and its fog apart, then lists it with the
// purchase controller.
void FarmMapBuilder::buildAreas(const ContentDatabase& db) {
    // Without a controller the areas are still built; they are just not listed for purchase.
    auto* controller = lockmaps ? lockmaps->getComponent<LockmapControll>() : nullptr;
    for (const LockedArea& a : db.lockedAreas) {
        json outline = json::array();
        // Collider points are local to the object, so the corners are taken relative to the area's
        // position.
        for (const MapPoint& p : a.polygon) outline.push_back(point(p, a.position));
        const json def{{"prefab", "map_lockmap"},
                       {"name", "Lockmap " + std::to_string(a.idmap)},
                       {"position", point(a.position)},
                       {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", a.sprite}},
                                                   {{"type", "PolygonCollider2D"}, {"points", outline}},
                                                   {{"type", "MouseDownLockmap"},
                                                    {"idmap", a.idmap},
                                                    {"level", a.level},
                                                    {"coin", a.coin}}})}};
        platform::GameObject* area = buildPiece(def, lockmaps.get());
        // Skips the rubbish, the fog and the listing too, since they all hang on the area object.
        if (!area) continue;
        auto* lock = area->getComponent<MouseDownLockmap>();
        // Rubbish is added in content order. MouseDownLockmap numbers its children by position and
        // looks up cleared ones by that number, so reordering this list in the content would shift
        // which pieces count as cleared.
        for (const Rubbish& r : a.rac) {
            platform::GameObject* rubbish = buildPiece({{"prefab", "map_rac_" + r.kind},
                                                        {"name", r.name},
                                                        {"position", point(r.position, a.position)}},
                                                       area);
            if (!rubbish) continue;
            // The rubbish keeps a link to its area's lock, which is null if the area's template
            // yields no MouseDownLockmap.
            if (auto* rac = rubbish->getComponent<MouseDownRac>()) rac->mouseDownLockmap = lock;
            setPicture(*rubbish, r.sprite);
        }

        json pieces = json::array();
        // The fog's parent is given no position of its own, so its pieces take the area's points
        // unshifted, unlike the rubbish.
        for (MapPoint p : fogPoints(a)) pieces.push_back({{"prefab", "map_fog"}, {"position", point(p)}});
        if (platform::GameObject* fog =
                buildPiece({{"name", "Fog " + std::to_string(a.idmap)}, {"children", pieces}}, fogs.get());
            fog && lock)
            lock->fog = fog;
        if (controller) {
            auto& list = controller->arrLockmap;
            // The area number is the index, so areas can come in any order: idmap 7 with a list of
            // 3 grows it to 8, and the gaps stay empty references.
            if (list.size() <= static_cast<std::size_t>(a.idmap))
                list.resize(static_cast<std::size_t>(a.idmap) + 1);
            list[static_cast<std::size_t>(a.idmap)] = area;
        }
    }
}

}  // namespace game

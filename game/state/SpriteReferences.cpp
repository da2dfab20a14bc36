/*
 * Walks the content database and gathers the sprite ids it names into a flat list, each with the
 * content file, entry and field that name it. The main listing passes one Collector through items
 * and achievements, then shop lists and pens, then the map, locked areas and balloon, and the
 * result keeps that order. Level icons go through a Collector of their own into a separate list. A
 * sprite named in two places appears twice, so each place can be reported.
 */
#include "game/state/SpriteReferences.h"

#include "game/state/ContentFiles.h"
#include "game/state/ContentLabels.h"

namespace game {

namespace files = content_files;

namespace {

// Appends to a list owned by the caller, which has to outlive the collector; both listing
// functions declare the list first for that reason.
class Collector {
public:
    explicit Collector(std::vector<SpriteReference>& list) : list_(list) {}
    void add(const std::string& sprite, const char* file, const std::string& entry, const char* field) {
        // An empty id names no picture, so optional fields can be passed in without a check. The
        // file is stored as a bare pointer, so it must point at text that outlives the list.
        if (!sprite.empty()) list_.push_back({sprite, file, entry, field});
    }

private:
    std::vector<SpriteReference>& list_;
};

void addItems(const ContentDatabase& db, Collector& c) {
    for (size_t i = 0; i < db.items.data.size(); ++i) {
        const NongSan& n = db.items.data[i];
        const std::string entry = keyedLabel("item", i, n.key);
        c.add(n.hinhanh, files::kItems, entry, "hinhanh");
        c.add(n.iconMake, files::kItems, entry, "iconMake");
        // Items without growth data have no stages to list; their two pictures are already added.
        if (!n.caytrong) continue;
        const char* names[] = {"gd1", "gd2", "gd3", "gd4", "gd5", "gd6", "gd7"};
        // Stages count from 1 and the array from 0, so stage(1) is reported as "gd1" through
        // names[0].
        for (int s = 1; s <= 7; ++s)
            c.add(n.caytrong->stage(s), files::kItems, entry + " caytrong", names[s - 1]);
    }
    for (size_t i = 0; i < db.achievements.data.size(); ++i) {
        c.add(db.achievements.data[i].icon, files::kAchievements, indexLabel("achievement", i), "icon");
    }
}

void addShopList(const std::vector<ObjShop>& list, const char* name, Collector& c) {
    for (size_t i = 0; i < list.size(); ++i) {
        // The five lists share one content file, so the label starts with the list's name, e.g.
        // "objPes entry".
        const std::string entry = keyedLabel(std::string(name) + " entry", i, list[i].obj);
        c.add(list[i].sprite, files::kShop, entry, "sprite");
        for (const std::string& s : list[i].variantSprites) c.add(s, files::kShop, entry, "variantSprites");
    }
}

void addBuildings(const ContentDatabase& db, Collector& c) {
    addShopList(db.shop.objNha, "objNha", c);
    addShopList(db.shop.objPes, "objPes", c);
    addShopList(db.shop.objTrangtri, "objTrangtri", c);
    addShopList(db.shop.objWall, "objWall", c);
    addShopList(db.shop.objRoad, "objRoad", c);
    for (size_t i = 0; i < db.pens.size(); ++i) {
        for (size_t j = 0; j < db.pens[i].convat.size(); ++j) {
            const AnimalRecord& a = db.pens[i].convat[j];
            // An animal is identified by its pen's position and key plus its own position within
            // that pen.
            const std::string entry = keyedLabel("pen", i, db.pens[i].key) + " " + indexLabel("animal", j);
            c.add(a.standSprite, files::kPens, entry, "standSprite");
            c.add(a.eatSprite, files::kPens, entry, "eatSprite");
        }
    }
}

void addMap(const ContentDatabase& db, Collector& c) {
    const MapLayout& m = db.map;
    c.add(m.grid.sprite, files::kMap, "grid", "sprite");
    c.add(m.plotSprites.odatSprite, files::kMap, "plotSprites", "odatSprite");
    c.add(m.plotSprites.odat2Sprite, files::kMap, "plotSprites", "odat2Sprite");
    c.add(m.plotSprites.odat3Sprite, files::kMap, "plotSprites", "odat3Sprite");
    c.add(m.plotSprites.lockedSprite, files::kMap, "plotSprites", "lockedSprite");
    c.add(m.plotSprites.signSprite, files::kMap, "plotSprites", "signSprite");
    for (size_t i = 0; i < m.houses.size(); ++i) {
        c.add(m.houses[i].sprite, files::kMap, keyedLabel("house", i, m.houses[i].key), "sprite");
    }
    for (size_t i = 0; i < m.background.size(); ++i) {
        c.add(m.background[i].sprite, files::kMap, indexLabel("background layer", i), "sprite");
    }
    // Locked areas are read from a content file of their own, so their references carry that file
    // and not the map's.
    for (size_t i = 0; i < db.lockedAreas.size(); ++i) {
        const LockedArea& a = db.lockedAreas[i];
        c.add(a.sprite, files::kLockedAreas, indexLabel("area", i), "sprite");
        for (size_t j = 0; j < a.rac.size(); ++j) {
            c.add(a.rac[j].sprite, files::kLockedAreas,
                  indexLabel("area", i) + " " + keyedLabel("rubbish", j, a.rac[j].name), "sprite");
        }
    }
    // There is a single balloon record, so the entry stays empty and the file and field are enough
    // to find it.
    c.add(db.balloon.sprite, files::kBalloon, "", "sprite");
}

}  // namespace

std::vector<SpriteReference> listSpriteReferences(const ContentDatabase& db) {
    std::vector<SpriteReference> list;
    Collector c(list);
    addItems(db, c);
    addBuildings(db, c);
    addMap(db, c);
    return list;
}

std::vector<SpriteReference> listLevelIconReferences(const ContentDatabase& db) {
    std::vector<SpriteReference> list;
    Collector c(list);
    for (size_t i = 0; i < db.levels.data.size(); ++i) {
        // The icons of one level share a label; only the sprite id tells them apart.
        for (const std::string& s : db.levels.data[i].icons)
            c.add(s, files::kLevels, indexLabel("level", i), "icons");
    }
    return list;
}

}  // namespace game

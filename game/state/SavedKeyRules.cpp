/*
 * Looks for saved keys that two content entries would share. It composes the keys from tags,
 * names, ids and cell numbers and claims them in one key space, so clashes between different kinds
 * of entry show up too. The parts are joined without separators, which is how different numbers
 * can end in the same text. Whoever claims a key first keeps it and the later entry gets the
 * message, so the order of the claims decides who is blamed. A key spelt differently here from the
 * one saved would hide a clash.
 */
#include "game/state/SavedKeyRules.h"

#include <map>
#include <set>

#include "game/state/ContentFiles.h"
#include "game/state/ContentLabels.h"

namespace game {

namespace files = content_files;

namespace {

// `file` and `entry` say where the message belongs; `what` tells apart the many keys one entry may
// claim.
struct Owner {
    const char* file;
    std::string entry;
    std::string what;  // "animal 2 on cell 11"
};

class KeySpace {
public:
    explicit KeySpace(ContentMessages& out) : out_(out) {}

    // Reports the first clash of each entry only, so a bad id gives one message, not hundreds.
    void claim(const std::string& key, const Owner& owner) {
        // emplace leaves an existing owner in place, so each later claimant is compared with the
        // first.
        auto [it, fresh] = keys_.emplace(key, owner);
        if (fresh) return;
        if (!reported_.insert(std::string(owner.file) + owner.entry).second) return;
        out_.add(owner.file, owner.entry,
                 "saved key \"" + key + "\" of " + owner.what + " is also the key of " + it->second.what +
                     " (" + it->second.entry + ")");
    }

private:
    // Held by reference, so the message list must outlive the key space.
    ContentMessages& out_;
    std::map<std::string, Owner> keys_;
    std::set<std::string> reported_;
};

std::string str(int n) { return std::to_string(n); }

void claimAnimals(const ContentDatabase& db, int cells, KeySpace& keys) {
    // The animal keys depend only on the cell and the animal id: a cell holds one pen at a time,
    // so animals of different pens may share an id. Each id is checked once, on every cell.
    std::map<int, std::string> firstWithId;
    for (size_t p = 0; p < db.pens.size(); ++p) {
        const PenRecord& pen = db.pens[p];
        keys.claim("landau" + pen.name,
                   {files::kPens, keyedLabel("pen", p, pen.key), "the pen's first placement"});
        for (size_t a = 0; a < pen.convat.size(); ++a) {
            // Keeps the first animal with each id, and that entry is the one named in a clash.
            firstWithId.emplace(pen.convat[a].idConvat,
                                keyedLabel("pen", p, pen.key) + " " + indexLabel("animal", a));
        }
    }
    for (const auto& [c, entry] : firstWithId) {
        for (int cell = 0; cell < cells; ++cell) {
            const Owner owner{files::kPens, entry, "animal " + str(c) + " on cell " + str(cell)};
            // Cell 1 with animal 12 and cell 11 with animal 2 both give "choan112"; trying each id
            // on each cell finds such pairs.
            keys.claim("choan" + str(cell) + str(c), owner);
            keys.claim("timeStartConvat" + str(cell) + str(c), owner);
        }
    }
}

void claimBuildings(const ContentDatabase& db, int cells, KeySpace& keys) {
    for (size_t n = 0; n < db.shop.objNha.size(); ++n) {
        const ObjShop& e = db.shop.objNha[n];
        const Owner owner{files::kShop, keyedLabel("objNha entry", n, e.obj), "building " + e.obj};
        // The number is the entry's position in "objNha", so a tag ending in a digit can clash:
        // "x1" at position 2 and "x" at position 12 both give "x12".
        keys.claim(e.tag + str(static_cast<int>(n)),
                   {owner.file, owner.entry, owner.what + ": next-copy level"});
        keys.claim("building" + e.tag + str(static_cast<int>(n)),
                   {owner.file, owner.entry, owner.what + ": built flag"});
        keys.claim("nha" + e.tag + str(static_cast<int>(n)),
                   {owner.file, owner.entry, owner.what + ": copies built"});
    }
    for (int cell = 0; cell < cells; ++cell) {
        // These owners share an empty entry, so a bad prefix gives one message and not one per
        // cell.
        keys.claim(db.config.wellTimerKeyPrefix + str(cell),
                   {files::kConfig, "", "the well timer on cell " + str(cell) + " (\"wellTimerKeyPrefix\")"});
    }
}

void claimPetsAndMap(const ContentDatabase& db, KeySpace& keys) {
    // The two fixed keys are claimed before the numbered ones, so a clash with them is reported on
    // the pet.
    keys.claim("pets", {files::kPets, "", "the shown-pet flag"});
    keys.claim("petsmap", {files::kPets, "", "the shown pet"});
    for (size_t i = 0; i < db.pets.size(); ++i) {
        const int id = db.pets[i].idconvat;
        const Owner owner{files::kPets, keyedLabel("pet", i, db.pets[i].key), "pet " + str(id)};
        keys.claim("pets" + str(id), owner);
        keys.claim("ttpets" + str(id), owner);
        keys.claim("timestartpets" + str(id), owner);
    }
    for (size_t i = 0; i < db.lockedAreas.size(); ++i) {
        const LockedArea& a = db.lockedAreas[i];
        keys.claim("lockmap" + str(a.idmap),
                   {files::kLockedAreas, indexLabel("area", i), "area " + str(a.idmap)});
        for (size_t r = 0; r < a.rac.size(); ++r) {
            // Rubbish is numbered by its position in the area, not by name. Area 1 with rubbish 12
            // and area 11 with rubbish 2 would both give "xoarac112".
            keys.claim(
                "xoarac" + str(a.idmap) + str(static_cast<int>(r)),
                {files::kLockedAreas, indexLabel("area", i) + " " + keyedLabel("rubbish", r, a.rac[r].name),
                 "rubbish " + str(static_cast<int>(r)) + " of area " + str(a.idmap)});
        }
    }
}

}  // namespace

// One KeySpace serves all three groups; separate ones would miss a building key that equals a pet
// key.
void checkSavedKeys(const ContentDatabase& db, ContentMessages& out) {
    KeySpace keys(out);
    const int cells = db.map.grid.cellCount();
    claimAnimals(db, cells, keys);
    claimBuildings(db, cells, keys);
    claimPetsAndMap(db, keys);
}

}  // namespace game

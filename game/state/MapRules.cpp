/*
 * Checks loaded map content against the names, ids, prices and positions that the game code counts
 * on, and supplies the price formulas and the choice of tool by name. The check functions only
 * read the database and append messages, so one run can list many problems. checkPlots returns
 * early where a list has the wrong length, since what follows goes by position. Content prices are
 * compared with lockedPlotCoin and lockedPlotGem, so changing a formula means changing the content
 * with it.
 */
#include "game/state/MapRules.h"

#include <set>

#include "game/state/ContentFiles.h"
#include "game/state/ContentLabels.h"
#include "game/state/ObjectTags.h"

namespace game {

namespace files = content_files;

namespace {

std::string field(const char* name) { return std::string("field \"") + name + "\" "; }
std::string str(int n) { return std::to_string(n); }

// What the plot group at the same position in the content must look like.
struct GroupRule {
    const char* name;
    const char* tag;
    int firstId;
};
// The order is the order required of the content. The tags are string literals, so data() ends in
// a null character and can serve as a C string. The first group starts at id 6 because its plots 0
// to 5 are the starting plots.
constexpr GroupRule kGroups[] = {{"Odat dat", object_tag::kOdat.data(), 6},
                                 {"Odat dat 1", object_tag::kOdat2.data(), 0},
                                 {"Odat dat 2", object_tag::kOdat3.data(), 0}};

struct RubbishKind {
    const char* kind;
    const char* prefix;
    int tool;
};
// The prefixes have to agree with rubbishToolKind: "co1" and "co2" both meet its "co" test and
// give 3, while "nam" and "ho " match none of its tests and give 0.
constexpr RubbishKind kRubbishKinds[] = {{"tree", "Cay", 2}, {"stone", "sto", 1},    {"grass", "co1", 3},
                                         {"bush", "co2", 3}, {"mushroom", "nam", 0}, {"hole", "ho ", 0}};

// Counts the polygon edges to the right of the point; an odd count means inside. For the square
// (0,0), (4,0), (4,4), (0,4), the point (1,2) has one edge to its right and is inside, while (5,2)
// has none. The first comparison passes only edges whose ends differ in y, so the division never
// meets a zero. The direction of the outline does not matter, and an empty polygon gives false.
bool inside(const std::vector<MapPoint>& polygon, MapPoint p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const MapPoint a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

void checkGroup(const PlotGroup& g, const GroupRule& rule, const std::string& label, ContentMessages& out) {
    if (g.tag != rule.tag) out.add(files::kLockedPlots, label, field("tag") + "must be \"" + rule.tag + "\"");
    if (g.firstId != rule.firstId) {
        out.add(files::kLockedPlots, label, field("firstId") + "must be " + str(rule.firstId));
    }
    for (size_t n = 0; n < g.plots.size(); ++n) {
        const LockedPlot& p = g.plots[n];
        const std::string plot = label + " " + indexLabel("locked plot", n);
        // Plots of a group are sold in list order, so the position equals the number bought before
        // this one.
        const int bought = static_cast<int>(n);
        // Equal levels are allowed; only a drop is reported. The first plot has nothing before it
        // to compare with.
        if (n > 0 && p.levelUnlock < g.plots[n - 1].levelUnlock) {
            out.add(files::kLockedPlots, plot,
                    field("levelUnlock") + "(" + str(p.levelUnlock) +
                        ") must not be below that of the plot before it (" + str(g.plots[n - 1].levelUnlock) +
                        "): plots are sold in order");
        }
        // The plot at position 3 must cost 80 gold and 4 gems, the first one 20 gold and 1 gem.
        if (p.coin != lockedPlotCoin(bought) || p.gem != lockedPlotGem(bought)) {
            out.add(files::kLockedPlots, plot,
                    field("coin") + "and \"gem\" must be " + str(lockedPlotCoin(bought)) + " and " +
                        str(lockedPlotGem(bought)) + ": the price of the plot sold after " + str(bought) +
                        " others");
        }
    }
}

}  // namespace

// Counts of 0, 1 and 2 give 20, 40 and 60 gold. A negative count is priced like 0.
int lockedPlotCoin(int bought) { return bought <= 0 ? 20 : 20 * bought + 20; }
int lockedPlotGem(int bought) { return bought + 1; }

// rfind with position 0 tests only the beginning of the name, and case matters. A name that
// matches no prefix, the empty one included, gets tool 0.
int rubbishToolKind(const std::string& name) {
    if (name.rfind("sto", 0) == 0) return 1;
    if (name.rfind("Cay", 0) == 0) return 2;
    if (name.rfind("co", 0) == 0) return 3;
    return 0;
}

void checkPlots(const ContentDatabase& db, ContentMessages& out) {
    // The loop below indexes kGroups by the content's position and the code after it reads group
    // 0, so a wrong number of groups ends the check here.
    if (db.plotGroups.size() != std::size(kGroups)) {
        out.add(files::kLockedPlots, "",
                field("groups") +
                    "must hold the groups \"Odat dat\", \"Odat dat 1\" and "
                    "\"Odat dat 2\"");
        return;
    }
    for (size_t g = 0; g < db.plotGroups.size(); ++g) {
        const std::string label = namedLabel("group", db.plotGroups[g].nameLodat);
        if (db.plotGroups[g].nameLodat != kGroups[g].name) {
            out.add(files::kLockedPlots, indexLabel("group", g),
                    field("nameLodat") + "must be \"" + kGroups[g].name + "\"");
            // With a wrong name it is unclear which rule the group was meant to follow, so its
            // tag, id and prices are not compared.
            continue;
        }
        checkGroup(db.plotGroups[g], kGroups[g], label, out);
    }
    const PlotGroup& first = db.plotGroups[0];
    // The empty test comes first, so plots[0] is read only when it exists.
    if (first.plots.empty() || first.plots[0].levelUnlock != 2) {
        out.add(files::kLockedPlots, namedLabel("group", first.nameLodat) + " locked plot 0",
                field("levelUnlock") + "must be 2: the tutorial buys this plot at level 2");
    }
    const std::vector<StartingPlot>& start = db.map.startingPlots;
    if (start.size() != 6) {
        out.add(files::kMap, "", field("startingPlots") + "must hold the six starting plots 0 to 5");
        return;
    }
    for (size_t i = 0; i < start.size(); ++i) {
        if (start[i].idOdat != static_cast<int>(i) || start[i].loodat != "Odat dat" ||
            start[i].tag != object_tag::kOdat) {
            out.add(files::kMap, indexLabel("starting plot", i),
                    "must be plot " + str(static_cast<int>(i)) + " of group \"Odat dat\" with tag \"odat\"");
        }
    }
}

// A null name in the table means that the house may be called anything. If a key appears twice,
// the last house with it is the one whose name is checked.
void checkHouses(const ContentDatabase& db, ContentMessages& out) {
    struct Wanted {
        const char* key;
        const char* name;
    };
    constexpr Wanted wanted[] = {{"house_main", nullptr},
                                 {"house_warehouse", nullptr},
                                 {"house_orders", nullptr},
                                 {"house_pets", "nhapets"}};
    for (const Wanted& w : wanted) {
        const House* found = nullptr;
        for (const House& h : db.map.houses) {
            if (h.key == w.key) found = &h;
        }
        if (!found) {
            out.add(files::kMap, "", field("houses") + "must hold the house \"" + w.key + "\"");
        } else if (w.name && found->name != w.name) {
            out.add(files::kMap, namedLabel("house", w.key),
                    field("name") + "must be \"" + w.name + "\": a tap on it opens the shop on the pets tab");
        }
    }
    for (const House& h : db.map.houses) {
        // An empty optional also compares unequal to 2, so an order house without a dialog is
        // reported too.
        if (h.key == "house_orders" && h.idDialog != 2) {
            out.add(files::kMap, namedLabel("house", h.key),
                    field("idDialog") + "must be 2, the order board");
        }
    }
}

void checkLockedAreas(const ContentDatabase& db, ContentMessages& out) {
    for (size_t i = 0; i < db.lockedAreas.size(); ++i) {
        const LockedArea& a = db.lockedAreas[i];
        const std::string label = indexLabel("area", i);
        // Area numbers go into the save keys, so a number equal to the position lets either one
        // identify the area.
        if (a.idmap != static_cast<int>(i)) {
            out.add(files::kLockedAreas, label,
                    field("idmap") + "must equal the area's position (" + str(static_cast<int>(i)) + ")");
        }
        for (size_t j = 0; j < a.rac.size(); ++j) {
            const Rubbish& r = a.rac[j];
            const std::string rubbish = label + " " + keyedLabel("rubbish", j, r.name);
            const RubbishKind* kind = nullptr;
            for (const RubbishKind& k : kRubbishKinds) {
                if (r.kind == k.kind) kind = &k;
            }
            if (!kind) {
                out.add(files::kLockedAreas, rubbish,
                        field("kind") + "must be tree, stone, grass, bush, mushroom or hole");
            } else if (r.name.rfind(kind->prefix, 0) != 0) {
                out.add(files::kLockedAreas, rubbish,
                        field("name") + "must begin with \"" + kind->prefix + "\" for a " + kind->kind +
                            ": the name picks the tool that clears it");
            }
            // A shorter outline has no inside to test and would put a message on each piece of
            // rubbish.
            if (a.polygon.size() >= 3 && !inside(a.polygon, r.position)) {
                out.add(files::kLockedAreas, rubbish, field("position") + "lies outside the area's polygon");
            }
        }
    }
}

void checkBalloon(const ContentDatabase& db, ContentMessages& out) {
    if (db.balloon.path.size() < 4) {
        out.add(files::kBalloon, "",
                field("path") +
                    "must hold the gift point and at least three edge points: the "
                    "last point is never drawn, and a balloon needs an exit "
                    "other than its entry");
    }
    // The negated comparison rejects exactly 0.5 and would reject a NaN as well.
    if (!(db.balloon.speed > 0.5f)) {
        out.add(files::kBalloon, "",
                field("speed") +
                    "must be above 0.5: a slower balloon stops short of the gift "
                    "point and can never be tapped");
    }
}

}  // namespace game

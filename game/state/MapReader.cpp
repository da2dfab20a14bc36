/*
 * Turns parsed JSON documents into the map layout, the locked plots, the locked areas and the
 * balloon. Each reader wraps its document in an EntryReader carrying the file name and a label,
 * pulls the fields through it and lets the problems collect in the shared ContentMessages. An
 * entry is appended even when one of its fields was bad, so list positions keep matching the
 * document and one pass can report many problems. The checks here look at one entry at a time;
 * comparisons between entries are left to the map rules.
 */
#include "game/state/MapReader.h"

#include "game/state/ContentFiles.h"
#include "game/state/ContentLabels.h"
#include "game/state/EntryReader.h"

namespace game {

namespace files = content_files;

namespace {

// Far above any farm, low enough that cell numbers and the saved-key check stay small.
constexpr int kMaxCellsPerSide = 100;

// Fetches a text for a label before the entry has its own reader. A missing field or a wrong type
// quietly gives an empty string, because the reader goes over the same field again afterwards.
std::string textField(const nlohmann::json& entry, const char* field) {
    if (!entry.is_object()) return {};
    auto it = entry.find(field);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void readCamera(EntryReader& r, CameraSetup& c) {
    c.position = r.point("position");
    c.orthographicSize = r.number("orthographicSize");
    c.frame = r.point("frame");
    if (r.ok() && !(c.frame.x > 0 && c.frame.y > 0))
        r.problem("frame", "must be a width and a height above 0");
    c.minOrthographicSize = r.number("minOrthographicSize");
    c.maxOrthographicSize = r.number("maxOrthographicSize");
    c.boundsMin = r.point("boundsMin");
    c.boundsMax = r.point("boundsMax");
    // Equal values pass: 3, 5.5 and 8 are fine, while a first view of 2.5 with a minimum of 3 is
    // not. The message is filed under orthographicSize whichever of the three numbers is the wrong
    // one.
    if (r.ok() && !(c.minOrthographicSize > 0 && c.minOrthographicSize <= c.orthographicSize &&
                    c.orthographicSize <= c.maxOrthographicSize)) {
        r.problem("orthographicSize",
                  "must lie between minOrthographicSize and maxOrthographicSize, above 0");
    }
}

void readGrid(EntryReader& r, GridLayout& g) {
    g.origin = r.point("origin");
    g.cellsPerSide = r.integer("cellsPerSide", Bound::Positive);
    // A side of 100 passes. 101 is reported and then stored as 1, so whatever still uses the grid
    // after the problem was noted does not work with a huge cell count.
    if (g.cellsPerSide > kMaxCellsPerSide) {
        r.problem("cellsPerSide", "must not exceed " + std::to_string(kMaxCellsPerSide));
        g.cellsPerSide = 1;
    }
    g.cellWidth = r.number("cellWidth");
    g.cellHeight = r.number("cellHeight");
    g.sprite = r.sprite("sprite");
    // Only a size that is present is judged, so an absent one does not also get the "above 0"
    // message.
    if (r.has("cellWidth") && !(g.cellWidth > 0)) r.problem("cellWidth", "must be above 0");
    if (r.has("cellHeight") && !(g.cellHeight > 0)) r.problem("cellHeight", "must be above 0");
}

void readPlotSprites(EntryReader& r, PlotSprites& s) {
    s.odatSprite = r.sprite("odatSprite");
    s.odat2Sprite = r.sprite("odat2Sprite");
    s.odat3Sprite = r.sprite("odat3Sprite");
    s.lockedSprite = r.sprite("lockedSprite");
    s.signSprite = r.sprite("signSprite");
}

}  // namespace

// Fills `map` in place. A camera, grid or plotSprites that is not an object is skipped and keeps
// its defaults, and list entries are added without clearing what is there, so `map` should start
// out empty.
void readMap(const nlohmann::json& doc, ContentMessages& out, MapLayout& map) {
    EntryReader root(out, files::kMap, "", doc);
    if (const nlohmann::json& camera = root.object("camera"); camera.is_object()) {
        EntryReader r(root, "camera", camera);
        readCamera(r, map.camera);
    }
    if (const nlohmann::json& grid = root.object("grid"); grid.is_object()) {
        EntryReader r(root, "grid", grid);
        readGrid(r, map.grid);
    }
    if (const nlohmann::json& sprites = root.object("plotSprites"); sprites.is_object()) {
        EntryReader r(root, "plotSprites", sprites);
        readPlotSprites(r, map.plotSprites);
    }
    const nlohmann::json& plots = root.array("startingPlots");
    for (size_t i = 0; i < plots.size(); ++i) {
        EntryReader r(out, files::kMap, indexLabel("starting plot", i), plots[i]);
        // The values are matched to the StartingPlot members by position. loodat and tag are both
        // strings, so swapping them would still compile. Braces evaluate left to right, so the
        // fields are also read in this order.
        map.startingPlots.push_back(
            {r.integer("idOdat", Bound::NonNegative), r.text("loodat"), r.text("tag"), r.point("position")});
    }
    const nlohmann::json& houses = root.array("houses");
    for (size_t i = 0; i < houses.size(); ++i) {
        // The key is looked up ahead of time because the label is needed to construct the reader
        // that will read it properly.
        EntryReader r(out, files::kMap, keyedLabel("house", i, textField(houses[i], "key")), houses[i]);
        House h;
        h.key = r.key("key");
        h.name = r.text("name");
        h.tag = r.text("tag");
        h.sprite = r.sprite("sprite");
        h.position = r.point("position");
        h.size = r.point("size");
        h.idDialog = r.optionalInteger("idDialog", Bound::NonNegative);
        map.houses.push_back(std::move(h));
    }
    map.petPlace = root.point("petPlace");
    const nlohmann::json& layers = root.array("background");
    for (size_t i = 0; i < layers.size(); ++i) {
        EntryReader r(out, files::kMap, indexLabel("background layer", i), layers[i]);
        BackgroundLayer l;
        l.sprite = r.sprite("sprite");
        l.position = r.point("position");
        l.size = r.point("size");
        l.sortingOrder = r.integer("sortingOrder", Bound::Any);
        l.parallaxEff = r.optionalNumber("parallaxEff");
        l.fillView = r.flag("fillView", false);
        // Both 0 and 1 are allowed. An absent value stays empty and is not judged, which keeps it
        // distinct from a parallax of 0.
        if (l.parallaxEff && !(*l.parallaxEff >= 0.0f && *l.parallaxEff <= 1.0f)) {
            r.problem("parallaxEff", "must lie between 0 and 1");
        }
        map.background.push_back(std::move(l));
    }
}

void readLockedPlots(const nlohmann::json& doc, ContentMessages& out, std::vector<PlotGroup>& groups) {
    EntryReader root(out, files::kLockedPlots, "", doc);
    const nlohmann::json& list = root.array("groups");
    for (size_t g = 0; g < list.size(); ++g) {
        std::string name = textField(list[g], "nameLodat");
        // A group is labelled by its name when it has one and by its position otherwise, so a
        // message can still point to a nameless group.
        EntryReader r(out, files::kLockedPlots,
                      name.empty() ? indexLabel("group", g) : namedLabel("group", name), list[g]);
        PlotGroup group;
        group.nameLodat = r.text("nameLodat");
        group.tag = r.text("tag");
        group.firstId = r.integer("firstId", Bound::NonNegative);
        const nlohmann::json& plots = r.array("plots");
        for (size_t i = 0; i < plots.size(); ++i) {
            EntryReader pr(r, indexLabel("locked plot", i), plots[i]);
            // Filled by position, like the starting plots: levelUnlock, position, coin, gem. Coin
            // and gem are both integers, so exchanging them would swap the prices without a
            // compile error.
            group.plots.push_back({pr.integer("levelUnlock", Bound::Positive), pr.point("position"),
                                   pr.integer("coin", Bound::NonNegative),
                                   pr.integer("gem", Bound::NonNegative)});
        }
        groups.push_back(std::move(group));
    }
}

void readLockedAreas(const nlohmann::json& doc, ContentMessages& out, std::vector<LockedArea>& areas) {
    EntryReader root(out, files::kLockedAreas, "", doc);
    const nlohmann::json& list = root.array("areas");
    for (size_t i = 0; i < list.size(); ++i) {
        EntryReader r(out, files::kLockedAreas, indexLabel("area", i), list[i]);
        LockedArea a;
        a.idmap = r.integer("idmap", Bound::NonNegative);
        a.level = r.integer("level", Bound::Positive);
        a.coin = r.integer("coin", Bound::NonNegative);
        a.position = r.point("position");
        a.sprite = r.sprite("sprite");
        a.polygon = r.points("polygon");
        // Fewer than three points enclose no area. The rubbish check in the map rules skips such a
        // polygon, so this is the message that covers it.
        if (r.has("polygon") && r.ok() && a.polygon.size() < 3)
            r.problem("polygon", "must hold at least 3 points");
        // The order in the document becomes the rubbish index, which is part of the saved "xoarac"
        // keys. Moving or inserting an entry changes which rubbish an existing save shows as
        // cleared.
        const nlohmann::json& rubbish = r.array("rac");
        for (size_t j = 0; j < rubbish.size(); ++j) {
            EntryReader rr(r, keyedLabel("rubbish", j, textField(rubbish[j], "name")), rubbish[j]);
            a.rac.push_back({rr.text("name"), rr.key("kind"), rr.sprite("sprite"), rr.point("position")});
        }
        areas.push_back(std::move(a));
    }
}

// Reads the fields only; the least number of path points and the lowest speed are checked by
// checkBalloon.
void readBalloon(const nlohmann::json& doc, ContentMessages& out, BalloonSetup& b) {
    EntryReader r(out, files::kBalloon, "", doc);
    b.timeDelayKhicau = r.integer("timeDelayKhicau", Bound::Positive);
    b.speed = r.number("speed");
    b.sprite = r.sprite("sprite");
    b.path = r.points("path");
}

}  // namespace game

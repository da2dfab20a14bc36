/*
 * Turns the JSON documents for the settings, items, seed bars, levels, achievements and daily
 * rewards into records. Each public function opens an EntryReader on its document, and the list
 * readers open one more for each entry. Rules that a single field read cannot express, such as an
 * id matching its position or an exact count, are checked here and reported the same way. Reading
 * carries on after a bad list entry and the entry is still stored, so the messages, not the filled
 * records, tell whether the content is usable.
 */
#include "game/state/CatalogReader.h"

#include "game/state/ContentFiles.h"
#include "game/state/ContentLabels.h"
#include "game/state/EntryReader.h"

namespace game {

namespace files = content_files;

namespace {

constexpr int kMaxLevelLimit = 999;

// Gives the key for a label without reporting anything; a missing or non-text key gives an empty
// string and is left to r.key() in readItems().
std::string keyOf(const nlohmann::json& entry) {
    if (!entry.is_object()) return {};
    auto it = entry.find("key");
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Caytrong readCaytrong(EntryReader& item, const nlohmann::json& stages) {
    EntryReader r(item, "caytrong", stages);
    // A braced list is evaluated left to right, so the stages are read in order from gd1 to gd7.
    return {r.sprite("gd1"), r.sprite("gd2"), r.sprite("gd3"), r.sprite("gd4"),
            r.sprite("gd5"), r.sprite("gd6"), r.sprite("gd7")};
}

}  // namespace

void readConfig(const nlohmann::json& doc, ContentMessages& out, ContentConfig& c) {
    EntryReader r(out, files::kConfig, "", doc);
    c.idStarTA = r.integer("idStarTA", Bound::NonNegative);
    c.idEndTA = r.integer("idEndTA", Bound::NonNegative);
    c.idBinhtuoinuoc = r.integer("idBinhtuoinuoc", Bound::NonNegative);
    c.idCua = r.integer("idCua", Bound::NonNegative);
    c.idThuocno = r.integer("idThuocno", Bound::NonNegative);
    c.idKeo = r.integer("idKeo", Bound::NonNegative);
    c.idXeng = r.integer("idXeng", Bound::NonNegative);
    c.idSpeedTime = r.integer("idSpeedTime", Bound::NonNegative);
    c.maxLevel = r.integer("maxLevel", Bound::Positive);
    // A value such as 1200 is reported and replaced by 1, so users of the config do not meet a
    // maxLevel above 999; 999 itself passes.
    if (c.maxLevel > kMaxLevelLimit) {
        r.problem("maxLevel", "must not exceed " + std::to_string(kMaxLevelLimit));
        c.maxLevel = 1;
    }
    c.speedtime = r.number("speedtime");
    c.timeminspeed = r.integer("timeminspeed", Bound::Positive);
    c.levelRewardSlots = r.integer("levelRewardSlots", Bound::Positive);
    c.wellTimerKeyPrefix = r.text("wellTimerKeyPrefix");
    // Both ends are excluded: 0.5 passes, 0 and 1 do not. The has() test keeps a missing field
    // from getting this message too, and a value out of range is reported but kept.
    if (r.has("speedtime") && !(c.speedtime > 0.0f && c.speedtime < 1.0f)) {
        r.problem("speedtime", "must lie between 0 and 1");
    }
}

void readItems(const nlohmann::json& doc, ContentMessages& out, DataNongSan& items) {
    EntryReader root(out, files::kItems, "", doc);
    const nlohmann::json& list = root.array("items");
    for (size_t i = 0; i < list.size(); ++i) {
        EntryReader r(out, files::kItems, keyedLabel("item", i, keyOf(list[i])), list[i]);
        NongSan n;
        // The id is not stored, because an item's index in the list serves as its id: the entry at
        // index 4 must say 4. The integer() call stands first so that the field is read and
        // checked even where has() is false.
        if (r.integer("id", Bound::NonNegative) != static_cast<int>(i) && r.has("id")) {
            r.problem("id", "must equal the item's position in the list (" + std::to_string(i) + ")");
        }
        n.key = r.key("key");
        n.nameV = r.text("nameV");
        n.nameE = r.text("nameE");
        n.levelUnlock = r.integer("levelUnlock", Bound::Positive);
        n.timept = r.integer("timept", Bound::Positive);
        n.giamua = r.integer("giamua", Bound::NonNegative);
        n.giaban = r.integer("giaban", Bound::NonNegative);
        n.kcpt = r.integer("kcpt", Bound::Positive);
        n.hinhanh = r.sprite("hinhanh");
        n.iconMake = r.sprite("iconMake");
        // Stages are optional: without the field, object() is not called and the item keeps its
        // default caytrong.
        if (r.has("caytrong")) {
            const nlohmann::json& stages = r.object("caytrong");
            if (stages.is_object()) n.caytrong = readCaytrong(r, stages);
        }
        // Stored even after a problem, since skipping one would shift the index, and so the id, of
        // the items after it.
        items.data.push_back(std::move(n));
    }
}

void readSeedBars(const nlohmann::json& doc, ContentMessages& out, std::vector<SeedBar>& bars) {
    EntryReader root(out, files::kSeedBars, "", doc);
    const nlohmann::json& list = root.array("bars");
    for (size_t b = 0; b < list.size(); ++b) {
        EntryReader r(out, files::kSeedBars, indexLabel("bar", b), list[b]);
        SeedBar bar;
        bar.tag = r.text("tag");
        const nlohmann::json& buttons = r.array("buttons");
        for (size_t i = 0; i < buttons.size(); ++i) {
            EntryReader br(r, indexLabel("button", i), buttons[i]);
            bar.buttons.push_back(
                {br.integer("idhatgiong", Bound::NonNegative), br.integer("levelUnlock", Bound::Positive)});
        }
        bars.push_back(std::move(bar));
    }
}

void readLevels(const nlohmann::json& doc, ContentMessages& out, DataLevel& levels) {
    EntryReader root(out, files::kLevels, "", doc);
    const nlohmann::json& list = root.array("data");
    for (size_t i = 0; i < list.size(); ++i) {
        EntryReader r(out, files::kLevels, indexLabel("level", i), list[i]);
        // Same rule as for items: the list index is the level, so the entry for level 0 comes
        // first.
        if (r.integer("level", Bound::NonNegative) != static_cast<int>(i) && r.has("level")) {
            r.problem("level", "must equal the entry's position in the list (" + std::to_string(i) + ")");
        }
        levels.data.push_back({r.sprites("icons")});
    }
}

void readAchievements(const nlohmann::json& doc, ContentMessages& out, DataThanhtich& achievements) {
    EntryReader root(out, files::kAchievements, "", doc);
    const nlohmann::json& list = root.array("data");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string label = indexLabel("achievement", i);
        // No key is read for achievements, so nameE is added to the label in quotes when it is
        // text. The contains() test has to precede the lookup, because operator[] on a const JSON
        // object requires the field to exist.
        if (list[i].is_object() && list[i].contains("nameE") && list[i]["nameE"].is_string()) {
            label += " \"" + list[i]["nameE"].get<std::string>() + "\"";
        }
        EntryReader r(out, files::kAchievements, label, list[i]);
        Thanhtich t;
        t.nameV = r.text("nameV");
        t.nameE = r.text("nameE");
        t.exp = r.integer("exp", Bound::NonNegative);
        t.diamod = r.integer("diamod", Bound::NonNegative);
        t.gem = r.integer("gem", Bound::NonNegative);
        t.icon = r.sprite("icon");
        const nlohmann::json& lines = r.array("itemOrders");
        for (size_t j = 0; j < lines.size(); ++j) {
            EntryReader lr(r, indexLabel("line", j), lines[j]);
            // Bound::Any lets a negative soluong through here, unlike the other integers of an
            // achievement, which need 0 or more.
            t.itemOrders.emplace_back(lr.integer("idVatphams", Bound::NonNegative),
                                      lr.integer("soluong", Bound::Any));
        }
        achievements.data.push_back(std::move(t));
    }
}

void readDailyRewards(const nlohmann::json& doc, ContentMessages& out, DailyRewards& rewards) {
    EntryReader r(out, files::kDailyRewards, "", doc);
    const std::vector<int> amounts = r.integers("rewardDay", Bound::Positive);
    // A list that reads without a problem but has the wrong count is not copied at all: six
    // amounts leave rewardDay as it was instead of changing part of the week.
    if (r.ok() && amounts.size() != rewards.rewardDay.size()) {
        r.problem("rewardDay", "must hold exactly 7 amounts, one per day");
        return;
    }
    for (size_t i = 0; i < amounts.size() && i < rewards.rewardDay.size(); ++i)
        rewards.rewardDay[i] = amounts[i];
}

}  // namespace game

// A save is outside input. Each case starts the real game on a save holding one damaged value (out
// of range or of the wrong type): the game starts, reads the documented value and logs one line
// that names the key.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "game/GameSetup.h"
#include "game/crops/OdatControll.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/DataNongSan.h"
#include "game/state/FactoryPrefs.h"
#include "game/state/GameContent.h"
#include "game/state/GridPrefs.h"
#include "game/state/ObjectTags.h"
#include "game/state/OrderPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/PlotPrefs.h"
#include "game/state/RewardPrefs.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/store/PreferenceStore.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

using Stored = std::vector<std::pair<std::string, platform::PrefValue>>;

// A farm past the tutorial (today's daily reward taken) started on `stored`, written to its save
// before the start.
struct DamagedFarm {
    // The save is made with the same clock the game will run on, so the day its profile counts as
    // today is also today for the game.
    explicit DamagedFarm(const Stored& stored)
        : save(Profile::AfterTutorial, def().clock), game(started(stored)) {}

    static platform::HeadlessGameDef def() {
        platform::HeadlessGameDef d = playDef();
        d.measureText = false;
        return d;
    }
    // Runs from the constructor's initialiser list, before the game member exists, so it may use
    // save but not game. The values are written before the HeadlessGame is built, so that its
    // start already meets the damage.
    platform::HeadlessGame started(const Stored& stored) const {
        write(stored);
        platform::HeadlessGame g(inFolder(def(), save));
        g.wait(1.2);  // the start-up cover
        return g;
    }
    // Writes through the store itself and not through the game's setters, which lets a case put
    // down a value or a type that the game would not write. The store is opened and released
    // inside this function, before the game opens the same folder.
    void write(const Stored& stored) const {
        auto opened = platform::PreferenceStore::open(std::filesystem::path(save.dir()) / "save.db");
        platform::PreferenceStore& s = *opened.store;
        // The type held by each value picks the setter: -5 is stored as an int, 2.5f as a float
        // and "lots" as a string. That is how a case puts the wrong type under a key. The key is
        // copied into k because a structured binding cannot be captured by reference in C++17.
        for (const auto& [key, value] : stored)
            std::visit(
                [&, k = key](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // Whatever is neither an int nor a float goes to setString, so a further type
                    // in PrefValue would need its own branch.
                    if constexpr (std::is_same_v<V, std::int32_t>)
                        s.setInt(k, v);
                    else if constexpr (std::is_same_v<V, float>)
                        s.setFloat(k, v);
                    else
                        s.setString(k, v);
                },
                value);
        s.commit();
    }
    // Goes through the global instance, so it is usable only while the farm's game is running.
    PlayerPrefsController& prefs() const { return *PlayerPrefsController::instance; }
    // The group name is compared along with the id, so a plot with the same id in another group is
    // passed over. The result is null when no plot matches; the readers below use it directly, so
    // a case must name a plot that the farm has.
    OdatControll* plot(int id) const {
        for (OdatControll* p : game.scene()->root().getComponentsInChildren<OdatControll>())
            if (p->loodat == "Odat dat" && p->idOdat == id) return p;
        return nullptr;
    }
    // Log lines reporting on `key`.
    std::vector<std::string> reportsOn(const std::string& key) const {
        // The line must begin with the key followed by a space. The space keeps longer keys apart:
        // a search for "odatOdat dat0" does not pick up reports on "odatOdat dat0cay".
        std::vector<std::string> out;
        for (const std::string& line : game.engine().logLines())
            if (line.rfind("save: " + key + " ", 0) == 0) out.push_back(line);
        return out;
    }

    // Must stay declared before game. Members are built in this order, and building the game
    // writes to and opens this save; on the way out the game is destroyed first, while its folder
    // still exists.
    TestSave save;
    platform::HeadlessGame game;
};

// Item ids start at 0, so the last one is the number of items less one.
std::string lastItem() { return std::to_string(gameContent().items.data.size() - 1); }
std::string lockedPlots() { return std::to_string(gameContent().plotGroup("Odat dat")->plots.size()); }
// Report texts name content sizes as "{last}" (the last item id) and "{plots}".
std::string withContent(std::string text) {
    // Each mark is replaced until none is left, since a report can hold one twice. With 20 plots,
    // "outside 0..{plots}; read as {plots}" becomes "outside 0..20; read as 20". The search
    // restarts from the front each time and still ends, because the digits put in contain no mark.
    for (const auto& [mark, value] : {std::pair{"{last}", lastItem()}, std::pair{"{plots}", lockedPlots()}})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, std::string(mark).size(), value);
    return text;
}

using Reader = std::function<std::string(const DamagedFarm&)>;
// Turns a getter on the preferences into a Reader that gives its number as text, so cases reading
// ints, sizes and strings fit one table. The getter is held by value because the Reader outlives
// this call, and the preferences are fetched only when the Reader runs, once a farm exists.
template <typename F>
Reader number(F read) {
    return [read](const DamagedFarm& f) { return std::to_string(read(f.prefs())); };
}

// One row of the table. The stored values may include sound ones that the damaged key needs beside
// it, such as the plot entry next to a plot's crop. The last two texts may contain the content
// marks and go through withContent before they are compared.
struct DamagedSave {
    const char* name;
    Stored stored;
    std::string key;  // the damaged key
    Reader read;      // what the game reads it as
    std::string readAs;
    std::string report;
};

// GoogleTest finds this by argument lookup and prints the case name in its output in place of the
// bytes of the struct.
void PrintTo(const DamagedSave& c, std::ostream* os) { *os << c.name; }

// Text form of the start time range as the reports print it. It has to change together with
// SavedRange::kStartTimeLimit.
const std::string kTimeLimits = "-1000000000..1000000000";

// Two rules meet in this table. An amount out of range goes to the nearer edge: level 99 reads as
// 50 and level -7 as 0. A choice out of range goes to its fallback, because the nearest option
// would be an arbitrary one: day 9 of the week reads as 0, not 6, and a plot's item 999 reads as
// -1, no crop. A value of the wrong type is not converted: 2.5 diamonds read as 0, not 2.
std::vector<DamagedSave> damagedSaves() {
    using P = PlayerPrefsController;
    // The list is built while the tests are registered, before a farm has started, so limits that
    // depend on the content stand as marks and are filled in when a test runs. Being inside the
    // range is not always enough: item 19 exists but is not a crop, so a plot holding it reads as
    // -1 and gets its own wording in the report. The start time of plot 1 falls back to 0 and its
    // crop is kept, ready as "thuhoach".
    return {
        {"NegativeCoins",
         {{"coin", -5}},
         "coin",
         number([](const P& p) { return p.getCoin(); }),
         "0",
         "save: coin holds -5, outside 0..2147483647; read as 0"},
        {"GemsAsText",
         {{"gem", std::string("lots")}},
         "gem",
         number([](const P& p) { return p.getGem(); }),
         "0",
         "save: gem holds a string where an int belongs; read as 0"},
        {"DiamondsAsFloat",
         {{"Diamod", 2.5f}},
         "Diamod",
         number([](const P& p) { return p.getDiamod(); }),
         "0",
         "save: Diamod holds a float where an int belongs; read as 0"},
        {"NegativeExperience",
         {{"exp", -1}},
         "exp",
         number([](const P& p) { return p.getExp(); }),
         "0",
         "save: exp holds -1, outside 0..2147483647; read as 0"},
        {"LevelPastTheLast",
         {{"level", 99}},
         "level",
         number([](const P& p) { return p.getLevel(); }),
         "50",
         "save: level holds 99, outside 0..50; read as 50"},
        {"NegativeLevel",
         {{"level", -7}},
         "level",
         number([](const P& p) { return p.getLevel(); }),
         "0",
         "save: level holds -7, outside 0..50; read as 0"},
        {"LevelAsText",
         {{"level", std::string("ten")}},
         "level",
         number([](const P& p) { return p.getLevel(); }),
         "0",
         "save: level holds a string where an int belongs; read as 0"},
        {"NegativeWarehouseCount",
         {{"vpkho0", -3}},
         "vpkho0",
         number([](const P& p) { return p.getVpKho(0); }),
         "0",
         "save: vpkho0 holds -3, outside 0..2147483647; read as 0"},
        {"TutorialStepPastTheLast",
         {{"buochuongdan", 11}},
         "buochuongdan",
         number([](const P& p) { return p.getBuocHuongdan(); }),
         "10",
         "save: buochuongdan holds 11, outside 0..10; read as 10"},
        {"NegativeChatLine",
         {{"chat", -1}},
         "chat",
         number([](const P& p) { return p.getChat(); }),
         "0",
         "save: chat holds -1, outside 0..12; read as 0"},
        {"LoudMusic",
         {{"volumemusic", 3.0f}},
         "volumemusic",
         [](const DamagedFarm& f) { return savedFloatText(f.prefs().getVolume("music")); },
         "1",
         "save: volumemusic holds 3, outside 0..1; read as 1"},
        {"SoundVolumeAsText",
         {{"volumesound", std::string("loud")}},
         "volumesound",
         [](const DamagedFarm& f) { return savedFloatText(f.prefs().getVolume("sound")); },
         "0",
         "save: volumesound holds a string where a float belongs; read as 0"},
        {"PlotNamingNoItem",
         {{"odatOdat dat0", 1}, {"odatOdat dat0cay", 999}},
         "odatOdat dat0cay",
         [](const DamagedFarm& f) { return f.plot(0)->ttodat; },
         "null",
         "save: odatOdat dat0cay holds 999, outside 0..{last}; read as -1"},
        {"PlotNamingAFeedBag",
         {{"odatOdat dat0", 1}, {"odatOdat dat0cay", 19}},
         "odatOdat dat0cay",
         [](const DamagedFarm& f) { return f.plot(0)->ttodat; },
         "null",
         "save: odatOdat dat0cay holds 19, an item that is not a crop; read as -1"},
        {"CropStartAtTheLeastInt",
         {{"odatOdat dat1", 1}, {"odatOdat dat1cay", 0}, {"timestartCayOdat dat1", INT_MIN}},
         "timestartCayOdat dat1",
         [](const DamagedFarm& f) { return f.plot(1)->ttodat; },
         "thuhoach",
         "save: timestartCayOdat dat1 holds -2147483648, outside " + kTimeLimits + "; read as 0"},
        {"AnimalStartAtTheGreatestInt",
         {{"timeStartConvat30", INT_MAX}},
         "timeStartConvat30",
         number([](const P& p) { return getTimeStartConvat(p, 3, 0); }),
         "0",
         "save: timeStartConvat30 holds 2147483647, outside " + kTimeLimits + "; read as 0"},
        {"MorePlotsBoughtThanTheGroupSells",
         {{"Odat datslodatkhoa", 1000}},
         "Odat datslodatkhoa",
         number([](const P& p) { return getSlodatkhoa(p, "Odat dat"); }),
         "{plots}",
         "save: Odat datslodatkhoa holds 1000, outside 0..{plots}; read as {plots}"},
        {"DailyRewardPastTheWeek",
         {{"daythuongngay", 9}},
         "daythuongngay",
         number([](const P& p) { return getDayNextThuongngay(p); }),
         "0",
         "save: daythuongngay holds 9, outside 0..6; read as 0"},
        {"UnknownVideoGift",
         {{"VideoGiftKind", 9}, {"VideoGiftAmount", 5}},
         "VideoGiftKind",
         number([](const P& p) { return getVideoGift(p).kind; }),
         "0",
         "save: VideoGiftKind holds 9, outside 0..3; read as 0"},
        {"OrderOfEndlessLines",
         {{"order0", INT_MAX}},
         "order0",
         [](const DamagedFarm& f) {
             // The count saved for order 0 is read as 6, so at most six lines may be built from
             // it. The check is a ceiling, not an exact count, and a larger result is returned as
             // a number so that the failure shows it.
             const std::size_t lines = getListOrder(f.prefs())[0].itemOrders.size();
             return lines <= 6 ? std::string("at most 6 lines") : std::to_string(lines);
         },
         "at most 6 lines",
         "save: order0 holds 2147483647, outside 0..6; read as 6"},
        {"QueueNamingNoItem",
         {{"listMakenhamay00", 5000}},
         "listMakenhamay00",
         number([](const P& p) { return getListMake(p, "nhamay", 0).size(); }),
         "0",
         "save: listMakenhamay00 holds 5000, outside 0..{last}; read as 0"},
        {"NegativeFactoryCopies",
         {{"nhaFactory0", -4}},
         "nhaFactory0",
         number([](const P& p) { return getIdNha(p, "Factory0"); }),
         "0",
         "save: nhaFactory0 holds -4, outside 0..2147483647; read as 0"},
        {"CellTagAsInt",
         {{"luoinameobj5", 5}},
         "luoinameobj5",
         [](const DamagedFarm& f) { return "\"" + getTagObjLuoi(f.prefs(), 5) + "\""; },
         "\"\"",
         "save: luoinameobj5 holds an int where a string belongs; read as \"\""},
    };
}

// Holds no state: the farm depends on the parameter, so each test builds its own.
class DamagedSaveTest : public testing::TestWithParam<DamagedSave> {};

// Depending on the key, the first read happens during the start or here in the test. Either way
// two more reads and two further seconds of play must leave a single report, so reporting is once
// per key and not once per read. Comparing against a vector of one line checks the wording and the
// count together.
TEST_P(DamagedSaveTest, StartsReadsTheDocumentedValueAndReportsOnce) {
    const DamagedSave& c = GetParam();
    DamagedFarm farm(c.stored);
    ASSERT_NE(PlayerPrefsController::instance, nullptr);
    EXPECT_EQ(c.read(farm), withContent(c.readAs));
    EXPECT_EQ(c.read(farm), withContent(c.readAs)) << "a second read";
    EXPECT_EQ(farm.reportsOn(c.key), std::vector<std::string>{withContent(c.report)});
    farm.game.wait(2);
    EXPECT_EQ(farm.reportsOn(c.key).size(), 1u) << "the game went on and reported the key again";
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveTest, testing::ValuesIn(damagedSaves()),
                         [](const testing::TestParamInfo<DamagedSave>& p) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be unique, which the case names have to respect.
                             return std::string(p.param.name);
                         });

// The counterpart to the table: item 0 on plot 0 and 7 coins are in range. The loop looks at the
// whole log, so a report on another key of the profile fails it as well, not just one on the three
// keys stored here.
TEST(DamagedSave, ASoundSaveReportsNothing) {
    DamagedFarm farm({{"odatOdat dat0", 1}, {"odatOdat dat0cay", 0}, {"coin", 7}});
    for (const std::string& line : farm.game.engine().logLines())
        EXPECT_NE(line.rfind("save: ", 0), 0u) << line;
    // Shows that the stored values did reach the game, so the silent log is not that of a save
    // which was never read.
    EXPECT_EQ(farm.prefs().getCoin(), 7);
}

TEST(DamagedSave, TheGameWritesOverADamagedValue) {
    DamagedFarm farm({{"coin", -500}});
    // The sum starts from the value as read: 0 + 100 gives 100, where the stored -500 would have
    // given -400. The result is taken from the game's store and not from getCoin, which would turn
    // a negative balance into 0 and hide the difference.
    farm.prefs().addCoin(100);
    EXPECT_EQ(farm.game.prefs().getInt("coin"), 100) << "the damaged balance counts as 0, not -500";
}

}  // namespace
}  // namespace game::test

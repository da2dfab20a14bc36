// Broken copies of the shipped content, one fault each: every fault gets one clear message that
// names the file, the entry and the field. A case is a folder of tests/fixtures/content holding a
// patch.json (JSON Patch operations per file, or files to remove) and whole files to put in place.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/state/ContentDatabase.h"
#include "game/state/GameContent.h"
#include "platform/data/JsonFile.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The shipped folder is only read here; each test changes a copy of it in the build folder.
const fs::path kShipped = fs::path(FARM_SOURCE_DIR) / "content";
const fs::path kFixtures = fs::path(FARM_SOURCE_DIR) / "tests/fixtures/content";

// Parsing throws on a file that is absent or malformed, so a mistake in a fixture fails its test
// instead of passing as an empty document.
nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// The shipped content with the case's faults applied, in a folder of its own.
fs::path brokenCopy(const std::string& name) {
    // The folder carries the case's name, so cases that run side by side in separate processes do
    // not overwrite each other's files.
    const fs::path dir = fs::path(FARM_BINARY_DIR) / "content_fixtures" / name;
    // Files left by an earlier run must go first: the plain copy_file below throws when its target
    // exists, and a leftover file could hide a removal.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const fs::directory_entry& e : fs::directory_iterator(kShipped)) {
        if (e.path().extension() == ".json") fs::copy_file(e.path(), dir / e.path().filename());
    }
    const fs::path fixture = kFixtures / name;
    for (const fs::directory_entry& e : fs::directory_iterator(fixture)) {
        // Whole files replace the shipped ones already copied, hence the overwrite option. The
        // patch file itself is an instruction and must not land among the content.
        if (e.path().filename() != "patch.json") {
            fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
    // Every fixture needs a patch.json, even one that works by whole files alone; an empty object
    // is enough, since both keys read below have defaults.
    const nlohmann::json patch = readJson(fixture / "patch.json");
    const nlohmann::json removed = patch.value("remove", nlohmann::json::array());
    for (const auto& file : removed) fs::remove(dir / file.get<std::string>());
    const nlohmann::json edits = patch.value("patch", nlohmann::json::object());
    // Edits come last, so they also apply to a file the fixture has just put in place. A file that
    // is both removed and patched makes readJson throw.
    for (const auto& [file, ops] : edits.items()) {
        // The operations of one file run in order, and patch throws when a path to replace or
        // remove does not exist. A fixture whose target has moved in the shipped content therefore
        // fails loudly. The file is read completely before the next line opens it for writing,
        // which empties it.
        const nlohmann::json patched = readJson(dir / file).patch(ops);
        // The output of dump is valid JSON with sorted keys and its own line breaks. A syntax
        // fault, or a message that gives line and column, thus needs a whole file rather than a
        // patch.
        std::ofstream(dir / file) << patched.dump(1);
    }
    return dir;
}

// One broken folder and the message it must give. The fixture name serves both as the folder name
// and as the test's name.
struct Case {
    const char* fixture;
    const char* message;  // the part of the first message after the folder
};

class ContentFixture : public ::testing::TestWithParam<Case> {};

TEST_P(ContentFixture, ReportsTheFaultInOneMessage) {
    const Case& c = GetParam();
    const fs::path dir = brokenCopy(c.fixture);
    const ContentLoadResult r = loadContent(dir);
    std::string all;
    // Joined only for the failure text, so that a failing case shows every message and not just
    // the first.
    for (const std::string& m : r.messages) all += "\n  " + m;
    // This has to stop the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(r.messages.empty()) << c.fixture << " loaded without a message";
    // The full text is compared, folder included. generic_string gives forward slashes on every
    // platform, so the expected text needs no variants.
    EXPECT_EQ(r.messages.front(), dir.generic_string() + "/" + c.message) << "all messages:" << all;
    // One fault can break several rules at once; follow-up messages about the same fault count as
    // a failure.
    EXPECT_EQ(r.messages.size(), 1u) << "all messages:" << all;
}

// The rows hold exact wording and values from the shipped content, so a change to either may need
// a change here. Some faults come from numbers joined without a separator: in "choan112", cell 1
// with animal 12 and cell 11 with animal 2 both give 112. Others are off by one: levels 0 to 50
// need 51 entries, so 50 is reported.
const Case kCases[] = {
    {"json_syntax",
     "items.json:3:28: syntax error while parsing object key - unexpected ','; expected string literal"},
    {"missing_file", "balloon.json: cannot be read"},
    {"missing_field", "items.json: item 3 \"soybean\": field \"nameV\" is missing"},
    {"negative_time", "items.json: item 14 \"orange\": field \"timept\" must be a positive integer"},
    {"text_for_number", "items.json: item 2 \"carrot\": field \"giaban\" must be an integer of 0 or more"},
    {"bad_sprite_id",
     "items.json: item 2 \"carrot\": field \"iconMake\" must be a sprite id \"group/name\" of "
     "lowercase letters, digits and _"},
    {"item_id_out_of_place",
     "items.json: item 5 \"tomato\": field \"id\" must equal the item's position in the "
     "list (5)"},
    {"saw_not_at_78",
     "config.json: field \"idCua\" must be 78: the tools start the shop's item tab, which begins "
     "at item 78"},
    {"pill_not_last",
     "config.json: field \"idSpeedTime\" must be the last item (83) and follow the four tools: the "
     "block from \"idCua\" ends with it"},
    {"config_id_outside_catalog",
     "config.json: field \"idKeo\" names item 120, but the catalog ends at item 82"},
    {"tree_without_stages",
     "items.json: item 13 \"apple\": field \"caytrong\" is missing: items 0 to 17 are crops"},
    {"duplicate_item_key", "items.json: item 1 \"wheat\": field \"key\" is already the key of item 0"},
    {"seed_dearer_than_crop",
     "items.json: item 4 \"sugarcane\": field \"giamua\" (40) must be below \"giaban\" (30): "
     "a seed must cost less than its crop sells for"},
    {"free_shop_item",
     "items.json: item 80 \"secateurs\": field \"giamua\" must be a diamond price above 0: the "
     "item is sold in the shop's item tab"},
    {"seed_bar_out_of_order",
     "seedbars.json: bar 1 button 0: field \"idhatgiong\" must be 7: bar \"odat2\" holds "
     "items 7 to 12 in id order"},
    {"recipe_unknown_ingredient",
     "factories.json: factory \"bakehouse\" recipe 0 \"bread\" line 0: field "
     "\"idVatphams\" names item 99, which is no farm good of the catalog"},
    {"recipe_worth_less",
     "factories.json: factory \"bakehouse\" recipe 0 \"bread\": the ingredients sell for 12 "
     "gold but one batch of the product only for 5: a factory good must be worth more than its "
     "ingredients"},
    {"recipe_two_lines",
     "factories.json: factory 1 \"bakehouse\" recipe 0: field \"itemNedd\" must hold exactly 3 "
     "lines (a line with quantity 0 is empty)"},
    {"product_made_twice",
     "factories.json: factory \"dairy_house\" recipe 1 \"butter\": field \"idsp\" makes item "
     "39 \"butter\", which factory \"dairy_house\" recipe 0 \"butter\" already makes"},
    {"factory_unknown_tag",
     "factories.json: factory 1 \"bakehouse\": field \"tag\" \"bakery\" is none of the nine "
     "factory tags"},
    {"animal_unknown_product",
     "pens.json: pen 0 \"chicken_coop\" animal 0: field \"idSP\" must name an animal "
     "product: an item from 18 to 76 that is no feed bag"},
    {"pen_name_wrong_feed",
     "pens.json: pen 1 \"pigsty\": field \"name\" \"1.chuongga2\" gives the starter feed 19, "
     "but the pen eats \"idtuita\" 20"},
    {"animal_without_voice",
     "pens.json: pen 2 \"cowhouse\" animal 1: field \"nameE\" \"Cow\" has no animal sound"},
    {"pet_id_twice",
     "pets.json: pet 2 \"golden\": field \"idconvat\" must be 2: pets are numbered by their place "
     "in the shop's list \"objPes\""},
    {"well_wrong_product", "well.json: well: field \"idSp\" must be the watering can 77"},
    {"shop_unknown_building",
     "shop.json: objNha entry 1 \"windmill\": field \"obj\" names no factory, pen or well"},
    {"decoration_with_gems",
     "shop.json: objTrangtri entry 0 \"puppet\": field \"gem\" must be 0: decorations, "
     "fences and roads are bought with gold only"},
    {"item_tab_short",
     "shop.json: field \"itemTab\" must list items 78 to 82 in order: button n of the tab is item "
     "78 + n"},
    {"achievement_without_lines",
     "achievements.json: achievement 3 \"Egg collector\": field \"itemOrders\" must "
     "hold at least one line: an achievement's total must be above 0"},
    {"achievement_zero_quantity",
     "achievements.json: achievement 0 \"Wheat grower\" line 0: field \"soluong\" must "
     "be above 0"},
    {"achievement_unknown_item",
     "achievements.json: achievement 0 \"Wheat grower\" line 0: field \"idVatphams\" "
     "names item 500, which is not in the catalog"},
    {"levels_stop_at_49",
     "levels.json: field \"data\" must hold an entry for every level from 0 to 50 (found 50)"},
    {"level_icon_unknown",
     "levels.json: level 5: field \"icons\" names \"items/unicorn\", which is no picture of an "
     "item, building, pet, decoration, fence or road"},
    {"level_icons_overflow",
     "levels.json: level 11: field \"icons\" holds 7 pictures, but the level-up dialog has 6 "
     "slots"},
    {"second_item_at_level_1",
     "items.json: item 1 \"corn\": field \"levelUnlock\" must be above 1: at level 1 "
     "orders may ask only for item 0, so that the tutorial's first order can be delivered"},
    {"first_crop_at_level_2",
     "items.json: item 0 \"wheat\": field \"levelUnlock\" must be 1: the first orders ask "
     "for item 0, which the tutorial harvests"},
    {"ordered_before_produced",
     "items.json: item 30 \"goat_milk\": field \"levelUnlock\" is 20, but the item can "
     "first be produced at level 23: orders would ask for it too early"},
    {"never_produced",
     "items.json: item 59 \"tofu\": is never produced by level 50: no seed, pen, factory or well "
     "makes it, but orders ask for it"},
    {"animal_ids_collide",
     "pens.json: pen 3 \"sheephouse\" animal 3: saved key \"choan112\" of animal 12 on cell 1 "
     "is also the key of animal 2 on cell 11 (pen 0 \"chicken_coop\" animal 2)"},
    {"well_keys_collide",
     "config.json: saved key \"gieng16\" of the well timer on cell 16 (\"wellTimerKeyPrefix\") "
     "is also the key of building well: next-copy level (objNha entry 16 \"well\")"},
    {"plot_price_off_rule",
     "lockedplots.json: group \"Odat dat 1\" locked plot 2: field \"coin\" and \"gem\" must "
     "be 60 and 3: the price of the plot sold after 2 others"},
    {"plot_levels_fall",
     "lockedplots.json: group \"Odat dat 2\" locked plot 3: field \"levelUnlock\" (9) must not "
     "be below that of the plot before it (13): plots are sold in order"},
    {"tutorial_plot_level",
     "lockedplots.json: group \"Odat dat\" locked plot 0: field \"levelUnlock\" must be 2: "
     "the tutorial buys this plot at level 2"},
    {"tutorial_coop_late",
     "shop.json: objNha entry \"chicken_coop\": field \"levelUnlock\" of the chicken coop "
     "(\"1.chuongga\") must be 3 or less: the tutorial builds it at level 3"},
    {"rubbish_wrong_prefix",
     "lockedareas.json: area 0 rubbish 0 \"sto 1\": field \"name\" must begin with \"Cay\" "
     "for a tree: the name picks the tool that clears it"},
    {"rubbish_outside_area",
     "lockedareas.json: area 0 rubbish 0 \"Cay 1\": field \"position\" lies outside the "
     "area's polygon"},
    {"area_out_of_place", "lockedareas.json: area 2: field \"idmap\" must equal the area's position (2)"},
    {"balloon_too_slow",
     "balloon.json: field \"speed\" must be above 0.5: a slower balloon stops short of the gift "
     "point and can never be tapped"},
    {"balloon_short_path",
     "balloon.json: field \"path\" must hold the gift point and at least three edge points: "
     "the last point is never drawn, and a balloon needs an exit other than its entry"},
    {"house_missing", "map.json: field \"houses\" must hold the house \"house_pets\""},
    {"starting_plot_id", "map.json: starting plot 3: must be plot 3 of group \"Odat dat\" with tag \"odat\""},
    {"daily_six_days", "dailyrewards.json: field \"rewardDay\" must hold exactly 7 amounts, one per day"},
};

// Each row becomes a test of its own, so one failing fixture does not stop the others.
INSTANTIATE_TEST_SUITE_P(Faults, ContentFixture, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) {
                             // The folder name replaces the default index in the test's name.
                             // GoogleTest accepts only letters, digits and underscores there and
                             // no name twice, which limits how fixture folders may be called.
                             return std::string(p.param.fixture);
                         });

// This guards the direction the table cannot: a folder without a row would never run. A row
// without a folder already fails, because brokenCopy throws when it lists the missing folder.
TEST(ContentFixtures, EveryFixtureFolderHasACase) {
    for (const fs::directory_entry& e : fs::directory_iterator(kFixtures)) {
        if (!e.is_directory()) continue;
        const std::string name = e.path().filename().string();
        bool found = false;
        for (const Case& c : kCases) found = found || name == c.fixture;
        EXPECT_TRUE(found) << "fixture " << name << " is checked by no case";
    }
}

// Where parsed files are kept (the headless game), the tables of the last folder loaded serve the
// next start in the same process: a file changed in between, even to a text of the same length,
// is read again.
TEST(GameContentReload, ReadsAChangedFolderAgain) {
    platform::keepParsedJsonFiles();  // as the headless game does
    // This folder sits beside those of the cases, so no fixture may be called "reload".
    const fs::path dir = fs::path(FARM_BINARY_DIR) / "content_fixtures" / "reload";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const fs::directory_entry& e : fs::directory_iterator(kShipped))
        if (e.path().extension() == ".json") fs::copy_file(e.path(), dir / e.path().filename());
    // Rewrites the whole file with only the price of item 0 changed, always in the same layout.
    const auto setWheatPrice = [&](int price) {
        nlohmann::json items = readJson(dir / "items.json");
        items["items"][0]["giaban"] = price;
        std::ofstream(dir / "items.json") << items.dump(1);
    };
    // The shipped file may be laid out differently from dump's output. Writing the price 4 first
    // means the later change to 5 swaps a single digit and keeps the file's length.
    setWheatPrice(4);
    ASSERT_EQ(loadGameContent(dir), std::vector<std::string>{});
    EXPECT_EQ(gameContent().items.data.at(0).giaban, 4);

    // The size stays equal here, so a check that compares sizes alone would go on serving the
    // price 4.
    setWheatPrice(5);
    EXPECT_EQ(loadGameContent(dir), std::vector<std::string>{});
    EXPECT_EQ(gameContent().items.data.at(0).giaban, 5) << "the same-sized change was missed";

    // The file is moved rather than deleted, so that it can come back unchanged further down. The
    // other files stay as they were at the last good load.
    const fs::path balloon = dir / "balloon.json", aside = dir / "balloon.aside";
    fs::rename(balloon, aside);
    EXPECT_EQ(loadGameContent(dir),
              std::vector<std::string>{dir.generic_string() + "/balloon.json: cannot be read"});
    // A failed load must not be remembered as done: returning an empty list for an unchanged
    // folder would let the second start go ahead on broken content.
    EXPECT_EQ(loadGameContent(dir),
              std::vector<std::string>{dir.generic_string() + "/balloon.json: cannot be read"})
        << "a second start on the same broken folder reports it again";

    fs::rename(aside, balloon);
    // With the balloon file back, the folder holds what the last good load read. Replacing the
    // tables by hand checks that the next load puts the folder's tables back instead of trusting
    // that they are still in place.
    setGameContent(ContentDatabase{});
    EXPECT_EQ(loadGameContent(dir), std::vector<std::string>{});
    EXPECT_EQ(gameContent().items.data.at(0).giaban, 5) << "the tables set in between stayed";
}

}  // namespace
}  // namespace game

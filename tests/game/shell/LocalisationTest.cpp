// The interface's static English texts and their Vietnamese forms.
#include <gtest/gtest.h>

#include "game/shell/LanguageControll.h"
#include "game/shell/Vocabulary.h"
#include "platform/ui/Text.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

// Checks the table of English and Vietnamese pairs, and then the texts that labels show on devices
// of different languages. This helper builds its label while inactive and sets the authored text
// before adding LanguageControll, so that the text is in place when activation wakes the
// controller. The text read back straight afterwards is what the player would see, with no frame
// needed in between.
std::string shownAs(PlayGame& play, const std::string& authored) {
    platform::GameObject* o = play.game.scene()->createObject("Label");
    o->setActive(false);
    o->addComponent<platform::Text>()->text = authored;
    o->addComponent<LanguageControll>();
    o->setActive(true);
    return o->getComponent<platform::Text>()->text;
}

TEST(Vocabulary, TheShippedTableHoldsEveryPair) {
    std::vector<std::string> problems;
    const Vocabulary v =
        Vocabulary::load(std::string(FARM_SOURCE_DIR) + "/content/localization.json", problems);
    // front() is evaluated only when the check fails, and then the list has at least one entry.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // An exact count: adding or removing a pair in localization.json means changing this number
    // too.
    EXPECT_EQ(v.size(), 106u);
}

TEST(Vocabulary, BrokenEntriesAreNamed) {
    std::vector<std::string> problems;
    // Pairs are numbered from 0. Pair 0 is accepted, pair 1 repeats its English text and pair 2
    // has no "vi"; both problems are reported, so reading goes on after a bad entry.
    Vocabulary::read(
        nlohmann::json::parse(R"({"pairs": [{"en": "Yes", "vi": "Có"}, {"en": "Yes", "vi": "Vâng"},
                                                         {"en": "No"}]})"),
        "localization.json", problems);
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "localization.json: pair 1: \"Yes\" is already translated by an earlier pair",
                  "localization.json: pair 2: fields \"en\" and \"vi\" must both be non-empty texts"}));
}

TEST(Localisation, VietnameseDeviceShowsTheVietnameseForms) {
    PlayGame play(playDef("vi"));
    // The lookup is exact: a small first letter or a trailing space is enough to miss, and a text
    // without a pair stays as authored. Two English texts may share one Vietnamese form.
    const std::pair<const char*, const char*> cases[] = {{"Materials", "Nông sản"},
                                                         {"Productrs", "Sản phẩm"},
                                                         {"No product", "Không có sản phẩm"},
                                                         {"No material", "Không có sản phẩm"},
                                                         {"-25% time", "-25% thời gian"},
                                                         {"materials", "materials"},
                                                         {"Materials ", "Materials "},
                                                         {"Marrowdale", "Marrowdale"},
                                                         {"", ""}};
    for (const auto& [authored, shown] : cases)
        EXPECT_EQ(shownAs(play, authored), shown) << '"' << authored << '"';
}

TEST(Localisation, EnglishDeviceKeepsTheAuthoredTexts) {
    // A device language that is neither English nor Vietnamese keeps the English texts.
    PlayGame play(playDef("fr"));
    EXPECT_EQ(shownAs(play, "Materials"), "Materials");
    EXPECT_EQ(shownAs(play, "Level Up"), "Level Up");
}

TEST(Localisation, TheScenesStaticTextsFollowTheDevice) {
    PlayGame play(playDef("vi"));
    play.gm()._showDialog(GameManagerControll::kLevelUpDialog);
    EXPECT_TRUE(play.game.find("text:Lên cấp"));
    EXPECT_TRUE(play.game.find("text:Chúc mừng bạn lên cấp"));
    EXPECT_TRUE(play.game.find("text:Nhận"));
    PlayGame thanks(playDef("vi", "Thank"));
    EXPECT_TRUE(thanks.game.find("text:Cám ơn bạn!"));
}

}  // namespace
}  // namespace game::test

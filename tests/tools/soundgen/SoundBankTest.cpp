// Reading the bank file: the real one is complete, and every kind of bad entry is refused with a
// message naming the file and the entry.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/soundgen/BuiltBank.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/SoundBank.h"

namespace soundgen::testing {
namespace {

// A valid bank with `effect3` in place of the entry of effect 3 (left out when empty).
std::string bankWith(const std::string& effect3) {
    // Effect 3 is the single slot that varies, so a refusal can be traced to the text passed in,
    // while the other entries and the music stay valid.
    std::string effects;
    for (int i = 0; i < kEffectCount; ++i) {
        const std::string entry =
            i == 3 ? effect3 : R"({"index": )" + std::to_string(i) + R"(, "file": "tap.wav"})";
        // Skipped before the comma is added, so the text is still well-formed JSON and the parser
        // gets as far as noticing the gap.
        if (entry.empty()) continue;
        if (!effects.empty()) effects += ",";
        effects += entry;
    }
    return R"({"folder": "sound", "effects": [)" + effects +
           R"(], "music": [{"index": 0, "file": "farm_theme.wav"}]})";
}

TEST(SoundBank, TheGameBankHasEveryIndexAndTheGeneratorCanMakeEveryFile) {
    const SoundBank& bank = builtBank();
    ASSERT_EQ(bank.effects.size(), static_cast<std::size_t>(kEffectCount));
    for (int i = 0; i < kEffectCount; ++i) {
        // Position in the list must equal the index, because callers look an effect up with
        // effects.at(index).
        EXPECT_EQ(bank.effects[static_cast<std::size_t>(i)].index, i);
        EXPECT_FALSE(bank.effects[static_cast<std::size_t>(i)].description.empty()) << i;
    }
    ASSERT_FALSE(bank.music.empty());
    EXPECT_EQ(bank.music.front().index, 0);
    // Recipes are looked up by master name, since the bank may name a shipped file with another
    // extension.
    for (const std::string& file : bank.files()) EXPECT_NE(findRecipe(masterWavName(file)), nullptr) << file;
}

TEST(SoundBank, AcceptsAValidBank) {
    // The three distinct files are tap.wav, harvest.wav and farm_theme.wav.
    const BankLoad load = parseSoundBank(bankWith(R"({"index": 3, "file": "harvest.wav"})"), "bank.json");
    ASSERT_TRUE(load.bank.has_value()) << load.error;
    EXPECT_EQ(load.bank->effects[3].file, "harvest.wav");
    EXPECT_EQ(load.bank->folder, "sound");
    // tap.wav is named 26 times but is one file.
    EXPECT_EQ(load.bank->files().size(), 3u);
    // An .ogg name is accepted as the shipped form, while its master keeps the stem and ends in
    // .wav.
    const BankLoad shipped = parseSoundBank(bankWith(R"({"index": 3, "file": "harvest.ogg"})"), "bank.json");
    ASSERT_TRUE(shipped.bank.has_value()) << shipped.error;
    EXPECT_EQ(masterWavName(shipped.bank->effects[3].file), "harvest.wav");
}

// Each case breaks one rule and expects a fragment of the error, so a fragment need only hold the
// part that identifies the problem.
TEST(SoundBank, RefusesBadEntriesNamingTheFileAndEntry) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // Some cases break more than they name. The repeat puts a second index 2 in slot 3, which also
    // leaves 3 missing, yet the duplicate must be reported. The out of range indexes leave the
    // same gap. With empty lists the first missing effect, 0, is named before the missing music.
    const Case cases[] = {
        {"not JSON", "{effects", "bank.json:1:2: syntax error"},
        {"not an object", "[]", "bank.json: not a JSON object"},
        {"no effects", R"({"music": []})", "bank.json: \"effects\" must be a list"},
        {"gap", bankWith(""), "effects index 3 is missing"},
        {"repeat", bankWith(R"({"index": 2, "file": "tap.wav"})"), "effects index 2 appears twice"},
        {"too high", bankWith(R"({"index": 40, "file": "tap.wav"})"),
         "effects index 40 is out of range 0 to 26"},
        {"negative", bankWith(R"({"index": -1, "file": "tap.wav"})"), "effects index -1 is out of range"},
        {"no file", bankWith(R"({"index": 3})"),
         "effects entry 3 needs an integer \"index\" and a string \"file\""},
        {"text index", bankWith(R"({"index": "3", "file": "a.wav"})"), "effects entry 3 needs an integer"},
        // A file name that could climb out of the sound folder is refused outright.
        {"path up", bankWith(R"({"index": 3, "file": "../../etc/x.wav"})"),
         "effects entry 3: file \"../../etc/x.wav\""},
        {"sub folder", bankWith(R"({"index": 3, "file": "a/b.wav"})"), "must be a plain name"},
        {"not wav", bankWith(R"({"index": 3, "file": "tap.mp3"})"), "must be a plain name"},
        {"empty lists", R"({"effects": [], "music": []})", "effects index 0 is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BankLoad load = parseSoundBank(c.text, "bank.json");
        EXPECT_FALSE(load.bank.has_value());
        EXPECT_NE(load.error.find(c.message), std::string::npos) << load.error;
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the file name.
        EXPECT_EQ(load.error.rfind("bank.json:", 0), 0u) << load.error;
    }
}

TEST(SoundBank, MusicNeedsIndexZero) {
    std::string text = bankWith(R"({"index": 3, "file": "tap.wav"})");
    // Replaces everything from the music key to the end of the text, so the new tail has to close
    // the outer object again. The effects stay valid, which leaves the music list as the sole
    // reason to refuse.
    text.replace(text.find(R"("music": [)"), std::string::npos, R"("music": []})");
    const BankLoad load = parseSoundBank(text, "bank.json");
    EXPECT_FALSE(load.bank.has_value());
    EXPECT_EQ(load.error, "bank.json: music index 0 is missing");
}

// The message starts with the path as it was passed in, and a file that cannot be opened gives an
// error rather than an empty bank.
TEST(SoundBank, ReportsAnUnreadableFile) {
    const BankLoad load = loadSoundBank("/nonexistent/sounds.json");
    EXPECT_FALSE(load.bank.has_value());
    EXPECT_EQ(load.error, "/nonexistent/sounds.json: cannot be read");
}

}  // namespace
}  // namespace soundgen::testing

/*
 * Pins down how JSON is read from a file or from text: the result is an optional document, and on
 * failure an error string of the form name:line:column: reason. Each test works in its own folder
 * under the system's temporary directory, fills it through write() and has it removed afterwards.
 * The last test also turns on the keeping of parsed files and rewrites one file several times to
 * see that the answer follows its text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/data/JsonFile.h"

namespace {

namespace fs = std::filesystem;

class JsonFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("farm_json_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that crashed before TearDown may have left behind.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces the file if it exists and returns its full path, which is also the prefix expected
    // in error messages.
    std::string write(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    fs::path dir_;
};

TEST_F(JsonFileTest, ReadsAFileOrNamesWhereItIsWrong) {
    struct Case {
        const char* what;
        const char* text;     // nullptr: the file is not there
        const char* message;  // after the path; empty when the file reads
    };
    // Lines and columns count from 1. In the line `  "b" 2` the stray number sits in column 7,
    // hence 3:7. When the text ends too early the column is one past its end: 11 characters give
    // 1:12, and empty text gives 1:1.
    const Case cases[] = {
        {"good", "{\n  \"a\": [1, 2]\n}\n", ""},
        {"syntax error on line 3", "{\n  \"a\": 1,\n  \"b\" 2\n}\n",
         ":3:7: syntax error while parsing object separator - unexpected number literal; expected ':'"},
        {"end of a line", "[1,\n]",
         ":2:1: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"},
        {"cut short", "{\"a\": [1, 2",
         ":1:12: syntax error while parsing array - unexpected end of input; expected ']'"},
        {"empty", "",
         ":1:1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {"missing", nullptr, ": cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path =
            c.text ? write(std::string(c.what) + ".json", c.text) : (dir_ / "none.json").string();
        std::string error;
        const std::optional<nlohmann::json> doc = platform::readJsonFile(path, error);
        if (*c.message == '\0') {
            ASSERT_TRUE(doc.has_value()) << error;
            // A case with an empty message must hold an "a" array whose second element is 2, since
            // this check is shared by all such cases.
            EXPECT_EQ((*doc)["a"][1], 2);
        } else {
            EXPECT_FALSE(doc.has_value());
            EXPECT_EQ(error, path + c.message);
        }
    }
}

TEST_F(JsonFileTest, ParsesTextUnderTheGivenName) {
    std::string error;
    EXPECT_TRUE(platform::parseJson("{\"a\": true}", "ads.json", error).has_value());
    // The error points at the character that breaks the literal: `{"a": tru` is nine characters
    // long, so the brace after it is column 10.
    EXPECT_FALSE(platform::parseJson("{\"a\": tru}", "ads.json", error).has_value());
    EXPECT_EQ(error,
              "ads.json:1:10: syntax error while parsing value - invalid literal; last read: '\"a\": tru}'");
}

// Kept files come back as they were parsed, and a file whose text changed (to one of the same
// length too) or broke is read again.
TEST_F(JsonFileTest, AKeptFileIsReadAgainOnceItsTextChanged) {
    // Applies beyond this object, and nothing here turns it off again, so tests that run later in
    // the same process read with it on.
    platform::keepParsedJsonFiles();
    const std::string path = write("kept.json", "{\"a\": [1, 2]}");
    // Folds both outcomes into one string, the compact dump or the error, so each step below is a
    // single comparison.
    const auto read = [&] {
        std::string error;
        std::optional<nlohmann::json> doc = platform::readJsonFile(path, error);
        return doc ? doc->dump() : error;
    };
    EXPECT_EQ(read(), "{\"a\":[1,2]}");
    EXPECT_EQ(read(), "{\"a\":[1,2]}");
    // Same path and same length as before, so comparing file sizes would miss this change.
    write("kept.json", "{\"a\": [1, 3]}");
    EXPECT_EQ(read(), "{\"a\":[1,3]}");
    write("kept.json", "{\"a\": [1, 3}");
    EXPECT_EQ(read(), path + ":1:12: syntax error while parsing array - unexpected '}'; expected ']'");
    // Brings back the text that was valid before the broken one: a failed read must not stick to
    // the path.
    write("kept.json", "{\"a\": [1, 3]}");
    EXPECT_EQ(read(), "{\"a\":[1,3]}");
}

}  // namespace

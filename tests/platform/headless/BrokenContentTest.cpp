// Broken content stops the program: --check-content names every problem, and a start prints the
// same lines and stops with exit 1 before it touches the save. Nothing aborts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>

#include "app/Program.h"
#include "platform/app/AssetPaths.h"

namespace {

namespace fs = std::filesystem;

// A copy of the content beside the build's pictures, sounds and fonts, named by FARM_ROOT.
class ContentCopy {
public:
    // Copies the content for real, because the mutations edit it, and links the large asset
    // folders, which stay as they are. FARM_ROOT belongs to the whole process and the destructor
    // unsets it, so two copies must not be alive at once.
    explicit ContentCopy(const std::string& name)
        : root_(fs::path(FARM_BINARY_DIR) / "tests/platform/headless" / ("content-" + name)) {
        fs::remove_all(root_);
        const platform::AssetPaths build = platform::AssetPaths::ofThisBuild();
        fs::create_directories(root_ / "assets");
        fs::copy(build.content, root_ / "content", fs::copy_options::recursive);
        fs::create_directory_symlink(build.art, root_ / "assets/art");
        fs::create_directory_symlink(build.sound, root_ / "assets/sound");
        fs::create_directory_symlink(build.fonts, root_ / "assets/fonts");
        ::setenv("FARM_ROOT", root_.c_str(), 1);
    }
    ~ContentCopy() {
        ::unsetenv("FARM_ROOT");
        // remove_all deletes the symbolic links themselves and does not follow them, so the
        // build's own assets stay in place.
        fs::remove_all(root_);
    }
    // `file` may include subfolders, as in "prefabs/core_objText.json".
    fs::path content(const std::string& file) const { return root_ / "content" / file; }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

// Replaces the whole file and closes it before returning. The parent folder must already exist.
void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::trunc) << text;
}

// Leaves a path that exists but cannot be read as a file, which is a different failure from a
// missing or malformed one.
void replaceWithFolder(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
}

// Keeps the first `count` items of the catalog.
void keepItems(const fs::path& file, int count) {
    // Cuts the text rather than the parsed JSON, so it depends on the catalog's exact indentation
    // and on ids that rise from 0. With count 40 the marker is the start of the item with id 40,
    // and the last one kept is 39. The comma in the marker keeps 40 from matching 400.
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    const std::string marker = "\n  {\n   \"id\": " + std::to_string(count) + ",";
    const std::size_t cut = text.find(marker);
    // Inside a helper, ASSERT returns from the helper alone: the test goes on with the catalog
    // unchanged, and its later checks fail as well.
    ASSERT_NE(cut, std::string::npos);
    text = text.substr(0, cut - 1) + "\n ]\n}\n";  // drops the comma before the cut
    writeText(file, text);
}

// `name` is also the source of the folder name and the key by which the window test picks its
// cases, so renaming an entry means changing that list too.
struct Mutation {
    const char* name;
    const char* named;  // in the problem lines
    std::function<void(const ContentCopy&)> apply;
};

// Covers emptied, shortened, malformed and unreadable content. The number in "the catalog ends at
// item" is the last id present, so an empty table reports -1 and forty items report 39.
const Mutation kMutations[] = {
    {"an empty item table", "the catalog ends at item -1",
     [](const ContentCopy& c) { writeText(c.content("items.json"), R"({"items": []})"); }},
    {"half the item table", "the catalog ends at item 39",
     [](const ContentCopy& c) { keepItems(c.content("items.json"), 40); }},
    {"a folder for the sounds", "sounds.json",
     [](const ContentCopy& c) { replaceWithFolder(c.content("sounds.json")); }},
    {"broken sounds", "sounds.json",
     [](const ContentCopy& c) { writeText(c.content("sounds.json"), "{\"effects\": ["); }},
    {"a folder for the localisation", "localization.json",
     [](const ContentCopy& c) { replaceWithFolder(c.content("localization.json")); }},
    {"broken localisation", "localization.json",
     [](const ContentCopy& c) { writeText(c.content("localization.json"), "[1, 2"); }},
    {"a broken template", "core_objText.json",
     [](const ContentCopy& c) { writeText(c.content("prefabs/core_objText.json"), "{\"name\": "); }},
    {"a folder for a template", "core_objText.json",
     [](const ContentCopy& c) { replaceWithFolder(c.content("prefabs/core_objText.json")); }},
    {"a folder for a scene file", "map_farm.json",
     [](const ContentCopy& c) { replaceWithFolder(c.content("scenes/GamePlay/map_farm.json")); }},
    {"an empty animator", "cover.json",
     [](const ContentCopy& c) { writeText(c.content("animators/cover.json"), ""); }},
    {"a bad component in a template only the player's actions clone", "map_rac_stone",
     [](const ContentCopy& c) {
         // This file is well-formed JSON, so parsing alone does not reveal the problem; the
         // component's type is a number where a name belongs.
         writeText(c.content("prefabs/map_rac_stone.json"),
                   R"({"name": "rac", "components": [{"type": 12345}]})");
     }},
    {"a broken scene file", "map_farm.json",
     [](const ContentCopy& c) { writeText(c.content("scenes/GamePlay/map_farm.json"), "{\"objects\": [}"); }},
};

// Each round runs the program twice on the same damaged copy, first as a check and then as a
// headless start, and compares the two outputs. The copy is removed at the end of the round, which
// also clears FARM_ROOT for the next one.
TEST(BrokenContentTest, EveryMutationIsRefusedByTheCheckAndAtStartWithTheSameLines) {
    for (const Mutation& m : kMutations) {
        SCOPED_TRACE(m.name);
        // A folder of its own: animator controllers are cached by path for the whole process.
        std::string folder = m.name;
        std::replace(folder.begin(), folder.end(), ' ', '-');
        const ContentCopy copy(folder);
        m.apply(copy);

        std::ostringstream checkOut, checkErr;
        EXPECT_EQ(farm::runProgram({"--check-content"}, checkOut, checkErr), 1);
        // The check prints its problems to standard output, while the start below prints the same
        // text to the error stream.
        const std::string problems = checkOut.str();
        EXPECT_NE(problems.find(m.named), std::string::npos) << problems;
        EXPECT_EQ(problems.find("no problems"), std::string::npos) << problems;

        const fs::path data = copy.root() / "data";
        // A valid script, so that an exit code of 1 comes from the content and not from the
        // script.
        writeText(copy.root() / "play.txt", "wait 1\n");
        std::ostringstream out, err;
        EXPECT_EQ(farm::runProgram({"--headless", "--data-dir", data.string(), "--script",
                                    (copy.root() / "play.txt").string()},
                                   out, err),
                  1);
        // rfind with position 0 tests for a prefix: the start may add lines of its own after the
        // problems, but none before them.
        EXPECT_EQ(err.str().rfind(problems, 0), 0u) << "the start prints what the check prints:\n"
                                                    << err.str();
        EXPECT_FALSE(fs::exists(data / "save.db")) << "no profile is made on broken content";
    }
}

// The window shows the loading scene while the scenes are still being checked: content found broken
// only then is refused all the same, and so is content broken before the loading scene is built.
TEST(BrokenContentTest, TheWindowRefusesToPlayAfterShowingTheLoadingScene) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Each name must match an entry of kMutations exactly, since the result of the search is
    // dereferenced directly.
    for (const std::string_view name : {"an empty item table", "a broken scene file"}) {
        SCOPED_TRACE(name);
        const Mutation& m = *std::find_if(std::begin(kMutations), std::end(kMutations),
                                          [name](const Mutation& each) { return each.name == name; });
        // The prefix gives paths that differ from those of the test above, which matters because
        // cached animator controllers would otherwise be reused.
        std::string folder = std::string("window-") + m.name;
        std::replace(folder.begin(), folder.end(), ' ', '-');
        const ContentCopy copy(folder);
        m.apply(copy);
        const fs::path data = copy.root() / "data";
        std::ostringstream out, err;
        // Without --headless the program takes the window path, which the dummy SDL drivers let
        // run on a machine with no display or sound.
        EXPECT_EQ(farm::runProgram({"--data-dir", data.string()}, out, err), 1);
        EXPECT_NE(err.str().find(m.named), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("nothing was started"), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(data / "save.db")) << "no profile is made on broken content";
    }
}

// The baseline for the tests above: an unchanged copy passes, so their failures come from the
// mutation and not from the copying or the links.
TEST(BrokenContentTest, IntactContentPassesTheCheck) {
    const ContentCopy copy("intact");
    std::ostringstream out, err;
    EXPECT_EQ(farm::runProgram({"--check-content"}, out, err), 0) << out.str();
    EXPECT_NE(out.str().find("content: no problems"), std::string::npos) << out.str();
}

}  // namespace

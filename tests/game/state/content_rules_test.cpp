// Rules that no small edit of the shipped files can reach, run on the loaded content changed in
// memory, and the picture check against a made-up art folder.
#include <gtest/gtest.h>

#include <fstream>

#include "game/state/ContentCheck.h"
#include "game/state/ContentMessages.h"
#include "game/state/SavedKeyRules.h"
#include "game/state/SpriteReferences.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kShippedContent = fs::path(FARM_SOURCE_DIR) / "content";

ContentDatabase shippedCopy() {
    ContentLoadResult r = loadContent(kShippedContent);
    EXPECT_TRUE(r.ok());
    return std::move(r.content);
}

// Regression: "xoarac" + area + index has no separator, so area 1 rubbish 12 met area 11 rubbish 2.
TEST(ContentSavedKeys, RubbishOfTwoDigitAreasCollides) {
    ContentDatabase db = shippedCopy();
    while (db.lockedAreas.size() < 12) {
        LockedArea a = db.lockedAreas.back();
        a.idmap = static_cast<int>(db.lockedAreas.size());
        db.lockedAreas.push_back(a);
    }
    db.lockedAreas[1].rac.resize(13, db.lockedAreas[1].rac.front());
    ContentMessages out(kShippedContent);
    checkSavedKeys(db, out);
    ASSERT_EQ(out.count(), 3u);  // rubbish 0, 1 and 2 of area 11 meet 10, 11 and 12 of area 1
    EXPECT_NE(out.lines()[2].find(
                  "saved key \"xoarac112\" of rubbish 2 of area 11 is also the key of rubbish 12 of "
                  "area 1"),
              std::string::npos)
        << out.lines()[2];
}

TEST(ContentSavedKeys, ShippedContentHasNoCollision) {
    ContentMessages out(kShippedContent);
    checkSavedKeys(shippedCopy(), out);
    EXPECT_EQ(out.count(), 0u);
}

class SpriteFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of this binary side by side.
        assets_ = fs::path(FARM_BINARY_DIR) / "content_sprite_check" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(assets_);
        for (const SpriteReference& r : listSpriteReferences(db_)) {
            const fs::path file = assets_ / "art" / (r.sprite + ".svg");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
        }
    }
    ContentDatabase db_ = shippedCopy();
    fs::path assets_;
};

TEST_F(SpriteFiles, AllPresentGivesNoMessage) {
    EXPECT_TRUE(checkSpriteFiles(db_, kShippedContent, assets_).empty());
}

TEST_F(SpriteFiles, MissingPictureIsReportedOnceAtItsFirstUse) {
    fs::remove(assets_ / "art/items/carrot.svg");  // both hinhanh and iconMake of item 2, and a level icon
    const std::vector<std::string> messages = checkSpriteFiles(db_, kShippedContent, assets_);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], kShippedContent.generic_string() +
                               "/items.json: item 2 \"carrot\": field \"hinhanh\" names sprite "
                               "\"items/carrot\", but " +
                               (assets_ / "art/items/carrot.svg").generic_string() + " does not exist");
}

// The real pictures, once the artist has delivered them.
TEST(ContentArt, EverySpriteHasItsPicture) {
    const fs::path assets = fs::path(FARM_SOURCE_DIR) / "assets";
    if (!fs::is_directory(assets / "art")) GTEST_SKIP() << "no art yet";
    for (const std::string& m : checkContent(kShippedContent, assets)) ADD_FAILURE() << m;
}

}  // namespace
}  // namespace game

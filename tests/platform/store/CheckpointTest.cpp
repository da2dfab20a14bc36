// When the save's write-ahead log is folded into the file: never by a frame's commit, only once the
// game has been quiet for a while, or by a commit when the log has grown too long.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/store/PreferenceStore.h"
#include "tests/platform/store/StoreTestFiles.h"

namespace {

using platform::PreferenceStore;

// A failed open is reported with the store's own report but does not stop the test, so the result
// can be null and callers assert on it.
std::unique_ptr<PreferenceStore> openCheckpointStore(const std::filesystem::path& file) {
    auto opened = PreferenceStore::open(file);
    EXPECT_NE(opened.store, nullptr) << storetest::joined(opened.report);
    return std::move(opened.store);
}

TEST(CheckpointTest, TheLogIsFoldedOnlyAfterQuietFrames) {
    storetest::TempDir dir;
    auto store = openCheckpointStore(dir / "save.db");
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 50; ++i) {
        store->setInt("k" + std::to_string(i), i);
        ASSERT_TRUE(store->commit());
    }
    // Nothing has folded the 50 commits yet, so this count is the mark the next check compares
    // with.
    const int pages = store->walPages();
    EXPECT_GT(pages, 0);
    // The loop starts at 1 and so reports one quiet frame fewer than the limit.
    for (int f = 1; f < PreferenceStore::kQuietFramesForCheckpoint; ++f) store->noteQuietFrame();
    EXPECT_EQ(store->walPages(), pages) << "not quiet for long enough yet";
    // Had this commit not reset the count, the first quiet frame of the next loop would already
    // reach the limit.
    store->setInt("k0", 100);
    ASSERT_TRUE(store->commit());
    for (int f = 1; f < PreferenceStore::kQuietFramesForCheckpoint; ++f) store->noteQuietFrame();
    EXPECT_GT(store->walPages(), 0) << "a commit starts the count again";
    store->noteQuietFrame();
    EXPECT_EQ(store->walPages(), 0);
    store.reset();
    store = openCheckpointStore(dir / "save.db");
    EXPECT_EQ(store->getInt("k0"), 100);
    EXPECT_EQ(store->getInt("k49"), 49);
}

TEST(CheckpointTest, ABusyStretchKeepsTheLogBounded) {
    storetest::TempDir dir;
    auto store = openCheckpointStore(dir / "save.db");
    ASSERT_NE(store, nullptr);
    const std::string big(6000, 'x');  // a couple of pages a commit
    int most = 0;
    bool folded = false;
    // Only 20 keys are used in turn, so the log grows with each commit while the data stays small.
    for (int i = 0; i < 2500; ++i) {
        const int before = store->walPages();
        store->setString("k" + std::to_string(i % 20), big + std::to_string(i));
        ASSERT_TRUE(store->commit());
        // No quiet frame is reported in this loop, so a drop in pages can only come from the
        // commit itself.
        folded = folded || store->walPages() < before;
        most = std::max(most, store->walPages());
    }
    EXPECT_TRUE(folded);
    EXPECT_GE(most, 1000) << "SQLite's own checkpoint at 1,000 pages would have run inside a commit";
    EXPECT_LT(most, PreferenceStore::kMaxWalPages + 10);
    store.reset();
    store = openCheckpointStore(dir / "save.db");
    // 2499 % 20 is 19, so the last round wrote k19.
    EXPECT_EQ(store->getString("k19"), big + "2499");
}

}  // namespace

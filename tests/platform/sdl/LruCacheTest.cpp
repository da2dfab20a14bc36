/*
 * Fills small caches past their cost limit and checks which entries go, which stay and how size
 * and cost add up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/sdl/LruCache.h"

namespace platform {
namespace {

using Cache = LruCache<std::string, int, std::hash<std::string>>;
// Tells insert that no value is in use, so old entries may go.
const auto kNoneInUse = [](int) { return false; };

TEST(LruCache, ForgetsTheLeastRecentlyUsedPastTheLimit) {
    Cache cache(3);
    cache.insert("a", 1, 1, kNoneInUse);
    cache.insert("b", 2, 1, kNoneInUse);
    cache.insert("c", 3, 1, kNoneInUse);
    ASSERT_TRUE(cache.find(std::string("a")));  // now b is the oldest
    cache.insert("d", 4, 1, kNoneInUse);
    EXPECT_FALSE(cache.find(std::string("b")));
    EXPECT_TRUE(cache.find(std::string("a")));
    EXPECT_EQ(cache.cost(), 3u);
    // The cost rises to 3 + 2 = 5. The last find made "a" recent, so "c" and "d" go and "a" and
    // "e" stay.
    cache.insert("e", 5, 2, kNoneInUse);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.cost(), 3u);
}

TEST(LruCache, KeepsEntriesInUseAndReplacesAnEntryOfTheSameKey) {
    Cache cache(2);
    cache.insert("a", 1, 1, kNoneInUse);
    cache.insert("b", 2, 1, kNoneInUse);
    cache.insert("c", 3, 1, [](int) { return true; });
    EXPECT_EQ(cache.size(), 3u);
    // Replacing "c" adds no cost; now that nothing is in use, "a" goes as the oldest.
    cache.insert("c", 30, 1, kNoneInUse);
    EXPECT_EQ(*cache.find(std::string("c")), 30);
    EXPECT_EQ(cache.cost(), 2u);
    // One entry larger than the limit stays: it is the one just asked for.
    cache.insert("big", 9, 10, kNoneInUse);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache.find(std::string("big")));
}

}  // namespace
}  // namespace platform

/*
 * Checks that typed values written to a PreferenceStore come back unchanged, at once and after a
 * restart, and that a key without a value of the asked type reads as a default. Each test has its
 * own TempDir and opens the store on one save path inside it. A restart is played by committing,
 * destroying the store and opening the same path again, so what is read afterwards comes from the
 * file. An open that has anything to report fails the test.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "platform/store/PreferenceStore.h"
#include "tests/platform/store/StoreTestFiles.h"

namespace {

using platform::PreferenceStore;
using platform::PrefType;
using platform::PrefValue;
using storetest::joined;

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferenceStore> open() {
        auto opened = PreferenceStore::open(save);
        EXPECT_TRUE(opened.report.empty()) << joined(opened.report);
        EXPECT_NE(opened.store, nullptr) << joined(opened.report);
        return std::move(opened.store);
    }
    // Takes the store over so that it is gone before the next open: a save still held by another
    // store is refused as in use. Without the commit the pending writes would be dropped.
    std::unique_ptr<PreferenceStore> reopen(std::unique_ptr<PreferenceStore> store) {
        EXPECT_TRUE(store->commit()) << store->lastError();
        store.reset();
        return open();
    }

    // Must stay declared before `save`, whose initializer uses it.
    storetest::TempDir dir;
    std::filesystem::path save = dir / "save.db";
};

void writeValue(PreferenceStore& store, const std::string& key, const PrefValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The decayed type picks the setter at compile time. Without the decay, T would be a
            // const reference and no branch would match, so nothing would be written.
            if constexpr (std::is_same_v<T, std::int32_t>) store.setInt(key, v);
            if constexpr (std::is_same_v<T, float>) store.setFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>) store.setString(key, v);
        },
        value);
}

// One value and what each of the three getters must return for it: the value from the getter of
// its own type, the plain default from the other two.
struct TypedCase {
    const char* key;
    PrefValue written;
    std::int32_t asInt;
    float asFloat;
    std::string asString;
};

// Reads never convert: the text "42" gives 0 from getInt. For "blank" all three reads equal the
// defaults, so only hasKey tells it from a key that was never written.
const TypedCase kTypedCases[] = {
    {"coin", std::int32_t{1000}, 1000, 0.0f, ""},
    {"lowest", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min(), 0.0f, ""},
    {"highest", std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), 0.0f, ""},
    {"volumemusic", 0.75f, 0, 0.75f, ""},
    {"tiny", 1.0e-30f, 0, 1.0e-30f, ""},
    {"ttpets1", std::string("phattrien"), 0, 0.0f, "phattrien"},
    {"name", std::string("Bác Ba Phi 🐄"), 0, 0.0f, "Bác Ba Phi 🐄"},
    {"digits", std::string("42"), 0, 0.0f, "42"},
    {"blank", std::string(""), 0, 0.0f, ""},
};

void expectTypedReads(const PreferenceStore& store) {
    for (const TypedCase& c : kTypedCases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(store.hasKey(c.key));
        EXPECT_EQ(store.getInt(c.key), c.asInt);
        EXPECT_EQ(store.getFloat(c.key), c.asFloat);
        EXPECT_EQ(store.getString(c.key), c.asString);
    }
}

TEST_F(PreferenceStoreTest, ReadsGiveTheWrittenValueOrTheDefaultForOtherTypes) {
    auto store = open();
    // All rows share one store, so the reads also show that the keys don't disturb each other. The
    // first round reads uncommitted values, the second the reopened file.
    for (const TypedCase& c : kTypedCases) writeValue(*store, c.key, c.written);
    expectTypedReads(*store);
    store = reopen(std::move(store));
    expectTypedReads(*store);
}

TEST_F(PreferenceStoreTest, NeverWrittenKeysReadAsTheirDefaults) {
    auto store = open();
    store->setString("text", "a");
    store->setInt("number", 5);
    EXPECT_FALSE(store->hasKey("coin"));
    EXPECT_EQ(store->getInt("coin"), 0);
    EXPECT_EQ(store->getFloat("volumemusic"), 0.0f);
    EXPECT_EQ(store->getString("ttpets3"), "");
    EXPECT_EQ(store->getInt("coin", 7), 7);
    EXPECT_EQ(store->getFloat("volumemusic", 1.5f), 1.5f);
    EXPECT_EQ(store->getString("ttpets3", "null"), "null");
    // The key exists but holds a text, so the caller's default comes back, just as for a missing
    // key.
    EXPECT_EQ(store->getInt("text", -1), -1);
    EXPECT_EQ(store->getString("number", "null"), "null");
}

TEST_F(PreferenceStoreTest, WritingAnotherTypeReplacesTheValue) {
    auto store = open();
    store->setInt("gieng12", 5);
    store = reopen(std::move(store));
    // The integer is already in the file here, so the text has to replace a committed value and
    // not just a pending one.
    store->setString("gieng12", "five");
    EXPECT_EQ(store->getInt("gieng12"), 0);
    store = reopen(std::move(store));
    EXPECT_EQ(store->getInt("gieng12", -1), -1);
    EXPECT_EQ(store->getString("gieng12"), "five");
    // One entry, not one for each type the key has had.
    ASSERT_EQ(store->entries().size(), 1u);
    EXPECT_EQ(platform::prefTypeOf(store->entries()[0].value), PrefType::String);
}

TEST_F(PreferenceStoreTest, DeletedKeysStayDeletedAfterRestart) {
    auto store = open();
    store->setInt("firstApp0", 0);
    EXPECT_TRUE(store->hasKey("firstApp0")) << "a key written with its default value exists";
    store->setInt("coin", 10);
    store->setInt("gem", 3);
    store = reopen(std::move(store));
    store->deleteKey("coin");
    EXPECT_FALSE(store->hasKey("coin"));
    store = reopen(std::move(store));
    EXPECT_FALSE(store->hasKey("coin"));
    EXPECT_TRUE(store->hasKey("gem"));

    // The clearing and the later write go into the same commit, so their order counts: "level"
    // must survive it, "gem" and "firstApp0" must not.
    store->deleteAll();
    store->setInt("level", 1);
    EXPECT_FALSE(store->hasKey("gem"));
    store = reopen(std::move(store));
    EXPECT_FALSE(store->hasKey("gem"));
    EXPECT_FALSE(store->hasKey("firstApp0"));
    EXPECT_EQ(store->getInt("level"), 1);
}

TEST_F(PreferenceStoreTest, WritesAreVisibleAtOnceAndPendingUntilCommit) {
    auto store = open();
    EXPECT_FALSE(store->hasPendingWrites());
    store->setInt("exp", 15);
    EXPECT_EQ(store->getInt("exp"), 15);
    EXPECT_TRUE(store->hasPendingWrites());
    EXPECT_TRUE(store->commit());
    EXPECT_FALSE(store->hasPendingWrites());

    // Neither call changes anything: "exp" already holds 15 and the other key doesn't exist. The
    // commit that follows has nothing to write and must still succeed.
    store->setInt("exp", 15);
    store->deleteKey("never-written");
    EXPECT_FALSE(store->hasPendingWrites()) << "rewriting the same value leaves nothing to commit";
    EXPECT_TRUE(store->commit());

    store->deleteKey("exp");
    EXPECT_TRUE(store->commit());
    EXPECT_FALSE(store->hasPendingWrites());
}

TEST_F(PreferenceStoreTest, FloatsSurviveARestartExactly) {
    // Regression: SQLite keeps a NaN as NULL, which read back as 0 after a restart.
    const float values[] = {std::numeric_limits<float>::infinity(),  -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),       0.1f};
    auto store = open();
    for (std::size_t i = 0; i < std::size(values); ++i) store->setFloat(std::to_string(i), values[i]);
    store = reopen(std::move(store));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // The default of 99 matches none of the values, so a float that was lost can't pass for
        // one that was kept.
        const float back = store->getFloat(std::to_string(i), 99.0f);
        // A NaN equals nothing, itself included, so it is only checked for still being one. The
        // others must match bit for bit.
        if (std::isnan(values[i])) {
            EXPECT_TRUE(std::isnan(back)) << i;
        } else {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(values[i])) << i;
        }
    }
}

TEST_F(PreferenceStoreTest, KeysAndTextsAreStoredVerbatim) {
    // Each text serves as a key and, with a suffix, as a value. The one with a NUL needs its
    // length, 3 + 1 + 6 = 10; without it the string would end at "nul".
    const std::string texts[] = {
        "it's",
        "\"quoted\"",
        "x'); DROP TABLE prefs; --",
        "' OR '1'='1",
        "%_*?[]",
        "",
        std::string("nul\0inside", 10),
        "khóa tiếng Việt",
        std::string(10000, 'k'),
    };
    auto store = open();
    for (const std::string& text : texts) store->setString(text, text + "|value");
    store = reopen(std::move(store));
    // Equal counts show that no two keys were merged and none was split or dropped.
    ASSERT_EQ(store->entries().size(), std::size(texts));
    for (const std::string& text : texts) {
        EXPECT_EQ(store->getString(text, "missing"), text + "|value") << text;
    }
    store->setInt("after", 1);
    store = reopen(std::move(store));
    EXPECT_EQ(store->getInt("after"), 1) << "the table survived the keys";
}

TEST_F(PreferenceStoreTest, EntriesListEveryKeySortedByBytes) {
    auto store = open();
    store->setString("c2", "two");
    // Bytes decide the order: 'B' (0x42) comes before 'a' (0x61), and "c10" before "c2" because
    // '1' is less than '2'.
    store->setInt("b", 2);
    store->setFloat("a", 0.5f);
    store->setInt("c10", 10);
    store->setInt("gone", 1);
    store = reopen(std::move(store));
    // Left uncommitted together with the write of "B", so the list has to combine the file's
    // entries with pending changes.
    store->deleteKey("gone");
    store->setString("B", "upper");
    const auto entries = store->entries();
    std::vector<std::string> keys;
    for (const auto& entry : entries) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "a", "b", "c10", "c2"}));
    EXPECT_EQ(entries[1].value, PrefValue(0.5f));
    EXPECT_EQ(entries[2].value, PrefValue(std::int32_t{2}));
    EXPECT_EQ(entries[4].value, PrefValue(std::string("two")));
    EXPECT_STREQ(platform::prefTypeName(platform::prefTypeOf(entries[4].value)), "string");
}

}  // namespace

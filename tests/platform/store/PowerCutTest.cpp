// The save after a power cut at any moment of play: it opens as it was at the end of some commit,
// whole, and what is gone is at most the last two seconds of play; going to the background first
// loses nothing. The frames run on a virtual clock, and the disk stands for a quick one: the test
// waits for the syncs the store asked for before the next frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/store/PreferenceStore.h"
#include "tests/platform/store/PowerCutVfs.h"
#include "tests/platform/store/StoreTestFiles.h"

namespace {

using platform::LogSyncer;
using platform::PreferenceStore;

constexpr std::int64_t kFrameMicros = 16'667;
constexpr int kFrames = 420;
constexpr int kCuts = 200;
constexpr int kBackgroundCuts = 60;

// Busy stretches with quiet ones between (long enough for the log to be folded in), and one where
// only every third frame writes.
bool writes(int frame) {
    if (frame < 130) return true;
    if (frame < 175) return false;
    if (frame < 300) return frame % 3 == 0;
    if (frame < 340) return false;
    return true;
}

std::int64_t timeOf(int frame) { return frame * kFrameMicros; }

// A text of two pages now and then, so that some commits span several log frames.
std::string longText(int frame) {
    return std::string(6000, static_cast<char>('a' + frame % 26)) + std::to_string(frame);
}

std::string ownKey(int frame) { return "f" + std::to_string(frame); }

// One frame's writes: its number under three keys, a key of its own, now and then the long text.
void play(PreferenceStore& store, int frame) {
    for (const char* key : {"a", "b", "c"}) store.setInt(key, frame);
    store.setInt(ownKey(frame), frame);
    if (frame % 5 == 0) store.setString("text", longText(frame));
}

class PowerCutTest : public ::testing::Test {
protected:
    // A save of an earlier session, closed cleanly: all of it on the disk.
    void freshSave() {
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
            std::filesystem::remove_all(entry.path());
        auto store = PreferenceStore::open(save_).store;
        ASSERT_NE(store, nullptr);
        store->setInt("coin", 1000);
        ASSERT_TRUE(store->commit());
    }

    // Plays until the power goes, `backgroundAt` being a frame after which the app goes to the
    // background and the power goes a little later. The frame the power went in; -1 while opening.
    int playUntilCut(std::uint64_t cutAt, std::uint32_t seed, int backgroundAt = -1) {
        storetest::PowerCutVfs disk({save_, wal_});
        disk.cutAtWrite(cutAt, seed);
        std::int64_t now = 0;
        auto store = PreferenceStore::open(save_, {}, [&now] { return now; }).store;
        EXPECT_NE(store, nullptr);
        int cutFrame = disk.cut() ? -1 : kFrames;
        for (int frame = 0; store && cutFrame == kFrames && frame < kFrames; ++frame) {
            now = timeOf(frame);
            if (writes(frame)) {
                play(*store, frame);
                EXPECT_TRUE(store->commit()) << store->lastError();
            } else {
                store->noteQuietFrame();
            }
            if (frame == backgroundAt) {
                EXPECT_TRUE(store->checkpoint());
                disk.cutAtWrite(disk.writes() + 1 + seed % 3, seed);
            }
            store->waitForLogSync();
            if (disk.cut()) cutFrame = frame;
        }
        totalWrites_ = disk.writes();
        store.reset();
        if (disk.cut()) disk.restoreSurvivors();
        return cutFrame;
    }

    // The frame whose commit the save holds after the cut (-1: none of the session's), checked
    // to be whole: every key as that commit left it.
    int survivingFrame(int cutFrame) {
        auto opened = PreferenceStore::open(save_);
        EXPECT_TRUE(opened.report.empty()) << storetest::joined(opened.report);
        if (!opened.store) return -2;
        const PreferenceStore& store = *opened.store;
        EXPECT_EQ(store.start(), platform::SaveRecovery::Start::AsSaved);
        EXPECT_EQ(store.getInt("coin"), 1000);
        const int survived = store.getInt("a", -1);
        EXPECT_EQ(store.getInt("b", -1), survived);
        EXPECT_EQ(store.getInt("c", -1), survived);
        EXPECT_LE(survived, cutFrame);
        int lastText = -1;
        for (int frame = 0; frame < kFrames; ++frame) {
            if (!writes(frame)) {
                EXPECT_FALSE(store.hasKey(ownKey(frame)));
                continue;
            }
            EXPECT_EQ(store.getInt(ownKey(frame), -1), frame <= survived ? frame : -1) << ownKey(frame);
            if (frame <= survived && frame % 5 == 0) lastText = frame;
        }
        EXPECT_EQ(store.getString("text"), lastText >= 0 ? longText(lastText) : "");
        EXPECT_TRUE(survived < 0 || writes(survived));
        return survived;
    }

    // The newest frame a cut in `cutFrame` may not take away.
    static int mustSurvive(int cutFrame) {
        int frame = cutFrame;
        while (frame >= 0 && (!writes(frame) || timeOf(cutFrame) - timeOf(frame) < LogSyncer::kMaxLossMicros))
            --frame;
        return frame;
    }

    storetest::TempDir dir_;
    std::filesystem::path save_ = dir_ / "save.db";
    std::filesystem::path wal_ = dir_ / "save.db-wal";
    std::uint64_t totalWrites_ = 0;
};

TEST_F(PowerCutTest, AtAnyWriteTheSaveIsWholeAndLosesAtMostTwoSeconds) {
    freshSave();
    playUntilCut(0, 0);
    const std::uint64_t total = totalWrites_;  // to the save and its log in a whole session
    ASSERT_GT(total, 500u);
    std::mt19937 pick(7);
    int lostSomething = 0;
    for (std::uint32_t seed = 1; seed <= kCuts && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        freshSave();
        const std::uint64_t cutAt = std::uniform_int_distribution<std::uint64_t>(1, total)(pick);
        const int cutFrame = playUntilCut(cutAt, seed);
        ASSERT_LT(cutFrame, kFrames) << "the power went at write " << cutAt;
        const int survived = survivingFrame(cutFrame);
        EXPECT_GE(survived, mustSurvive(cutFrame)) << "cut in frame " << cutFrame << " at write " << cutAt;
        if (survived < cutFrame && writes(cutFrame)) ++lostSomething;
    }
    EXPECT_GT(lostSomething, kCuts / 4) << "the cuts should find commits not yet synced";
}

TEST_F(PowerCutTest, AfterGoingToTheBackgroundNothingIsLost) {
    std::mt19937 pick(11);
    for (std::uint32_t seed = 1; seed <= kBackgroundCuts && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        freshSave();
        int background = 0;
        do {
            background = std::uniform_int_distribution<int>(0, kFrames - 20)(pick);
        } while (!writes(background));
        const int cutFrame = playUntilCut(0, seed, background);
        ASSERT_LT(cutFrame, kFrames);
        EXPECT_GE(survivingFrame(cutFrame), background);
    }
}

TEST_F(PowerCutTest, BusyFramesLeaveEverySyncToTheThread) {
    freshSave();
    storetest::PowerCutVfs disk({save_, wal_});
    std::int64_t now = 0;
    auto store = PreferenceStore::open(save_, {}, [&now] { return now; }).store;
    ASSERT_NE(store, nullptr);
    const int atOpen = disk.syncsFromThisThread();
    const int seconds = 5;
    for (int frame = 0; frame < seconds * 60; ++frame) {
        now = timeOf(frame);
        play(*store, frame);
        ASSERT_TRUE(store->commit());
        store->waitForLogSync();
    }
    EXPECT_EQ(disk.syncsFromThisThread(), atOpen) << "a busy frame waited for the disk";
    EXPECT_GE(disk.syncs() - atOpen, seconds - 1);
    EXPECT_LE(disk.syncs() - atOpen, seconds);
}

}  // namespace

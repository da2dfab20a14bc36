// When the save's log is synced: about a second after the first commit not yet synced, on a thread
// the frame never waits for.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <vector>

#include "platform/store/LogSyncer.h"

namespace {

using platform::LogSyncer;

// The syncer's clock counts in microseconds.
constexpr std::int64_t kSecond = 1'000'000;

// One call at a given time; syncsAfter is the total since the start of the case, not the syncs of
// this step.
struct Step {
    std::int64_t at;
    bool commit;  // else a frame that wrote nothing
    int syncsAfter;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

// In the third case the commit at 1 s triggers the first sync and is covered by it. The next one,
// 100 us later, starts a new wait, so nothing happens at 2 s and the second sync comes at 2 s +
// 100 us.
TEST(LogSyncerTest, SyncsASecondAfterTheFirstUnsyncedCommit) {
    const Case cases[] = {
        {"quiet frames alone never sync", {{0, false, 0}, {5 * kSecond, false, 0}}},
        {"a commit waits a second",
         {{0, true, 0}, {kSecond / 2, false, 0}, {kSecond - 1, true, 0}, {kSecond, false, 1}}},
        {"commits after a sync wait from the first of them",
         {{0, true, 0},
          {kSecond, true, 1},
          {kSecond + 100, true, 1},
          {2 * kSecond, false, 1},
          {2 * kSecond + 100, false, 2}}},
        {"a long frame syncs at its end", {{0, true, 0}, {3 * kSecond, true, 1}, {4 * kSecond, false, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> syncs{0};
        std::int64_t now = 0;
        // The sync callback counts the call and reports success; the clock returns whatever time
        // the step has set.
        LogSyncer syncer([&] { return ++syncs, true; }, [&] { return now; });
        for (const Step& step : c.steps) {
            now = step.at;
            step.commit ? syncer.noteCommit() : syncer.noteFrame();
            // The sync runs on another thread, so the count is settled only after this wait.
            syncer.waitForSync();
            EXPECT_EQ(syncs.load(), step.syncsAfter) << "at " << step.at << " us";
        }
    }
}

TEST(LogSyncerTest, ACheckpointCountsAsASyncAndAFailedSyncIsTriedAgain) {
    std::atomic<int> syncs{0};
    std::atomic<bool> diskWorks{false};
    std::int64_t now = 0;
    LogSyncer syncer([&] { return ++syncs, diskWorks.load(); }, [&] { return now; });
    syncer.noteCommit();
    // Clears the commit waiting since 0, which would otherwise be overdue at 2 s.
    syncer.noteSynced();
    now = 2 * kSecond;
    syncer.noteFrame();
    syncer.waitForSync();
    EXPECT_EQ(syncs.load(), 0) << "nothing left to sync after a checkpoint";

    syncer.noteCommit();
    // The commit at 2 s is synced at 3 s and fails. The retry is not due at 3.5 s, and runs by 4.5
    // s.
    now += kSecond;
    syncer.noteFrame();
    syncer.waitForSync();
    EXPECT_EQ(syncs.load(), 1);
    diskWorks = true;
    now += kSecond / 2;
    syncer.noteFrame();
    syncer.waitForSync();
    EXPECT_EQ(syncs.load(), 1) << "tried again after the same delay";
    now += kSecond;
    syncer.noteFrame();
    syncer.waitForSync();
    EXPECT_EQ(syncs.load(), 2);
    now += 5 * kSecond;
    syncer.noteFrame();
    syncer.waitForSync();
    EXPECT_EQ(syncs.load(), 2) << "and then left alone";

    diskWorks = false;
    // The caller gets the result of the sync itself, without any waiting for the delay.
    EXPECT_FALSE(syncer.syncNow());
    diskWorks = true;
    EXPECT_TRUE(syncer.syncNow());
}

TEST(LogSyncerTest, FramesGoOnWhileTheDiskIsSlow) {
    // Until the promise is fulfilled, any sync blocks in the callback.
    std::promise<void> diskDone;
    std::shared_future<void> disk = diskDone.get_future().share();
    std::atomic<int> started{0};
    std::int64_t now = 0;
    LogSyncer syncer(
        [&] {
            ++started;
            disk.wait();
            return true;
        },
        [&] { return now; });
    syncer.noteCommit();
    now = kSecond;
    syncer.noteCommit();  // asks for the sync, which hangs on the disk until the frames are done
    // A frame that waited for the disk would hang here.
    for (int frame = 0; frame < 300; ++frame) {
        // The 300 frames cover about five seconds, so further syncs fall due while the first still
        // hangs.
        now += kSecond / 60;
        syncer.noteCommit();
    }
    // Has to come before the wait, which could not end while the disk hangs.
    diskDone.set_value();
    syncer.waitForSync();
    EXPECT_GE(started.load(), 1);
}

}  // namespace

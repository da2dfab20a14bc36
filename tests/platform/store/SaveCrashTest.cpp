// The save when the process dies: whatever was committed is there, whole, and nothing else.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "platform/store/PreferenceStore.h"
#include "tests/platform/store/FrameScenario.h"
#include "tests/platform/store/StoreTestFiles.h"

namespace {

using platform::PreferenceStore;
using storetest::joined;

// Runs `body` in a child process that is expected to die by SIGKILL, and waits for it.
template <typename Body>
void inKilledChild(Body body) {
    // The assertions here only leave this helper, not the test that called it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        // Reached only if `body` returns, which the check for SIGKILL below then reports. _exit
        // keeps the child from running the rest of the test program and its exit handlers.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Any other end fails with the raw status, which on Linux holds an exit code times 256: an
    // _exit(3) in the body shows as 768.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
}

std::unique_ptr<PreferenceStore> openCleanly(const std::filesystem::path& save) {
    auto opened = PreferenceStore::open(save);
    EXPECT_TRUE(opened.report.empty()) << joined(opened.report);
    return std::move(opened.store);
}

TEST(SaveCrashTest, WritesSinceTheLastCommitAreLostAndNothingElse) {
    storetest::TempDir dir;
    const auto save = dir / "save.db";
    inKilledChild([&] {
        auto store = PreferenceStore::open(save).store;
        if (!store) _exit(3);
        store->setInt("coin", 100);
        if (!store->commit()) _exit(4);
        store->setInt("coin", 900);
        store->setInt("gem", 5);
        // SIGKILL can't be caught, so no destructor runs and the store gets no chance to tidy up.
        raise(SIGKILL);
    });
    auto store = openCleanly(save);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("coin"), 100);
    EXPECT_FALSE(store->hasKey("gem"));

    store->setInt("coin", 7);
    store.reset();
    store = openCleanly(save);
    EXPECT_EQ(store->getInt("coin"), 100) << "destroying without commit drops the writes, like a crash";
}

// Writes frames until killed; after the first commit it writes one byte to `committedFd`.
[[noreturn]] void writeFramesForever(const std::filesystem::path& save,
                                     const storetest::FrameScenario& frames, int committedFd) {
    auto store = PreferenceStore::open(save).store;
    if (!store) _exit(3);
    // Goes on from the last committed frame: 1 on a new save, 13 if frame 12 was the last. Frame
    // numbers therefore never restart between kills, which lets the test compare them.
    for (int frame = store->getInt("frame") + 1;; ++frame) {
        frames.write(*store, frame);
        // Committed together with the frame's own keys, so the number and the keys must agree
        // after any kill.
        store->setInt("frame", frame);
        if (!store->commit()) _exit(4);
        if (committedFd >= 0) {
            const char one = 1;
            if (write(committedFd, &one, 1) != 1) _exit(5);
            close(committedFd);
            committedFd = -1;
        }
    }
}

TEST(SaveCrashTest, AWriterKilledAtRandomMomentsLeavesOneWholeCommittedFrame) {
    storetest::TempDir dir;
    const auto save = dir / "save.db";
    const storetest::FrameScenario frames(64);
    // The fixed seed repeats the same delays in each run; which write a kill hits still depends on
    // the machine.
    std::mt19937 random(20240611);
    // Up to 20 ms covers the writer's open, its backup and a few dozen frames.
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int lastFrame = 0;
    for (int kill = 0; kill < 30; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // Every other kill waits for a first commit, so a loaded machine still kills mid-frames too.
        const bool afterFirstCommit = kill % 2 == 1;
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            // Never returns, so the child can't fall through into the parent's half of the loop.
            writeFramesForever(save, frames, pipeFds[1]);
        }
        // With the parent's copy of the write end closed, a writer that dies before its first
        // commit makes the read below return 0 instead of blocking forever.
        close(pipeFds[1]);
        if (afterFirstCommit) {
            char byte = 0;
            ASSERT_EQ(read(pipeFds[0], &byte, 1), 1) << "the writer never committed";
        }
        close(pipeFds[0]);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;

        // Lives until the end of this round, so the save is free again before the next child opens
        // it.
        auto store = openCleanly(save);
        ASSERT_NE(store, nullptr);
        const int frame = frames.consistentFrame(*store);
        ASSERT_NE(frame, -1) << "keys of different frames";
        EXPECT_EQ(store->getInt("frame"), frame);
        // Equal is allowed: a writer killed before its first commit leaves the frame of the round
        // before.
        ASSERT_GE(frame, lastFrame) << "a committed frame was lost";
        lastFrame = frame;
    }
    EXPECT_GT(lastFrame, 0) << "the writer never committed";
}

TEST(SaveCrashTest, AFailedCommitKeepsTheWritesForTheNextOne) {
    // A full disk, imitated in a child process by a limit on file sizes.
    storetest::TempDir dir;
    const auto save = dir / "save.db";
    // 1 MiB, four times the 256 KiB limit set below, so the commit can't fit.
    const std::string big(1 << 20, 'x');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A failed gtest assertion in the child would not reach the parent, so the child prints
        // its reason and tells the parent through its exit code.
        const auto fail = [](const std::string& why) {
            std::fprintf(stderr, "%s\n", why.c_str());
            _exit(1);
        };
        // By default this signal kills the process when a write passes the limit. Ignored, it
        // leaves the write to fail with an error that SQLite can report.
        signal(SIGXFSZ, SIG_IGN);
        auto store = PreferenceStore::open(save).store;
        if (!store) fail("cannot open the save");
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        rlimit small = unlimited;
        // Only the soft limit is lowered; the hard one stays, so the process may raise it again
        // for the retry.
        small.rlim_cur = 256 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        store->setString("odat1", big);
        if (store->commit()) fail("a commit that could not write reported success");
        if (store->lastError().find(save.string()) == std::string::npos)
            fail("unclear error: " + store->lastError());
        if (!store->hasPendingWrites() || store->getString("odat1") != big)
            fail("the failed writes were dropped");
        setrlimit(RLIMIT_FSIZE, &unlimited);
        if (!store->commit()) fail("the retry failed: " + store->lastError());
        if (!store->lastError().empty()) fail("the error outlived the retry");
        // _exit runs no destructors, so the store is closed by hand.
        store.reset();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the child's message above";
    auto store = openCleanly(save);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getString("odat1"), big);
}

}  // namespace

#pragma once
// Puts the save's write-ahead log on the disk a little after each commit, on a thread of its own,
// so that a power cut loses at most kMaxLossMicros of play and no frame ever waits for the disk.
//
// The frame thread reports each commit and each quiet frame with the time on `clock`; once the
// oldest commit not yet synced is kSyncDelayMicros old, it asks the thread for a sync and goes on
// at once. One sync covers every commit written before it starts (and some written while it
// runs); a commit only half on the disk when the power goes is rolled back whole on the next open
// by the log's checksums. The bound holds while a sync takes less than the second left over.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

class LogSyncer {
public:
    using Clock = std::function<std::int64_t()>;  // microseconds, only ever compared
    using Sync = std::function<bool()>;           // true when the disk took everything

    // Starts the thread; `sync` runs only there.
    LogSyncer(Sync sync, Clock clock);
    // Waits for a sync already asked for, then stops the thread.
    ~LogSyncer();
    LogSyncer(const LogSyncer&) = delete;
    LogSyncer& operator=(const LogSyncer&) = delete;

    // Frame thread, once per frame: after a commit that wrote to the log, or a frame that did not.
    void noteCommit();
    void noteFrame();
    // Something else synced the log (a checkpoint): what was committed is on the disk.
    void noteSynced() { unsyncedSince_.reset(); }
    // Syncs now and waits for the disk: going to the background, quitting.
    bool syncNow();
    // Waits until every sync asked for so far is done (for tests stepping frames on a virtual clock).
    void waitForSync();

    static constexpr std::int64_t kSyncDelayMicros = 1'000'000;
    static constexpr std::int64_t kMaxLossMicros = 2'000'000;

    // The steady clock of the device, for the game.
    static std::int64_t steadyMicros();

private:
    void check(std::int64_t now);
    std::uint64_t ask();
    void run();

    Sync sync_;
    Clock clock_;
    std::optional<std::int64_t> unsyncedSince_;  // frame thread only
    std::atomic<bool> failed_{false};            // a sync failed; the frame thread asks again

    std::mutex mutex_;  // never held across a sync
    std::condition_variable wake_, done_;
    std::uint64_t asked_ = 0, finished_ = 0;
    bool lastOk_ = true;
    bool stopping_ = false;
    std::thread thread_;  // last: started once everything above exists
};

}  // namespace platform

#include "platform/store/LogSyncer.h"

#include <chrono>

namespace platform {

LogSyncer::LogSyncer(Sync sync, Clock clock)
    : sync_(std::move(sync)), clock_(clock ? std::move(clock) : Clock(&LogSyncer::steadyMicros)) {
    thread_ = std::thread([this] { run(); });
}

LogSyncer::~LogSyncer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::int64_t LogSyncer::steadyMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void LogSyncer::noteCommit() {
    const std::int64_t now = clock_();
    if (!unsyncedSince_) unsyncedSince_ = now;
    check(now);
}

void LogSyncer::noteFrame() { check(clock_()); }

void LogSyncer::check(std::int64_t now) {
    // A failed sync may have left commits off the disk; the next one gets the same delay.
    if (failed_.load(std::memory_order_relaxed) && failed_.exchange(false) && !unsyncedSince_)
        unsyncedSince_ = now;
    if (!unsyncedSince_ || now - *unsyncedSince_ < kSyncDelayMicros) return;
    unsyncedSince_.reset();
    ask();
}

std::uint64_t LogSyncer::ask() {
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(mutex_);
        ticket = ++asked_;
    }
    wake_.notify_one();
    return ticket;
}

bool LogSyncer::syncNow() {
    unsyncedSince_.reset();
    const std::uint64_t ticket = ask();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_ >= ticket; });
    return lastOk_;
}

void LogSyncer::waitForSync() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_ >= asked_; });
}

void LogSyncer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || finished_ < asked_; });
        if (finished_ == asked_) return;  // stopping, nothing left to do
        // Every ask so far is covered by this sync: each came after the writes it is for.
        const std::uint64_t covered = asked_;
        lock.unlock();
        const bool ok = sync_();
        lock.lock();
        finished_ = covered;
        lastOk_ = ok;
        if (!ok) failed_.store(true);
        done_.notify_all();
    }
}

}  // namespace platform

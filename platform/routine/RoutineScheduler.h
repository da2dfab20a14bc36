#pragma once
// Runs the routines of one scene. Each routine belongs to an owner (a component); a routine whose
// owner is gone, stopped or hidden is destroyed at its next wait, never while it runs.
//
// A waiting routine costs nothing until it falls due: waits sit in queues ordered by the time and
// the frame they wait for, and each owner's routines are listed so stopping them looks only at
// those. Routines falling due in the same frame resume in the order they were started.
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/routine/Routine.h"

namespace platform {

// Whatever routines belong to: they end when it is gone.
class RoutineOwner {
public:
    virtual ~RoutineOwner() = default;
    virtual bool routineOwnerAlive() const = 0;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once; returns an empty handle if the routine ended within it.
    RoutineHandle start(Routine routine, const std::shared_ptr<RoutineOwner>& owner);
    void stop(RoutineHandle handle);
    void stopAllOf(const RoutineOwner* owner);
    bool isRunning(RoutineHandle handle) const;

    // Calls fn once `seconds` of game time have passed, unless the owner is destroyed first.
    void invokeLater(float seconds, std::function<void()> fn, const std::shared_ptr<RoutineOwner>& owner);
    void cancelInvokesOf(const RoutineOwner* owner);

    // Advances to the frame's game time and resumes every routine and delayed call that is due.
    void tick(std::int64_t nowMicros, std::int64_t frame);

    std::int64_t nowMicros() const { return nowMicros_; }
    std::int64_t frame() const { return frame_; }
    std::size_t runningCount() const;

private:
    // A place in a queue: the time or frame waited for, then a number that keeps it unique.
    struct WaitKey {
        std::int64_t at;
        std::uint64_t id;
        auto operator<=>(const WaitKey&) const = default;
    };
    enum class Queue : std::uint8_t { none, byTime, byFrame };
    struct Entry {
        Routine::Handle handle;
        std::weak_ptr<RoutineOwner> owner;
        const RoutineOwner* ownerRaw;
        bool cancelled = false;
        Queue queue = Queue::none;
    };
    struct Invoke {
        std::function<void()> fn;
        std::weak_ptr<RoutineOwner> owner;
        const RoutineOwner* ownerRaw;
    };
    static bool ownerGone(const std::weak_ptr<RoutineOwner>& owner);
    void enqueue(std::uint64_t id, Entry& e);
    void dequeue(std::uint64_t id, Entry& e);
    void cancel(std::uint64_t id, Entry& e);
    void afterStep(std::uint64_t id);
    void destroyEntry(std::uint64_t id);
    void collectDue();

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_map<const RoutineOwner*, std::vector<std::uint64_t>> entriesOf_;
    std::set<WaitKey> byTime_;
    std::set<WaitKey> byFrame_;
    std::vector<std::uint64_t> due_;
    std::vector<std::uint64_t> ended_;  // destroyed at the end of the frame, never while running

    std::map<WaitKey, Invoke> invokes_;  // keyed by due time, then the order they were asked for
    std::unordered_map<const RoutineOwner*, std::vector<WaitKey>> invokesOf_;

    std::uint64_t nextId_ = 1;
    std::uint64_t nextInvokeOrder_ = 1;
    std::int64_t nowMicros_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace platform

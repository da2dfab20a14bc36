#pragma once
// Runs the routines of one scene. Each routine belongs to an owner (a component); a routine whose
// owner is gone, stopped or hidden is destroyed at its next wait, never while it runs.
#include <cstdint>
#include <functional>
#include <memory>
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
    struct Entry {
        std::uint64_t id;
        Routine::Handle handle;
        std::weak_ptr<RoutineOwner> owner;
        const RoutineOwner* ownerRaw;
        bool cancelled = false;
    };
    struct Invoke {
        std::int64_t dueMicros;
        std::uint64_t order;
        std::function<void()> fn;
        std::weak_ptr<RoutineOwner> owner;
        const RoutineOwner* ownerRaw;
        bool cancelled = false;
    };
    bool ownerGone(const std::weak_ptr<RoutineOwner>& owner) const;
    void destroyEntry(Entry& e);

    std::vector<Entry> entries_;
    std::vector<Invoke> invokes_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextInvokeOrder_ = 1;
    std::int64_t nowMicros_ = 0;
    std::int64_t frame_ = 0;
    const Routine::Handle* running_ = nullptr;
};

}  // namespace platform

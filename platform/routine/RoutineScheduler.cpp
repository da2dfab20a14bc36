#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>


namespace platform {

void Routine::promise_type::unhandled_exception() {
    // Game logic signals nothing by exceptions; one escaping a routine is a programmer error.
    std::fprintf(stderr, "routine: unhandled exception, routine stopped\n");
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type>) noexcept {
    const std::int64_t now = promise.scheduler ? promise.scheduler->nowMicros() : 0;
    const std::int64_t frame = promise.scheduler ? promise.scheduler->frame() : 0;
    const float s = seconds > 0 ? seconds : 0;
    promise.wakeMicros = now + static_cast<std::int64_t>(std::llround(static_cast<double>(s) * 1e6));
    promise.wakeFrame = frame + 1;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) e.handle.destroy();
}

bool RoutineScheduler::ownerGone(const std::weak_ptr<RoutineOwner>& owner) const {
    auto c = owner.lock();
    return !c || !c->routineOwnerAlive();
}

void RoutineScheduler::destroyEntry(Entry& e) {
    if (e.handle) e.handle.destroy();
    e.handle = {};
}

RoutineHandle RoutineScheduler::start(Routine routine, const std::shared_ptr<RoutineOwner>& owner) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    h.promise().scheduler = this;
    const std::uint64_t id = nextId_++;
    entries_.push_back(Entry{id, h, owner, owner.get()});
    // Resume through a local copy: the vector may grow while the routine runs.
    h.resume();
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (it != entries_.end() && (h.done() || it->cancelled)) {
        destroyEntry(*it);
        entries_.erase(it);
        return {};
    }
    return RoutineHandle{id};
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id()) e.cancelled = true;
}

void RoutineScheduler::stopAllOf(const RoutineOwner* owner) {
    for (auto& e : entries_)
        if (e.ownerRaw == owner) e.cancelled = true;
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id() && !e.cancelled && e.handle; });
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled && e.handle; }));
}

void RoutineScheduler::invokeLater(float seconds, std::function<void()> fn,
                                   const std::shared_ptr<RoutineOwner>& owner) {
    const float s = seconds > 0 ? seconds : 0;
    invokes_.push_back(Invoke{nowMicros_ + static_cast<std::int64_t>(std::llround(static_cast<double>(s) * 1e6)),
                              nextInvokeOrder_++, std::move(fn), owner, owner.get()});
}

void RoutineScheduler::cancelInvokesOf(const RoutineOwner* owner) {
    for (auto& i : invokes_)
        if (i.ownerRaw == owner) i.cancelled = true;
}

void RoutineScheduler::tick(std::int64_t nowMicros, std::int64_t frame) {
    nowMicros_ = nowMicros;
    frame_ = frame;

    // Routines started during this pass have already run their first step: only walk the old ones.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].cancelled || ownerGone(entries_[i].owner)) continue;
        Routine::Handle h = entries_[i].handle;
        auto& p = h.promise();
        if (frame < p.wakeFrame || nowMicros < p.wakeMicros) continue;
        h.resume();
        if (h.done()) entries_[i].cancelled = true;
    }
    for (auto& e : entries_)
        if (e.cancelled || ownerGone(e.owner)) destroyEntry(e);
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });

    // Delayed calls due by now, in the order they fall due.
    std::vector<Invoke> due;
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.dueMicros <= nowMicros) {
            due.push_back(std::move(inv));
            inv.cancelled = true;
        }
    std::erase_if(invokes_, [this](const Invoke& inv) { return inv.cancelled || ownerGone(inv.owner); });
    std::sort(due.begin(), due.end(), [](const Invoke& a, const Invoke& b) {
        return a.dueMicros != b.dueMicros ? a.dueMicros < b.dueMicros : a.order < b.order;
    });
    for (auto& inv : due)
        if (!ownerGone(inv.owner)) inv.fn();
}

}  // namespace platform

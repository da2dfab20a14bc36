#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace platform {

namespace {

std::int64_t microsFrom(float seconds) {
    const float s = seconds > 0 ? seconds : 0;
    return static_cast<std::int64_t>(std::llround(static_cast<double>(s) * 1e6));
}

// Takes one value out of an owner's list, and the list once it is empty.
template <typename Index, typename Value>
void forget(Index& index, const RoutineOwner* owner, const Value& value) {
    auto it = index.find(owner);
    if (it == index.end()) return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), value);
    if (pos == list.end()) return;
    *pos = list.back();
    list.pop_back();
    if (list.empty()) index.erase(it);
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Game logic signals nothing by exceptions; one escaping a routine is a programmer error.
    std::fprintf(stderr, "routine: unhandled exception, routine stopped\n");
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type>) noexcept {
    const std::int64_t now = promise.scheduler ? promise.scheduler->nowMicros() : 0;
    const std::int64_t frame = promise.scheduler ? promise.scheduler->frame() : 0;
    promise.wakeMicros = now + microsFrom(seconds);
    promise.wakeFrame = frame + 1;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& [id, e] : entries_) e.handle.destroy();
}

bool RoutineScheduler::ownerGone(const std::weak_ptr<RoutineOwner>& owner) {
    auto c = owner.lock();
    return !c || !c->routineOwnerAlive();
}

void RoutineScheduler::enqueue(std::uint64_t id, Entry& e) {
    byTime_.insert({e.handle.promise().wakeMicros, id});
    e.queue = Queue::byTime;
}

void RoutineScheduler::dequeue(std::uint64_t id, Entry& e) {
    const auto& p = e.handle.promise();
    if (e.queue == Queue::byTime) byTime_.erase({p.wakeMicros, id});
    if (e.queue == Queue::byFrame) byFrame_.erase({p.wakeFrame, id});
    e.queue = Queue::none;
}

void RoutineScheduler::cancel(std::uint64_t id, Entry& e) {
    if (e.cancelled) return;
    e.cancelled = true;
    dequeue(id, e);
    ended_.push_back(id);
}

void RoutineScheduler::destroyEntry(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    dequeue(id, e);
    e.handle.destroy();
    forget(entriesOf_, e.ownerRaw, id);
    entries_.erase(it);
}

// After a step: a routine that ended or was stopped meanwhile goes, one that waits again queues.
void RoutineScheduler::afterStep(std::uint64_t id) {
    Entry& e = entries_.at(id);
    if (e.handle.done())
        cancel(id, e);
    else if (!e.cancelled)
        enqueue(id, e);
}

RoutineHandle RoutineScheduler::start(Routine routine, const std::shared_ptr<RoutineOwner>& owner) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    h.promise().scheduler = this;
    const std::uint64_t id = nextId_++;
    entries_.emplace(id, Entry{h, owner, owner.get()});
    entriesOf_[owner.get()].push_back(id);
    h.resume();
    afterStep(id);
    if (entries_.at(id).cancelled) {
        destroyEntry(id);
        return {};
    }
    return RoutineHandle{id};
}

void RoutineScheduler::stop(RoutineHandle handle) {
    auto it = entries_.find(handle.id());
    if (it != entries_.end()) cancel(it->first, it->second);
}

void RoutineScheduler::stopAllOf(const RoutineOwner* owner) {
    auto it = entriesOf_.find(owner);
    if (it == entriesOf_.end()) return;
    for (std::uint64_t id : it->second) cancel(id, entries_.at(id));
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    auto it = entries_.find(handle.id());
    return it != entries_.end() && !it->second.cancelled;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& kv) { return !kv.second.cancelled; }));
}

void RoutineScheduler::invokeLater(float seconds, std::function<void()> fn,
                                   const std::shared_ptr<RoutineOwner>& owner) {
    const WaitKey key{nowMicros_ + microsFrom(seconds), nextInvokeOrder_++};
    invokes_.emplace(key, Invoke{std::move(fn), owner, owner.get()});
    invokesOf_[owner.get()].push_back(key);
}

void RoutineScheduler::cancelInvokesOf(const RoutineOwner* owner) {
    auto it = invokesOf_.find(owner);
    if (it == invokesOf_.end()) return;
    for (const WaitKey& key : it->second) invokes_.erase(key);
    invokesOf_.erase(it);
}

// Moves the routines due by now and this frame into due_: a routine waits for a time and for a
// later frame, and is due once both have come; it sits in the queue of the one still ahead.
void RoutineScheduler::collectDue() {
    due_.clear();
    while (!byTime_.empty() && byTime_.begin()->at <= nowMicros_) {
        const std::uint64_t id = byTime_.begin()->id;
        byTime_.erase(byTime_.begin());
        Entry& e = entries_.at(id);
        const std::int64_t wakeFrame = e.handle.promise().wakeFrame;
        if (wakeFrame <= frame_) {
            e.queue = Queue::none;
            due_.push_back(id);
        } else {
            byFrame_.insert({wakeFrame, id});
            e.queue = Queue::byFrame;
        }
    }
    while (!byFrame_.empty() && byFrame_.begin()->at <= frame_) {
        const std::uint64_t id = byFrame_.begin()->id;
        byFrame_.erase(byFrame_.begin());
        Entry& e = entries_.at(id);
        if (e.handle.promise().wakeMicros <= nowMicros_) {
            e.queue = Queue::none;
            due_.push_back(id);
        } else {
            enqueue(id, e);
        }
    }
    std::sort(due_.begin(), due_.end());  // ids count up in start order
}

void RoutineScheduler::tick(std::int64_t nowMicros, std::int64_t frame) {
    nowMicros_ = nowMicros;
    frame_ = frame;

    // Routines started during this pass have already run their first step and wait for a later
    // frame, so due_ holds all that run now; one may still stop or end the owner of another.
    collectDue();
    for (std::uint64_t id : due_) {
        auto it = entries_.find(id);
        if (it == entries_.end() || it->second.cancelled) continue;
        if (ownerGone(it->second.owner)) {
            cancel(id, it->second);
            continue;
        }
        it->second.handle.resume();
        afterStep(id);
    }
    for (std::size_t i = 0; i < ended_.size(); ++i) destroyEntry(ended_[i]);
    ended_.clear();

    // Delayed calls due by now, in the order they fall due.
    std::vector<Invoke> dueCalls;
    while (!invokes_.empty() && invokes_.begin()->first.at <= nowMicros) {
        auto node = invokes_.extract(invokes_.begin());
        forget(invokesOf_, node.mapped().ownerRaw, node.key());
        dueCalls.push_back(std::move(node.mapped()));
    }
    for (auto& inv : dueCalls)
        if (!ownerGone(inv.owner)) inv.fn();
}

}  // namespace platform

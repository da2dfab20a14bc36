#pragma once
// Timed routines as C++20 coroutines, on game time:
//
//   Routine delayClose() {
//       co_await WaitSeconds{0.5f};   // a wait of 0 resumes on the next frame
//       ...
//   }
//   startRoutine(delayClose());       // runs up to the first wait at once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace platform {

class RoutineScheduler;

struct WaitSeconds {
    float seconds = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::int64_t wakeMicros = 0;
        std::int64_t wakeFrame = 0;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            promise_type& promise;
            float seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type>) noexcept;
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitSeconds w) { return WaitAwaiter{*this, w.seconds}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    // Hands the coroutine over to a scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies one started routine; stays safe to use after the routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    std::uint64_t id_ = 0;
};

}  // namespace platform

#pragma once
// Waiting routines: C++20 coroutines that a component starts and the engine resumes
// between frames on the main thread.
//
//   Routine Countdown() {
//       co_await WaitSeconds(1);       // game-scaled seconds
//       co_await WaitRealSeconds(0.5); // wall seconds, ignoring the time scale
//       co_await NextFrame();
//       co_await WaitUntil([&] { return ready; });
//       co_await OtherRoutine();       // runs another routine to its end
//   }

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/Coroutine.h"

namespace ks {

using RoutineId = uint64_t;
struct RoutineTask;

enum class WaitKind { None, Frame, ScaledSeconds, RealSeconds, Until };

class Routine {
public:
    struct promise_type {
        coro::coroutine_handle<promise_type> parent;
        RoutineTask* task = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    Handle handle() const { return _h; }
    Handle Release() { return std::exchange(_h, {}); }

    // Awaiting a routine runs it inside the awaiting one; its exception passes up.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    coro::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const {
        if (_h && _h.promise().exception)
            std::rethrow_exception(_h.promise().exception);
    }

private:
    void Destroy() {
        if (_h)
            _h.destroy();
        _h = {};
    }
    Handle _h;
};

/// What a suspended routine is waiting for, and who owns it.
struct RoutineTask {
    RoutineId id = 0;
    class Component* owner = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost routine that is running or waiting
    WaitKind wait = WaitKind::None;
    double remaining = 0;
    std::function<bool()> until;
    uint64_t waitFrame = 0;  // the frame in which the wait was set
    bool running = false;
    bool cancelled = false;
    bool done = false;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Resumes at the next frame.
inline WaitAwaiter NextFrame() {
    return {WaitKind::Frame, 0, {}};
}
/// Resumes after this many seconds of the engine's scaled time.
inline WaitAwaiter WaitSeconds(double seconds) {
    return {WaitKind::ScaledSeconds, seconds, {}};
}
/// Resumes after this many seconds of unscaled time.
inline WaitAwaiter WaitRealSeconds(double seconds) {
    return {WaitKind::RealSeconds, seconds, {}};
}
/// Resumes at the first frame at which the condition holds (tested once per frame).
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitKind::Until, 0, std::move(condition)};
}
inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {WaitKind::Until, 0, [c = std::move(condition)] { return !c(); }};
}

}  // namespace ks

#include "platform/Routine.h"

#include <stdexcept>

#include "platform/Engine.h"

namespace ks {

coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        if (p.task)
            p.task->leaf = p.parent;
        return p.parent;
    }
    if (p.task)
        p.task->done = true;
    return coro::noop_coroutine();
}

coro::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    auto& child = _h.promise();
    child.parent = awaiting;
    child.task = awaiting.promise().task;
    if (child.task)
        child.task->leaf = _h;
    return _h;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (!task)
        throw std::logic_error("a routine waited without being started by a component");
    task->wait = kind;
    task->remaining = seconds;
    task->until = std::move(until);
    task->waitFrame = Engine::Current().time.frameCount;
}

}  // namespace ks

// The engine's waiting routines: started, resumed between frames when their wait is
// over, stopped with their owner.

#include "platform/Engine.h"

namespace ks {

// Runs the routine at once, up to its first suspension, before the id is returned. An empty
// routine is not stored and gives 0.
RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.handle())
        return 0;
    auto task = std::make_unique<RoutineTask>();
    RoutineTask* t = task.get();
    t->id = _nextRoutineId++;
    t->owner = owner;
    t->root = routine.Release();
    t->root.promise().task = t;
    t->leaf = t->root;
    // Stored before it first runs, so a stop call made from inside the routine can find it. t
    // stays valid if nested starts grow the vector, because the task itself sits behind a
    // unique_ptr.
    _routines.push_back(std::move(task));
    t->running = true;
    t->leaf.resume();
    t->running = false;
    if (t->root.promise().exception) {
        try {
            std::rethrow_exception(t->root.promise().exception);
        } catch (const std::exception& e) {
            ReportException(owner, "a routine", e.what());
        } catch (...) {
            ReportException(owner, "a routine", "unknown exception");
        }
        t->done = true;
    }
    if (t->cancelled)
        t->done = true;
    return t->id;
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& t : _routines)
        if (t->id == id && !t->done) {
            // A coroutine frame must not be destroyed while it executes, so a routine that stops
            // itself is only flagged here and becomes done once it has suspended.
            if (t->running)
                t->cancelled = true;
            else
                t->done = true;
        }
}

void Engine::StopRoutines(Component* owner) {
    if (_routines.empty())
        return;
    for (auto& t : _routines)
        if (t->owner == owner && !t->done) {
            if (t->running)
                t->cancelled = true;
            else
                t->done = true;
        }
}

void Engine::ResumeRoutines() {
    const uint64_t frame = time.frameCount;
    // The size is read again on each pass, so routines started by a resumed one are looked at in
    // this same call.
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineTask* t = _routines[i].get();
        // A task with waitFrame 10 is passed over while frameCount is 10 and looked at from 11 on.
        if (t->done || t->running || t->waitFrame >= frame)
            continue;
        // Skipping here also freezes the timers below while the owner's object awaits destruction.
        if (t->owner && t->owner->_gameObject && t->owner->_gameObject->_pendingDestroy)
            continue;
        bool ready = false;
        switch (t->wait) {
            case WaitKind::Frame:
            case WaitKind::None:
                ready = true;
                break;
            case WaitKind::ScaledSeconds:
                t->remaining -= time.deltaTime;
                // With 0.05 left and frames of 0.02, remaining goes 0.03, 0.01, -0.01, so the
                // third frame is ready. The tolerance keeps a rounding remnant from costing
                // another frame.
                ready = t->remaining <= 1e-9;
                break;
            case WaitKind::RealSeconds:
                t->remaining -= time.unscaledDeltaTime;
                ready = t->remaining <= 1e-9;
                break;
            case WaitKind::Until:
                try {
                    ready = !t->until || t->until();
                } catch (const std::exception& e) {
                    ReportException(t->owner, "a routine's condition", e.what());
                    t->done = true;
                }
                break;
        }
        if (!ready || t->done)
            continue;
        t->wait = WaitKind::None;
        t->running = true;
        t->leaf.resume();
        t = _routines[i].get();  // the vector may have grown
        t->running = false;
        if (t->root.promise().exception) {
            try {
                std::rethrow_exception(t->root.promise().exception);
            } catch (const std::exception& e) {
                ReportException(t->owner, "a routine", e.what());
            } catch (...) {
                ReportException(t->owner, "a routine", "unknown exception");
            }
            t->done = true;
        }
        if (t->cancelled)
            t->done = true;
    }
    // Removal waits until the loop is over so that its indices hold. Stopped routines give up
    // their coroutine frames here too, since the stop calls only mark them.
    std::erase_if(_routines, [](const std::unique_ptr<RoutineTask>& t) {
        if (!t->done || t->running)
            return false;
        if (t->root)
            t->root.destroy();
        return true;
    });
}

}  // namespace ks

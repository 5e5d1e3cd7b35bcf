/*
 * Packs recorded frames into steps with a repeat count, and ties the engine's wall clock to its
 * frame time.
 */
#include "platform/Tape.h"

namespace ks {

uint64_t Tape::FrameCount() const {
    uint64_t n = 0;
    for (const TapeStep& s : steps)
        n += s.repeat;
    return n;
}

void Tape::AddFrame(std::vector<TapeEvent> fed, float dt) {
    // A fed frame followed by three unfed ones of equal dt becomes one step with repeat 4.
    if (fed.empty() && !steps.empty() && steps.back().dt == dt &&
        steps.back().repeat < MAX_REPEAT) {
        ++steps.back().repeat;
        return;
    }
    steps.push_back({std::move(fed), dt, 1});
}

void RunClockOnFrames(Engine& engine, double unixStart, int64_t utcOffsetSeconds) {
    engine.clock.UseSystemClock();
    engine.clock.SetSource([&engine, unixStart] { return unixStart + engine.time.unscaledTime; });
    engine.clock.SetLocalOffset(utcOffsetSeconds);
}

}  // namespace ks

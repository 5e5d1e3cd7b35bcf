#pragma once
// A session as the engine received it: per frame, what the backend fed it (pointer, keys,
// the application's pause and focus, jumps of the wall clock) and the frame's step. Played
// back on an engine started the same way, it gives the same session.

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"

namespace ks {

/// The wall clock moved on by more than the frames did (the game lay in the background).
struct ClockJump {
    double seconds = 0;
    bool operator==(const ClockJump&) const = default;
};

using TapeEvent = std::variant<InputEvent, AppLifecycle, ClockJump>;

/// Events fed before a frame, then that frame and the frames after it that had the same step
/// and nothing fed.
struct TapeStep {
    std::vector<TapeEvent> fed;
    float dt = 0;
    uint32_t repeat = 1;
    bool operator==(const TapeStep&) const = default;
};

struct Tape {
    /// Longest run of equal frames one step holds.
    static constexpr uint32_t MAX_REPEAT = 10'000'000;

    std::vector<TapeStep> steps;
    /// The player closed the game after the last frame; what was fed just before.
    bool quit = false;
    std::vector<TapeEvent> beforeQuit;

    uint64_t FrameCount() const;
    /// Adds a frame, joining it to the last step when nothing was fed and the step is equal.
    void AddFrame(std::vector<TapeEvent> fed, float dt);
    bool operator==(const Tape&) const = default;
};

/// Makes the engine's wall clock read unixStart plus the frames' unscaled time (and the
/// jumps fed since), with local time this many seconds east of UTC: what a recorded session
/// and its replay both run on.
void RunClockOnFrames(Engine& engine, double unixStart, int64_t utcOffsetSeconds);

}  // namespace ks

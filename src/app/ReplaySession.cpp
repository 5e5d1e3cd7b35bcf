/*
 * Captures how a session starts as a ReplayHeader and puts such a header back into an engine or
 * into launch options. A recording makes a header and applies it; a replay applies the one it was
 * loaded with.
 */
#include "app/ReplaySession.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Tape.h"
#include "progress/SaveFile.h"

namespace ks {

ReplayHeader NewReplayHeader(Engine& engine, const LaunchOptions& options) {
    ReplayHeader h;
    h.seed = options.seed.value_or(Random::DEFAULT_SEED);
    // Whole milliseconds keep the file short; the session runs on the rounded start.
    h.clockStart = std::round(Clock::SystemUnixNow() * 1000) / 1000;
    h.utcOffset = LocalUtcOffsetSeconds(static_cast<int64_t>(std::floor(h.clockStart)));
    h.language = engine.device.language();
    h.scene = options.scene.empty() ? "title" : options.scene;
    // The parser refuses a stage with any other scene.
    if (h.scene == "battle")
        h.stage = options.stage;
    h.startSave = DataFolderSave(engine);
    return h;
}

void ApplyReplayHeader(Engine& engine, const ReplayHeader& header) {
    engine.random.SetSeed(header.seed);
    engine.device.SetLanguage(header.language);
    RunClockOnFrames(engine, header.clockStart, header.utcOffset);
}

LaunchOptions WithReplayStart(LaunchOptions options, const ReplayHeader& header) {
    options.scene = header.scene;
    options.stage = header.stage;
    options.seed = header.seed;
    return options;
}

// Empty when the folder has no readable save, which equals the startSave of a fresh record.
std::optional<SaveFingerprint> DataFolderSave(Engine& engine) {
    return SaveFingerprint::OfFile(engine.device.persistentDataPath() + SaveFile::FILE_NAME);
}

}  // namespace ks

// kitchen-siege: the game.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/GameBackend.h"
#include "app/ReplayFile.h"
#include "app/ReplaySession.h"
#include "core/GameSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/StartLog.h"
#include "platform/TapePlayer.h"
#include "platform/TapeRecorder.h"
#ifdef KS_HAVE_SDL_AUDIO
#include "platform/audio/sdl/SdlAudio.h"
#endif

namespace {

// How a replay went, in the log (and so on the console).
void ReportReplay(const ks::TapePlayer& player, const ks::Replay& replay,
                  const std::optional<ks::SaveFingerprint>& ending) {
    const std::string frames = std::to_string(player.framesPlayed()) + " of " +
                               std::to_string(player.frameCount()) + " frames";
    // Asked before finished(), so a replay the viewer closed is logged as a warning, whatever
    // finished() says.
    if (player.closedByViewer()) {
        ks::Log::Warning("The replay was closed after " + frames);
        return;
    }
    if (!player.finished()) {
        ks::Log::Info("The replay stopped after " + frames);
        return;
    }
    ks::Log::Info("The replay played all its " + std::to_string(player.frameCount()) + " frames");
    if (!replay.endSave)
        return;  // a hand-made replay may not know its ending
    // replay.endSave holds a value here, so an empty ending, from a data folder without a readable
    // save, counts as different.
    if (ending == replay.endSave)
        ks::Log::Info("The replay ended in the same player record as the recording");
    else
        ks::Log::Warning("The replay ended in another player record than the recording did");
}

// The recording's file: opened before anything touches the data folder, written beside its
// name and moved onto it only once the whole session is in it.
class RecordingFile {
public:
    explicit RecordingFile(const std::string& path) : _path(path), _part(path + ".part") {}

    bool Open() {
        _out.open(_part, std::ios::binary | std::ios::trunc);
        return static_cast<bool>(_out);
    }
    /// A session that never started leaves no file behind.
    void Abandon() {
        if (!_out.is_open())
            return;
        _out.close();
        std::remove(_part.c_str());
    }
    bool Write(const std::string& bytes) {
        _out << bytes;
        _out.close();
        std::error_code ec;
        if (_out)
            std::filesystem::rename(_part, _path, ec);
        return _out && !ec;
    }

private:
    std::string _path, _part;
    std::ofstream _out;
};

// Sets the engine up for the replay or the recording; the recording's header, if recording.
std::optional<ks::ReplayHeader> BeginSession(ks::Engine& engine, const ks::LaunchOptions& options,
                                             const std::optional<ks::Replay>& replay) {
    if (replay) {
        ks::ApplyReplayHeader(engine, replay->header);
        ks::Log::Info("Replaying " + options.replay);
        if (ks::DataFolderSave(engine) != replay->header.startSave)
            ks::Log::Warning(
                "The data folder holds another save than the one this replay started from; "
                "it will end elsewhere");
        return std::nullopt;
    }
    if (options.record.empty())
        return std::nullopt;
    ks::ReplayHeader recording = ks::NewReplayHeader(engine, options);
    ks::ApplyReplayHeader(engine, recording);
    ks::Log::Info("Recording to " + options.record);
    return recording;
}

// The backend a session runs on: the game's own, played from a tape or recorded onto one.
struct SessionBackend {
    std::unique_ptr<ks::Backend> backend;
    std::unique_ptr<ks::TapeRecorder> recorder;
    ks::TapePlayer* player = nullptr;

    SessionBackend(ks::Engine& engine, bool headless, const std::optional<ks::Replay>& replay,
                   bool recording)
        : backend(ks::MakeGameBackend(engine, headless)) {
        if (replay) {
            auto wrapped =
                std::make_unique<ks::TapePlayer>(engine, replay->tape, std::move(backend));
            player = wrapped.get();
            backend = std::move(wrapped);
        } else if (recording) {
            recorder = std::make_unique<ks::TapeRecorder>(engine);
            backend = std::make_unique<ks::RecordingBackend>(engine, std::move(backend), *recorder);
        }
    }
};

// Plays the session from its first scene to its end; the loop's status.
int Play(ks::Engine& engine, ks::Backend& backend, const ks::LaunchOptions& options) {
#ifdef KS_HAVE_SDL_AUDIO
    // Headless runs mix into nothing; a window gets the sound card (or runs muted).
    bool audioOpen = !options.headless && ks::OpenSdlAudio(engine);
#endif
    engine.LoadScene(ks::StartSceneIndex(options));
    ks::RunOptions run;
    run.frames = options.frames;
    run.fixedDt = options.fixedDt;
    run.screenshot = options.screenshot;
    int status = ks::RunLoop(engine, backend, run);
#ifdef KS_HAVE_SDL_AUDIO
    if (audioOpen)
        ks::CloseSdlAudio(engine);
#endif
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ks::ParseLaunchOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "kitchen-siege: %s\n%s", error.c_str(), ks::LaunchUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ks::LaunchUsage().c_str(), stdout);
        return 0;
    }

    // A replay is read, and a recording's file opened, before anything touches the data
    // folder: a file that cannot be used ends the game with the save as it was.
    std::optional<ks::Replay> replay;
    if (!options->replay.empty()) {
        try {
            replay = ks::ReplayFile::Load(options->replay);
        } catch (const ks::ReplayError& e) {
            std::fprintf(stderr, "kitchen-siege: %s\n", e.what());
            return 1;
        }
        options = ks::WithReplayStart(*options, replay->header);
    }
    RecordingFile recordOut(options->record);
    if (!options->record.empty() && !recordOut.Open()) {
        std::fprintf(stderr, "kitchen-siege: cannot write the recording %s\n",
                     options->record.c_str());
        return 1;
    }

    if (options->startBreakdown)
        ks::startlog::Enable();
    auto preparing = ks::startlog::Timer::Named("game set up");
    ks::Engine engine(ks::GameSettings());
    if (!ks::PrepareGame(engine, *options, argv[0], error)) {
        std::fprintf(stderr, "kitchen-siege: %s\n", error.c_str());
        recordOut.Abandon();
        return 1;
    }
    std::optional<ks::ReplayHeader> recording = BeginSession(engine, *options, replay);
    preparing.Stop();
    auto opening = ks::startlog::Timer::Named("backend opened");
    SessionBackend session(engine, options->headless, replay, recording.has_value());
    opening.Stop();
    int status = Play(engine, *session.backend, *options);
    if (options->startBreakdown)
        std::fputs(ks::startlog::Report().c_str(), stdout);

    // The engine has ended and the record is saved: the session's ending is on disk.
    if (session.player)
        ReportReplay(*session.player, *replay, ks::DataFolderSave(engine));
    if (session.recorder) {
        ks::Replay made{*recording, session.recorder->Finish(), ks::DataFolderSave(engine)};
        if (!recordOut.Write(ks::ReplayFile::Write(made))) {
            ks::Log::Error("The recording could not be written to " + options->record);
            return 1;
        }
        ks::Log::Info("Recorded " + std::to_string(made.tape.FrameCount()) + " frames to " +
                      options->record);
    }
    return status;
}

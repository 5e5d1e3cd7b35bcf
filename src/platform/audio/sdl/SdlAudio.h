#pragma once
// The sound card: SDL's audio device pulling blocks from the engine's mixer.

namespace ks {

class Engine;

/// Opens the default audio device and lets it pull from the mixer. When no device opens,
/// the game runs muted (one line in the log says so) and false is returned.
bool OpenSdlAudio(Engine& engine);
/// Closes the device; the mixer goes back to rendering with the frames.
void CloseSdlAudio(Engine& engine);

}  // namespace ks

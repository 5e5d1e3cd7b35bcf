#pragma once
// The stand-in advert's full-screen picture: a dark screen with the game's logo, a
// countdown and a close button, drawn above everything while an advert runs.

namespace ks {

class Engine;

/// Makes the stand-in advert service show its screen in this engine.
void InstallAdvertScreen(Engine& engine);

}  // namespace ks

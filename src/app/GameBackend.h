#pragma once
// The backend the game runs on. A library of its own, linked by what runs the game as a
// player sees it (the game, its replay maker), so the tests of the rest need no SDL.

#include <memory>

namespace ks {

class Backend;
class Engine;

/// SDL's window (or, headless, its drawing alone) when the build has SDL, else the headless
/// backend.
std::unique_ptr<Backend> MakeGameBackend(Engine& engine, bool headless);

}  // namespace ks

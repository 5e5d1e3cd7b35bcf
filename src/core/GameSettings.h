#pragma once
// Kitchen Siege's settings for the engine: its sorting layers, its two fonts, its window
// title and its data folder. The game, the tool and every test that makes an engine for
// the game take them from here.

#include "platform/EngineSettings.h"

namespace ks {

EngineSettings GameSettings();

}  // namespace ks

#pragma once
// Which way a settings switch's knob slides.

#include <cstdint>

namespace ks {

/// On: towards the sound-on end; Off: towards the muted end.
enum class SoundOnOff : int32_t { On = 0, Off = 1 };

}  // namespace ks

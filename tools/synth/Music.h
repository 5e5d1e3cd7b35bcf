#pragma once
// The music loops: the warm home tune, the livelier battle tune and the story tune. Each is one
// loop of whole bars mixed into a circular buffer, so notes ringing past the end sound
// again at the start and the loop joins without a click.

#include <vector>

namespace synth {

/// Interleaved stereo at SAMPLE_RATE.
std::vector<float> HomeMusic();
std::vector<float> BattleMusic();
/// Under the story chapters.
std::vector<float> StoryMusic();

}  // namespace synth

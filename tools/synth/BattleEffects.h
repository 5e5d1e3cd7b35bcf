#pragma once
// The sounds of the game's feedback: interface taps, building, selling and buying, a
// kill, a lost life, the call of a theme's last wave, the stage's end, the title's sting,
// and the intro film's track.

#include <string>
#include <vector>

namespace synth {

struct GameSound {
    std::string path;  // the resource path, without extension
    std::vector<float> samples;
    int channels;
    bool music = false;  // written as Ogg Vorbis and streamed, as the music tracks are
};

/// Every feedback sound with its resource path.
std::vector<GameSound> GameSounds();
/// The intro film's music, timed to its pictures (interleaved stereo).
std::vector<float> IntroTrack(double seconds);

}  // namespace synth

#pragma once
// The small building blocks of the game's sounds: oscillators, envelopes, noise and
// filters, all deterministic so every build makes the same files.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace synth {

constexpr double TAU = 2 * std::numbers::pi;
constexpr int SAMPLE_RATE = 44100;
/// Loudest sample of an effect: well under full scale, so blasts that coincide leave the
/// mixer's limiter little to do.
constexpr double EFFECT_PEAK = 0.19;
/// The peak a music mix is scaled to before its track's level is applied.
constexpr double MUSIC_PEAK = 0.22;

/// Each music track's level over its peak-scaled mix, in decibels. Every track plays as
/// loud as the battle theme (integrated loudness, within a loudness unit), so nothing
/// jumps between the title, the film, home, a battle and a story; and the music stands
/// far enough above the effects that a busy battle is not much louder than home.
struct MusicLevel {
    static constexpr double BATTLE = 7.0;
    static constexpr double HOME = 8.7;
    static constexpr double STORY = 6.6;
    static constexpr double FILM = 8.4;
    static constexpr double STING = 10.7;
};

inline double DbGain(double db) {
    return std::pow(10.0, db / 20);
}

inline double MidiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

/// A repeatable white noise source.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : _s(seed ? seed : 1) {}
    double Next() {
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        return (_s / 4294967295.0) * 2 - 1;
    }

private:
    uint32_t _s;
};

/// Chamberlin state-variable filter: low, band and high pass at once.
class Svf {
public:
    double low = 0, band = 0, high = 0;
    void Run(double in, double cutoffHz, double q = 0.7) {
        const double f =
            2 * std::sin(std::numbers::pi * std::min(cutoffHz, SAMPLE_RATE / 6.0) / SAMPLE_RATE);
        const double damp = 1 / std::max(q, 0.5);
        low += f * band;
        high = in - low - damp * band;
        band += f * high;
    }
};

/// One-pole low pass.
class OnePole {
public:
    double y = 0;
    double Run(double in, double cutoffHz) {
        const double a = 1 - std::exp(-TAU * cutoffHz / SAMPLE_RATE);
        y += a * (in - y);
        return y;
    }
};

/// Attack, then exponential decay with time constant `decay`; a short release after `length`.
inline double Envelope(double t, double attack, double decay, double length, double release) {
    if (t < 0)
        return 0;
    double v = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    if (t > length)
        v *= std::max(0.0, 1 - (t - length) / release);
    return v;
}

inline double Triangle(double phase) {
    const double p = phase - std::floor(phase);
    return 4 * std::abs(p - 0.5) - 1;
}

/// A band-limited-ish pulse: a few odd harmonics, enough for a soft square lead.
inline double SoftSquare(double phase, int harmonics = 7) {
    double v = 0;
    for (int k = 1; k <= harmonics; k += 2)
        v += std::sin(TAU * phase * k) / k;
    return v * 4 / std::numbers::pi * 0.8;
}

}  // namespace synth

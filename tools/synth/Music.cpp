#include "Music.h"

#include <array>

#include "Dsp.h"

namespace synth {

namespace {

struct Note {
    double beat;
    double length;
    int midi;
};

/// One loop of music being written: notes are added at beat positions, wrapping round.
class Loop {
public:
    Loop(double bpm, int bars)
        : _beat(60.0 / bpm), _frames(static_cast<size_t>(bars * 4 * _beat * SAMPLE_RATE)) {
        _l.assign(_frames, 0);
        _r.assign(_frames, 0);
    }
    double beatSeconds() const { return _beat; }

    /// Adds a voice rendered sample by sample by fn(t) for `seconds`, panned -1..1.
    template <class F>
    void Add(double beat, double seconds, double pan, double gain, F&& fn) {
        const size_t start = static_cast<size_t>(beat * _beat * SAMPLE_RATE);
        const size_t n = static_cast<size_t>(seconds * SAMPLE_RATE);
        const double gl = gain * std::sqrt(0.5 * (1 - pan)), gr = gain * std::sqrt(0.5 * (1 + pan));
        for (size_t i = 0; i < n; ++i) {
            const double v = fn(static_cast<double>(i) / SAMPLE_RATE);
            const size_t k = (start + i) % _frames;
            _l[k] += v * gl;
            _r[k] += v * gr;
        }
    }

    /// A stereo echo and a gentle low pass run twice round the loop so their tails wrap
    /// too; then the mix is soft-limited and set to its track's level.
    std::vector<float> Finish(double echoBeats, double echoMix, double toneHz, double levelDb) {
        const size_t d = static_cast<size_t>(echoBeats * _beat * SAMPLE_RATE);
        std::vector<double> dl(d, 0), dr(d, 0);
        std::vector<double> outL(_frames), outR(_frames);
        OnePole tl, tr;
        size_t w = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < _frames; ++i) {
                const double el = dl[w], er = dr[w];
                // Ping-pong: each side feeds the other.
                dl[w] = _l[i] + er * 0.35;
                dr[w] = _r[i] + el * 0.35;
                w = (w + 1) % d;
                const double l = tl.Run(_l[i] + echoMix * er, toneHz);
                const double r = tr.Run(_r[i] + echoMix * el, toneHz);
                if (pass == 1) {
                    outL[i] = l;
                    outR[i] = r;
                }
            }
        double peak = 1e-9;
        for (size_t i = 0; i < _frames; ++i)
            peak = std::max({peak, std::abs(outL[i]), std::abs(outR[i])});
        const double scale = 0.85 / peak * 1.2;
        const double level = MUSIC_PEAK * DbGain(levelDb);
        std::vector<float> out(_frames * 2);
        for (size_t i = 0; i < _frames; ++i) {
            out[2 * i] = static_cast<float>(std::tanh(outL[i] * scale) * level);
            out[2 * i + 1] = static_cast<float>(std::tanh(outR[i] * scale) * level);
        }
        return out;
    }

private:
    double _beat;
    size_t _frames;
    std::vector<double> _l, _r;
};

// --- instruments ---

// Electric piano: a two-operator FM tine whose brightness fades as it rings.
void EPiano(Loop& loop, double beat, double beats, int midi, double vel, double pan) {
    const double f = MidiHz(midi), len = beats * loop.beatSeconds();
    loop.Add(beat, len + 0.4, pan, vel, [=](double t) {
        const double idx = 1.3 * std::exp(-t / 0.35) + 0.15;
        const double mod = std::sin(TAU * f * t) * idx;
        const double tine = 0.12 * std::sin(TAU * 4 * f * t) * std::exp(-t / 0.08);
        return (std::sin(TAU * f * t + mod) + tine) * Envelope(t, 0.004, 1.2, len, 0.35);
    });
}

// Round bass: sine with a touch of second harmonic and gentle saturation.
void Bass(Loop& loop, double beat, double beats, int midi, double vel, double pluck) {
    const double f = MidiHz(midi), len = beats * loop.beatSeconds();
    loop.Add(beat, len + 0.08, 0, vel, [=](double t) {
        const double body =
            std::sin(TAU * f * t) + 0.3 * std::sin(TAU * 2 * f * t) * std::exp(-t / pluck);
        return std::tanh(1.4 * body) * Envelope(t, 0.006, 0.9, len, 0.07);
    });
}

// Soft flute-like lead: triangle plus sine, breathy attack, vibrato that grows in.
void Flute(Loop& loop, double beat, double beats, int midi, double vel, double pan, uint32_t seed) {
    const double f = MidiHz(midi), len = beats * loop.beatSeconds();
    Noise noise(seed);
    OnePole breath, tone;
    loop.Add(beat, len + 0.15, pan, vel, [=](double t) mutable {
        const double vib =
            1 + 0.004 * std::sin(TAU * 5.2 * t) * std::min(1.0, std::max(0.0, (t - 0.15) / 0.3));
        const double ph = f * vib * t;
        const double v = 0.6 * std::sin(TAU * ph) + 0.35 * Triangle(ph);
        const double air = breath.Run(noise.Next(), 2500) * 0.25 * std::exp(-t / 0.06);
        return tone.Run(v + air, 3500) * Envelope(t, 0.035, 3.0, len, 0.12);
    });
}

// Plucked square for the battle: bright start, quick fall to a soft body.
void Pluck(Loop& loop, double beat, double beats, int midi, double vel, double pan, int harmonics) {
    const double f = MidiHz(midi), len = beats * loop.beatSeconds();
    Svf svf;
    loop.Add(beat, len + 0.1, pan, vel, [=](double t) mutable {
        svf.Run(SoftSquare(f * t, harmonics), 800 + 4000 * std::exp(-t / 0.12), 0.9);
        return svf.low * Envelope(t, 0.003, 0.45, len, 0.08);
    });
}

// Warm pad: three detuned triangles behind a low pass, slow to swell.
void Pad(Loop& loop, double beat, double beats, int midi, double vel, double pan) {
    const double f = MidiHz(midi), len = beats * loop.beatSeconds();
    OnePole lp;
    loop.Add(beat, len + 0.6, pan, vel, [=](double t) mutable {
        const double v =
            Triangle(f * t) + Triangle(f * 1.004 * t + 0.3) + Triangle(f * 0.996 * t + 0.6);
        const double env =
            std::min(1.0, t / 0.5) * (t > len ? std::max(0.0, 1 - (t - len) / 0.6) : 1.0);
        return lp.Run(v / 3, 1200) * env;
    });
}

// Music box: a struck comb tooth, its bright overtones fading well before the fundamental.
void MusicBox(Loop& loop, double beat, int midi, double vel, double pan) {
    const double f = MidiHz(midi);
    loop.Add(beat, 2.2, pan, vel, [=](double t) {
        const double v = std::sin(TAU * f * t) * std::exp(-t / 0.9) +
                         0.35 * std::sin(TAU * 3.01 * f * t) * std::exp(-t / 0.25) +
                         0.18 * std::sin(TAU * 5.43 * f * t) * std::exp(-t / 0.09);
        return v * std::min(1.0, t / 0.002);
    });
}

void Kick(Loop& loop, double beat, double vel) {
    double phase = 0;
    loop.Add(beat, 0.35, 0, vel, [=](double t) mutable {
        phase += (48 + 110 * std::exp(-t / 0.03)) / SAMPLE_RATE;
        return std::sin(TAU * phase) * std::exp(-t / 0.12);
    });
}

void Snare(Loop& loop, double beat, double vel, uint32_t seed) {
    Noise noise(seed);
    Svf svf;
    loop.Add(beat, 0.25, 0.1, vel, [=](double t) mutable {
        svf.Run(noise.Next(), 2200, 0.8);
        return (0.8 * svf.band * std::exp(-t / 0.07) +
                0.5 * std::sin(TAU * 185 * t) * std::exp(-t / 0.04));
    });
}

void Hat(Loop& loop, double beat, double vel, double decay, double pan, uint32_t seed) {
    Noise noise(seed);
    Svf svf;
    loop.Add(beat, decay * 5, pan, vel, [=](double t) mutable {
        // Band rather than high pass: a hat that shimmers without hissing at the top.
        svf.Run(noise.Next(), 7000, 1.2);
        return svf.band * std::exp(-t / decay);
    });
}

// Brush/shaker: soft band of noise that swells a little before it fades.
void Shaker(Loop& loop, double beat, double vel, double pan, uint32_t seed) {
    Noise noise(seed);
    Svf svf;
    loop.Add(beat, 0.12, pan, vel, [=](double t) mutable {
        svf.Run(noise.Next(), 5000, 0.6);
        return svf.band * std::min(1.0, t / 0.012) * std::exp(-t / 0.035);
    });
}

void Rim(Loop& loop, double beat, double vel) {
    loop.Add(beat, 0.08, -0.2, vel, [](double t) {
        return (std::sin(TAU * 1700 * t) * 0.6 + std::sin(TAU * 820 * t)) * std::exp(-t / 0.012);
    });
}

/// The harmony under a melody note: the nearest tone of the bar's chord at least a minor
/// third below it, so the second voice never rubs against the chord.
int ChordToneBelow(int midi, const std::array<int, 4>& chord) {
    for (int n = midi - 3; n > midi - 12; --n)
        for (int c : chord)
            if ((n - c) % 12 == 0)
                return n;
    return midi - 12;
}

}  // namespace

std::vector<float> HomeMusic() {
    // F major at an easy walking pace: two eight-bar phrases, the second answering the first.
    Loop loop(84, 16);
    const std::array<std::array<int, 4>, 8> chords{{{53, 57, 60, 64},
                                                    {52, 55, 57, 60},
                                                    {53, 57, 58, 62},
                                                    {52, 55, 58, 60},
                                                    {53, 57, 60, 62},
                                                    {53, 55, 58, 62},
                                                    {55, 58, 60, 65},
                                                    {52, 55, 58, 60}}};
    const std::array<int, 8> roots{41, 45, 46, 48, 50, 43, 48, 48};
    const std::vector<std::vector<Note>> tune{
        {{0, 1.5, 72}, {1.5, 0.5, 74}, {2, 1, 76}, {3, 1, 72}},
        {{0, 2, 69}, {2, 0.5, 72}, {2.5, 0.5, 74}, {3, 1, 76}},
        {{0, 1.5, 77}, {1.5, 0.5, 76}, {2, 1, 74}, {3, 1, 72}},
        {{0, 1, 76}, {1, 1, 74}, {2, 2, 72}},
        {{0, 1.5, 69}, {1.5, 0.5, 72}, {2, 1.5, 74}, {3.5, 0.5, 72}},
        {{0, 1, 70}, {1, 1, 74}, {2, 2, 77}},
        {{0, 1.5, 79}, {1.5, 0.5, 77}, {2, 1, 74}, {3, 1, 72}},
        {{0, 3, 76}},
    };
    const std::vector<Note> ending1{{0, 1, 72}, {1, 1, 74}, {2, 1, 76}, {3, 1, 79}};
    const std::vector<Note> ending2{{0, 2, 77}, {2, 1, 76}, {3, 1, 74}};

    for (int bar = 0; bar < 16; ++bar) {
        const size_t c = static_cast<size_t>(bar % 8);
        const double b = bar * 4.0;
        for (size_t i = 0; i < 4; ++i) {
            const double pan = -0.3 + 0.2 * static_cast<double>(i);
            EPiano(loop, b, 1.5, chords[c][i], 0.16, pan);
            EPiano(loop, b + 1.5, 2.5, chords[c][i], 0.11, pan);
        }
        if (bar >= 8)
            Pad(loop, b, 4, chords[c][0] + 12, 0.08, 0.4);
        Bass(loop, b, 1.4, roots[c], 0.42, 0.1);
        Bass(loop, b + 1.5, 0.45, roots[c] + 7, 0.3, 0.1);
        Bass(loop, b + 2, 1.9, roots[c], 0.36, 0.1);

        const std::vector<Note>& line = bar == 14 ? ending1 : bar == 15 ? ending2 : tune[c];
        for (size_t i = 0; i < line.size(); ++i) {
            const Note& n = line[i];
            Flute(loop, b + n.beat, n.length * 0.95, n.midi, 0.3, 0.1,
                  11u + static_cast<uint32_t>(bar * 7 + i));
            // The answer phrase adds a kalimba-like third below.
            if (bar >= 8)
                EPiano(loop, b + n.beat, n.length, ChordToneBelow(n.midi, chords[c]), 0.07, -0.35);
        }

        // Soft kit: kick on one and the "and" of two, rim on the backbeat, swung shaker.
        Kick(loop, b, 0.5);
        Kick(loop, b + 2.5, 0.32);
        Rim(loop, b + 1, 0.1);
        Rim(loop, b + 3, 0.12);
        for (int e = 0; e < 8; ++e) {
            const double swing = (e % 2) ? 0.08 : 0.0;
            Shaker(loop, b + e * 0.5 + swing, (e % 2) ? 0.06 : 0.1, 0.3,
                   101u + static_cast<uint32_t>(bar * 8 + e));
        }
    }
    return loop.Finish(0.75, 0.22, 7000, MusicLevel::HOME);
}

std::vector<float> BattleMusic() {
    // A minor, quick and driving: plucked arpeggios, bouncing bass, a lead that calls ahead.
    Loop loop(132, 16);
    const std::array<std::array<int, 4>, 8> chords{{{57, 60, 64, 69},
                                                    {57, 60, 65, 69},
                                                    {55, 60, 64, 67},
                                                    {55, 59, 62, 67},
                                                    {57, 60, 64, 69},
                                                    {57, 60, 65, 69},
                                                    {55, 59, 62, 67},
                                                    {56, 59, 62, 64}}};
    const std::array<int, 8> roots{45, 41, 48, 43, 45, 41, 43, 40};
    const std::vector<std::vector<Note>> tune{
        {{0, 0.5, 76}, {0.5, 0.5, 74}, {1, 1, 72}, {2, 0.5, 69}, {2.5, 0.5, 72}, {3, 1, 76}},
        {{0, 1.5, 77}, {1.5, 0.5, 76}, {2, 1, 74}, {3, 1, 72}},
        {{0, 0.5, 72}, {0.5, 0.5, 74}, {1, 1, 76}, {2, 1, 79}, {3, 1, 76}},
        {{0, 2, 74}, {2, 1, 71}, {3, 1, 74}},
        {{0, 0.5, 81}, {0.5, 0.5, 79}, {1, 1, 76}, {2, 0.5, 79}, {2.5, 0.5, 76}, {3, 1, 72}},
        {{0, 1, 74}, {1, 1, 72}, {2, 1, 69}, {3, 1, 72}},
        {{0, 1, 71}, {1, 1, 74}, {2, 1, 79}, {3, 1, 77}},
        {{0, 2, 76}, {2, 1, 74}, {3, 1, 71}},
    };
    const std::vector<Note> turnaround{{0, 2, 76}, {2, 1, 80}, {3, 1, 83}};

    for (int bar = 0; bar < 16; ++bar) {
        const size_t c = static_cast<size_t>(bar % 8);
        const double b = bar * 4.0;
        // Sixteenth arpeggio up and down the chord, an octave above the voicing.
        const std::array<int, 8> order{0, 1, 2, 3, 2, 1, 2, 3};
        for (int s = 0; s < 16; ++s) {
            const int note = chords[c][static_cast<size_t>(order[static_cast<size_t>(s % 8)])] + 12;
            Pluck(loop, b + s * 0.25, 0.2, note, (s % 4 == 0) ? 0.1 : 0.065, (s % 2) ? 0.45 : -0.45,
                  5);
        }
        Pad(loop, b, 4, chords[c][0], 0.07, -0.2);
        Pad(loop, b, 4, chords[c][2], 0.06, 0.2);
        // Bass: eighths with an octave hop on the off-beats.
        for (int e = 0; e < 8; ++e) {
            const int n = roots[c] + ((e % 2) ? 12 : 0);
            Bass(loop, b + e * 0.5, 0.42, n, (e % 2) ? 0.3 : 0.42, 0.05);
        }
        const std::vector<Note>& line = bar == 15 ? turnaround : tune[c];
        for (const Note& n : line) {
            Pluck(loop, b + n.beat, n.length * 0.9, n.midi, 0.26, 0.05, 9);
            if (bar >= 8)
                Pluck(loop, b + n.beat, n.length * 0.9, ChordToneBelow(n.midi, chords[c]), 0.11,
                      -0.3, 7);
        }
        // Kit: four on the floor, backbeat snare, eighth hats with open hats on the "and".
        for (int q = 0; q < 4; ++q)
            Kick(loop, b + q, q == 0 ? 0.62 : 0.52);
        Snare(loop, b + 1, 0.42, 7u + static_cast<uint32_t>(bar));
        Snare(loop, b + 3, 0.45, 70u + static_cast<uint32_t>(bar));
        for (int e = 0; e < 8; ++e)
            Hat(loop, b + e * 0.5, (e % 2) ? 0.1 : 0.07, (e % 2) ? 0.06 : 0.02, 0.35,
                300u + static_cast<uint32_t>(bar * 8 + e));
        if (c == 7)  // a little fill into the next phrase
            for (int s = 0; s < 4; ++s)
                Snare(loop, b + 3 + s * 0.25, 0.18 + 0.06 * s, 900u + static_cast<uint32_t>(s));
    }
    return loop.Finish(0.75, 0.16, 9000, MusicLevel::BATTLE);
}

std::vector<float> StoryMusic() {
    // D major, slow as a bedtime story: a music box over a soft pad, one eight-bar phrase
    // that ends where it began so the loop can turn under any chapter.
    Loop loop(76, 8);
    const std::array<std::array<int, 4>, 8> chords{{{50, 54, 57, 62},
                                                    {47, 50, 54, 59},
                                                    {43, 47, 50, 55},
                                                    {45, 49, 52, 57},
                                                    {50, 54, 57, 62},
                                                    {43, 47, 50, 55},
                                                    {45, 49, 52, 55},
                                                    {45, 49, 52, 57}}};
    const std::vector<std::vector<Note>> tune{
        {{0, 1, 78}, {1, 1, 81}, {2, 1.5, 83}, {3.5, 0.5, 81}},
        {{0, 1, 78}, {1, 1, 74}, {2, 2, 71}},
        {{0, 1, 74}, {1, 1, 78}, {2, 1.5, 79}, {3.5, 0.5, 78}},
        {{0, 1, 76}, {1, 1, 73}, {2, 2, 69}},
        {{0, 1, 78}, {1, 1, 81}, {2, 1, 86}, {3, 1, 83}},
        {{0, 1, 83}, {1, 1, 79}, {2, 2, 74}},
        {{0, 1, 76}, {1, 1, 79}, {2, 1, 78}, {3, 1, 76}},
        {{0, 2, 73}, {2, 1, 76}, {3, 1, 74}},
    };
    for (int bar = 0; bar < 8; ++bar) {
        const size_t c = static_cast<size_t>(bar);
        const double b = bar * 4.0;
        for (size_t i = 1; i < 4; ++i)
            Pad(loop, b, 4, chords[c][i] + 12, 0.07, -0.4 + 0.4 * static_cast<double>(i - 1));
        Bass(loop, b, 3.6, chords[c][0] - 12, 0.22, 0.2);
        // A broken chord in the box's low teeth on every beat.
        for (int e = 0; e < 4; ++e)
            MusicBox(loop, b + e, chords[c][static_cast<size_t>(e % 3 + 1)] + 12, 0.09, -0.3);
        for (const Note& n : tune[c])
            MusicBox(loop, b + n.beat, n.midi, 0.26, 0.2);
    }
    return loop.Finish(1.0, 0.3, 6000, MusicLevel::STORY);
}

}  // namespace synth

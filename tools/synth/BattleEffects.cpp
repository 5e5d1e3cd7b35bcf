#include "BattleEffects.h"

#include <cmath>
#include <functional>

#include "Dsp.h"

namespace synth {

namespace {

using Voice = std::function<double(double)>;

// Mono, scaled to `peak`, with a few milliseconds of fade at both ends against clicks.
std::vector<float> Mono(double seconds, double peak, Voice fn) {
    const size_t n = static_cast<size_t>(seconds * SAMPLE_RATE);
    std::vector<double> v(n);
    double top = 1e-9;
    for (size_t i = 0; i < n; ++i) {
        v[i] = fn(static_cast<double>(i) / SAMPLE_RATE);
        top = std::max(top, std::abs(v[i]));
    }
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE, left = seconds - t;
        const double edge = std::min({1.0, t / 0.002, left / 0.01});
        out[i] = static_cast<float>(v[i] / top * peak * edge);
    }
    return out;
}

// A struck bell: a few inharmonic partials, the high ones dying first.
double Bell(double t, double hz, double decay) {
    if (t < 0)
        return 0;
    static const double ratios[] = {1.0, 2.0, 2.76, 4.07};
    static const double gains[] = {1.0, 0.5, 0.35, 0.2};
    double v = 0;
    for (int k = 0; k < 4; ++k)
        v += gains[k] * std::sin(TAU * hz * ratios[k] * t) * std::exp(-t * (k + 1) / decay);
    return v * std::min(1.0, t / 0.002);
}

// A rounded square note, soft at the top, with its own little envelope.
double Note(double t, double hz, double length) {
    if (t < 0)
        return 0;
    return SoftSquare(hz * t, 5) * Envelope(t, 0.006, 0.35, length, 0.06);
}

std::vector<float> Tap() {
    Noise n(21);
    OnePole lp;
    return Mono(0.09, EFFECT_PEAK * 0.7, [=](double t) mutable {
        // A soft wooden tick: a short falling tone with a breath of noise on the attack.
        const double tone = std::sin(TAU * (900 + 500 * std::exp(-t / 0.01)) * t);
        return (tone + lp.Run(n.Next(), 3000) * std::exp(-t / 0.004)) * std::exp(-t / 0.018);
    });
}

std::vector<float> Build() {
    return Mono(0.6, EFFECT_PEAK, [](double t) {
        // Two knocks of a hammer, then three rising chimes: it stands.
        const double knock =
            std::sin(TAU * 160 * t) * std::exp(-t / 0.03) +
            std::sin(TAU * 190 * (t - 0.09)) * std::exp(-(t - 0.09) / 0.03) * (t > 0.09);
        return knock + 0.45 * (Bell(t - 0.16, MidiHz(72), 0.3) + Bell(t - 0.23, MidiHz(76), 0.3) +
                               Bell(t - 0.30, MidiHz(79), 0.35));
    });
}

std::vector<float> Sell() {
    return Mono(0.5, EFFECT_PEAK * 0.9, [](double t) {
        // Coins poured into the till: three bright pings, falling a little.
        return Bell(t, 2200, 0.12) + 0.8 * Bell(t - 0.08, 2600, 0.12) +
               0.7 * Bell(t - 0.16, 2000, 0.2);
    });
}

std::vector<float> Buy() {
    Noise n(23);
    Svf f;
    return Mono(0.4, EFFECT_PEAK * 0.9, [=](double t) mutable {
        // A coin on the counter, then the pop of a parcel sent off.
        f.Run(n.Next(), 2500, 1.5);
        const double coin = Bell(t, 1800, 0.1) + f.band * 0.3 * std::exp(-t / 0.01);
        const double u = t - 0.14;
        const double pop =
            u > 0 ? std::sin(TAU * (300 + 500 * std::exp(-u / 0.03)) * u) * std::exp(-u / 0.05) : 0;
        return coin + pop;
    });
}

std::vector<float> Kill() {
    Noise n(24);
    OnePole lp;
    return Mono(0.3, EFFECT_PEAK * 0.8, [=](double t) mutable {
        // A cheerful "poof": a springy tone bouncing up, over a soft puff of air.
        const double boing =
            std::sin(TAU * (500 + 700 * (1 - std::exp(-t / 0.05))) * t) * std::exp(-t / 0.08);
        const double puff = lp.Run(n.Next(), 1500) * 1.5 * std::exp(-t / 0.05);
        return boing + puff;
    });
}

std::vector<float> LifeLost() {
    return Mono(0.7, EFFECT_PEAK, [](double t) {
        // "Uh-oh": two low notes falling a minor third, with a dull thump under the first.
        const double thump =
            std::sin(TAU * (70 + 60 * std::exp(-t / 0.02)) * t) * std::exp(-t / 0.08);
        return 0.8 * thump + Note(t, MidiHz(64), 0.18) + Note(t - 0.22, MidiHz(61), 0.35);
    });
}

std::vector<float> StageClear() {
    return Mono(1.8, EFFECT_PEAK, [](double t) {
        // A short fanfare: a run up the major chord, then the chord held with a bell on top.
        const int run[] = {72, 76, 79, 84};
        double v = 0;
        for (int i = 0; i < 4; ++i)
            v += Note(t - 0.11 * i, MidiHz(run[i]), i == 3 ? 0.9 : 0.09);
        for (int n : {60, 64, 67})
            v += 0.35 * Note(t - 0.44, MidiHz(n), 0.9);
        return v + 0.6 * Bell(t - 0.44, MidiHz(96), 0.5);
    });
}

std::vector<float> StageFail() {
    OnePole lp;
    return Mono(1.6, EFFECT_PEAK, [=](double t) mutable {
        // A sad trombone: three steps down and a long drooping last note.
        const double starts[] = {0.0, 0.3, 0.6};
        const int notes[] = {67, 66, 65};
        double v = 0;
        for (int i = 0; i < 3; ++i)
            v += Note(t - starts[i], MidiHz(notes[i]), 0.24);
        const double u = t - 0.9;
        if (u > 0) {
            const double hz = MidiHz(64) * (1 - 0.06 * std::min(u / 0.6, 1.0)) *
                              (1 + 0.01 * std::sin(TAU * 6 * u));
            v += SoftSquare(hz * u, 5) * Envelope(u, 0.02, 2.0, 0.55, 0.15);
        }
        return lp.Run(v, 1400);
    });
}

std::vector<float> FinalWave() {
    return Mono(1.3, EFFECT_PEAK, [](double t) {
        // A call to the last stand: two drum beats, then a horn climbing a fourth and holding.
        double drum = 0;
        for (double at : {0.0, 0.16}) {
            const double u = t - at;
            if (u > 0)
                drum += std::sin(TAU * (80 + 90 * std::exp(-u / 0.015)) * u) * std::exp(-u / 0.09);
        }
        const double horn = Note(t - 0.32, MidiHz(62), 0.14) + Note(t - 0.48, MidiHz(67), 0.7) +
                            0.5 * Note(t - 0.48, MidiHz(55), 0.7);
        return 0.9 * drum + horn;
    });
}

std::vector<float> TitleSting() {
    // The first music the player hears: as loud as the tracks that follow it.
    return Mono(1.4, MUSIC_PEAK * DbGain(MusicLevel::STING), [](double t) {
        // The kitchen opens: a sparkle running up, landing on a warm bell chord.
        double v = 0;
        const int run[] = {79, 83, 86, 91};
        for (int i = 0; i < 4; ++i)
            v += 0.5 * Bell(t - 0.06 * i, MidiHz(run[i]), 0.15);
        for (int n : {67, 71, 74})
            v += 0.45 * Bell(t - 0.3, MidiHz(n), 0.6);
        return v;
    });
}

// --- the intro film's sound track ---

struct Stereo {
    std::vector<double> l, r;
    explicit Stereo(double seconds) : l(static_cast<size_t>(seconds * SAMPLE_RATE)), r(l.size()) {}
    void Add(double at, double seconds, double pan, double gain, Voice fn) {
        const size_t start = static_cast<size_t>(std::max(0.0, at) * SAMPLE_RATE);
        const size_t n = static_cast<size_t>(seconds * SAMPLE_RATE);
        const double gl = gain * std::sqrt(0.5 * (1 - pan)), gr = gain * std::sqrt(0.5 * (1 + pan));
        for (size_t i = 0; i < n && start + i < l.size(); ++i) {
            const double v = fn(static_cast<double>(i) / SAMPLE_RATE);
            l[start + i] += v * gl;
            r[start + i] += v * gr;
        }
    }
};

void Pluck(Stereo& s, double at, double length, int midi, double gain, double pan) {
    const double hz = MidiHz(midi);
    Svf f;
    s.Add(at, length + 0.1, pan, gain, [=](double t) mutable {
        f.Run(SoftSquare(hz * t, 5), 700 + 3000 * std::exp(-t / 0.1), 0.8);
        return f.low * Envelope(t, 0.004, 0.4, length, 0.08);
    });
}

void Bass(Stereo& s, double at, double length, int midi, double gain) {
    const double hz = MidiHz(midi);
    s.Add(at, length + 0.05, 0, gain, [=](double t) {
        return std::tanh(1.3 * std::sin(TAU * hz * t)) * Envelope(t, 0.005, 0.8, length, 0.05);
    });
}

void Kick(Stereo& s, double at, double gain) {
    double phase = 0;
    s.Add(at, 0.3, 0, gain, [=](double t) mutable {
        phase += (50 + 100 * std::exp(-t / 0.03)) / SAMPLE_RATE;
        return std::sin(TAU * phase) * std::exp(-t / 0.1);
    });
}

void Snare(Stereo& s, double at, double gain, uint32_t seed) {
    Noise n(seed);
    Svf f;
    s.Add(at, 0.2, 0.15, gain, [=](double t) mutable {
        f.Run(n.Next(), 2000, 0.8);
        return 0.8 * f.band * std::exp(-t / 0.06) +
               0.4 * std::sin(TAU * 190 * t) * std::exp(-t / 0.03);
    });
}

}  // namespace

std::vector<float> IntroTrack(double seconds) {
    // Follows the film: a music box in the quiet morning kitchen, a bang as the door bursts
    // open, a bouncy march while the ingredients storm in, the towers' brave answer, a
    // happy tune in the restaurant, a fanfare for the call to arms, and a fade with the
    // picture. 120 beats a minute: a beat is half a second.
    Stereo s(seconds);
    const double beat = 0.5;
    // 0 - 3 s: music box over a soft pad.
    const int box[] = {76, 79, 84, 79, 81, 79, 76, 74, 72, 74, 76, 79};
    for (int i = 0; i < 12; ++i)
        s.Add(i * 0.25, 0.6, 0.3, 0.3,
              [hz = MidiHz(box[i])](double t) { return Bell(t, hz, 0.35); });
    for (int n : {60, 64, 67})
        s.Add(0, 3.1, -0.2, 0.12, [hz = MidiHz(n)](double t) {
            return Triangle(hz * t) * std::min(1.0, t / 0.6) *
                   std::max(0.0, std::min(1.0, (3.1 - t) / 0.3));
        });
    // 3.0 s: the door bursts open.
    Kick(s, 3.0, 0.9);
    Snare(s, 3.02, 0.7, 31);
    // 3.4 - 7.4 s: the march of the cheeky ingredients (minor, staccato).
    const int march[] = {69, 72, 76, 72, 74, 72, 71, 68};
    for (int bar = 0; bar < 2; ++bar)
        for (int i = 0; i < 8; ++i) {
            const double at = 3.4 + bar * 4 * beat + i * beat * 0.5;
            Pluck(s, at, 0.16, march[i] + (bar == 1 && i > 3 ? 2 : 0), 0.32, 0.2);
            if (i % 2 == 0)
                Bass(s, at, 0.2, i % 4 == 0 ? 45 : 52, 0.35);
            if (i % 4 == 0)
                Kick(s, at, 0.6);
            if (i % 4 == 2)
                Snare(s, at, 0.35, 40u + static_cast<uint32_t>(i));
        }
    // 7.4 - 11 s: the towers answer, bright and major.
    const int brave[] = {72, 76, 79, 84, 83, 79, 81, 84};
    for (int i = 0; i < 8; ++i) {
        const double at = 7.4 + i * beat * 0.9;
        Pluck(s, at, 0.38, brave[i], 0.34, -0.2);
        Bass(s, at, 0.4, i % 2 ? 43 : 48, 0.35);
        Kick(s, at, 0.5);
        if (i % 2)
            Snare(s, at + 0.22, 0.3, 60u + static_cast<uint32_t>(i));
    }
    // 11 - 13.4 s: the restaurant, light and happy.
    const int happy[] = {79, 81, 79, 76, 77, 79, 84, 79};
    for (int i = 0; i < 8; ++i) {
        const double at = 11.0 + i * 0.3;
        s.Add(at, 0.5, 0.25, 0.28, [hz = MidiHz(happy[i])](double t) { return Bell(t, hz, 0.25); });
        if (i % 2 == 0)
            Bass(s, at, 0.25, i % 4 ? 50 : 48, 0.3);
    }
    // 13.4 s: "Defend the kitchen!" A fanfare chord.
    for (int n : {60, 67, 72, 76})
        Pluck(s, 13.4, 0.9, n, 0.22, n > 70 ? 0.3 : -0.3);
    Kick(s, 13.4, 0.8);
    s.Add(13.45, 1.2, 0, 0.3, [](double t) { return Bell(t, MidiHz(84), 0.6); });

    // Fade in with the picture's first moment and out with its last.
    double top = 1e-9;
    for (size_t i = 0; i < s.l.size(); ++i)
        top = std::max({top, std::abs(s.l[i]), std::abs(s.r[i])});
    const double level = MUSIC_PEAK * DbGain(MusicLevel::FILM);
    std::vector<float> out(s.l.size() * 2);
    for (size_t i = 0; i < s.l.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double fade = std::min({1.0, t / 0.3, std::max(0.0, (seconds - t) / 0.6)});
        out[2 * i] = static_cast<float>(s.l[i] / top * level * fade);
        out[2 * i + 1] = static_cast<float>(s.r[i] / top * level * fade);
    }
    return out;
}

std::vector<GameSound> GameSounds() {
    return {
        {"Sounds/UI/Tap", Tap(), 1},
        {"Sounds/UI/Build", Build(), 1},
        {"Sounds/UI/Sell", Sell(), 1},
        {"Sounds/UI/Buy", Buy(), 1},
        {"Sounds/UI/StageClear", StageClear(), 1},
        {"Sounds/UI/StageFail", StageFail(), 1},
        {"Sounds/UI/TitleSting", TitleSting(), 1},
        {"Sounds/UI/FinalWave", FinalWave(), 1},
        {"Sounds/Battle/Kill", Kill(), 1},
        {"Sounds/Battle/LifeLost", LifeLost(), 1},
        {"Sounds/IntroFilm", IntroTrack(15.0), 2, true},
    };
}

}  // namespace synth

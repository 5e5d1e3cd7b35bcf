#include "Effects.h"

#include <functional>
#include <map>

#include "Dsp.h"

namespace synth {

namespace {

using Voice = std::function<double(double)>;

std::vector<float> Render(double seconds, Voice fn) {
    const size_t n = static_cast<size_t>(seconds * SAMPLE_RATE);
    std::vector<double> v(n);
    double peak = 1e-9;
    for (size_t i = 0; i < n; ++i) {
        v[i] = fn(static_cast<double>(i) / SAMPLE_RATE);
        peak = std::max(peak, std::abs(v[i]));
    }
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        // A few milliseconds of fade at both ends so no effect starts or stops with a click.
        const double t = static_cast<double>(i) / SAMPLE_RATE, left = seconds - t;
        const double edge = std::min({1.0, t / 0.002, left / 0.01});
        out[i] = static_cast<float>(v[i] / peak * 0.85 * edge);
    }
    return out;
}

// A ringing metal partial set, for blades.
double Ring(double t, double base, double decay) {
    static const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    double v = 0;
    for (int k = 0; k < 4; ++k)
        v += std::sin(TAU * base * ratios[k] * t) * std::exp(-t * (k + 1) / decay) / (k + 1);
    return v;
}

std::vector<float> KnifeThrow() {
    Noise n(1);
    Svf f;
    return Render(0.42, [=](double t) mutable {
        // Whoosh that rises then falls as the knife passes, and a "shing" when it lands.
        const double sweep = 900 + 2600 * std::sin(std::numbers::pi * std::min(t / 0.3, 1.0));
        f.Run(n.Next(), sweep, 3);
        const double whoosh = f.band * std::sin(std::numbers::pi * std::min(t / 0.3, 1.0));
        const double hit = t > 0.28 ? Ring(t - 0.28, 2100, 0.07) * 0.5 : 0;
        return whoosh + hit;
    });
}

std::vector<float> Chop() {
    Noise n(2);
    Svf f;
    return Render(0.3, [=](double t) mutable {
        // A heavy thud on the board with a woody crack on top.
        f.Run(n.Next(), 1400, 1.2);
        const double thud =
            std::sin(TAU * (95 + 80 * std::exp(-t / 0.02)) * t) * std::exp(-t / 0.07);
        const double crack = f.band * std::exp(-t / 0.018) * 1.4;
        return thud + crack;
    });
}

std::vector<float> Slice() {
    Noise n(3);
    Svf f;
    return Render(0.36, [=](double t) mutable {
        // A fast bright swipe, then a high clean ring.
        f.Run(n.Next(), 3000 + 6000 * std::min(t / 0.08, 1.0), 2);
        const double swipe = f.high * std::exp(-t / 0.05) * 0.7;
        return swipe + Ring(t, 3200, 0.12) * 0.6 * std::min(1.0, t / 0.01);
    });
}

std::vector<float> Sizzle() {
    Noise n(4), pops(40);
    Svf f;
    return Render(0.55, [=](double t) mutable {
        // Fat in a hot pan: hiss with random crackles.
        f.Run(n.Next(), 6000, 0.8);
        const double crackle = pops.Next() > 0.985 ? pops.Next() * 3 : 0;
        return (f.high * 0.45 + crackle) * Envelope(t, 0.02, 0.25, 0.45, 0.1);
    });
}

std::vector<float> Boom() {
    Noise n(5);
    OnePole lp1, lp2, body;
    double phase = 0;
    return Render(0.8, [=](double t) mutable {
        // A chilli cannon: deep falling thump and a dark rumble, filtered twice so
        // nothing hisses above it.
        phase += (38 + 140 * std::exp(-t / 0.05)) / SAMPLE_RATE;
        const double thump = std::sin(TAU * phase) * std::exp(-t / 0.22);
        const double rumble = lp2.Run(lp1.Run(n.Next(), 350), 350) * 5 * std::exp(-t / 0.3);
        const double crack = n.Next() * 0.3 * std::exp(-t / 0.01);
        return body.Run(std::tanh(1.5 * (thump + rumble)) + crack, 2500);
    });
}

std::vector<float> Flame() {
    Noise n(6);
    Svf f;
    return Render(0.65, [=](double t) mutable {
        // A burst of fire: low roaring noise that swells and settles, flickering.
        f.Run(n.Next(), 500 + 700 * std::exp(-t / 0.2), 0.9);
        const double flicker = 1 + 0.35 * std::sin(TAU * 13 * t) * std::sin(TAU * 7.3 * t);
        return f.low * 1.6 * flicker * Envelope(t, 0.08, 0.25, 0.5, 0.15);
    });
}

std::vector<float> Drizzle() {
    return Render(0.5, [](double t) {
        // Three drops of sauce, each a little blip that rises in pitch.
        double v = 0;
        const double starts[] = {0.0, 0.13, 0.27};
        const double pitch[] = {900, 1150, 1000};
        for (int i = 0; i < 3; ++i) {
            const double u = t - starts[i];
            if (u < 0)
                continue;
            v += std::sin(TAU * pitch[i] * (u + 4 * u * u)) * std::exp(-u / 0.03) *
                 std::min(1.0, u / 0.003);
        }
        return v;
    });
}

std::vector<float> Splat() {
    Noise n(8);
    Svf f;
    return Render(0.35, [=](double t) mutable {
        // Something soft and wet hits hard: a falling squelch.
        f.Run(n.Next(), 300 + 1800 * std::exp(-t / 0.04), 2.5);
        const double squelch = f.band * 1.5 * std::exp(-t / 0.09);
        const double body =
            std::sin(TAU * (80 + 160 * std::exp(-t / 0.03)) * t) * std::exp(-t / 0.06);
        return squelch + body;
    });
}

std::vector<float> Squirt() {
    Noise n(9);
    Svf f;
    return Render(0.4, [=](double t) mutable {
        // A squeeze bottle: a squeaky rising tone riding on a spray.
        f.Run(n.Next(), 1500 + 3000 * t / 0.4, 4);
        const double squeak = SoftSquare((500 + 900 * t) * t, 3) * 0.35;
        return (f.band + squeak) * Envelope(t, 0.01, 0.25, 0.32, 0.08);
    });
}

std::vector<float> Pop() {
    return Render(0.16, [](double t) {
        // A bubble: a short tone that drops in pitch.
        const double f = 700 * std::exp(-t / 0.05) + 250;
        return std::sin(TAU * f * t) * std::exp(-t / 0.03);
    });
}

std::vector<float> Steam() {
    Noise n(11);
    Svf f;
    return Render(0.7, [=](double t) mutable {
        // A kettle's blast of steam: bright hiss swelling up and fading.
        f.Run(n.Next(), 4500, 1.5);
        return f.band * Envelope(t, 0.15, 0.3, 0.5, 0.2) * (1 + 0.1 * std::sin(TAU * 31 * t));
    });
}

std::vector<float> Whirr() {
    OnePole lp;
    double phase = 0;
    return Render(0.6, [=](double t) mutable {
        // A blender motor spinning up and down.
        const double speed = 70 + 90 * std::sin(std::numbers::pi * t / 0.6);
        phase += speed / SAMPLE_RATE;
        const double saw = 2 * (phase - std::floor(phase)) - 1;
        const double am = 0.7 + 0.3 * std::sin(TAU * speed * 0.25 * t);
        return lp.Run(saw * am, 1800) * Envelope(t, 0.05, 1.0, 0.5, 0.1);
    });
}

std::vector<float> Zap() {
    Noise n(13);
    double phase = 0;
    return Render(0.32, [=](double t) mutable {
        // A microwave zap: a buzzing square diving down with sparks.
        phase += (180 + 1800 * std::exp(-t / 0.06)) / SAMPLE_RATE;
        const double buzz = (std::sin(TAU * phase) > 0 ? 1 : -1) * 0.5;
        return (buzz + n.Next() * 0.25 * std::exp(-t / 0.05)) * std::exp(-t / 0.12);
    });
}

std::vector<float> Blip(const std::string& name) {
    uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    const double f = MidiHz(60 + static_cast<int>(h % 24));
    return Render(0.25,
                  [f](double t) { return (SoftSquare(f * t, 5) * 0.6) * std::exp(-t / 0.06); });
}

// --- the kitchen ---

std::vector<float> CookStart() {
    Noise n(21), pops(22);
    Svf f;
    return Render(0.7, [=](double t) mutable {
        // The dish goes into the hot pan: a clank of metal, then a burst of sizzle.
        const double clank = Ring(t, 620, 0.05) * 0.7 * std::exp(-t / 0.08);
        f.Run(n.Next(), 5200, 0.9);
        const double hiss = f.high * Envelope(t - 0.03, 0.03, 0.3, 0.6, 0.08);
        const double crackle = t > 0.03 && pops.Next() > 0.99 ? pops.Next() * 2 : 0;
        return clank + hiss * 0.6 + crackle * Envelope(t - 0.03, 0.01, 0.3, 0.6, 0.08);
    });
}

std::vector<float> CookDone() {
    return Render(0.9, [](double t) {
        // A kitchen timer: two quick bright dings.
        double v = Ring(t, 1568, 0.18);
        if (t > 0.16)
            v += Ring(t - 0.16, 1568, 0.3);
        return v;
    });
}

std::vector<float> Collect() {
    Noise n(23);
    Svf f;
    return Render(0.55, [=](double t) mutable {
        // The box lid pats shut, then a rising three-note chime.
        f.Run(n.Next(), 900, 1.1);
        const double pat = f.band * std::exp(-t / 0.03) * 1.5;
        double chime = 0;
        const double notes[] = {72, 76, 79};
        for (int k = 0; k < 3; ++k) {
            const double s = t - 0.06 - 0.08 * k;
            if (s > 0)
                chime += std::sin(TAU * MidiHz(notes[k]) * s) * std::exp(-s / 0.18) * 0.5;
        }
        return pat + chime;
    });
}

std::vector<float> Sale() {
    Noise n(24);
    return Render(0.8, [=](double t) mutable {
        // Coins into the till: a few bright clinks, and the till's bell.
        double v = 0;
        const double clinks[] = {0.0, 0.07, 0.12, 0.2};
        const double pitch[] = {3100, 3600, 2800, 3900};
        for (int k = 0; k < 4; ++k)
            if (t > clinks[k])
                v += Ring(t - clinks[k], pitch[k], 0.05) * 0.45;
        if (t > 0.26)
            v += Ring(t - 0.26, 1760, 0.35) * 0.7;
        return v + n.Next() * 0.05 * std::exp(-t / 0.02);
    });
}

const std::map<std::string, std::function<std::vector<float>()>>& Recipes() {
    static const std::map<std::string, std::function<std::vector<float>()>> r{
        {"KnifeThrow", KnifeThrow},
        {"Chop", Chop},
        {"Slice", Slice},
        {"Sizzle", Sizzle},
        {"Boom", Boom},
        {"Flame", Flame},
        {"Drizzle", Drizzle},
        {"Splat", Splat},
        {"Squirt", Squirt},
        {"Pop", Pop},
        {"Steam", Steam},
        {"Whirr", Whirr},
        {"Zap", Zap},
    };
    return r;
}

}  // namespace

std::vector<float> TowerEffect(const std::string& name, bool* known) {
    auto it = Recipes().find(name);
    if (known)
        *known = it != Recipes().end();
    return it != Recipes().end() ? it->second() : Blip(name);
}

std::vector<std::string> KnownTowerEffects() {
    std::vector<std::string> out;
    for (auto& [k, v] : Recipes())
        out.push_back(k);
    return out;
}

std::vector<float> InterfaceEffect(int which) {
    if (which == 1)
        return Render(0.18, [](double t) {
            return (std::sin(TAU * 1320 * t) +
                    0.4 * std::sin(TAU * 2640 * t) * std::exp(-t / 0.02)) *
                   std::exp(-t / 0.045);
        });
    return Render(0.6, [](double t) {
        // Two bell notes a fifth apart, like a counter's bell.
        double v = Ring(t, 880, 0.4) * 0.6;
        if (t > 0.12)
            v += Ring(t - 0.12, 1320, 0.45) * 0.6;
        return v;
    });
}

std::vector<std::pair<std::string, std::vector<float>>> KitchenEffects() {
    return {{"CookStart", CookStart()},
            {"CookDone", CookDone()},
            {"Collect", Collect()},
            {"Sale", Sale()}};
}

}  // namespace synth

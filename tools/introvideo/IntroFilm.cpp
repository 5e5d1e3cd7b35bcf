/*
 * Paints any moment of the intro film from its time in seconds. DrawFrame picks the kitchen scene
 * before 11 seconds and the restaurant after, then lays captions, the closing call and the fades
 * on top. Positions, sizes and opacities are computed from the time through Smooth and OutBack,
 * and no animation state is kept, so frames can be drawn in any order. Scenes paint from back to
 * front, since later shapes cover earlier ones. Layout numbers are in page units, while the figure
 * helpers take points already scaled to the canvas, made with Page::At.
 */
#include "IntroFilm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace intro {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// The same brown as the canvas's default outline, so drawn lines match the rims.
const Rgba INK = Hex(0x4a2a1a);
const Rgba CREAM = Hex(0xfff3df);

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// Eases from 0 at time a to 1 at time b, flat at both ends, and holds those values outside. A
// quarter of the way gives 0.0625 * 2.5 = 0.156. b must differ from a, or the division fails.
float Smooth(float a, float b, float t) {
    const float u = Clamp01((t - a) / (b - a));
    return u * u * (3 - 2 * u);
}
// Runs from 0 to 1 but overshoots to about 1.1 a little past halfway, then settles back; this
// gives things that pop in their bounce. Callers must allow for values above 1.
float OutBack(float u) {
    u = Clamp01(u);
    const float c1 = 1.70158f, c3 = c1 + 1, v = u - 1;
    return 1 + c3 * v * v * v + c1 * v * v;
}

// Everything is laid out on a 540 x 960 page and scaled to the canvas.
struct Page {
    Canvas& c;
    // Canvas pixels per page unit: a canvas 1080 wide gives 2. Lengths need this factor by hand,
    // points get it from At.
    float s;
    P At(float x, float y) const { return {x * s, y * s}; }
};

// --- the world ---

void Kitchen(Page& pg, float warm) {
    Canvas& c = pg.c;
    const float s = pg.s;
    c.VerticalGradient(0, 620 * s, Hex(0xffe2b8).Mix(Hex(0xffc98f), warm), Hex(0xfbd3a0));
    // Wall tiles.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 8; ++col) {
            // Odd rows shift by 35, half the 70-unit spacing, like laid bricks. Starting at -20
            // lets the tiles run off the left edge instead of leaving a gap.
            const float x = col * 70.0f + (row % 2) * 35.0f - 20, y = 40.0f + row * 62.0f;
            c.RoundRect(x * s, y * s, 62 * s, 54 * s, 10 * s, Hex(0xfff0d8, 0.55f));
        }
    // Window with the morning sun.
    c.RoundRect(150 * s, 90 * s, 240 * s, 190 * s, 22 * s, Hex(0x9fd8f0), 8 * s);
    c.Circle(pg.At(320, 170), 40 * s, Hex(0xffd75e));
    // The window bars come after the sun so that they cross in front of it.
    c.Line(pg.At(270, 90), pg.At(270, 280), 8 * s, INK);
    c.Line(pg.At(150, 185), pg.At(390, 185), 8 * s, INK);
    // Shelf with jars.
    c.RoundRect(30 * s, 330 * s, 480 * s, 20 * s, 6 * s, Hex(0xb9774a), 5 * s);
    const uint32_t jars[] = {0xe85d4a, 0x7bc96f, 0xf2b33d, 0x8e6bd8, 0x5db7d9};
    for (int i = 0; i < 5; ++i)
        c.RoundRect((60 + i * 90) * s, 270 * s, 54 * s, 60 * s, 12 * s, Hex(jars[i]), 5 * s);
    // Floor: warm checker tiles.
    c.VerticalGradient(620 * s, 960 * s, Hex(0xd9925a), Hex(0xb8703f));
    // Five rows of 68 fill the 340 units from 620 down to 960, and seven columns share the width
    // of 540. Just the even squares are painted; the gradient shows as the others.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col)
            if ((row + col) % 2 == 0)
                c.RoundRect((col * 540.0f / 7) * s, (620 + row * 68.0f) * s, (540.0f / 7) * s,
                            68 * s, 4 * s, Hex(0xe9a86c, 0.8f));
    // Covers the seam between wall and floor. It reaches 10 units past both sides so its end rims
    // fall off the page.
    c.RoundRect(-10 * s, 600 * s, 560 * s, 30 * s, 8 * s, Hex(0x8c5634), 5 * s);
}

// at and r are in canvas pixels. look shifts the pupils, -1 to the left and 1 to the right; blink
// runs from 0 for open to 1 for shut.
void Face(Page& pg, P at, float r, float look, float grin, float blink, bool cheeky = true) {
    Canvas& c = pg.c;
    const float s = pg.s;
    for (int side = -1; side <= 1; side += 2) {
        const P e{at.x + side * r * 0.36f, at.y - r * 0.12f};
        // A shut eye keeps 12 % of its height, so it reads as a slit and the ellipse does not
        // collapse to nothing.
        const float open = std::max(0.12f, 1 - blink);
        c.Ellipse(e, r * 0.22f, r * 0.26f * open, Hex(0xffffff), 2.5f * s);
        c.Circle({e.x + look * r * 0.08f, e.y + r * 0.04f * open}, r * 0.11f * open, INK);
        c.Circle({e.x + look * r * 0.08f - r * 0.04f, e.y - r * 0.03f}, r * 0.035f * open,
                 Hex(0xffffff));
        // Cheeky brows sit low at the middle; friendly ones are raised there.
        const float tilt = cheeky ? 1.0f : -0.5f;
        // From the outer end to the inner one. With tilt 1 the outer end is 0.42 r above the eye
        // and the inner 0.30 r; with -0.5 they are 0.33 r and 0.39 r.
        c.Line({e.x + side * r * 0.18f, e.y - r * (0.36f + 0.06f * tilt)},
               {e.x - side * r * 0.14f, e.y - r * (0.36f - 0.06f * tilt)}, r * 0.07f, INK);
    }
    // A grin: a dark mouth with the top half covered back over.
    const P m{at.x, at.y + r * 0.28f};
    // The added 0.02 r leaves a thin line of mouth when grin is 0.
    c.Ellipse(m, r * 0.3f, r * 0.2f * grin + 0.02f * r, INK);
    // A tongue, which shrinks with the grin and so stays within the mouth.
    c.Ellipse({m.x, m.y + r * 0.08f * grin}, r * 0.12f, r * 0.08f * grin, Hex(0xff7a8a));
    c.Circle({at.x - r * 0.62f, at.y + r * 0.15f}, r * 0.12f, Hex(0xff8f8f, 0.6f));
    c.Circle({at.x + r * 0.62f, at.y + r * 0.15f}, r * 0.12f, Hex(0xff8f8f, 0.6f));
}

enum class Kind { Tomato, Carrot, Onion, Broccoli };

// at and r are in canvas pixels and t is film time. squash 1 makes the body a quarter wider and a
// quarter shorter, though the broccoli ignores it; flash is the strength of a white disc over the
// body.
void Ingredient(Page& pg, Kind kind, P at, float r, float t, float squash, float flash) {
    Canvas& c = pg.c;
    const float s = pg.s;
    // The absolute value makes hops instead of a swing: the body rises from at and comes back, up
    // to 0.15 r.
    const float bob = std::abs(std::sin(t * 7)) * r * 0.15f;
    const P p{at.x, at.y - bob};
    const float sx = 1 + squash * 0.25f, sy = 1 - squash * 0.25f;
    // Little feet.
    c.Ellipse({p.x - r * 0.35f, at.y + r * 0.92f}, r * 0.2f, r * 0.1f, INK);
    c.Ellipse({p.x + r * 0.35f, at.y + r * 0.92f}, r * 0.2f, r * 0.1f, INK);
    switch (kind) {
        case Kind::Tomato:
            c.Ellipse(p, r * sx, r * 0.9f * sy, Hex(0xe8453c), 4 * s);
            c.Ellipse({p.x - r * 0.35f, p.y - r * 0.45f}, r * 0.2f, r * 0.1f, Hex(0xff8a7a, 0.8f));
            for (int i = 0; i < 5; ++i) {
                const float a = -PI / 2 + (i - 2) * 0.5f;
                c.Ellipse({p.x + std::cos(a) * r * 0.25f,
                           p.y - r * 0.85f + std::sin(a + PI / 2) * r * 0.05f},
                          r * 0.18f, r * 0.07f, Hex(0x4caf50), 2.5f * s);
            }
            break;
        case Kind::Carrot:
            c.Polygon({{p.x - r * 0.75f * sx, p.y - r * 0.8f},
                       {p.x + r * 0.75f * sx, p.y - r * 0.8f},
                       {p.x, p.y + r * 1.1f * sy}},
                      Hex(0xf58b2c), 4 * s);
            for (int i = -1; i <= 1; ++i)
                c.Ellipse({p.x + i * r * 0.25f, p.y - r * 1.05f}, r * 0.12f, r * 0.3f,
                          Hex(0x5cb85c), 2.5f * s);
            break;
        case Kind::Onion:
            // The sprout goes first so that the bulb covers its base.
            c.Polygon({{p.x - r * 0.25f, p.y - r * 0.7f},
                       {p.x + r * 0.25f, p.y - r * 0.7f},
                       {p.x, p.y - r * 1.25f}},
                      Hex(0xb06bc4), 4 * s);
            c.Ellipse(p, r * 0.95f * sx, r * 0.88f * sy, Hex(0xb06bc4), 4 * s);
            c.Ellipse({p.x + r * 0.3f, p.y}, r * 0.25f, r * 0.7f, Hex(0xc98bdb, 0.6f));
            break;
        case Kind::Broccoli:
            c.RoundRect(p.x - r * 0.35f, p.y, r * 0.7f, r * 0.9f, r * 0.2f, Hex(0x9ccc65), 4 * s);
            for (int i = 0; i < 5; ++i) {
                // Angles from PI to 2 PI are the upper half circle, because y grows downward.
                const float a = PI + i * PI / 4;
                c.Circle({p.x + std::cos(a) * r * 0.55f, p.y - r * 0.2f + std::sin(a) * r * 0.45f},
                         r * 0.45f, Hex(0x43a047), 4 * s);
            }
            // Without a rim of its own, this hides the florets' inner outlines and joins them into
            // one crown.
            c.Ellipse({p.x, p.y - r * 0.15f}, r * 0.8f, r * 0.5f, Hex(0x43a047));
            break;
    }
    const P facePos = kind == Kind::Broccoli ? P{p.x, p.y - r * 0.2f} : p;
    // The gaze is fixed to the left, the way the ingredients walk. Adding x to the time gives
    // ingredients at different places different blink phases.
    Face(pg, facePos, r * (kind == Kind::Carrot ? 0.8f : 0.9f), -1, 0.8f + 0.2f * std::sin(t * 3),
         std::fmod(t + at.x * 0.01f, 3.0f) < 0.12f ? 1.0f : 0.0f);
    if (flash > 0)
        c.Circle(p, r * 1.05f, Hex(0xffffff, flash * 0.8f));
}

void Sparkle(Page& pg, P at, float u, Rgba color) {
    // A burst of stars as an ingredient is beaten.
    if (u <= 0 || u >= 1)
        return;
    for (int i = 0; i < 8; ++i) {
        // Eight directions an eighth of a turn apart, turned by 0.3 so that none lies exactly on
        // an axis.
        const float a = i * PI / 4 + 0.3f;
        // With u = 0.5 the stars are 40 units out, have shrunk from 9 to 4.5 units and are half
        // transparent.
        const float d = (10 + 60 * u) * pg.s;
        const P q{at.x + std::cos(a) * d, at.y + std::sin(a) * d};
        const float rr = (9 * (1 - u)) * pg.s;
        pg.c.Polygon(
            {{q.x, q.y - rr * 1.6f}, {q.x + rr, q.y}, {q.x, q.y + rr * 1.6f}, {q.x - rr, q.y}},
            color.WithAlpha(1 - u));
    }
}

// --- towers ---

void Base(Page& pg, P at) {
    // Uses the page scale without the tower's own k, so the stand is full size from its first
    // frame while the tool grows on it.
    const float s = pg.s;
    pg.c.Ellipse({at.x, at.y + 34 * s}, 46 * s, 14 * s, Hex(0x000000, 0.18f));
    pg.c.RoundRect(at.x - 40 * s, at.y + 8 * s, 80 * s, 30 * s, 10 * s, Hex(0x9e8e84), 4 * s);
}

// k is the pop-in scale and passes 1 for a moment when it comes from OutBack. recoil runs from 0
// to 1 and lifts the tool, but not the stand.
void KnifeTower(Page& pg, P at, float k, float recoil) {
    const float s = pg.s * k;
    Base(pg, at);
    const P p{at.x, at.y - recoil * 6 * s};
    pg.c.Polygon({{p.x - 12 * s, p.y - 80 * s},
                  {p.x + 14 * s, p.y - 95 * s},
                  {p.x + 16 * s, p.y - 20 * s},
                  {p.x - 12 * s, p.y - 20 * s}},
                 Hex(0xdfe6ea), 4 * s);
    pg.c.Line({p.x - 6 * s, p.y - 80 * s}, {p.x - 6 * s, p.y - 28 * s}, 4 * s, Hex(0xffffff, 0.8f));
    pg.c.RoundRect(p.x - 14 * s, p.y - 22 * s, 30 * s, 34 * s, 6 * s, Hex(0x8d5a3b), 4 * s);
}

void PepperTower(Page& pg, P at, float k, float recoil) {
    const float s = pg.s * k;
    Base(pg, at);
    const P p{at.x, at.y - recoil * 5 * s};
    pg.c.RoundRect(p.x - 26 * s, p.y - 60 * s, 52 * s, 72 * s, 16 * s, Hex(0xd9453a), 4 * s);
    // The cap overlaps the top of the body by 6 units, which hides the body's upper rim behind it.
    pg.c.RoundRect(p.x - 24 * s, p.y - 84 * s, 48 * s, 30 * s, 14 * s, Hex(0xc9d3d8), 4 * s);
    for (int i = -1; i <= 1; ++i)
        pg.c.Circle({p.x + i * 11 * s, p.y - 72 * s}, 3 * s, INK);
}

void SauceTower(Page& pg, P at, float k, float recoil) {
    const float s = pg.s * k;
    Base(pg, at);
    const P p{at.x, at.y - recoil * 5 * s};
    pg.c.RoundRect(p.x - 24 * s, p.y - 66 * s, 48 * s, 78 * s, 18 * s, Hex(0xf2b33d), 4 * s);
    pg.c.Polygon({{p.x - 10 * s, p.y - 66 * s}, {p.x + 10 * s, p.y - 66 * s}, {p.x, p.y - 92 * s}},
                 Hex(0xe85d4a), 4 * s);
    pg.c.RoundRect(p.x - 15 * s, p.y - 40 * s, 30 * s, 24 * s, 6 * s, CREAM);
}

void BlenderTower(Page& pg, P at, float k, float spin) {
    const float s = pg.s * k;
    Base(pg, at);
    const P p = at;
    pg.c.Polygon({{p.x - 30 * s, p.y - 86 * s},
                  {p.x + 30 * s, p.y - 86 * s},
                  {p.x + 20 * s, p.y - 20 * s},
                  {p.x - 20 * s, p.y - 20 * s}},
                 Hex(0xbfe6f2, 0.9f), 4 * s);
    // The blade is a flat line whose half width follows the cosine of the angle, so it seems to
    // turn about an upright axis. Edge on, it shrinks to a dot.
    const float a = spin * 12;
    pg.c.Line({p.x - std::cos(a) * 16 * s, p.y - 40 * s},
              {p.x + std::cos(a) * 16 * s, p.y - 40 * s}, 5 * s, INK);
    pg.c.RoundRect(p.x - 28 * s, p.y - 22 * s, 56 * s, 32 * s, 8 * s, Hex(0x5db7d9), 4 * s);
    pg.c.Circle({p.x, p.y - 6 * s}, 6 * s, CREAM);
}

// --- the restaurant ---

void Customer(Page& pg, P at, uint32_t shirt, uint32_t hair, float t) {
    const float s = pg.s;
    const float bob = std::sin(t * 4) * 3 * s;
    pg.c.RoundRect(at.x - 34 * s, at.y + 20 * s + bob, 68 * s, 70 * s, 26 * s, Hex(shirt), 4 * s);
    pg.c.Circle({at.x, at.y + bob}, 34 * s, Hex(0xffd2a8), 4 * s);
    pg.c.Ellipse({at.x, at.y - 22 * s + bob}, 34 * s, 16 * s, Hex(hair), 3 * s);
    pg.c.Circle({at.x - 11 * s, at.y + bob}, 4 * s, INK);
    pg.c.Circle({at.x + 11 * s, at.y + bob}, 4 * s, INK);
    pg.c.Ellipse({at.x, at.y + 14 * s + bob}, 10 * s, 6 * s, INK);
    // Skin colour over the upper part of the dark ellipse leaves a smile-shaped strip below.
    pg.c.Ellipse({at.x, at.y + 11 * s + bob}, 10 * s, 4 * s, Hex(0xffd2a8));
}

void Dish(Page& pg, P at, uint32_t food, float t) {
    const float s = pg.s;
    pg.c.Ellipse(at, 44 * s, 16 * s, Hex(0xffffff), 4 * s);
    pg.c.Ellipse({at.x, at.y - 8 * s}, 28 * s, 14 * s, Hex(food), 3 * s);
    pg.c.Circle({at.x - 8 * s, at.y - 14 * s}, 5 * s, Hex(0x7bc96f));
    for (int i = 0; i < 3; ++i) {
        // Each wisp of steam loops every 1.25 seconds, about a third of a cycle apart. Over one
        // loop it climbs 50 units and fades out, so its jump back to the plate happens while it is
        // invisible.
        const float u = std::fmod(t * 0.8f + i * 0.33f, 1.0f);
        const float x = at.x + (i - 1) * 14 * s + std::sin((u + i) * 6) * 5 * s;
        pg.c.Line({x, at.y - (28 + u * 50) * s}, {x + 3 * s, at.y - (40 + u * 50) * s}, 7 * s,
                  Hex(0xffffff, 0.6f * (1 - u)));
    }
}

// The player's chef, in front of the counter, proud of the day's dishes.
void Chef(Page& pg, P at, float t) {
    const float s = pg.s;
    const float bob = std::sin(t * 3) * 4 * s;
    pg.c.RoundRect(at.x - 70 * s, at.y + 40 * s + bob, 140 * s, 140 * s, 50 * s, Hex(0xffffff),
                   5 * s);
    pg.c.Circle({at.x - 20 * s, at.y + 90 * s + bob}, 7 * s, Hex(0xe8453c));
    pg.c.Circle({at.x + 20 * s, at.y + 90 * s + bob}, 7 * s, Hex(0xe8453c));
    pg.c.Circle({at.x, at.y + bob}, 62 * s, Hex(0xffd2a8), 5 * s);
    // The tall hat: a band and three puffs.
    pg.c.RoundRect(at.x - 50 * s, at.y - 78 * s + bob, 100 * s, 40 * s, 10 * s, Hex(0xffffff),
                   5 * s);
    for (int i = -1; i <= 1; ++i)
        pg.c.Circle({at.x + i * 34 * s, at.y - 100 * s + bob}, 34 * s, Hex(0xffffff), 5 * s);
    // A patch without a rim covers the outlines where the puffs meet the band, so the hat looks
    // like one piece.
    pg.c.RoundRect(at.x - 46 * s, at.y - 80 * s + bob, 92 * s, 30 * s, 8 * s, Hex(0xffffff));
    // The blink here depends on the time alone: 0.12 seconds shut out of each 2.6.
    Face(pg, {at.x, at.y + 6 * s + bob}, 52 * s, 0, 1, std::fmod(t, 2.6f) < 0.12f ? 1.0f : 0.0f,
         false);
}

void Coin(Page& pg, P at, float r) {
    pg.c.Circle(at, r, Hex(0xffc93c), 3 * pg.s);
    pg.c.Circle(at, r * 0.62f, Hex(0xffe08a));
}

void Caption(Page& pg, const char* text, float appear, float leave) {
    // appear and leave are progress values that may lie outside 0..1, since Smooth clamps them.
    // Their product fades the caption in and out, and the same value slides it by 20 units.
    const float a = Smooth(0, 1, appear) * (1 - Smooth(0, 1, leave));
    if (a <= 0)
        return;
    const float s = pg.s;
    pg.c.RoundRect(30 * s, (840 + 20 * (1 - a)) * s, 480 * s, 78 * s, 30 * s,
                   Hex(0xfff3df, 0.92f * a), 4 * s);
    pg.c.Text(text, pg.At(270, 879 + 20 * (1 - a)), static_cast<int>(25 * s), Hex(0x4a2a1a, a));
}

// --- the scenes ---

struct Walker {
    // Delay is in seconds after 3.4, when the first one sets out; lane is the page height it walks
    // at and size its radius, both in page units.
    Kind kind;
    float delay;
    float lane;
    float size;
};
// The index matters as well as the values: it sets when a walker is beaten and which slot shoots
// it, and later entries are painted over earlier ones.
const Walker WALKERS[] = {
    {Kind::Tomato, 0.0f, 700, 38},   {Kind::Carrot, 0.5f, 760, 36}, {Kind::Onion, 1.0f, 690, 36},
    {Kind::Broccoli, 1.4f, 770, 40}, {Kind::Tomato, 1.9f, 720, 32}, {Kind::Carrot, 2.3f, 690, 32},
};

// Where ingredient i is at film time t (they enter from the right door and head left).
P WalkerAt(const Walker& w, float t) {
    // They start at x = 600, beyond the page's right edge at 540, and move 95 units a second. The
    // first is at 600 - 5.2 * 95 = 106 at 8.6 seconds. The result is in page units, so callers
    // still pass it through At.
    const float u = t - 3.4f - w.delay;
    return {600 - u * 95, w.lane};
}

void Title(Page& pg, float t) {
    const float s = pg.s;
    const float drop = OutBack(Smooth(0.2f, 1.2f, t));
    const float leave = Smooth(3.2f, 3.8f, t);
    // Drops from -160, above the page, to 400, swinging down to about 456 on the overshoot, and
    // later leaves upward to -200.
    const float y = -160 + 560 * drop - 600 * leave;
    if (leave >= 1)
        return;
    pg.c.Text("Kitchen", pg.At(270, y), static_cast<int>(84 * s), Hex(0xffc93c),
              static_cast<int>(7 * s), INK);
    pg.c.Text("Siege", pg.At(270, y + 96), static_cast<int>(96 * s), Hex(0xe8453c),
              static_cast<int>(7 * s), INK);
    const float sub = Smooth(1.4f, 2.0f, t) * (1 - leave);
    pg.c.Text("a kitchen under siege!", pg.At(270, y + 180), static_cast<int>(30 * s),
              Hex(0x4a2a1a, sub));
}

void Battle(Page& pg, float t) {
    // Towers stand on slots by the path; each pops in, then fires at the nearest walker.
    struct Slot {
        // at is the time the tower starts to pop in, and kind chooses the drawing in the switch
        // below.
        float x, y, at;
        int kind;
    };
    const Slot slots[] = {
        {95, 560, 7.4f, 0}, {225, 575, 7.8f, 1}, {355, 560, 8.2f, 2}, {470, 575, 8.6f, 3}};
    for (const Slot& sl : slots) {
        const float k = OutBack(Smooth(sl.at, sl.at + 0.45f, t));
        // Needed because Base ignores k: without it the stand would show before its tower arrives.
        if (k <= 0)
            continue;
        // The positive halves of a sine give separate kicks with rests between them, held back
        // until the pop-in of 0.45 seconds is over.
        const float recoil =
            std::max(0.0f, std::sin((t - sl.at) * 9)) * (t > sl.at + 0.5f ? 1.0f : 0.0f);
        const P at = pg.At(sl.x, sl.y);
        switch (sl.kind) {
            case 0:
                KnifeTower(pg, at, k, recoil);
                break;
            case 1:
                PepperTower(pg, at, k, recoil);
                break;
            case 2:
                SauceTower(pg, at, k, recoil);
                break;
            default:
                BlenderTower(pg, at, k, t);
                break;
        }
    }
    // Walkers, each beaten a while after the towers start firing.
    for (size_t i = 0; i < std::size(WALKERS); ++i) {
        const Walker& w = WALKERS[i];
        // One falls every 0.32 seconds, the last at 10.2. Its effects end by 10.8, ahead of the
        // change of scene at 11; more walkers or a longer gap would be cut off.
        const float beatenAt = 8.6f + static_cast<float>(i) * 0.32f;
        // Time stops at the hit, so the burst and the score stay where the walker was struck.
        P at = WalkerAt(w, std::min(t, beatenAt));
        if (t < 3.4f + w.delay)
            continue;
        if (t < beatenAt) {
            // A shot on its way from the tower nearest along the path.
            if (t > beatenAt - 0.45f && t > 7.9f) {
                // The shooter goes by index, so walkers 4 and 5 use slots 0 and 1 again. A slot
                // must have popped in before its first shot, as slot 3 does at 8.6 for a shot at
                // 9.11.
                const Slot& from = slots[i % 4];
                const float u = Clamp01((t - (beatenAt - 0.45f)) / 0.45f);
                const P a = pg.At(from.x, from.y - 60);
                const P b = pg.At(at.x, at.y);
                // A straight path toward the walker's current place, lifted by up to 80 units
                // halfway. As the aim follows the walker, the shot lands on it at the moment it is
                // beaten.
                const P q{a.x + (b.x - a.x) * u,
                          a.y + (b.y - a.y) * u - std::sin(u * PI) * 80 * pg.s};
                // In slot order, each taken from a colour of the tower that fires.
                const uint32_t shotColors[] = {0xdfe6ea, 0xd9453a, 0xf2b33d, 0x5db7d9};
                pg.c.Circle(q, 9 * pg.s, Hex(shotColors[i % 4]), 3 * pg.s);
            }
            const float hitFlash = Smooth(beatenAt - 0.08f, beatenAt, t);
            Ingredient(pg, w.kind, pg.At(at.x, at.y), w.size * pg.s, t, 0, hitFlash);
        } else {
            const float u = (t - beatenAt) / 0.6f;
            // For the first 0.15 seconds the body shrinks to half size while it squashes and its
            // flash fades from full. The flash had just reached 1 before the hit, so there is no
            // jump.
            if (u < 0.25f)
                Ingredient(pg, w.kind, pg.At(at.x, at.y), w.size * pg.s * (1 - u * 2), t, u * 4,
                           1 - u * 4);
            Sparkle(pg, pg.At(at.x, at.y), u, Hex(0xffe08a));
            if (u < 1.2f && u > 0.1f)
                pg.c.Text("+10", pg.At(at.x, at.y - 40 - 60 * Clamp01(u)),
                          static_cast<int>(28 * pg.s), Hex(0xffffff, 1 - Clamp01(u)),
                          static_cast<int>(3 * pg.s), INK);
        }
    }
}

void Restaurant(Page& pg, float t) {
    const float s = pg.s;
    // Seconds since this scene began; the start times below count from here, while idle motion
    // still uses t.
    const float u = t - 11.0f;
    pg.c.VerticalGradient(0, 960 * s, Hex(0xffe7c4), Hex(0xf6c48d));
    // Bunting and a sign.
    for (int i = 0; i < 9; ++i) {
        const float x = 10 + i * 62.0f;
        const uint32_t colors[] = {0xe8453c, 0xffc93c, 0x7bc96f};
        pg.c.Polygon({pg.At(x, 40), pg.At(x + 50, 40), pg.At(x + 25, 85)}, Hex(colors[i % 3]),
                     3 * s);
    }
    pg.c.RoundRect(110 * s, 110 * s, 320 * s, 90 * s, 26 * s, Hex(0x8c5634), 5 * s);
    pg.c.Text("Restaurant", pg.At(270, 153), static_cast<int>(44 * s), CREAM);
    // Customers come to the counter.
    const uint32_t shirts[] = {0x5db7d9, 0x8e6bd8, 0x7bc96f};
    const uint32_t hairs[] = {0x4a2a1a, 0xf2b33d, 0x2e2e2e};
    for (int i = 0; i < 3; ++i) {
        // The start is staggered by 0.35 seconds per customer. At 0 the height is 330 + 200 + 500
        // = 1030, below the page; the 500 is used up once arrive reaches a quarter, and the
        // overshoot lifts them a little above 330.
        const float arrive = OutBack(Smooth(0.2f + i * 0.35f, 0.9f + i * 0.35f, u));
        Customer(pg,
                 pg.At(110 + i * 160, 330 + 200 * (1 - arrive) + 500 * (1 - Clamp01(arrive * 4))),
                 shirts[i], hairs[i], t + i);
    }
    // The counter with dishes cooked from the spoils.
    pg.c.RoundRect(-10 * s, 470 * s, 560 * s, 60 * s, 14 * s, Hex(0xb9774a), 5 * s);
    pg.c.RoundRect(-10 * s, 525 * s, 560 * s, 300 * s, 0, Hex(0x9c5f38), 5 * s);
    for (int i = 0; i < 3; ++i)
        pg.c.RoundRect((30 + i * 165) * s, 560 * s, 150 * s, 230 * s, 16 * s, Hex(0xad6c42), 4 * s);
    Chef(pg, pg.At(270, 700), t);
    const uint32_t foods[] = {0xe85d4a, 0xf2b33d, 0x7bc96f};
    for (int i = 0; i < 3; ++i)
        if (u > 0.5f + i * 0.3f)
            Dish(pg, pg.At(110 + i * 160, 468), foods[i], t);
    // Coins fly up to the purse.
    pg.c.RoundRect(330 * s, 230 * s, 190 * s, 56 * s, 26 * s, Hex(0xfff3df, 0.95f), 4 * s);
    Coin(pg, pg.At(362, 258), 18 * s);
    // Counts from 0 to 120 between 1.4 and 3 seconds into the scene, with 60 at 2.2. It follows
    // the clock and not the coins below, so changing one means retiming the other.
    const int gold = static_cast<int>(std::clamp((u - 1.4f) / 1.6f, 0.0f, 1.0f) * 120);
    pg.c.Text(std::to_string(gold), pg.At(440, 258), static_cast<int>(32 * s), INK);
    for (int i = 0; i < 6; ++i) {
        // The six coins leave a quarter second apart, fly for 0.6 seconds each and start in turn
        // above the three dishes. Outside its flight a coin is skipped.
        const float c0 = 1.4f + i * 0.25f;
        const float v = Clamp01((u - c0) / 0.6f);
        if (v <= 0 || v >= 1)
            continue;
        const P a = pg.At(110 + (i % 3) * 160, 420), b = pg.At(362, 258);
        Coin(pg, {a.x + (b.x - a.x) * v, a.y + (b.y - a.y) * v - std::sin(v * PI) * 90 * s},
             14 * s);
    }
}

}  // namespace

void DrawFrame(Canvas& canvas, double time) {
    const float t = static_cast<float>(time);
    // The scale comes from the width alone, so the canvas needs the page's 9 to 16 shape for the
    // picture to fill it.
    Page pg{canvas, canvas.width() / 540.0f};
    if (t < 11.0f) {
        // No clearing is needed first: both scenes begin with opaque gradients that cover the
        // whole page.
        Kitchen(pg, Smooth(0, 3, t));
        // The door on the right bursts open as the ingredients arrive.
        const float open = Smooth(3.0f, 3.4f, t);
        canvas.RoundRect(440 * pg.s, 430 * pg.s, 110 * pg.s, 190 * pg.s, 10 * pg.s, Hex(0x3b2418),
                         5 * pg.s);
        // The panel slides and narrows at once: from x 440 and width 110 when shut to x 530 and
        // width 22 when open, uncovering the dark doorway painted before it.
        canvas.RoundRect((440 + 90 * open) * pg.s, 430 * pg.s, 110 * (1 - open * 0.8f) * pg.s,
                         190 * pg.s, 10 * pg.s, Hex(0xa8683f), 5 * pg.s);
        Title(pg, t);
        if (t > 3.3f)
            Battle(pg, t);
        Caption(pg, "Cheeky ingredients storm the kitchen!", (t - 3.6f) * 2, (t - 7.0f) * 2);
        // Leaving at three times speed, it is gone by about 10.93, just before the scene changes.
        Caption(pg, "Kitchen-tool towers hold the line", (t - 7.4f) * 2, (t - 10.6f) * 3);
    } else {
        Restaurant(pg, t);
        Caption(pg, "Cook the spoils, serve your guests", (t - 11.3f) * 2, (t - 13.4f) * 3);
    }
    // The call to arms, then a fade into the game.
    const float call = Smooth(13.4f, 13.9f, t);
    if (call > 0) {
        // The dimming must come before the words, or it would darken them too.
        canvas.Tint(Hex(0x4a2a1a), 0.45f * call);
        canvas.Text("Defend the kitchen!", pg.At(270, 480), static_cast<int>(44 * pg.s),
                    Hex(0xffc93c), static_cast<int>(5 * pg.s), INK, OutBack(call));
    }
    // One black tint serves both ends: it lifts over the first 0.4 seconds and closes from 14.4 to
    // 15. Between them the sum is 0 and Tint returns at once.
    canvas.Tint(Hex(0x000000), Smooth(14.4f, 15.0f, t) + (1 - Smooth(0, 0.4f, t)));
}

}  // namespace intro

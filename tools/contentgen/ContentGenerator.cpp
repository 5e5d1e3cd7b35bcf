#include "ContentGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/CSVReader.h"
#include "content/WaveDeck.h"

namespace ks::contentgen {

namespace {

constexpr int THEMES = 5;
constexpr int STAGES = 30;
constexpr int MAPS_PER_THEME = 4;
constexpr int WIDTH = 7;
constexpr double ENTRY_LAST = 0.0;
constexpr double RAMP_LAST = 20.0;
constexpr double GROWTH_LAST = 4.0;
constexpr double RISE_LAST = 1.01;
constexpr double LATE_PRICE_RISE = 0.05;
constexpr double MILESTONE_JUNK = 0.45;
constexpr double MILESTONE_JUNK_LATER = 0.25;
constexpr double MILESTONE_JUNK_CAP = 0.7;
constexpr double MAP_WEIGHT_POWER = 3.5;
// A tower's reach, in cells, and how many of a map's best build slots weigh it.
constexpr int REACH_CELLS = 2;
constexpr size_t BEST_SLOTS = 10;
constexpr double STEP_CAP_LAST = 1.09;
constexpr int OPENING_WAVES_LAST = 3;
constexpr int LATE_FROM_LAST = 10;
constexpr double LATE_RISE_LAST = 1.065;
constexpr int OPENING_UNITS_LAST = 9;
// The first theme's stages 11-30 (the quick stages): their waves in stages 11-20 and 21-30, the
// food of the line against a plain one's, the floor under their rise, how many kinds of a
// wave walk abreast, and the share its finale's last wave grows by (a quarter: its packs
// already make it the theme's hardest).
constexpr int QUICK_WAVES_SECOND = 2;
constexpr int QUICK_WAVES_THIRD = 3;
constexpr double QUICK_BULK = 0.35;
constexpr double RISE_QUICK = 1.01;
constexpr size_t QUICK_PACK_WIDTH = 3;
constexpr int QUICK_FINALE = 4;
constexpr int MIDDLE_CAP_FROM = 10;
constexpr double STEP_CAP_MIDDLE = 1.10;
constexpr double LATER_REWARD_LEAD = 1.0;
constexpr double LATER_REWARD_TOP = 1.6;
// Themes 3-5 weigh a map whose path is clearly shorter (and theme 3 one clearly longer) than
// the theme's others: how much shorter or longer counts, and how steeply its stages thin or
// bunch in themes 3 and 4.
constexpr double SHORT_PATH = 0.95;
constexpr double SHORT_PATH_POWER = 3.0;
constexpr double LONG_PATH = 1.05;
constexpr double LONG_PATH_POWER = 3.0;
constexpr double RISE_THIRD_LATE = 1.05;

// A small deterministic generator, so the tables never change between runs.
struct Lcg {
    uint32_t state;
    explicit Lcg(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    int Range(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1));
    }
};

std::string Two(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

std::string StageKey(int theme, int stage) {
    return std::to_string(4000 + 100 * theme + stage);
}

std::string MapKey(int theme, int map) {
    return std::to_string(3000 + 100 * theme + map);
}

// Each theme sends its four ingredients (even numbers, the materials of its dishes) and
// two kinds of spoiled or junk food (odd numbers).
std::vector<int> Materials(int theme) {
    int base = 2000 + 100 * theme;
    return {base + 2, base + 4, base + 6, base + 8};
}
std::vector<int> Junk(int theme) {
    int base = 2000 + 100 * theme;
    return {base + 1, base + 3};
}

// ---- maps ----

// A map is a path that enters at the top and leaves at the bottom, turning at its
// waypoints. It runs down a column, sweeps across a row, drops again, and so on; every
// cell off the path is a build slot, so towers line the bends.
std::string MakeMap(int theme, int index) {
    Lcg rng(static_cast<uint32_t>(theme * 31 + index * 7));
    int height = 15 + theme + rng.Range(0, 3);
    std::vector<std::string> cells(static_cast<size_t>(height * WIDTH), "0");
    auto at = [&](int row, int col) -> std::string& {
        return cells[static_cast<size_t>(row * WIDTH + col)];
    };

    std::vector<std::pair<int, int>> corners;  // (row, column) in walking order
    int col = (index % 2 == 0) ? rng.Range(0, 2) : rng.Range(4, 6);
    int row = 0;
    corners.push_back({row, col});
    bool wide = index >= 2;  // the later maps of a theme sweep the full width
    while (true) {
        int drop = rng.Range(2, 4);
        if (row + drop >= height - 2)
            break;
        row += drop;
        corners.push_back({row, col});
        int target;
        if (col <= 3)
            target = wide ? rng.Range(5, 6) : rng.Range(4, 6);
        else
            target = wide ? rng.Range(0, 1) : rng.Range(0, 2);
        col = target;
        corners.push_back({row, col});
    }
    corners.push_back({height - 1, col});

    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        auto [r0, c0] = corners[i];
        auto [r1, c1] = corners[i + 1];
        for (int r = std::min(r0, r1); r <= std::max(r0, r1); ++r)
            for (int c = std::min(c0, c1); c <= std::max(c0, c1); ++c)
                at(r, c) = "2";
    }
    if (corners.size() > 26)
        throw std::logic_error("a map has more waypoints than letters");
    for (size_t i = 0; i < corners.size(); ++i)
        at(corners[i].first, corners[i].second) = std::string(1, static_cast<char>('A' + i));

    std::string text = MapKey(theme, index + 1);
    for (int r = 0; r < height; ++r) {
        text += "\n";
        for (int c = 0; c < WIDTH; ++c)
            text += (c ? "," : "") + at(r, c);
    }
    return text;
}

// A map's rows as written by MakeMap, one character a cell ('0' a build slot), without
// its key line.
std::vector<std::string> MapRows(const std::string& map) {
    std::vector<std::string> rows;
    size_t start = map.find('\n');
    while (start != std::string::npos) {
        size_t end = map.find('\n', start + 1);
        std::string line = map.substr(start + 1, end == std::string::npos ? end : end - start - 1);
        std::string row;
        for (char c : line)
            if (c != ',')
                row += c;
        rows.push_back(row);
        start = end;
    }
    return rows;
}

// How well a map lets the towers reach its path: the path cells within a tower's reach of
// the best build slots, for every cell of the path. A player has a dozen towers or so, and
// builds them where they see the most of the path; a path that runs along the field's edge
// or sweeps wide gives no slot much of it, and the line walks past unhurt, whatever its length.
double ReachPerPathCell(const std::string& map) {
    const std::vector<std::string> rows = MapRows(map);
    std::vector<std::pair<int, int>> path, slots;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < WIDTH; ++c)
            (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] != '0' ? path : slots)
                .push_back({r, c});
    std::vector<int> seen;
    for (auto [r, c] : slots) {
        int n = 0;
        for (auto [pr, pc] : path)
            n += (pr - r) * (pr - r) + (pc - c) * (pc - c) <= REACH_CELLS * REACH_CELLS ? 1 : 0;
        seen.push_back(n);
    }
    std::sort(seen.begin(), seen.end(), std::greater<>());
    int best = 0;
    for (size_t k = 0; k < seen.size() && k < BEST_SLOTS; ++k)
        best += seen[k];
    return path.empty() ? 1.0 : static_cast<double>(best) / static_cast<double>(path.size());
}

// Build slots touching the path (sides and corners) for every cell of the path. A long path
// with few slots beside it lets a strong line walk past unhurt, whatever its length.
double SlotsPerPathCell(const std::string& map) {
    const std::vector<std::string> rows = MapRows(map);
    auto onPath = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < static_cast<int>(rows.size()) && c < WIDTH &&
               rows[static_cast<size_t>(r)][static_cast<size_t>(c)] != '0';
    };
    int path = 0, slots = 0;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < WIDTH; ++c) {
            if (onPath(r, c)) {
                ++path;
                continue;
            }
            bool touches = false;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    touches = touches || onPath(r + dr, c + dc);
            slots += touches ? 1 : 0;
        }
    return path ? static_cast<double>(slots) / path : 1.0;
}

// Cells of a map's path.
int PathLength(const std::string& map) {
    int path = 0;
    for (const std::string& row : MapRows(map))
        path += static_cast<int>(
            std::count_if(row.begin(), row.end(), [](char c) { return c != '0'; }));
    return path;
}

// A map's weight in its theme: below 1 on a hard map, whose stages send their line thinner,
// above 1 on an easy one, whose stages send it in fewer, bigger waves. The last theme weighs
// how much of the path its best slots reach, and a short path: it is played a level or two
// at a time and a hard map there costs a week of tries. Themes 3 and 4 weigh the path's
// length (and the fourth the slots beside its path too); the first two are played with
// levels to spare (a long path in the second is as easy for a player who builds well, but
// bigger waves there cost a weaker one weeks).
std::vector<double> MapWeights(int theme) {
    std::vector<double> density, length;
    double sum = 0, lengthSum = 0;
    for (int i = 0; i < MAPS_PER_THEME; ++i) {
        const std::string map = MakeMap(theme, i);
        density.push_back(theme == THEMES ? ReachPerPathCell(map) : SlotsPerPathCell(map));
        sum += density.back();
        length.push_back(PathLength(map));
        lengthSum += length.back();
    }
    std::vector<double> weights;
    // In the third and fourth themes a short path is the hard map: the line is through
    // before a full board has had its fill of it, however many slots line it. The fourth
    // theme's line is strong enough that a path with few slots beside it (one that runs
    // along the board's edges) lets it through too. In the third theme a long path is an
    // easy map for a player who builds well: its line walks past a full board for longer.
    if (theme == 3 || theme == 4) {
        for (int i = 0; i < MAPS_PER_THEME; ++i) {
            const double path = length[static_cast<size_t>(i)] / (lengthSum / MAPS_PER_THEME);
            const double ratio = std::min(
                path, theme == 4 ? density[static_cast<size_t>(i)] / (sum / MAPS_PER_THEME) : 1.0);
            weights.push_back(ratio < SHORT_PATH               ? std::pow(ratio, SHORT_PATH_POWER)
                              : theme == 3 && path > LONG_PATH ? std::pow(path, LONG_PATH_POWER)
                                                               : 1.0);
        }
        return weights;
    }
    // The last theme weighs both: the best slots' reach for a player who builds well, and a
    // clearly short path, which a player who builds wherever there is room cannot hold.
    for (int i = 0; i < MAPS_PER_THEME; ++i) {
        const double reach = density[static_cast<size_t>(i)] / (sum / MAPS_PER_THEME);
        const double path = length[static_cast<size_t>(i)] / (lengthSum / MAPS_PER_THEME);
        weights.push_back(
            theme == THEMES
                ? std::pow(std::min({1.0, reach, path < SHORT_PATH ? path : 1.0}), MAP_WEIGHT_POWER)
                : 1.0);
    }
    return weights;
}

// ---- waves ----

struct Entry {
    int unit;
    int count;
    int level;
};

// How many units the spawner calls from a wave's deck, so that no wave leaves units behind.
int CalledUnits(const std::vector<Entry>& deck) {
    std::vector<int32_t> counts, levels, units;
    for (const auto& e : deck) {
        counts.push_back(e.count);
        levels.push_back(e.level);
        units.push_back(e.unit);
    }
    WaveDeck played;
    played.Deal(std::move(counts), std::move(levels), std::move(units));
    return static_cast<int>(played.RunToEnd().size());
}

struct Stage {
    int theme, stage;
    std::vector<std::vector<Entry>> waves;
};

// Stages 10 and 20 (they give diamonds) of the second theme and stage 10 of the third.
bool IsMilestone(int theme, int stage) {
    return theme > 1 && stage % 10 == 0 && stage < STAGES && (theme - 1) * STAGES + stage <= 70;
}

Stage MakeStage(int theme, int stage, double mapWeight, double thin = 1.0) {
    Stage result{theme, stage, {}};
    bool lesson = theme == 1 && stage <= 2;
    int waves = lesson ? 3 : std::min(12, 4 + (stage - 1) / 5 + (theme - 1));
    // On a hard map the line comes in more, thinner waves: each wave is cleared before the
    // next is called, so the towers face fewer at a time for about the same food.
    const int plainWaves = waves;
    if (mapWeight < 1.0)
        waves = static_cast<int>(std::lround(waves / mapWeight));
    // On an easy map it comes in fewer, bigger waves of about the same food: the towers
    // face more at a time.
    if (mapWeight > 1.0)
        waves = std::max(2, static_cast<int>(std::lround(waves / mapWeight)));
    const double weightOfWave =
        mapWeight > 1.0 ? static_cast<double>(plainWaves) / waves : mapWeight;
    // The first theme is played in its first day: from stage 11 the line comes in two or
    // three big waves of packs, so a battle is more fighting and less walking and calling,
    // and the second session reaches the theme's finale. Bigger packs are harder to hold, so
    // the line is lighter and rises more slowly.
    const bool quick = theme == 1 && stage > 10;
    if (quick)
        waves = stage <= 20 ? QUICK_WAVES_SECOND : QUICK_WAVES_THIRD;
    // Their line grows with the stage and not in steps of a wave every five stages: one big
    // wave more would be a step the player meets all at once.
    const double plainLine = quick ? 4 + (stage - 1) / 5.0 : plainWaves;
    const double bulk = QUICK_BULK * plainLine / waves;

    // Three or four of the theme's ingredients per stage, so every stage rewards at least
    // three materials and the mix changes from stage to stage.
    std::vector<int> mats = Materials(theme);
    if (stage % 4 != 0 && stage <= 20)
        mats.erase(mats.begin() + (stage % 4));
    std::vector<int> junk = Junk(theme);
    int junkKinds = (theme == 1 && stage <= 3) ? 0 : (stage > 10 || theme > 1 ? 2 : 1);
    // The early themes are played with more levels than they ask for: from stage 11 the
    // tough junk food takes a growing share of the line, and in their second half packs
    // come more often. From the second theme on, junk pays little silver for its hit
    // points, so a heavier line does not buy its own defence; its share stops at a half,
    // so the last stages rise gently instead of falling off a cliff.
    const bool early = theme <= 3;
    constexpr double JUNK_CAP = 0.5;
    const double surge = early && stage > 10 ? 0.02 * (stage - 10) : 0.0;
    double junkShare = junkKinds == 0 ? 0.0
                                      : std::min(early ? JUNK_CAP : 0.4 + surge,
                                                 0.05 + 0.01 * stage + 0.03 * (theme - 1) + surge);
    // Stages 10 and 20 (they give diamonds) are milestones: more junk food, and every wave
    // a pack, so that a kitchen with no tool levels cannot hold them. From the third theme's
    // stage 20 on, the waves alone are beyond such a kitchen.
    const bool milestone = IsMilestone(theme, stage);
    // The first one meets a kitchen of few levels and light waves and needs the most junk to
    // be beyond a kitchen with none; the later ones have heavier waves of their own, and the
    // second theme's stage 20 sends its packs only every other wave, like the stages around
    // it: a player who builds wherever there is room cannot meet a pack in every wave there.
    const double milestoneJunk = theme == 2 && stage == 10 ? MILESTONE_JUNK : MILESTONE_JUNK_LATER;
    const bool milestonePacks = milestone && !(theme == 2 && stage == 20);
    if (milestone)
        junkShare = std::min(MILESTONE_JUNK_CAP, junkShare + milestoneJunk);

    // A new theme comes in gently: its own weight grows over its first ten stages, so the
    // step from the last theme's finale is a step down.
    // The last theme's food is much tougher than the fourth's, so it comes in from lower
    // and takes twice as long to reach its full weight.
    const bool last = theme == THEMES;
    const double entry = last ? ENTRY_LAST : 0.4, ramp = last ? RAMP_LAST : 10.0;
    // Its lines also lengthen more slowly from stage to stage, so its second half asks
    // about a tool level a stage, what the kitchen brings in.
    const double growth = last ? GROWTH_LAST : 3.0;
    const double themeWeight =
        1.5 * (theme - 1) * (entry + (1 - entry) * std::min(1.0, (stage - 1) / ramp));
    int m = static_cast<int>(mats.size());
    std::vector<int> totals;
    for (int w = 0; w < waves; ++w) {
        // The wave's place in the plain line, so the thinner waves still grow to the end.
        const double place = (w + 1.0) * plainLine / waves;
        totals.push_back(
            static_cast<int>(std::lround(thin * weightOfWave * (quick ? bulk : 1.0) *
                                         (4 + stage / growth + 1.0 * place + themeWeight))));
    }
    // The last theme's opening waves meet the towers the starting silver buys, whatever the
    // kitchen's levels: a big one there overruns them before the levels can tell, and the
    // stage is won or lost on the first minute's luck. They stay small; what they would have
    // brought walks in the later waves, where the levels make the difference.
    if (last && waves > OPENING_WAVES_LAST)
        for (int w = 0; w < OPENING_WAVES_LAST; ++w) {
            const int over = totals[static_cast<size_t>(w)] - (OPENING_UNITS_LAST + w);
            for (int k = 0; k < over; ++k)
                ++totals[static_cast<size_t>(waves - 1 - k % (waves - OPENING_WAVES_LAST))];
            totals[static_cast<size_t>(w)] -= std::max(0, over);
        }
    for (int w = 0; w < waves; ++w) {
        int total = totals[static_cast<size_t>(w)];
        if (lesson)
            total = 4 + 2 * w;
        int junkCount = static_cast<int>(std::lround(total * junkShare));
        int matCount = total - junkCount;
        int kinds = std::min(m, 2 + w / 3);
        std::vector<Entry> deck;
        for (int k = 0; k < kinds; ++k) {
            int share = matCount / kinds + (k < matCount % kinds ? 1 : 0);
            if (share > 0)
                deck.push_back({mats[static_cast<size_t>((w + k) % m)], share, 1});
        }
        if (junkCount > 0) {
            int used = std::min(junkKinds, junkCount);
            for (int k = 0; k < used; ++k) {
                int share = junkCount / used + (k < junkCount % used ? 1 : 0);
                Entry e{junk[static_cast<size_t>((w + k) % junkKinds)], share, 1};
                // Junk food walks in the middle of the line, where it is hardest to pick off.
                deck.insert(
                    deck.begin() + std::min<size_t>(deck.size(), 1 + static_cast<size_t>(k)), e);
            }
        }
        // Every third wave comes as a pack, the first kind walking beside the others; in the
        // early themes' second half, every other wave; at a milestone, every wave.
        const bool pack =
            milestonePacks || quick || (early && stage > 15 ? w % 2 == 1 : w % 3 == 2);
        if (pack && deck.size() >= 2)
            deck[0].level = 0;
        // The quick stages' packs are wider: the first three kinds walk abreast and only the
        // last is called one at a time, so a big wave is called as fast as a plain one.
        for (size_t k = 1; quick && k < QUICK_PACK_WIDTH && k + 1 < deck.size(); ++k)
            deck[k].level = 0;
        int want = 0;
        for (const auto& e : deck)
            want += e.count;
        if (CalledUnits(deck) != want)
            throw std::logic_error("a wave leaves units uncalled");
        result.waves.push_back(std::move(deck));
    }
    return result;
}

std::string Join(const std::vector<Entry>& deck, int Entry::*field) {
    std::string text;
    for (size_t i = 0; i < deck.size(); ++i)
        text += (i ? "|" : "") + std::to_string(deck[i].*field);
    return text;
}

// Hit points the battle gives a stage's units: the table's hp, plus 0.4 % per stage number.
double StageHp(const Stage& stage, const std::map<int, double>& unitHp) {
    double total = 0;
    for (const auto& deck : stage.waves)
        for (const auto& e : deck)
            total += unitHp.at(e.unit) * e.count;
    return total * (1 + 0.004 * stage.stage);
}

// Every stage is a little harder than the one before it in its theme: when the change of
// ingredients makes it lighter, its last wave brings more of its first kind.
// Every theme's last stage ends on a bigger last wave, its finale.
void KeepRising(Stage& stage, double previousHp, const std::map<int, double>& unitHp) {
    auto& last = stage.waves.back();
    // The last theme is played a tool level or two at a time, and one level of one tool is
    // worth little: its stages rise by a third as much at least (and by a capped step at most,
    // see the caller).
    // The third theme's second half rises faster: a player who builds well meets it with
    // levels to spare.
    const double rise = stage.theme == THEMES                  ? RISE_LAST
                        : stage.theme == 3 && stage.stage > 20 ? RISE_THIRD_LATE
                        : stage.theme == 1 && stage.stage > 10 ? RISE_QUICK
                                                               : 1.03;
    while (StageHp(stage, unitHp) < previousHp * rise)
        last.front().count += 1;
    if (stage.stage == STAGES) {
        last.front().count += last.front().count / (stage.theme == 1 ? QUICK_FINALE : 2);
        // The fourth theme's finale brings its junk food twice over, the third's three times
        // (its short map is thinned, so its finale has the most to rise over): their second
        // halves are hard enough that a bigger line of ingredients alone would not
        // make the last stage the theme's hardest.
        if (stage.theme == 3 || stage.theme == 4)
            for (auto& e : last)
                if (e.unit % 2 == 1)
                    e.count *= stage.theme == 3 ? 3 : 2;
    }
    int want = 0;
    for (const auto& e : last)
        want += e.count;
    if (CalledUnits(last) != want)
        throw std::logic_error("a wave leaves units uncalled");
}

}  // namespace

std::map<std::string, std::string> GenerateTables(const std::string& unitTable) {
    std::map<std::string, std::string> tables;
    std::map<int, double> unitHp;
    for (const auto& e : CSVReader::ParseRows(unitTable, "EnemyUnitData"))
        unitHp[std::stoi(e.row.at("Number"))] = std::stod(e.row.at("Hp"));

    std::string theme = "Index,WaveIndex,BGType,MapType,TileType\n";
    std::string wave = "Index,UnitIndex,Count,DelayLevel\n";
    std::string reward = "Index,1,2,3,4,5,6\n";
    for (int t = 1; t <= THEMES; ++t) {
        double previousHp = 0;
        const std::vector<double> mapWeights = MapWeights(t);
        for (int s = 1; s <= STAGES; ++s) {
            // A finale is the theme's hardest whatever its map.
            const double mapWeight =
                t > 1 && t < THEMES && s == STAGES
                    ? 1.0
                    : mapWeights[static_cast<size_t>((s - 1) % MAPS_PER_THEME)];
            // In the last theme a stage is at most a few percent heavier than the one before:
            // a new wave or the theme's own weight would otherwise make a step that one tool
            // level cannot answer, and the tries pile up there.
            // From the middle of themes 2-4 on a stage is at most a step heavier than the one
            // before too: a new wave or the second half's packs would otherwise ask several
            // tool levels at once of a weaker player; the theme catches up over the next
            // stages. A milestone keeps its weight.
            const bool capped =
                t == THEMES ? s > 1 : t > 1 && s > MIDDLE_CAP_FROM && !IsMilestone(t, s);
            auto build = [&](double weight, double cap) {
                Stage made = MakeStage(t, s, weight);
                double scale = 1.0;
                while (capped && scale > 0.5 && StageHp(made, unitHp) > previousHp * cap)
                    made = MakeStage(t, s, weight, scale -= 0.02);
                // From its eleventh stage it rises by a steady step, up to the cap, so every
                // stage there asks a little more of the levels than the one before.
                const double late = std::min(cap, LATE_RISE_LAST);
                while (t == THEMES && s > LATE_FROM_LAST && scale < 2 &&
                       StageHp(made, unitHp) < previousHp * late) {
                    Stage thicker = MakeStage(t, s, weight, scale += 0.01);
                    if (StageHp(thicker, unitHp) > previousHp * cap)
                        break;
                    made = std::move(thicker);
                }
                KeepRising(made, previousHp, unitHp);
                return made;
            };
            Stage stage =
                build(std::max(1.0, mapWeight), t == THEMES ? STEP_CAP_LAST : STEP_CAP_MIDDLE);
            double reachedHp = StageHp(stage, unitHp);
            // A hard map's stage rises by no more than the floor, and the theme goes on from
            // where the stage would have been on an even map, so the maps after it are not
            // made lighter by it.
            if (mapWeight < 1.0)
                stage = build(mapWeight, RISE_LAST + 0.005);
            previousHp = std::max(reachedHp, StageHp(stage, unitHp));
            std::string key = StageKey(t, s);
            std::string waveList;
            for (size_t w = 0; w < stage.waves.size(); ++w) {
                std::string waveKey = key + Two(static_cast<int>(w) + 1);
                waveList += (w ? "|" : "") + waveKey;
                const auto& deck = stage.waves[w];
                wave += waveKey + "," + Join(deck, &Entry::unit) + "," + Join(deck, &Entry::count) +
                        "," + Join(deck, &Entry::level) + "\n";
            }
            std::string map = MapKey(t, (s - 1) % MAPS_PER_THEME + 1);
            theme += key + "," + waveList + "," + std::to_string(t) + "," + map + "," +
                     std::to_string(t) + "\n";

            // Rewards grow with the game: from mostly one or two of a material to three or more.
            double x = ((t - 1) * STAGES + (s - 1)) / double(THEMES * STAGES - 1);
            // From the second theme on they give more: the dishes need four to nine of the
            // theme's own materials, and a player who clears a stage or two a day would leave
            // its counters idle.
            if (t > 1)
                x = std::min(LATER_REWARD_TOP, x + LATER_REWARD_LEAD);
            int p[6] = {static_cast<int>(std::lround(40 - 25 * x)),
                        static_cast<int>(std::lround(35 - 5 * x)),
                        static_cast<int>(std::lround(15 + 10 * x)),
                        static_cast<int>(std::lround(5 + 10 * x)),
                        static_cast<int>(std::lround(6 * x)),
                        static_cast<int>(std::lround(4 * x))};
            reward += "10" + key.substr(1);
            for (int v : p)
                reward += "," + std::to_string(v);
            reward += "\n";
        }
    }
    tables["ThemeData"] = theme;
    tables["WaveData"] = wave;
    tables["StageClearRewardData"] = reward;

    // The map table has no line break after its last row: a trailing break would add an
    // empty cell to the last map.
    std::string maps;
    for (int t = 1; t <= THEMES; ++t)
        for (int i = 0; i < MAPS_PER_THEME; ++i)
            maps += (maps.empty() ? "" : "\n") + MakeMap(t, i);
    tables["MapData"] = maps;

    // Kitchen tool prices rise gently, so each level costs a few more dishes than the last;
    // past level 12 (the levels of the last two themes) they climb a little faster. No
    // steeper: a player who builds wherever there is room reaches the last theme at levels
    // past 20, one session a day, and a level there that costs more than a week of its cooking
    // leaves it retrying a stage it cannot win until it gives up.
    std::string prices = "Level,Price\n";
    for (int level = 1; level <= 50; ++level) {
        double raw = (50 + 40.0 * level + 6.0 * level * level) *
                     (1 + LATE_PRICE_RISE * std::max(0, level - 12));
        prices += std::to_string(level) + "," +
                  std::to_string(static_cast<int>(std::lround(raw / 10.0)) * 10) + "\n";
    }
    tables["TowerUpgradePriceData"] = prices;
    return tables;
}

}  // namespace ks::contentgen

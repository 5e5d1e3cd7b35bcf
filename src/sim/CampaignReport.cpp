// The campaign's chart: one column per stage, small panels stacked over the same stages so
// the eye runs down a column to see what a stage cost.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "content/StageKey.h"
#include "sim/CampaignTool.h"

namespace ks {

namespace {

// The game's palette.
const char* const CREAM = "#FFF4DF";
const char* const PAPER = "#FBE8C8";
const char* const OUTLINE = "#4A2B1F";
const char* const INK = "#3A2118";
const char* const TOMATO = "#E8483B";
const char* const BERRY = "#E86A92";
const char* const MUSTARD = "#F6C143";
const char* const SKY = "#6FB7E6";
const char* const LETTUCE = "#8CC152";
const char* const ORANGE = "#F28C28";
const char* const PLUM = "#7B4B94";
const char* const STEEL_DARK = "#7E8C96";

// The format gives two decimals, so stripping zeros stops at the point at the latest: 150 becomes
// "150.00", then "150." and then "150", while 2.5 keeps its half.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

/// What the chart shows of one stage: its clearing battle (or its last) and its attempts.
struct Column {
    CampaignBattle last;
    int attempts = 0;
    bool firstLost = false;
    int firstLife = 0;  // life left after the first try, 0 when it was lost
};

// One value per column in the same order, so values[i] is drawn at the centre of column i.
struct Series {
    const char* name;
    const char* colour;
    std::vector<double> values;
};

/// A tick step that gives four or five ticks up to `top`.
double NiceStep(double top) {
    // A top of 20 gives raw 5 and a step of 5; 100 gives 25; 3 gives 0.75 and so a step of 1.
    // Raising small tops to 1 keeps zero away from the logarithm.
    const double raw = std::max(top, 1.0) / 4;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * p)
            return m * p;
    // By the arithmetic raw is below 10 * p, so the loop finds a step; this covers rounding in the
    // logarithm and power.
    return 10 * p;
}

/// The battles as the chart's columns, one per stage in the order the road reached it.
std::vector<Column> ColumnsOf(const CampaignTool::Result& r) {
    std::vector<Column> columns;
    std::map<std::string, size_t> at;
    for (const CampaignBattle& b : r.battles) {
        if (b.attempt == 0)
            continue;  // a stage won again for materials is not the road's own column
        auto [it, fresh] = at.emplace(b.stage, columns.size());
        if (fresh) {
            columns.push_back({});
            columns.back().firstLost = !b.cleared;
            columns.back().firstLife = b.cleared ? b.life : 0;
        }
        Column& c = columns[it->second];
        c.last = b;
        ++c.attempts;
    }
    return columns;
}

/// One panel of the stack: its place from the top, and what it shows.
struct Panel {
    int index;
    std::string heading;
    std::vector<Series> series;
    double maxValue;  // the scale reaches at least this
    bool bars;        // else lines
    std::string unit;
};

/// The SVG text of the chart, written top to bottom.
class Chart {
public:
    static constexpr double W = 1400, LEFT = 90, RIGHT = 30, TOP = 150, PANEL_H = 150, GAP = 46;
    static constexpr int PANELS = 6;
    // The row of per-theme curves under the stack.
    static constexpr double CURVES_TOP = TOP + PANELS * (PANEL_H + GAP) + 60, CURVES_H = 170,
                            CURVES_GAP = 24;
    static constexpr double PLOT_W = W - LEFT - RIGHT;

    explicit Chart(std::vector<Column> columns)
        : _columns(std::move(columns)),
          _step(PLOT_W / static_cast<double>(std::max<size_t>(_columns.size(), 1))) {}

    const std::vector<Column>& columns() const { return _columns; }

    void Head(const CampaignTool::Result& r, const CampaignTool::Options& o) {
        const double H = CURVES_TOP + CURVES_H + 70;
        Add("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(W) + "\" height=\"" +
            Num(H) + "\" viewBox=\"0 0 " + Num(W) + " " + Num(H) +
            "\" font-family=\"sans-serif\">");
        Add("<rect width=\"100%\" height=\"100%\" fill=\"" + std::string(CREAM) + "\"/>");
        const std::string title = "Kitchen Siege campaign, seed " + std::to_string(o.seed) +
                                  (o.casual ? ", casual player" : "");
        std::string line = std::to_string(_columns.size()) + " stages, " +
                           std::to_string(r.battles.size()) + " battles, " + Num(r.hours / 24) +
                           " days at " + std::to_string(o.sessionsPerDay) + " sessions a day" +
                           (o.adverts ? ", adverts watched" : ", no adverts");
        line +=
            r.deadEnd.empty() ? ", the road to " + o.until + " done" : "; dead end at " + r.deadEnd;
        Add("<text x=\"" + Num(LEFT) + "\" y=\"40\" font-size=\"26\" font-weight=\"bold\" fill=\"" +
            INK + "\">" + title + "</text>");
        Add("<text x=\"" + Num(LEFT) + "\" y=\"70\" font-size=\"18\" fill=\"" + INK + "\">" + line +
            "</text>");
        Add("<text x=\"" + Num(LEFT) + "\" y=\"96\" font-size=\"15\" fill=\"" + OUTLINE +
            "\">One column per stage, in the order played; shaded bands are the themes.</text>");
    }

    void Draw(const Panel& p) {
        const double y0 = TOP + p.index * (PANEL_H + GAP);
        const double y1 = y0 + PANEL_H;
        double topValue = p.maxValue;
        for (const Series& se : p.series)
            for (double v : se.values)
                topValue = std::max(topValue, v);
        const double tick = NiceStep(topValue);
        topValue = std::ceil(std::max(topValue, 1.0) / tick) * tick;
        auto yOf = [&](double v) { return y1 - PANEL_H * v / topValue; };
        Add("<rect x=\"" + Num(LEFT) + "\" y=\"" + Num(y0) + "\" width=\"" + Num(PLOT_W) +
            "\" height=\"" + Num(PANEL_H) + "\" fill=\"" + PAPER + "\"/>");
        ThemeBands(p.index == PANELS - 1, y0, y1);
        for (double v = 0; v <= topValue + 1e-9; v += tick) {
            Add("<line x1=\"" + Num(LEFT) + "\" x2=\"" + Num(LEFT + PLOT_W) + "\" y1=\"" +
                Num(yOf(v)) + "\" y2=\"" + Num(yOf(v)) + "\" stroke=\"" + OUTLINE +
                "\" stroke-opacity=\"0.15\"/>");
            Add("<text x=\"" + Num(LEFT - 8) + "\" y=\"" + Num(yOf(v) + 5) +
                "\" font-size=\"13\" text-anchor=\"end\" fill=\"" + OUTLINE + "\">" + Num(v) +
                "</text>");
        }
        Add("<text x=\"" + Num(LEFT) + "\" y=\"" + Num(y0 - (p.index == 0 ? 22 : 8)) +
            "\" font-size=\"16\" font-weight=\"bold\" fill=\"" + INK + "\">" + p.heading +
            (p.unit.empty() ? "" : " (" + p.unit + ")") + "</text>");
        Legend(p.series, y0);
        for (const Series& se : p.series)
            Plot(se, p.bars, y1, yOf);
        Add("<line x1=\"" + Num(LEFT) + "\" x2=\"" + Num(LEFT + PLOT_W) + "\" y1=\"" + Num(y1) +
            "\" y2=\"" + Num(y1) + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"1.5\"/>");
        Add("<line x1=\"" + Num(LEFT) + "\" x2=\"" + Num(LEFT) + "\" y1=\"" + Num(y0) + "\" y2=\"" +
            Num(y1) + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"1.5\"/>");
    }

    /// Stage labels under the last panel: each theme's first stage, and the last one played.
    std::string Finish() {
        const double yLabels = TOP + PANELS * (PANEL_H + GAP) - GAP + 34;
        for (size_t i = 0; i < _columns.size(); ++i) {
            const auto key = StageKey::Parse(_columns[i].last.stage);
            if ((key && key->stage == 1) || i + 1 == _columns.size())
                Add("<text x=\"" + Num(X(i)) + "\" y=\"" + Num(yLabels) +
                    "\" font-size=\"12\" text-anchor=\"middle\" fill=\"" + OUTLINE + "\">" +
                    _columns[i].last.stage + "</text>");
        }
        Add("</svg>");
        return _s;
    }

    /// First-try life of each theme's stages 01 to 30 side by side, with the curve's
    /// targets drawn in: stages 01-05 at 17 or more on average, 26-30 at 12 or less, and
    /// stage 01 four lives above the theme before's stage 30.
    void ThemeCurves() {
        constexpr double MAX_LIFE = 20, START_AT_LEAST = 17, END_AT_MOST = 12, STEP = 4;
        const double w = (PLOT_W - 4 * CURVES_GAP) / StageKey::THEMES;
        const double y0 = CURVES_TOP, y1 = CURVES_TOP + CURVES_H;
        auto yOf = [&](double life) { return y1 - CURVES_H * life / MAX_LIFE; };
        Add("<text x=\"" + Num(LEFT) + "\" y=\"" + Num(y0 - 30) +
            "\" font-size=\"16\" font-weight=\"bold\" fill=\"" + INK +
            "\">Life after the first try, by theme (of 20; a dot on the floor is a loss)</text>");
        Add("<text x=\"" + Num(LEFT) + "\" y=\"" + Num(y0 - 10) + "\" font-size=\"13\" fill=\"" +
            OUTLINE + "\">Targets: green, stages 01-05 average 17 or more; red, 26-30 average 12 " +
            "or less; plum, stage 01 four above the theme before's 30.</text>");
        std::map<std::pair<int, int>, int> life;  // (theme, stage) -> first-try life
        std::map<std::pair<int, int>, bool> lost;
        for (const Column& c : _columns)
            if (const auto key = StageKey::Parse(c.last.stage)) {
                life[{key->theme, key->stage}] = c.firstLife;
                lost[{key->theme, key->stage}] = c.firstLost;
            }
        for (int t = 1; t <= StageKey::THEMES; ++t) {
            const double x0 = LEFT + (t - 1) * (w + CURVES_GAP);
            auto xOf = [&](double stage) {
                return x0 + w * (stage - 0.5) / StageKey::STAGES_PER_THEME;
            };
            Add("<rect x=\"" + Num(x0) + "\" y=\"" + Num(y0) + "\" width=\"" + Num(w) +
                "\" height=\"" + Num(CURVES_H) + "\" fill=\"" + PAPER + "\"/>");
            for (double v = 0; v <= MAX_LIFE; v += 5)
                Add("<line x1=\"" + Num(x0) + "\" x2=\"" + Num(x0 + w) + "\" y1=\"" + Num(yOf(v)) +
                    "\" y2=\"" + Num(yOf(v)) + "\" stroke=\"" + OUTLINE +
                    "\" stroke-opacity=\"0.15\"/>");
            if (t == 1)
                for (double v = 0; v <= MAX_LIFE; v += 5)
                    Add("<text x=\"" + Num(x0 - 8) + "\" y=\"" + Num(yOf(v) + 5) +
                        "\" font-size=\"13\" text-anchor=\"end\" fill=\"" + OUTLINE + "\">" +
                        Num(v) + "</text>");
            auto target = [&](double from, double to, double v, const char* colour) {
                Add("<line x1=\"" + Num(xOf(from) - 4) + "\" x2=\"" + Num(xOf(to) + 4) +
                    "\" y1=\"" + Num(yOf(v)) + "\" y2=\"" + Num(yOf(v)) + "\" stroke=\"" + colour +
                    "\" stroke-width=\"3\" stroke-dasharray=\"6 3\"/>");
            };
            target(1, 5, START_AT_LEAST, LETTUCE);
            target(26, 30, END_AT_MOST, TOMATO);
            auto before = life.find({t - 1, StageKey::STAGES_PER_THEME});
            if (t > 1 && before != life.end())
                target(1, 1, std::min(MAX_LIFE, before->second + STEP), PLUM);
            std::string points;
            double first = 0, last = 0;
            int firsts = 0, lasts = 0;
            for (int s = 1; s <= StageKey::STAGES_PER_THEME; ++s) {
                auto it = life.find({t, s});
                if (it == life.end())
                    continue;
                points += Num(xOf(s)) + "," + Num(yOf(it->second)) + " ";
                if (lost[{t, s}])
                    Add("<circle cx=\"" + Num(xOf(s)) + "\" cy=\"" + Num(yOf(0)) +
                        "\" r=\"3.5\" fill=\"" + TOMATO + "\"/>");
                if (s <= 5)
                    first += it->second, ++firsts;
                if (s >= 26)
                    last += it->second, ++lasts;
            }
            Add("<polyline fill=\"none\" stroke=\"" + std::string(INK) +
                "\" stroke-width=\"2\" stroke-linejoin=\"round\" points=\"" + points + "\"/>");
            Add("<line x1=\"" + Num(x0) + "\" x2=\"" + Num(x0 + w) + "\" y1=\"" + Num(y1) +
                "\" y2=\"" + Num(y1) + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"1.5\"/>");
            std::string caption = "theme " + std::to_string(t);
            if (firsts > 0)
                caption += ": 01-05 " + Num(std::round(first / firsts * 10) / 10);
            if (lasts > 0)
                caption += ", 26-30 " + Num(std::round(last / lasts * 10) / 10);
            Add("<text x=\"" + Num(x0) + "\" y=\"" + Num(y1 + 20) + "\" font-size=\"13\" fill=\"" +
                OUTLINE + "\">" + caption + "</text>");
        }
    }

private:
    void Add(const std::string& t) { _s += t + "\n"; }
    double X(size_t i) const { return LEFT + _step * (i + 0.5); }

    // Every other theme a little darker; under the last panel each band is named.
    void ThemeBands(bool named, double y0, double y1) {
        for (size_t i = 0; i < _columns.size(); ++i) {
            const char theme = _columns[i].last.stage[1];
            if (i > 0 && _columns[i - 1].last.stage[1] == theme)
                continue;
            size_t j = i;
            while (j < _columns.size() && _columns[j].last.stage[1] == theme)
                ++j;
            if ((theme - '0') % 2 == 0)
                Add("<rect x=\"" + Num(LEFT + _step * i) + "\" y=\"" + Num(y0) + "\" width=\"" +
                    Num(_step * (j - i)) + "\" height=\"" + Num(PANEL_H) + "\" fill=\"" + OUTLINE +
                    "\" fill-opacity=\"0.06\"/>");
            if (named)
                Add("<text x=\"" + Num(LEFT + _step * i + 4) + "\" y=\"" + Num(y1 + 16) +
                    "\" font-size=\"13\" fill=\"" + OUTLINE + "\">theme " + theme + "</text>");
        }
    }

    // A panel of one series needs no legend.
    void Legend(const std::vector<Series>& series, double y0) {
        double legendX = LEFT + PLOT_W;
        for (auto it = series.rbegin(); series.size() > 1 && it != series.rend(); ++it) {
            legendX -= 110;
            Add("<rect x=\"" + Num(legendX) + "\" y=\"" + Num(y0 - 20) +
                "\" width=\"14\" height=\"14\" fill=\"" + it->colour + "\"/>");
            Add("<text x=\"" + Num(legendX + 20) + "\" y=\"" + Num(y0 - 8) +
                "\" font-size=\"13\" fill=\"" + OUTLINE + "\">" + it->name + "</text>");
        }
    }

    template <class YOf>
    void Plot(const Series& se, bool bars, double y1, YOf yOf) {
        if (bars) {
            for (size_t i = 0; i < se.values.size(); ++i)
                Add("<rect x=\"" + Num(X(i) - _step * 0.4) + "\" y=\"" + Num(yOf(se.values[i])) +
                    "\" width=\"" + Num(_step * 0.8) + "\" height=\"" +
                    Num(y1 - yOf(se.values[i])) + "\" fill=\"" + se.colour + "\"/>");
            return;
        }
        std::string points;
        for (size_t i = 0; i < se.values.size(); ++i)
            points += Num(X(i)) + "," + Num(yOf(se.values[i])) + " ";
        Add("<polyline fill=\"none\" stroke=\"" + std::string(se.colour) +
            "\" stroke-width=\"2.5\" stroke-linejoin=\"round\" points=\"" + points + "\"/>");
    }

    std::vector<Column> _columns;
    double _step;
    std::string _s;
};

}  // namespace

std::string CampaignTool::ReportSvg(const Result& r, const Options& o) {
    Chart chart(ColumnsOf(r));
    chart.Head(r, o);
    Series life{"life", TOMATO, {}}, attempts{"attempts", BERRY, {}}, gold{"gold", MUSTARD, {}},
        hours{"days", SKY, {}};
    Series tools[4] = {{"knife", STEEL_DARK, {}},
                       {"spicy", TOMATO, {}},
                       {"sauce", ORANGE, {}},
                       {"machine", SKY, {}}};
    Series diamonds{"diamonds", PLUM, {}};
    for (const Column& c : chart.columns()) {
        life.values.push_back(c.last.cleared ? c.last.life : 0);
        attempts.values.push_back(c.attempts);
        gold.values.push_back(static_cast<double>(c.last.gold));
        diamonds.values.push_back(static_cast<double>(c.last.diamonds));
        hours.values.push_back(c.last.hours / 24.0);
        for (int t = 0; t < 4; ++t)
            tools[t].values.push_back(c.last.levels[t]);
    }
    chart.Draw({0, "Life left when the stage fell", {life}, 20, true, "of 20"});
    chart.Draw({1, "Attempts", {attempts}, 3, true, ""});
    chart.Draw(
        {2, "Tool levels after the stage", {tools[0], tools[1], tools[2], tools[3]}, 5, false, ""});
    chart.Draw({3, "Gold in hand after the upgrades", {gold}, 100, false, ""});
    chart.Draw({4, "Diamonds in hand", {diamonds}, 10, false, ""});
    chart.Draw({5, "Clock since the first start", {hours}, 1, false, "days"});
    chart.ThemeCurves();
    return chart.Finish();
}

}  // namespace ks

// The campaign's chart: one column per stage, small panels stacked over the same stages so
// the eye runs down a column to see what a stage cost.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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
    // Overwritten by each further attempt, so it ends as the winning battle, or as the last loss
    // if the campaign stopped there.
    CampaignBattle last;
    int attempts = 0;
    bool firstLost = false;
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

}  // namespace

// Folds the battles into one column per stage, then appends SVG text panel by panel. Later
// elements cover earlier ones, so the order of the add calls is also the drawing order.
std::string CampaignTool::ReportSvg(const Result& r, const Options& o) {
    std::vector<Column> columns;
    std::map<std::string, size_t> at;
    for (const CampaignBattle& b : r.battles) {
        if (b.attempt == 0)
            continue;  // a stage won again for materials is not the road's own column
        // The index offered is the place the new column is about to take. For a stage seen before,
        // emplace keeps the old index, so two losses and a win end in one column with three
        // attempts.
        auto [it, fresh] = at.emplace(b.stage, columns.size());
        if (fresh) {
            columns.push_back({});
            columns.back().firstLost = !b.cleared;
        }
        Column& c = columns[it->second];
        c.last = b;
        ++c.attempts;
    }
    const double W = 1400, left = 90, right = 30, top = 150, panelH = 150, gap = 46;
    const int panels = 6;
    // Six panels of 150 with gaps of 46, below a header of 150, make a height of 1,336.
    const double H = top + panels * (panelH + gap) + 10;
    const double plotW = W - left - right;
    // At least 1, so a campaign without battles still gets a finite column width.
    const size_t n = std::max<size_t>(columns.size(), 1);
    const double step = plotW / n;
    // The middle of a column: with 40 stages a column is 32 wide and the first centre lies at 106.
    auto xOf = [&](size_t i) { return left + step * (i + 0.5); };

    std::string s;
    auto add = [&](const std::string& t) { s += t + "\n"; };
    add("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(W) + "\" height=\"" + Num(H) +
        "\" viewBox=\"0 0 " + Num(W) + " " + Num(H) + "\" font-family=\"sans-serif\">");
    add("<rect width=\"100%\" height=\"100%\" fill=\"" + std::string(CREAM) + "\"/>");
    const std::string title = "Kitchen Siege campaign, seed " + std::to_string(o.seed);
    // The battle count includes replays, so it can exceed the sum of the attempts drawn below.
    std::string line = std::to_string(columns.size()) + " stages, " +
                       std::to_string(r.battles.size()) + " battles, " + Num(r.hours / 24) +
                       " days at " + std::to_string(o.sessionsPerDay) + " sessions a day" +
                       (o.adverts ? ", adverts watched" : ", no adverts");
    line += r.deadEnd.empty() ? ", the road to " + o.until + " done" : "; dead end at " + r.deadEnd;
    add("<text x=\"" + Num(left) + "\" y=\"40\" font-size=\"26\" font-weight=\"bold\" fill=\"" +
        INK + "\">" + title + "</text>");
    add("<text x=\"" + Num(left) + "\" y=\"70\" font-size=\"18\" fill=\"" + INK + "\">" + line +
        "</text>");
    add("<text x=\"" + Num(left) + "\" y=\"96\" font-size=\"15\" fill=\"" + OUTLINE +
        "\">One column per stage, in the order played; shaded bands are the themes.</text>");

    // maxValue is the least height of the scale, not a limit: larger values raise it. Panels with
    // the same purpose thus keep a steady scale while the numbers are small.
    auto panel = [&](int index, const std::string& heading, std::vector<Series> series,
                     double maxValue, bool bars, const std::string& unit) {
        const double y0 = top + index * (panelH + gap);
        const double y1 = y0 + panelH;
        double topValue = maxValue;
        for (const Series& se : series)
            for (double v : se.values)
                topValue = std::max(topValue, v);
        const double tick = NiceStep(topValue);
        // Rounded up to a whole number of ticks, so the highest grid line falls on the panel's
        // upper edge. Gold of 130 gives a tick of 50 and a top of 150.
        topValue = std::ceil(std::max(topValue, 1.0) / tick) * tick;
        // SVG counts y downwards, so values are subtracted from the lower edge: 0 lies on y1 and
        // topValue on y0.
        auto yOf = [&](double v) { return y1 - panelH * v / topValue; };
        add("<rect x=\"" + Num(left) + "\" y=\"" + Num(y0) + "\" width=\"" + Num(plotW) +
            "\" height=\"" + Num(panelH) + "\" fill=\"" + PAPER + "\"/>");
        // Theme bands: every other theme a little darker, named at its start.
        for (size_t i = 0; i < columns.size(); ++i) {
            const char theme = columns[i].last.stage[1];
            if (i == 0 || columns[i - 1].last.stage[1] != theme) {
                // Runs j to the end of this theme's unbroken stretch; the band is then j - i
                // columns wide.
                size_t j = i;
                while (j < columns.size() && columns[j].last.stage[1] == theme)
                    ++j;
                // Even theme digits are shaded, which makes neighbouring themes differ.
                if ((theme - '0') % 2 == 0)
                    add("<rect x=\"" + Num(left + step * i) + "\" y=\"" + Num(y0) + "\" width=\"" +
                        Num(step * (j - i)) + "\" height=\"" + Num(panelH) + "\" fill=\"" +
                        OUTLINE + "\" fill-opacity=\"0.06\"/>");
                // The names go under the lowest panel alone, as the bands line up through all of
                // them.
                if (index == panels - 1)
                    add("<text x=\"" + Num(left + step * i + 4) + "\" y=\"" + Num(y1 + 16) +
                        "\" font-size=\"13\" fill=\"" + OUTLINE + "\">theme " + theme + "</text>");
            }
        }
        // The small allowance keeps the top line when repeated adding of the tick lands a hair
        // above topValue.
        for (double v = 0; v <= topValue + 1e-9; v += tick) {
            add("<line x1=\"" + Num(left) + "\" x2=\"" + Num(left + plotW) + "\" y1=\"" +
                Num(yOf(v)) + "\" y2=\"" + Num(yOf(v)) + "\" stroke=\"" + OUTLINE +
                "\" stroke-opacity=\"0.15\"/>");
            add("<text x=\"" + Num(left - 8) + "\" y=\"" + Num(yOf(v) + 5) +
                "\" font-size=\"13\" text-anchor=\"end\" fill=\"" + OUTLINE + "\">" + Num(v) +
                "</text>");
        }
        add("<text x=\"" + Num(left) + "\" y=\"" + Num(y0 - (index == 0 ? 22 : 8)) +
            "\" font-size=\"16\" font-weight=\"bold\" fill=\"" + INK + "\">" + heading +
            (unit.empty() ? "" : " (" + unit + ")") + "</text>");
        // Entries are placed from the right edge inwards, 110 apart, and the series are walked
        // backwards so the legend still reads in their order. A single series needs none, since
        // the heading names it.
        double legendX = left + plotW;
        for (auto it = series.rbegin(); series.size() > 1 && it != series.rend(); ++it) {
            legendX -= 110;
            add("<rect x=\"" + Num(legendX) + "\" y=\"" + Num(y0 - 20) +
                "\" width=\"14\" height=\"14\" fill=\"" + it->colour + "\"/>");
            add("<text x=\"" + Num(legendX + 20) + "\" y=\"" + Num(y0 - 8) +
                "\" font-size=\"13\" fill=\"" + OUTLINE + "\">" + it->name + "</text>");
        }
        for (const Series& se : series) {
            // A bar takes 0.8 of its column, centred, which leaves a fifth of the width as space
            // between neighbours.
            if (bars) {
                for (size_t i = 0; i < se.values.size(); ++i)
                    add("<rect x=\"" + Num(xOf(i) - step * 0.4) + "\" y=\"" +
                        Num(yOf(se.values[i])) + "\" width=\"" + Num(step * 0.8) + "\" height=\"" +
                        Num(y1 - yOf(se.values[i])) + "\" fill=\"" + se.colour + "\"/>");
                continue;
            }
            std::string points;
            for (size_t i = 0; i < se.values.size(); ++i)
                points += Num(xOf(i)) + "," + Num(yOf(se.values[i])) + " ";
            add("<polyline fill=\"none\" stroke=\"" + std::string(se.colour) +
                "\" stroke-width=\"2.5\" stroke-linejoin=\"round\" points=\"" + points + "\"/>");
        }
        // The axes come last so that bars and lines do not cover them.
        add("<line x1=\"" + Num(left) + "\" x2=\"" + Num(left + plotW) + "\" y1=\"" + Num(y1) +
            "\" y2=\"" + Num(y1) + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"1.5\"/>");
        add("<line x1=\"" + Num(left) + "\" x2=\"" + Num(left) + "\" y1=\"" + Num(y0) + "\" y2=\"" +
            Num(y1) + "\" stroke=\"" + OUTLINE + "\" stroke-width=\"1.5\"/>");
    };

    Series life{"life", TOMATO, {}}, attempts{"attempts", BERRY, {}}, gold{"gold", MUSTARD, {}},
        hours{"days", SKY, {}};
    // The order must match the levels written by CampaignPlayer::Fill, because the loop below
    // copies them by index.
    Series tools[4] = {{"knife", STEEL_DARK, {}},
                       {"spicy", TOMATO, {}},
                       {"sauce", ORANGE, {}},
                       {"machine", SKY, {}}};
    Series diamonds{"diamonds", PLUM, {}};
    for (const Column& c : columns) {
        // A stage whose last battle was lost gets 0, so its bar vanishes.
        life.values.push_back(c.last.cleared ? c.last.life : 0);
        attempts.values.push_back(c.attempts);
        gold.values.push_back(static_cast<double>(c.last.gold));
        diamonds.values.push_back(static_cast<double>(c.last.diamonds));
        hours.values.push_back(c.last.hours / 24.0);
        for (int t = 0; t < 4; ++t)
            tools[t].values.push_back(c.last.levels[t]);
    }
    // The first argument is the panel's place from the top and must stay below panels, which also
    // sets the height of the picture. A new panel needs that count raised, or it would be drawn
    // past the lower edge.
    panel(0, "Life left when the stage fell", {life}, 20, true, "of 20");
    panel(1, "Attempts", {attempts}, 3, true, "");
    panel(2, "Tool levels after the stage", {tools[0], tools[1], tools[2], tools[3]}, 5, false, "");
    panel(3, "Gold in hand after the upgrades", {gold}, 100, false, "");
    panel(4, "Diamonds in hand", {diamonds}, 10, false, "");
    panel(5, "Clock since the first start", {hours}, 1, false, "days");
    // Stage labels under the last panel: each theme's first stage.
    const double yLabels = top + panels * (panelH + gap) - gap + 34;
    // The last column is labelled too, so the point where the campaign stopped can be read off.
    // These labels sit 34 below the panel, clear of the theme names at 16.
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].last.stage.substr(2) == "01" || i + 1 == columns.size())
            add("<text x=\"" + Num(xOf(i)) + "\" y=\"" + Num(yLabels) +
                "\" font-size=\"12\" text-anchor=\"middle\" fill=\"" + OUTLINE + "\">" +
                columns[i].last.stage + "</text>");
    add("</svg>");
    return s;
}

}  // namespace ks

#pragma once
// The tool command "bench": the game's costly scenes timed through the same code a player
// runs, so the figures stay comparable as the code changes. Prints the median, the 99th
// percentile and the dearest sample, or one JSON line.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/BenchField.h"

namespace ks {

class Backend;
class Engine;

struct BenchTool {
    static constexpr const char* USAGE =
        "bench frame|render|save|tables|start [--json] [--stage S] [--towers none|40|all] [--units "
        "N] "
        "[--frames N] [--played (render)] [--breakdown (start)]";

    using Towers = BenchTowers;
    struct Options {
        std::string name;  // "frame", "render", "save", "tables", "start"
        bool json = false;
        std::string stage;  // empty: the stage with the most units
        Towers towers = Towers::All;
        int units = 0;   // 0: the busiest wave's count
        int frames = 0;  // timed samples; 0: 600 (20 process starts, a played battle's all)
        /// render: the reference bot plays the stage from the title, every frame drawn.
        bool played = false;
        std::string resourceRoot;
        bool breakdown = false;  // start: one more start, printing what it loaded and when
    };
    /// Reads the arguments; false with a message naming what was wrong.
    static bool Parse(const std::vector<std::string>& args, Options& out, std::string& error);
    /// Runs the bench; its report (text or one JSON line), or false with a message.
    static bool Run(const Options& options, std::string& report, std::string& error);
    /// The command: prints the report on out, faults on err; the exit status.
    static int Command(const std::vector<std::string>& args, std::string& out, std::string& err);

    /// The drawing of the render bench (SDL's software renderer on a 1080x1920 picture), set
    /// by the tool's program: the library under it links no SDL. Unset: render refuses.
    static inline std::function<std::unique_ptr<Backend>(Engine&)> makeRenderer;

    /// Median, 99th percentile and the largest of the samples (nanoseconds).
    struct Summary {
        double median = 0, p99 = 0, dearest = 0;
    };
    static Summary Summarize(std::vector<double> samples);
};

}  // namespace ks

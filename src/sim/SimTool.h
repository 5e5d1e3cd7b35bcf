#pragma once
// The tool command "sim": one battle played headless by the reference bot, from the
// countdown to its end panel, reported as one JSON object.

#include <cstdint>
#include <string>
#include <vector>

namespace ks {

struct SimTool {
    static constexpr const char* USAGE = "sim STAGE [--seed N] [--levels K,S,SA,M] [--save FILE]";

    struct Options {
        std::string stage;  // "4101"
        uint64_t seed = 1;
        int levels[4] = {0, 0, 0, 0};  // knife, spicy, sauce, machine
        bool levelsGiven = false;      // else the save's levels, or none without a save
        std::string save;              // a save to start from, only read; else a fresh record
        std::string resourceRoot;
    };
    /// Reads the arguments; false with a message naming what was wrong.
    static bool Parse(const std::vector<std::string>& args, Options& out, std::string& error);
    /// Plays the battle; the JSON result, or false with a message.
    static bool Run(const Options& options, std::string& json, std::string& error);
    /// The command: prints the result on out, faults on err; the exit status.
    static int Command(const std::vector<std::string>& args, std::string& out, std::string& err);
};

}  // namespace ks

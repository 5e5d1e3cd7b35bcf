#pragma once
// The tool's commands. Each subsystem's command lives with its subsystem and is listed here.

#include <functional>
#include <string>
#include <vector>

namespace ks {

struct ToolCommand {
    std::string name;     // "content", "save", "sim"
    std::string usage;    // "content check [--resources DIR]"
    std::string summary;  // one line
    /// Runs with the arguments after the name; returns the exit status.
    std::function<int(const std::vector<std::string>&)> run;
};

const std::vector<ToolCommand>& ToolCommands();

}  // namespace ks

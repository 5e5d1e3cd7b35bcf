// kitchen-siege-tool: the game's code as a command-line toolbox.

#include <cstdio>
#include <string>
#include <vector>

#include "app/GameBackend.h"
#include "app/ToolCommands.h"
#include "platform/Backend.h"
#include "sim/BenchTool.h"

namespace {
// The stream is a parameter because help that was asked for goes to stdout and misuse to stderr.
void Usage(FILE* out) {
    std::fputs("usage: kitchen-siege-tool COMMAND ...\n", out);
    for (const auto& c : ks::ToolCommands())
        std::fprintf(out, "  %-34s %s\n", c.usage.c_str(), c.summary.c_str());
}
}  // namespace

int main(int argc, char** argv) {
    // The render bench draws as the game does, with the game's own backend.
    ks::BenchTool::makeRenderer = [](ks::Engine& e) { return ks::MakeGameBackend(e, true); };
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        Usage(args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    for (const auto& c : ks::ToolCommands()) {
        if (c.name == args[0]) {
            try {
                return c.run(std::vector<std::string>(args.begin() + 1, args.end()));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "kitchen-siege-tool %s: %s\n", c.name.c_str(), e.what());
                return 1;
            }
        }
    }
    std::fprintf(stderr, "kitchen-siege-tool: unknown command '%s'\n", args[0].c_str());
    Usage(stderr);
    return 2;
}

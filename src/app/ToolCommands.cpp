/*
 * Builds the table that the command-line front end walks to print its usage and to find the
 * command a user asked for. Every entry pairs a subsystem's usage text and a one-line summary with
 * a lambda that forwards the arguments to that subsystem's Command. Command fills two strings,
 * which the lambda writes to stdout and stderr before handing the status back.
 */
#include "app/ToolCommands.h"

#include <cstdio>

#include "content/ContentCheck.h"
#include "progress/SaveTool.h"
#include "sim/BenchTool.h"
#include "sim/CampaignTool.h"
#include "sim/SimTool.h"

namespace ks {

const std::vector<ToolCommand>& ToolCommands() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that iterate it. The order here is also the order of the usage lines.
    static const std::vector<ToolCommand> commands = {
        {"bench", BenchTool::USAGE,
         "time the busiest battle frame, a save round trip or the tables",
         [](const std::vector<std::string>& args) {
             std::string out, err;
             // Nothing is printed until Command returns. If it throws, the text gathered so far is
             // dropped and main reports the exception instead.
             int status = BenchTool::Command(args, out, err);
             std::fputs(out.c_str(), stdout);
             std::fputs(err.c_str(), stderr);
             return status;
         }},
        {"content", ContentCheck::USAGE, "check every content table and the files it names",
         [](const std::vector<std::string>& args) {
             std::string out, err;
             int status = ContentCheck::Command(args, out, err);
             std::fputs(out.c_str(), stdout);
             std::fputs(err.c_str(), stderr);
             return status;
         }},
        {"save", SaveTool::USAGE, "print a save file as JSON, or write one from JSON",
         [](const std::vector<std::string>& args) {
             std::string out, err;
             int status = SaveTool::Command(args, out, err);
             std::fputs(out.c_str(), stdout);
             std::fputs(err.c_str(), stderr);
             return status;
         }},
        {"sim", SimTool::USAGE, "play one battle headless with the reference bot; result as JSON",
         [](const std::vector<std::string>& args) {
             std::string out, err;
             int status = SimTool::Command(args, out, err);
             std::fputs(out.c_str(), stdout);
             std::fputs(err.c_str(), stderr);
             return status;
         }},
        {"campaign", CampaignTool::USAGE,
         "play the whole game headless from a fresh record; a JSON line per battle, a summary",
         [](const std::vector<std::string>& args) {
             std::string out, err;
             int status = CampaignTool::Command(args, out, err);
             std::fputs(out.c_str(), stdout);
             std::fputs(err.c_str(), stderr);
             return status;
         }},
    };
    return commands;
}

}  // namespace ks

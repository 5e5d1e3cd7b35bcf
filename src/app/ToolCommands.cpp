#include "app/ToolCommands.h"

namespace ks {

const std::vector<ToolCommand>& ToolCommands() {
    static const std::vector<ToolCommand> commands = {};
    return commands;
}

}  // namespace ks

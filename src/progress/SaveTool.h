#pragma once
// The tool's "save" command: a save file as JSON and back. One key per record field, named
// as the field; maps as objects (counter keys as decimal text); date-times as
// {"ticks", "kind", "text"}, where "text" is only read when "ticks" is missing.

#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "progress/PlayerData.h"

namespace ks {

class SaveTool {
public:
    static constexpr const char* USAGE = "save dump FILE | save write JSON FILE";

    /// Runs with the arguments after "save". 0 done, 1 bad input (one message in err,
    /// nothing written), 2 bad arguments (usage in err).
    static int Command(const std::vector<std::string>& args, std::string& out, std::string& err);

    static JsonValue ToJson(const PlayerData& data);
    /// JsonError naming the field for a missing, unknown or ill-typed one.
    static PlayerData FromJson(const JsonValue& json);
};

}  // namespace ks

#pragma once
// Where mission rules will attach; the check does nothing yet.

namespace ks {

class MissionController {
public:
    void CheckMission() {}
};

}  // namespace ks

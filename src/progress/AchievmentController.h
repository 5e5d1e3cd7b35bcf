#pragma once
// Where achievement rules will attach; for now the check only makes sure progress is up.

namespace ks {

class AchievmentController {
public:
    void CheckAchievement();
};

}  // namespace ks

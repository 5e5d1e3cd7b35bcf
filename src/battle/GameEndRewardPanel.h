#pragma once
// The end panel: after a clear it rolls and shows the material rewards, the kill, fail
// and best-combo figures, and offers an advert that doubles the reward; after a defeat it
// shows the fail page. From it the player restarts the stage or goes home.
//
// The player gets exactly what the panel shows: the shown counts are added (and saved)
// when the clear page is set up, and once more on leaving when the advert was watched
// to the end.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/RewardController.h"
#include "platform/Engine.h"

namespace ks {

class GameScene;
class EndPanelView;
class RewardAdsController;

class GameEndRewardPanel : public Component {
public:
    Ref<GameScene> currentScene;
    RewardController rewardController;
    EndPanelView* view = nullptr;
    bool _isClear = false;
    /// The advert was watched to the end.
    bool isShowAds = false;
    /// The scene's rewarded advert, which doubles the reward when watched to the end.
    Ref<RewardAdsController> ads;

    /// Material kind and count of each reward slot shown.
    struct Reward {
        std::string kind;
        int32_t count = 0;
    };
    const std::vector<Reward>& shownRewards() const { return _shown; }
    bool visible() const { return _visible; }

    void Show();
    void Hide();
    void SetReward();
    void NoReward();
    /// The defeat's summary: the wave reached (from 1) out of `waves`, and the kills.
    void ShowReached(int wave, int waves, int32_t kills);
    void SetScore(int32_t kill, int32_t fail, int32_t maxCombo);
    void OnTouchAcceptButton(GameObject* button);
    void OnTouchAdsButton();
    void OnTouchRestartButton(GameObject* button);
    void OnTouchExitButton(GameObject* button);
    /// After a clear: the next stage's battle, through the stage page's rules. On a theme's
    /// last stage it goes home instead, where the next theme's story plays.
    void OnTouchNextButton(GameObject* button);
    /// The record's current stage is a theme's last.
    static bool NextStageGoesHome();

private:
    void LeavingGrant();
    void Doubled();
    std::vector<Reward> _shown;
    bool _visible = false;
    bool _left = false;
};

}  // namespace ks

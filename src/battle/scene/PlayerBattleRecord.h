#pragma once
// The battle's outside world in the game: the player's saved record through the progress
// service, and the music through the sound service.

#include "battle/BattleRecord.h"

namespace ks {

class PlayerBattleRecord : public BattleRecord {
public:
    std::string CurrentThemeNum() override;
    std::string CurrentStageNum() override;
    void SetCurrentStage(const std::string& theme, const std::string& stage) override;
    bool Japanese() override;
    void AddUseSilver(int32_t amount) override;
    bool BgmMute() override;
    bool SfxMute() override;
    void SetBgmMute(bool mute) override;
    void SetSfxMute(bool mute) override;
    void AddMaterial(const std::string& kind, int32_t count) override;
    void SetClearState(BattleResult result) override;
    void SetLastAdsViewTime() override;
    void Save() override;
    void PlayBGM(const std::string& path, bool loop) override;
};

}  // namespace ks

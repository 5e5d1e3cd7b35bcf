#pragma once
// What the battle reads and writes outside itself: the player's record (stage, sound
// switches, silver statistics, material stock, last advert time), its save, the stage
// result for the home screen, and the music. The game wires it to the progress and sound
// services; tests use the in-memory default.

#include <cstdint>
#include <map>
#include <string>

#include "platform/Engine.h"

namespace ks {

enum class BattleResult : int32_t { Clear = 0, Fail = 1, Wait = 2 };

class BattleRecord {
public:
    virtual ~BattleRecord() = default;
    virtual std::string CurrentThemeNum() = 0;
    virtual std::string CurrentStageNum() = 0;
    virtual void SetCurrentStage(const std::string& theme, const std::string& stage) = 0;
    virtual bool Japanese() = 0;
    virtual void AddUseSilver(int32_t amount) = 0;
    virtual bool BgmMute() = 0;
    virtual bool SfxMute() = 0;
    virtual void SetBgmMute(bool mute) = 0;
    virtual void SetSfxMute(bool mute) = 0;
    virtual void AddMaterial(const std::string& kind, int32_t count) = 0;
    virtual void SetClearState(BattleResult result) = 0;
    virtual void SetLastAdsViewTime() = 0;
    virtual void Save() = 0;
    virtual void PlayBGM(const std::string& path, bool loop) = 0;
};

/// The record kept in memory, for tests and tools.
class MemoryBattleRecord : public BattleRecord {
public:
    std::string theme = "1", stage = "01";
    bool japanese = false, bgmMute = false, sfxMute = false;
    int32_t totalUseSilverCash = 0;
    std::map<std::string, int32_t> materialList;
    BattleResult clearState = BattleResult::Wait;
    int saves = 0;
    int adsViews = 0;
    std::string bgm;

    std::string CurrentThemeNum() override { return theme; }
    std::string CurrentStageNum() override { return stage; }
    void SetCurrentStage(const std::string& t, const std::string& s) override {
        theme = t;
        stage = s;
    }
    bool Japanese() override { return japanese; }
    void AddUseSilver(int32_t amount) override { totalUseSilverCash += amount; }
    bool BgmMute() override { return bgmMute; }
    bool SfxMute() override { return sfxMute; }
    void SetBgmMute(bool m) override { bgmMute = m; }
    void SetSfxMute(bool m) override { sfxMute = m; }
    void AddMaterial(const std::string& kind, int32_t count) override {
        materialList[kind] += count;
    }
    void SetClearState(BattleResult r) override { clearState = r; }
    void SetLastAdsViewTime() override { ++adsViews; }
    void Save() override { ++saves; }
    void PlayBGM(const std::string& path, bool) override { bgm = path; }
};

/// The engine's link to the record the battle uses (in-memory until the game sets one).
struct BattleRecordLink {
    explicit BattleRecordLink(Engine&) : record(std::make_shared<MemoryBattleRecord>()) {}
    std::shared_ptr<BattleRecord> record;
    /// A stage asked for on the command line ("1", "07"): written into the record when the
    /// battle scene is next built.
    std::string startTheme, startStage;
};

inline BattleRecord& CurrentBattleRecord() {
    return *Engine::Current().Extension<BattleRecordLink>().record;
}

}  // namespace ks

/*
 * Connects the battle's record interface to the game's services. Most calls read or write the
 * player data held by the progress controller, and music goes to the sound controller. The methods
 * that change the data directly do not write it out; that takes a call to Save.
 */
#include "battle/scene/PlayerBattleRecord.h"

#include "core/SoundController.h"
#include "progress/PlayerDataController.h"

namespace ks {

namespace {
// Fetched anew on each call, so no reference to the data is kept between calls.
PlayerData& Record() {
    return PlayerDataController::Instance().playerData;
}
}  // namespace

// With no theme or stage chosen yet, the battle is the first one: theme "1", stage "01". The stage
// keeps its leading zero because it is text, not a number.
std::string PlayerBattleRecord::CurrentThemeNum() {
    return Record().currentThemeNum.value_or("1");
}
std::string PlayerBattleRecord::CurrentStageNum() {
    return Record().currentStageNum.value_or("01");
}

void PlayerBattleRecord::SetCurrentStage(const std::string& theme, const std::string& stage) {
    Record().currentThemeNum = theme;
    Record().currentStageNum = stage;
}

bool PlayerBattleRecord::Japanese() {
    return Record().localType == LocalType::Japanese;
}
void PlayerBattleRecord::AddUseSilver(int32_t amount) {
    Record().totalUseSilverCash += amount;
}
bool PlayerBattleRecord::BgmMute() {
    return Record().bgmMute;
}
bool PlayerBattleRecord::SfxMute() {
    return Record().sfxMute;
}

// Sets both sides: the record remembers the choice, and the sound controller applies it at once.
// The effects switch below works the same way.
void PlayerBattleRecord::SetBgmMute(bool mute) {
    Record().bgmMute = mute;
    SoundController::Instance().SetBGMMute(mute);
}

void PlayerBattleRecord::SetSfxMute(bool mute) {
    Record().sfxMute = mute;
    SoundController::Instance().SetEffectMute(mute);
}

void PlayerBattleRecord::AddMaterial(const std::string& kind, int32_t count) {
    PlayerDataController::Instance().AddMaterialList(kind, count);
}

// The cast carries the number over unchanged, so BattleResult and GameClearState must give the
// same values to the same outcomes.
void PlayerBattleRecord::SetClearState(BattleResult result) {
    PlayerDataController::Instance().clearState =
        static_cast<PlayerDataController::GameClearState>(result);
}

// The time comes from the engine's clock, so it follows whatever clock that engine uses.
void PlayerBattleRecord::SetLastAdsViewTime() {
    Record().lastAdsViewTime = PlayerDataController::Instance().engine().clock.Now();
}

void PlayerBattleRecord::Save() {
    PlayerDataController::Instance().DataSaveToBinary();
}

void PlayerBattleRecord::PlayBGM(const std::string& path, bool loop) {
    SoundController::Instance().PlayBGM(path, loop);
}

}  // namespace ks

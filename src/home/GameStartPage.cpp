#include "home/GameStartPage.h"

#include <algorithm>

#include "content/DataController.h"
#include "content/StageKey.h"
#include "core/Function.h"
#include "core/GlobalConstant.h"
#include "core/ResourceController.h"
#include "core/SceneChanger.h"
#include "home/HomeScene.h"
#include "home/HomeUIController.h"
#include "home/StageChoice.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerLanguage.h"

namespace ks {

namespace {

// The record's fields are optional texts; a missing one reads as the fresh value, so a new record
// counts as theme 1, stage 1.
int FieldAsInt(const PlayerData::Text& field, const char* fresh) {
    return Function::STOI(field.value_or(fresh));
}

// Empty pieces are dropped: 4||6| gives 4 and 6, and an empty list gives nothing.
std::vector<std::string> SplitBar(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t bar = list.find('|', start);
        const size_t end = bar == std::string::npos ? list.size() : bar;
        if (end > start)
            out.push_back(list.substr(start, end - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return out;
}

}  // namespace

void GameStartPage::Awake() {
    SetStageNumber();
}

void GameStartPage::Start() {
    AdvanceAfterBattle();
    // The end panel's "Next stage": the won battle's step above chose the stage; a newly
    // opened theme stays home for its story.
    PlayerDataController& progress = PlayerDataController::Instance();
    if (progress.nextStageRequested) {
        progress.nextStageRequested = false;
        if (_openedTheme == 0)
            OnTouchGameStartButton(nullptr);
    }
}

void GameStartPage::Update() {
    // The developer key plays the won-battle step without a battle.
    if (engine().input.GetKeyDown("A")) {
        PlayerDataController::Instance().clearState = PlayerDataController::GameClearState::Clear;
        AdvanceAfterBattle();
    }
}

void GameStartPage::AdvanceAfterBattle() {
    CheckStageAllClear();
    // The story chapter covers the page; when it ends the player finds the new theme
    // waiting at its first stage.
    if (_openedTheme != 0 && stageChoice)
        stageChoice->ChooseStage(_openedTheme, 1);
    // Comes after the stage has moved on, because the pictures are looked up by stageNum, which
    // CheckStageAllClear renews through SetStageNumber.
    SetMaterialUnit();
    if (stageChoice)
        stageChoice->Refresh();
}

void GameStartPage::SetStageNumber() {
    const PlayerData& record = PlayerDataController::Instance().playerData;
    _themeIdx = FieldAsInt(record.currentThemeNum, "1");
    _stageIdx = FieldAsInt(record.currentStageNum, "01");
    if (stageText)
        stageText->text = "STAGE" + Function::IntToDigitString(_stageIdx, 2);
    themeNum = record.currentThemeNum.value_or("1");
    stageNum = StageKey{_themeIdx, _stageIdx}.Text();
}

void GameStartPage::CheckStageAllClear() {
    _openedTheme = 0;
    PlayerDataController& progress = PlayerDataController::Instance();
    if (progress.clearState != PlayerDataController::GameClearState::Clear)
        return;
    const PlayerData& record = progress.playerData;
    const int maxTheme = FieldAsInt(record.maxClearThemeNum, "1");
    const int curTheme = FieldAsInt(record.currentThemeNum, "1");
    const int maxStage = FieldAsInt(record.maxClearStageNum, "01");
    const int curStage = FieldAsInt(record.currentStageNum, "01");
    if (curStage == maxStage && curTheme == maxTheme) {
        // The furthest stage reached was won.
        int newTheme = maxTheme;
        int newStage = maxStage + 1;
        if (maxStage == STAGES_PER_THEME) {
            newTheme = maxTheme + 1;
            if (newTheme <= THEME_COUNT) {
                if (homeScene && homeScene->storyController)
                    homeScene->storyController->SetActive(true);
                if (homeScene)
                    homeScene->PlayStory(newTheme);
                _openedTheme = newTheme;
            }
            // A theme just opened starts at its first stage, none of it won yet.
            newStage = 1;
        }
        progress.SetFurthestStage(std::to_string(newTheme),
                                  Function::IntToDigitString(newStage, 2));
        progress.SelectStageNum(Function::IntToDigitString(newStage, 2));
        GrantMilestoneDiamonds(maxStage);
    } else {
        // A stage behind the furthest one was replayed.
        const int next = curStage == STAGES_PER_THEME ? 3 : curStage + 1;
        progress.SelectStageNum(Function::IntToDigitString(next, 2));
    }
    progress.clearState = PlayerDataController::GameClearState::Wait;
    SetStageNumber();
}

void GameStartPage::GrantMilestoneDiamonds(int wonStage) {
    // The grants are the only diamonds of the game, and open the kitchen's extra counters.
    const auto& grants = DataController::Instance().diamondGrantList;
    auto grant = grants.find(wonStage);
    if (grant == grants.end())
        return;
    PlayerDataController::Instance().GetDiamond(grant->second);
    if (homeScene && homeScene->uiController)
        homeScene->uiController->ShowDiamondGrant(grant->second);
    // The counters' buy buttons wake for the diamonds just granted.
    if (homeScene)
        homeScene->OnValueChangedGold();
}

// Gathers the even unit numbers of all the stage's waves, each once, in order of first appearance:
// waves 2|3|4 and 4|6 give 2, 4, 6. SetMaterialUnit depends on that order.
std::vector<std::string> GameStartPage::GetStageClearRewards(const StageData& stage) {
    const ContentStore& content = DataController::Instance();
    std::vector<std::string> rewards;
    for (const std::string& wave : SplitBar(stage.waveNumList))
        for (const std::string& unit : SplitBar(content.waveDataList.at(wave).numList)) {
            if (Function::STOI(unit) % 2 != 0)
                continue;  // odd numbers are the spoiled ones, which leave nothing to cook
            if (std::find(rewards.begin(), rewards.end(), unit) == rewards.end())
                rewards.push_back(unit);
        }
    return rewards;
}

int GameStartPage::GetMaximumValue(int a, int b, int c) {
    return std::max({a, b, c});
}

std::shared_ptr<Sprite> GameStartPage::GetSprite(const std::string& unitNumber) {
    const UnitData& unit = DataController::Instance().unitDataList.at(unitNumber);
    return ResourceController::Instance().GetSpriteForKey(
        GlobalConstant::GetUnitSpritePath(unit.name, UnitType::Big));
}

// Needs at least three rewards for the stage, as at() throws on fewer; those after the third are
// not shown. With powers 30, 50 and 20 the second is strongest, so the pictures show the first,
// the third and then the second.
void GameStartPage::SetMaterialUnit() {
    const ContentStore& content = DataController::Instance();
    std::vector<std::string> rewards = GetStageClearRewards(content.stageDataList.at(stageNum));
    auto power = [&](size_t i) { return content.unitDataList.at(rewards.at(i)).combatPower; };
    const int m = GetMaximumValue(power(0), power(1), power(2));
    // The strongest goes to the third picture; on a tie the later one wins.
    size_t strongest = power(2) == m ? 2 : power(1) == m ? 1 : 0;
    // Copied before the erase, which removes that element from the list.
    const std::string third = rewards[strongest];
    rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(strongest));
    const std::array<std::string, 3> shown = {rewards[0], rewards[1], third};
    for (size_t i = 0; i < shown.size(); ++i)
        if (mainUnits[i])
            mainUnits[i]->sprite = GetSprite(shown[i]);
}

void GameStartPage::OnTouchGameStartButton(GameObject* widget) {
    if (homeScene && widget)
        homeScene->PlayMiddleParticle(widget->transform.position());
    SetStageNumber();
    const std::string key = StageKey{_themeIdx, _stageIdx}.Text();
    if (!DataController::Instance().stageDataList.contains(key))
        return;
    SceneChanger& changer = SceneChanger::Instance();
    changer.SetNextSceneIndex(SceneIndex::GameScene, false);
    changer.ChangeScene(SceneIndex::LoadingScene);
    PlayerDataController::Instance().DataSaveToBinary();
}

void GameStartPage::ChangeLanguageData() {
    texts.ApplyFont(PlayerReadsJapanese());
}

}  // namespace ks

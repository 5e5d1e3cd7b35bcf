#include "home/StageChoice.h"

#include <algorithm>

#include "content/LocalizeController.h"
#include "core/Function.h"
#include "core/GlobalConstant.h"
#include "core/ResourceController.h"
#include "home/GameStartPage.h"
#include "home/HomeScene.h"
#include "home/ScrollController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"

namespace ks {

namespace {
// Only an absent field falls back to the fresh value; a present but empty text goes to STOI as it
// is.
int ParsedOr(const PlayerData::Text& field, const char* fresh) {
    return Function::STOI(field.value_or(fresh));
}
}  // namespace

// --- what a record has reached ---

StageReach StageReach::Of(const PlayerData& record) {
    return {ParsedOr(record.maxClearThemeNum, "1"), ParsedOr(record.maxClearStageNum, "01")};
}

// The recorded theme may lie past the last one with stages: THEME_COUNT + 1 still gives
// THEME_COUNT here, and 0 gives 1.
int StageReach::LastOpenTheme() const {
    return std::clamp(maxTheme, 1, GameStartPage::THEME_COUNT);
}

bool StageReach::IsThemeOpen(int theme) const {
    return theme >= 1 && theme <= LastOpenTheme();
}

bool StageReach::IsStageReached(int theme, int stage) const {
    if (!IsThemeOpen(theme) || stage < 1 || stage > GameStartPage::STAGES_PER_THEME)
        return false;
    // This compares with the unclamped maxTheme. Once the record has moved past the last theme,
    // every stage of that last theme counts as reached, and as won too.
    return theme < maxTheme || stage <= maxStage;
}

// With theme 2, stage 5 as the furthest, stage 4 of theme 2 is won, stage 5 is reached but not
// won, stage 6 is neither, and all of theme 1 is won.
bool StageReach::IsStageWon(int theme, int stage) const {
    return IsStageReached(theme, stage) && (theme < maxTheme || stage < maxStage);
}

// --- the choice ---

bool StageChoice::ChooseStage(int theme, int stage) {
    auto& progress = PlayerDataController::Instance();
    if (!StageReach::Of(progress.playerData).IsStageReached(theme, stage))
        return false;
    const bool newTheme = ParsedOr(progress.playerData.currentThemeNum, "1") != theme;
    // The battle builds its stage key from these two texts: the theme unpadded, the
    // stage with two digits.
    progress.SelectStage(std::to_string(theme), Function::IntToDigitString(stage, 2));
    if (page) {
        page->SetStageNumber();
        page->SetMaterialUnit();
        // The kitchen cooks the shown theme's dishes: its pantry and menu board follow.
        if (newTheme && page->homeScene)
            page->homeScene->OnShownThemeChanged();
    }
    Refresh();
    return true;
}

void StageChoice::OnTouchThemeArrow(int direction, GameObject* widget) {
    if (StripMoving())
        return;
    const PlayerData& record = PlayerDataController::Instance().playerData;
    const StageReach reach = StageReach::Of(record);
    const int theme = ParsedOr(record.currentThemeNum, "1") + direction;
    if (!reach.IsThemeOpen(theme))
        return;
    int stage = ParsedOr(record.currentStageNum, "01");
    // From theme 1, stage 12, with theme 2, stage 5 as the furthest, the next arrow lands on stage
    // 5, since stage 12 is not reached there. Going back to theme 1 then keeps stage 5.
    if (!reach.IsStageReached(theme, stage))
        stage = theme < reach.maxTheme ? GameStartPage::STAGES_PER_THEME : reach.maxStage;
    if (page && page->homeScene && widget)
        page->homeScene->PlaySmallParticle(widget->transform.position());
    ChooseStage(theme, stage);
}

void StageChoice::OnTouchStageButton(int stage, GameObject* widget) {
    if (StripMoving())
        return;
    const PlayerData& record = PlayerDataController::Instance().playerData;
    // The particle waits for the choice to be accepted, so a locked stage gives no feedback.
    if (!ChooseStage(ParsedOr(record.currentThemeNum, "1"), stage))
        return;
    if (page && page->homeScene && widget)
        page->homeScene->PlaySmallParticle(widget->transform.position());
}

// Without a scroll controller the strip counts as still, and presses are accepted.
bool StageChoice::StripMoving() const {
    return scrollController && scrollController->isScrollMove;
}

StageChoice::StageLook StageChoice::LookOf(int stage) const {
    const PlayerData& record = PlayerDataController::Instance().playerData;
    const StageReach reach = StageReach::Of(record);
    const int theme = ParsedOr(record.currentThemeNum, "1");
    if (!reach.IsStageReached(theme, stage))
        return StageLook::Lock;
    return reach.IsStageWon(theme, stage) ? StageLook::Clear : StageLook::Open;
}

// The number is appended without padding: theme 2 gives "H012".
std::string StageChoice::ThemeNameKey(int theme) {
    return "H01" + std::to_string(theme);
}

void StageChoice::Refresh() {
    const PlayerData& record = PlayerDataController::Instance().playerData;
    const StageReach reach = StageReach::Of(record);
    const int theme = ParsedOr(record.currentThemeNum, "1");
    const int stage = ParsedOr(record.currentStageNum, "01");
    ResourceController& art = ResourceController::Instance();
    if (themeImage)
        themeImage->sprite = art.GetSpriteForKey(GlobalConstant::PLAYPAGE_BASEPATH + "Theme" +
                                                 std::to_string(theme));
    if (themeTitle)
        themeTitle->text = LocalizeController::Instance().GetText(ThemeNameKey(theme));
    if (previousTheme)
        previousTheme->interactable = reach.IsThemeOpen(theme - 1);
    if (nextTheme)
        nextTheme->interactable = reach.IsThemeOpen(theme + 1);
    // Indexed by the value of StageLook, so the names must stay in the order Open, Clear, Lock.
    static const char* LOOKS[] = {"StageOpen", "StageClear", "StageLock"};
    for (int i = 0; i < STAGE_BUTTONS; ++i) {
        const StageLook look = LookOf(i + 1);
        if (auto& img = stageImages[static_cast<size_t>(i)])
            img->sprite = art.GetSpriteForKey(GlobalConstant::PLAYPAGE_BASEPATH +
                                              LOOKS[static_cast<int>(look)]);
        // A locked stage shows its padlock instead of its number.
        if (auto& number = stageNumbers[static_cast<size_t>(i)])
            number->gameObject()->SetActive(look != StageLook::Lock);
    }
    // The ring sits beside the buttons in the grid, over the current stage.
    if (selection && stage >= 1 && stage <= STAGE_BUTTONS) {
        // The stage number comes from the record, so the range check above is what keeps stage - 1
        // inside the array.
        auto& img = stageImages[static_cast<size_t>(stage - 1)];
        auto* ring = selection->GetComponent<RectTransform>();
        if (img && ring)
            ring->SetAnchoredPosition(img->rectTransform()->anchoredPosition());
    }
}

}  // namespace ks

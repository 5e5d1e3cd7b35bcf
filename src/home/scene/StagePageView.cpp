#include "home/scene/StagePageView.h"

#include <string>

#include "core/InterfaceKit.h"
#include "home/GameStartPage.h"
#include "home/HomeScene.h"
#include "home/ScrollController.h"
#include "home/StageChoice.h"

namespace ks {

namespace {

const std::string PLAY = "Sprites/HomeScene/PlayPage/";
const std::string ICON = "Sprites/HomeScene/Icon/";

// The theme's banner between its arrows, and the ribbon with its name.
void BuildThemeHeader(const InterfaceKit& ui, GameObject* page, StageChoice* choice) {
    choice->themeImage =
        ui.Pic("ThemeBanner", page, PLAY + "Theme1", {0.5f, 1}, {0, -400}, {900, 420});
    Ref<StageChoice> ref(choice);
    choice->previousTheme = ui.Round("PreviousTheme", page, "Orange", ICON + "ArrowLeft", {0.5f, 1},
                                     {-468, -400}, 124, [ref](GameObject* w) {
                                         if (ref)
                                             ref->OnTouchThemeArrow(-1, w);
                                     });
    choice->nextTheme = ui.Round("NextTheme", page, "Orange", ICON + "ArrowRight", {0.5f, 1},
                                 {468, -400}, 124, [ref](GameObject* w) {
                                     if (ref)
                                         ref->OnTouchThemeArrow(1, w);
                                 });
    Image* ribbon = ui.Pic("ThemeRibbon", page, PLAY + "Ribbon", {0.5f, 1}, {0, -640}, {640, 110},
                           InterfaceKit::Fit::Fill);
    choice->themeTitle = ui.Label("ThemeName", ribbon->gameObject(), "", Look::TEXT_BUTTON,
                                  Color::White(), {0.5f, 0.5f}, {0, 10}, {520, 70});
}

// The stage number on its plaque, and the three reward units on their plates; the third
// plate, the strongest unit's, wears a star.
void BuildStageAndRewards(const InterfaceKit& ui, GameObject* page, GameStartPage* p) {
    Image* plaque = ui.Pic("StagePlaque", page, PLAY + "Plaque", {0.5f, 1}, {0, -775}, {560, 130},
                           InterfaceKit::Fit::Fill);
    p->stageText = ui.Label("StageText", plaque->gameObject(), "STAGE01", Look::TEXT_TITLE,
                            Look::OUTLINE, {0.5f, 0.5f}, {0, 4}, {520, 110});
    p->texts.Add(p->stageText.Get());
    ui.Key("RewardsTitle", page, "H005", Look::TEXT_SMALL, Look::OUTLINE, {0.5f, 1}, {0, -878},
           {600, 50});
    for (int i = 0; i < 3; ++i) {
        const float x = -270 + 270.0f * static_cast<float>(i);
        GameObject* plate = ui.Pic("Reward" + std::to_string(i), page, PLAY + "RewardPlate",
                                   {0.5f, 1}, {x, -1010}, {220, 200}, InterfaceKit::Fit::Fill)
                                ->gameObject();
        p->mainUnits[static_cast<size_t>(i)] =
            ui.Pic("Unit", plate, "", {0.5f, 0.5f}, {0, 14}, {150, 150});
        if (i == 2)
            ui.Pic("Strongest", plate, PLAY + "StrongestBadge", {1, 1}, {-18, -14}, {76, 76});
    }
}

// Thirty stage buttons on a board, ten a row, and the ring around the current one.
void BuildStageGrid(const InterfaceKit& ui, GameObject* page, StageChoice* choice) {
    GameObject* board = ui.Pic("StageBoard", page, PLAY + "StageBoard", {0.5f, 1}, {0, -1305},
                               {1010, 360}, InterfaceKit::Fit::Fill)
                            ->gameObject();
    Ref<StageChoice> ref(choice);
    for (int i = 0; i < StageChoice::STAGE_BUTTONS; ++i) {
        const int stage = i + 1;
        const Vec2 at{-432 + 96.0f * static_cast<float>(i % 10),
                      104 - 104.0f * static_cast<float>(i / 10)};
        Button* b = ui.Btn("Stage" + std::to_string(stage), board, PLAY + "StageOpen", {0.5f, 0.5f},
                           at, {90, 90}, [ref, stage](GameObject* w) {
                               if (ref)
                                   ref->OnTouchStageButton(stage, w);
                           });
        auto* img = b->gameObject()->GetComponent<Image>();
        img->preserveAspect = true;
        choice->stageImages[static_cast<size_t>(i)] = img;
        choice->stageNumbers[static_cast<size_t>(i)] =
            ui.Label("Number", b->gameObject(), std::to_string(stage), Look::TEXT_NOTE,
                     Look::OUTLINE, {0.5f, 0.5f}, {0, 2}, {80, 50});
    }
    choice->selection =
        ui.Pic("Selection", board, PLAY + "Selection", {0.5f, 0.5f}, {0, 0}, {118, 118})
            ->gameObject();
}

}  // namespace

GameStartPage* BuildStagePage(const InterfaceKit& ui, GameObject* page, ScrollController* strip,
                              HomeScene& home) {
    // The page reads the record when it is made, so its widgets are wired first.
    page->SetActive(false);
    auto* p = page->AddComponent<GameStartPage>();
    p->homeScene = &home;
    auto* choice = page->AddComponent<StageChoice>();
    choice->page = p;
    choice->scrollController = strip;
    p->stageChoice = choice;

    BuildThemeHeader(ui, page, choice);
    BuildStageAndRewards(ui, page, p);
    BuildStageGrid(ui, page, choice);

    Button* start = ui.Btn("StartButton", page, PLAY + "StartButton", {0.5f, 0}, {0, 300},
                           {600, 210}, [p](GameObject* w) { p->OnTouchGameStartButton(w); });
    ui.Pic("Icon", start->gameObject(), ICON + "Battle", {0.5f, 0.5f}, {-170, 12}, {110, 110});
    ui.Key("Label", start->gameObject(), "H004", Look::TEXT_HEADING, Color::White(), {0.5f, 0.5f},
           {50, 12}, {380, 110});
    strip->startButton = start;
    page->SetActive(true);
    return p;
}

}  // namespace ks

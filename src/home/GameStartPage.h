#pragma once
// The stage page, the middle page of the home strip: the stage the player plays next, the
// three ingredients its battle rewards (the strongest in the third picture), the start
// button, and, when the scene opens after a won battle, the step that moves the player on.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/StageKey.h"
#include "core/TextGroup.h"
#include "platform/Engine.h"

namespace ks {

class HomeScene;
class ScrollController;
class StageChoice;
class Text;
class Image;
struct Sprite;
struct StageData;

class GameStartPage : public Component {
public:
    /// The last stage of a theme, and the themes that have stages.
    static constexpr int STAGES_PER_THEME = StageKey::STAGES_PER_THEME;
    static constexpr int THEME_COUNT = StageKey::THEMES;

    Ref<HomeScene> homeScene;
    Ref<Text> stageText;
    /// The current theme as the record writes it ("1").
    std::string themeNum;
    /// The current stage's key ("4105").
    std::string stageNum;
    std::array<Ref<Image>, 3> mainUnits;
    /// The theme and stage choice under the stage number.
    Ref<StageChoice> stageChoice;
    /// Texts that follow the page font rule.
    TextGroup texts;

    /// Reads the current theme and stage from the record.
    void SetStageNumber();
    /// After a won battle: the next stage becomes current; the last stage of the furthest
    /// theme opens the next theme (with its story chapter) at stage 03.
    void CheckStageAllClear();
    /// Shows the three reward units of the current stage.
    void SetMaterialUnit();
    /// The even unit numbers the stage's waves send, each once, in order of first sending.
    static std::vector<std::string> GetStageClearRewards(const StageData& stage);
    static int GetMaximumValue(int a, int b, int c);
    /// The unit's big picture, through the resource cache.
    static std::shared_ptr<Sprite> GetSprite(const std::string& unitNumber);
    /// Starts the battle of the current stage through the loading scene, then saves.
    void OnTouchGameStartButton(GameObject* widget);
    /// The page font rule on its texts.
    void ChangeLanguageData();

    /// The theme the last CheckStageAllClear opened (2 to 5), 0 when it opened none.
    int openedTheme() const { return _openedTheme; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// The won-battle step as the scene start and the developer key run it.
    void AdvanceAfterBattle();
    /// Grants the diamonds of a milestone stage won at the frontier.
    void GrantMilestoneDiamonds(int wonStage);

    int _themeIdx = 1, _stageIdx = 1;
    int _openedTheme = 0;
};

}  // namespace ks

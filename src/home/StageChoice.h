#pragma once
// The choice of theme and stage on the stage page: any opened theme, and within it any
// stage reached. A choice only sets the record's current theme and stage; the progress
// rules of the stage page stay as they are.

#include <array>
#include <string>

#include "platform/Engine.h"

namespace ks {

class GameStartPage;
class ScrollController;
class Image;
class Text;
class Button;
struct PlayerData;

/// Which themes and stages a record has reached.
struct StageReach {
    int maxTheme = 1;
    int maxStage = 1;

    static StageReach Of(const PlayerData& record);
    /// Themes 1 up to the furthest one, and never past the last theme with stages.
    int LastOpenTheme() const;
    bool IsThemeOpen(int theme) const;
    /// Every stage of an earlier theme; up to the furthest stage in the furthest theme.
    bool IsStageReached(int theme, int stage) const;
    /// A reached stage that is not the furthest one has been won.
    bool IsStageWon(int theme, int stage) const;
};

class StageChoice : public Component {
public:
    static constexpr int STAGE_BUTTONS = 30;
    enum class StageLook { Open, Clear, Lock };

    Ref<GameStartPage> page;
    Ref<ScrollController> scrollController;
    Ref<Image> themeImage;
    Ref<Text> themeTitle;
    Ref<Button> previousTheme, nextTheme;
    std::array<Ref<Image>, STAGE_BUTTONS> stageImages;
    std::array<Ref<Text>, STAGE_BUTTONS> stageNumbers;
    /// The ring around the current stage.
    Ref<GameObject> selection;

    /// Makes a reached stage current: the record's two current fields, then the page.
    /// False (and nothing changed) for a stage not reached.
    bool ChooseStage(int theme, int stage);
    /// Steps to the neighbouring opened theme, keeping the stage number where it is
    /// reached there and else taking that theme's furthest stage.
    void OnTouchThemeArrow(int direction, GameObject* widget);
    void OnTouchStageButton(int stage, GameObject* widget);
    /// Redraws the theme picture, the arrows and the stage buttons from the record.
    void Refresh();

    StageLook LookOf(int stage) const;
    /// The theme's name key in the language table.
    static std::string ThemeNameKey(int theme);

private:
    /// A press that ends a drag of the strip is not a choice.
    bool StripMoving() const;
};

}  // namespace ks

#pragma once
// The home screen's money bar and its three bottom tabs: the player's diamonds and gold,
// redrawn every frame, and the tab of the page the strip is heading for raised.

#include <cstdint>
#include <string>

#include "platform/Engine.h"

namespace ks {

class HomeScene;
class ScrollController;
class ShopPage;
class Text;
class Image;
class RectTransform;
class CanvasGroup;

class HomeUIController : public Component {
public:
    /// Where the tabs rest, and where the tab of the shown page is raised to.
    static constexpr float TAB_DOWN_Y = -37;
    static constexpr float TAB_UP_Y = 18;

    Ref<HomeScene> homeScene;
    Ref<Text> currentDiamondText, currentGoldText;
    Ref<RectTransform> playButtonTable, kitchenButtonTable, UpgradeButtonTable;
    /// The rising "+N" under the diamonds when a stage milestone grants some: its badge,
    /// which fades as a whole, and its text.
    Ref<CanvasGroup> diamondGrant;
    Ref<Text> diamondGrantText;

    void SetDiamondText();
    void SetGoldText();
    void OnTouchBottomPlayButton(GameObject* widget);
    void OnTouchBottomUpgradeButton(GameObject* widget);
    void OnTouchBottomKitchenButton(GameObject* widget);
    void PushUpPlayTable();
    void PushUpKitchenTable();
    void PushUpUpgradeTable();
    /// Shows diamonds just granted rising over the money bar.
    void ShowDiamondGrant(int diamonds);

    void Start() override;
    void Update() override;

private:
    /// Every tab down, then the named one up; the raised tab wears the lit picture.
    void PushUp(const Ref<RectTransform>& raised);
    Routine RiseGrant();

    Ref<ScrollController> _scrollController;
    Ref<ShopPage> _shopPage;
    // What the counters show, so an unchanged amount is not written out again every frame.
    int32_t _shownDiamond = INT32_MIN, _shownGold = INT32_MIN;
};

}  // namespace ks

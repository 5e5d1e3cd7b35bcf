#pragma once
// The first return home teaches the kitchen: it points at the kitchen tab, then a
// counter's cook button, a recipe, the cook button of the recipe, the pan when the dish
// is done and the collect button; and once, when the first tool level can be bought, at
// the upgrades tab. What to show is read from the player's record (a stage won and no
// gold ever earned by a sale; no tool bought yet and gold enough for the first level) and from what
// the screen shows; nothing of it is saved. Each step shows once in a run, and a touch on
// its bubble skips it. The pointer and the bubble never take a touch from the screen
// beneath them.

#include <set>
#include <string>

#include "platform/Engine.h"

namespace ks {

class HomeScene;
class RectTransform;
class Image;
class Text;

enum class GuideStep {
    None,
    KitchenTab,
    ChooseCounter,
    ChooseRecipe,
    Cook,
    Cooking,
    DishDone,
    Collect,
    UpgradeTab,
    /// On the upgrades page: nothing to point at, the tab has done its work.
    OnUpgrades,
};

/// The steps already shown in this run: they do not come back on a later visit home.
struct GuideMemory {
    explicit GuideMemory(Engine&) {}
    std::set<GuideStep> seen;
};

class HomeGuide : public Component {
public:
    Ref<HomeScene> home;
    Ref<RectTransform> root, arrow, bubble;
    Ref<Text> line, skip;

    /// The step the player is at now, shown or already seen, and the widget it points
    /// at; None while something covers the screen or there is nothing to teach.
    GuideStep CurrentStep(GameObject*& target) const;
    /// The step on screen now.
    GuideStep shown() const { return _shown; }
    /// The language key of a step's line.
    static const char* LineKey(GuideStep step);

    void Update() override;

private:
    void Show(GuideStep step, GameObject* target);
    void Hide();
    GuideStep _shown = GuideStep::None;
    float _bob = 0;
};

}  // namespace ks

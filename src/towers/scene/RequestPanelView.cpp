#include "towers/scene/RequestPanelView.h"

#include <string>

#include "core/InterfaceKit.h"
#include "towers/RequestPanel.h"
#include "towers/scene/ActionButton.h"

namespace ks {

namespace {

// The sell page: the tower's name and picture, the title, and the refund beside its coin.
RequestBoard* BuildSellBoard(const InterfaceKit& w, GameObject* parent) {
    GameObject* o = w.Rect("SellBoard", parent, {0.5f, 0.5f}, {0, 40}, {860, 480})->gameObject();
    auto* b = o->AddComponent<RequestBoard>();
    b->nameText =
        w.Label("Name", o, "", Look::TEXT_NAME, Look::OUTLINE, {0.5f, 1}, {0, -40}, {800, 70});
    b->towerImage = w.Img("Tower", o, "", {0, 0.5f}, {105, 10}, {160, 160});
    b->sellTowerText = w.Label("SellTitle", o, "", Look::TEXT_BANNER, Look::OUTLINE, {0.5f, 0.5f},
                               {40, 70}, {500, 90});
    w.Img("Coin", o, "Sprites/UI/Icon/SilverCoin", {0.5f, 0.5f}, {-40, -50}, {110, 110});
    b->materialCostText = w.Label("Refund", o, "", Look::TEXT_FIGURE, Look::OUTLINE, {0.5f, 0.5f},
                                  {150, -50}, {260, 110}, TextAnchor::MiddleLeft);
    o->SetActive(false);
    return b;
}

// A tower page: the name and picture, power, speed and range with the attack kinds, the
// figures after the action in a second column when there is one, and the price.
RequestBoard* BuildTowerBoard(const InterfaceKit& w, GameObject* parent, const std::string& name,
                              bool twoColumns) {
    GameObject* o = w.Rect(name, parent, {0.5f, 0.5f}, {0, 40}, {860, 480})->gameObject();
    auto* b = o->AddComponent<RequestBoard>();
    const Color ink = Look::OUTLINE;
    b->nameText = w.Label("Name", o, "", Look::TEXT_NAME, ink, {0.5f, 1}, {0, -40}, {800, 70});
    b->towerImage = w.Img("Tower", o, "", {0, 0.5f}, {105, 10}, {160, 160});
    float col1 = twoColumns ? 400 : 440, col2 = 640;
    auto title = [&](const char* n, float y) {
        return w.Label(n, o, "", Look::TEXT_CAPTION, ink, {0, 0.5f}, {col1 - 105, y}, {200, 50},
                       TextAnchor::MiddleRight);
    };
    b->powerTitleText = title("PowerTitle", 80);
    b->speedTitleText = title("SpeedTitle", 20);
    b->rangeTitleText = title("RangeTitle", -40);
    auto value = [&](const char* n, float x, float y) {
        return w.Label(n, o, "", Look::TEXT_MINOR, ink, {0, 0.5f}, {x + 70, y}, {130, 50},
                       TextAnchor::MiddleLeft);
    };
    b->powerText = value("Power", col1, 80);
    b->speedText = value("Speed", col1, 20);
    b->rangeText = value("Range", col1, -40);
    b->attackTypeA = w.Img("TypeA", o, "", {0, 0.5f}, {col1 + 40, -105}, {64, 64});
    b->attackTypeB = w.Img("TypeB", o, "", {0, 0.5f}, {col1 + 110, -105}, {64, 64});
    if (twoColumns) {
        w.Label("Arrow", o, ">", Look::TEXT_NAME, ink, {0, 0.5f}, {col2 - 40, 20}, {60, 60});
        b->powerText2 = value("Power2", col2, 80);
        b->speedText2 = value("Speed2", col2, 20);
        b->rangeText2 = value("Range2", col2, -40);
        b->attackType2A = w.Img("Type2A", o, "", {0, 0.5f}, {col2 + 40, -105}, {64, 64});
        b->attackType2B = w.Img("Type2B", o, "", {0, 0.5f}, {col2 + 110, -105}, {64, 64});
    }
    b->materialImage = w.Img("Material", o, "", {0, 0}, {120, 70}, {48, 48});
    b->materialCostText = w.Label("Cost", o, "", Look::TEXT_CALLOUT, Look::SHORT_ON_LIGHT, {0, 0},
                                  {320, 70}, {160, 80}, TextAnchor::MiddleLeft);
    o->SetActive(false);
    return b;
}

}  // namespace

RequestPanel* BuildRequestPanel(const InterfaceKit& w, GameObject* layer) {
    auto* panel = w.Rect("RequestPanel", layer, {0.5f, 0.5f}, {0, 0}, {1080, 1920})
                      ->gameObject()
                      ->AddComponent<RequestPanel>();
    Image* board = w.Img("Board", panel->gameObject(), "Sprites/UI/Panel/Board", {0.5f, 0.5f},
                         {0, 0}, {900, 600});
    board->preserveAspect = false;
    GameObject* b = board->gameObject();
    panel->createPanel = BuildTowerBoard(w, b, "CreateBoard", false);
    panel->levelUpBoard = BuildTowerBoard(w, b, "LevelUpBoard", true);
    panel->upgradeBoard = BuildTowerBoard(w, b, "UpgradeBoard", true);
    panel->sellBoard = BuildSellBoard(w, b);
    Ref<RequestPanel> ref(panel);
    w.Round("Yes", b, "Green", "Sprites/UI/Icon/Check", {0.5f, 0}, {-130, 10}, 150, [ref] {
        if (ref)
            ref->OnTouchedButton_Yes();
    });
    w.Round("No", b, "Red", "Sprites/UI/Icon/Close", {0.5f, 0}, {130, 10}, 150, [ref] {
        if (ref)
            ref->OnTouchedButton_No();
    });
    return panel;
}

}  // namespace ks

#include "towers/scene/UpgradePanelView.h"

#include <string>

#include "core/InterfaceKit.h"
#include "towers/UpgradePanel.h"
#include "towers/scene/ActionButton.h"

namespace ks {

namespace {

// One board: the level-up button, up to two branch buttons, then sell, and cancel.
UpgradeBoard* BuildUpgradeBoard(const InterfaceKit& w, UpgradePanel* panel, GameObject* frame,
                                const std::string& name, float width, int branches, bool levelUp) {
    GameObject* o = w.Rect(name, frame, {0, 0.5f}, {0, 0}, {width, 85}, {0, 0.5f})->gameObject();
    auto* board = o->AddComponent<UpgradeBoard>();
    Ref<UpgradePanel> ref(panel);
    // The buttons share the board's width evenly.
    const float step = width / static_cast<float>((levelUp ? 1 : 0) + branches + 1);
    float x = step / 2;
    if (levelUp) {
        board->buttonA = BuildActionButton(w, "LevelUp", o, {x, 0}, 84, "Sprites/UI/Icon/Star",
                                           [ref](BuildButton*) {
                                               if (ref)
                                                   ref->OnTouchButton_LevelUp();
                                           });
        x += step;
    }
    if (branches >= 1) {
        board->buttonA = BuildActionButton(w, "Upgrade1", o, {x, 0}, 84, "", [ref](BuildButton*) {
            if (ref)
                ref->OnTouchedButton_Upgrade_1();
        });
        x += step;
    }
    if (branches >= 2) {
        board->buttonB = BuildActionButton(w, "Upgrade2", o, {x, 0}, 84, "", [ref](BuildButton*) {
            if (ref)
                ref->OnTouchedButton_Upgrade_2();
        });
        x += step;
    }
    board->sellButton = BuildActionButton(w, "Sell", o, {x, 0}, 84, "Sprites/UI/Icon/SilverCoin",
                                          [ref](BuildButton*) {
                                              if (ref)
                                                  ref->OnTouchButton_Sell();
                                          });
    w.Round("Cancel", o, "Red", "Sprites/UI/Icon/Close", {1, 0.5f}, {40, 0}, 68, [ref] {
        if (ref)
            ref->OnTouchedButton_No();
    });
    o->SetActive(false);
    return board;
}

}  // namespace

UpgradePanel* BuildUpgradePanel(const InterfaceKit& w, GameObject* layer) {
    auto* panel = w.Rect("UpgradePanel", layer, {0, 0}, {0, 0}, {0, 0})
                      ->gameObject()
                      ->AddComponent<UpgradePanel>();
    RectTransform* frame = BuildPanelFrame(w, panel->gameObject());
    panel->scaleCenterRectTransform = frame;
    GameObject* f = frame->gameObject();
    panel->levelUp3Board = BuildUpgradeBoard(w, panel, f, "LevelUp3Board", 260, 0, true);
    panel->upgrade3Board = BuildUpgradeBoard(w, panel, f, "Upgrade3Board", 260, 1, false);
    panel->upgrade4Board = BuildUpgradeBoard(w, panel, f, "Upgrade4Board", 330, 2, false);
    panel->lastTreeBoard = BuildUpgradeBoard(w, panel, f, "LastTreeBoard", 170, 0, false);
    return panel;
}

}  // namespace ks

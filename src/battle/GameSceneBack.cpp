// The battle's answers to the back key: the menu is the one thing back opens and closes.

#include "battle/GameScene.h"
#include "battle/MenuPanel.h"

namespace ks {

namespace {

MenuPanel* OpenMenu(const Engine& engine) {
    return engine.FindObjectOfType<MenuPanel>();
}

}  // namespace

BackTop GameScene::TopForBack() const {
    // The end panel's own buttons decide where the player goes, even with the menu left
    // open under it by a surrender.
    if (ended())
        return BackTop::Fixed;
    return OpenMenu(engine()) ? BackTop::Closable : BackTop::Nothing;
}

void GameScene::CloseTopForBack() {
    if (MenuPanel* menu = OpenMenu(engine()))
        menu->OnTouchContinueButton(nullptr);
}

bool GameScene::BackOnScreen() {
    OnTouchMenuButton(nullptr);
    return false;
}

}  // namespace ks

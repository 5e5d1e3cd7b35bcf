/*
 * Adds the battle's own habits to the general UI builder: labels are also listed in the hud, and
 * presses play the tap sound before their action. Say looks words up in the language table and
 * falls back to the given text.
 */
#include "battle/scene/BattleWidgets.h"

#include <memory>

#include "battle/scene/BattleHud.h"
#include "content/LocalizeController.h"
#include "core/GameSounds.h"
#include "core/SoundController.h"

namespace ks {

Text* BattleWidgets::Label(const std::string& name, GameObject* parent, const std::string& text,
                           float size, Color c, Vec2 anchor, Vec2 pos, Vec2 box, TextAnchor align) {
    Text* t = UiBuilder::Label(name, parent, text, size, c, anchor, pos, box, align);
    // Without a hud the label is still built, but it joins no font list.
    if (hud)
        hud->fontChangeList.push_back(t);
    return t;
}

Button* BattleWidgets::Btn(const std::string& name, GameObject* parent, const std::string& sprite,
                           Vec2 anchor, Vec2 pos, Vec2 size,
                           std::function<void(GameObject*)> onPress) {
    return UiBuilder::Btn(name, parent, sprite, anchor, pos, size, [onPress](GameObject* self) {
        SoundController::Instance().PlayInterfaceSound(GameSounds::TAP);
        onPress(self);
    });
}

std::string Say(const std::string& key, const std::string& fallback) {
    if (!LocalizeController::Exists())
        return fallback;
    auto& lc = LocalizeController::Instance();
    // The key is checked first, so GetText is asked only for keys the table holds.
    if (!lc.localizeDataList.contains(key))
        return fallback;
    return lc.GetText(key);
}

}  // namespace ks

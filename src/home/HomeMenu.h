#pragma once
// The settings menu: music and effect switches and the language choice.
// (A framed empty page until it is built.)

#include "platform/Engine.h"

namespace ks {

class HomeScene;

class HomeMenu : public Component {
public:
    HomeScene* homeScene = nullptr;

    /// Refreshes the page's texts in the player's language.
    void ChangeLanguageData() {}
};

}  // namespace ks

#pragma once
// The tool upgrade page, the right page of the home strip: four kitchen tools and the board of the
// selected one. (A framed empty page until it is built.)

#include "platform/Engine.h"

namespace ks {

class HomeScene;

class UpgradePage : public Component {
public:
    HomeScene* homeScene = nullptr;

    /// Refreshes the page's texts in the player's language.
    void ChangeLanguageData() {}
};

}  // namespace ks

#pragma once
// The recipe page that slides over the kitchen page. (Empty until the restaurant is built.)

#include "platform/Engine.h"

namespace ks {

class KitchenHost;

class CookPage : public Component {
public:
    KitchenHost* homeScene = nullptr;

    /// Refreshes the page's texts in the player's language.
    void ChangeLanguageData() {}
};

}  // namespace ks

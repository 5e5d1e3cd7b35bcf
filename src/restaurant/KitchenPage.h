#pragma once
// The kitchen page, the left page of the home strip: the cooking counters, the sale queue
// and the flying food box. (A framed empty page until the restaurant is built.)

#include "platform/Engine.h"

namespace ks {

class KitchenHost;

class KitchenPage : public Component {
public:
    KitchenHost* homeScene = nullptr;

    /// Applies the page font rule to the page's texts.
    void ChangeLanguageData() {}
};

}  // namespace ks

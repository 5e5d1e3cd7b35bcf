#pragma once
// Holds three widgets of the title screen for the scene's layout; no behaviour.

#include "platform/Engine.h"

namespace ks {

class RectTransform;

class TitleUI : public Component {
public:
    Ref<GameObject> UISetA;
    Ref<GameObject> UISetB;
    Ref<RectTransform> content;
};

}  // namespace ks

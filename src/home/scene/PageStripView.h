#pragma once
// The strip of the three home pages, 2015 placement units apart: the kitchen on the
// left, the stage page in the middle, the tool upgrades on the right.

namespace ks {

class GameObject;
class ScrollController;
class HomeScene;
struct InterfaceKit;

struct StripViews {
    ScrollController* strip = nullptr;
    /// Three 1080x1920 pages, empty for their owners' builders to fill.
    GameObject* kitchenPage = nullptr;
    GameObject* playPage = nullptr;
    GameObject* upgradePage = nullptr;
};

/// Builds the strip under `uiRoot`, showing the stage page.
StripViews BuildPageStrip(const InterfaceKit& ui, GameObject* uiRoot, HomeScene& home);

}  // namespace ks

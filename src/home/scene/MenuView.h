#pragma once
// The settings menu's panel and the shop's panel.

namespace ks {

struct InterfaceKit;
class GameObject;
class Button;
class HomeScene;
class HomeMenu;
class ShopPage;

/// The menu's board: the music and effect switches, the language choice and the close
/// button. The language drop-down becomes the home scene's.
void BuildMenuPanel(const InterfaceKit& ui, GameObject* layer, HomeMenu& menu, HomeScene& home);
/// The shop's board; returns its advert button.
Button* BuildShopPanel(const InterfaceKit& ui, GameObject* layer, ShopPage& shop);

}  // namespace ks

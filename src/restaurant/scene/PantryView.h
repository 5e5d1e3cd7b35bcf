#pragma once
// Builds the kitchen page's pantry shelf (the theme's materials and the player's stock)
// and the menu board (the theme's four dishes).

#include "platform/Engine.h"

namespace ks {

struct InterfaceKit;
class KitchenPage;

void BuildPantryShelf(const InterfaceKit& ui, GameObject* parent, KitchenPage* page);
void BuildMenuBoard(const InterfaceKit& ui, GameObject* parent, KitchenPage* page);

}  // namespace ks

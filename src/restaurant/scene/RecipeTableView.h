#pragma once
// Builds the recipe page's cooking table and its material slots.

#include "platform/Engine.h"
#include "platform/Math.h"

namespace ks {

struct InterfaceKit;
class CookPage;
class CookingTable;
class Text;

CookingTable* BuildCookingTable(const InterfaceKit& ui, GameObject* parent, CookPage* page);

/// A cooking time as a clock and "hh : mm : ss", centred on `pos`, digits of `size`.
void BuildTimeRow(const InterfaceKit& ui, GameObject* parent, Vec2 pos, float size, Ref<Text>& h,
                  Ref<Text>& m, Ref<Text>& s);

}  // namespace ks

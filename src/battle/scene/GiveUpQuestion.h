#pragma once
// The battle menu's question before giving up.

namespace ks {

struct InterfaceKit;
class GameObject;
class MenuPanel;

/// Builds the question over the menu's board, hidden: "Give up this battle?" with the
/// give-up button (the battle ends as a defeat) and the continue button (back to the
/// menu). Returns the question's object, which the menu's give-up button shows.
GameObject* BuildGiveUpQuestion(const InterfaceKit& ui, GameObject* menuObject, MenuPanel* menu);

}  // namespace ks

#pragma once
// The locks on the story page's chapters whose themes are not open yet.

#include "platform/Engine.h"

namespace ks {

struct InterfaceKit;
class StoryController;

/// Lays a lock and a theme name over every chapter button of the story page's board
/// (buttons named by their chapter index); the names join the kit's text group.
void BuildChapterLocks(const InterfaceKit& ui, GameObject* board, StoryController& story);

}  // namespace ks

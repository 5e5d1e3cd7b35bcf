#pragma once
// The locks on the story page's chapters whose themes are not open yet.

#include <vector>

#include "platform/Engine.h"

namespace ks {

struct UiBuilder;
class StoryController;
class Text;

/// Lays a lock and a theme name over every chapter button of the story page's board
/// (buttons named by their chapter index); `fonts` gets the labels that follow the page
/// font rule.
void BuildChapterLocks(const UiBuilder& ui, GameObject* board, StoryController& story,
                       std::vector<Ref<Text>>& fonts);

}  // namespace ks

#pragma once
// The story player: plays a chapter's timeline over the story art with the home interface
// hidden. (Does nothing until the chapters are built.)

#include "platform/Engine.h"

namespace ks {

class HomeScene;

class StoryController : public Component {
public:
    HomeScene* homeScene = nullptr;

    void PlayStoryAnimation(int chapter) { (void)chapter; }
};

}  // namespace ks

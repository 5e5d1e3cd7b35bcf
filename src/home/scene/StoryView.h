#pragma once
// The story's views: a viewer for each chapter, and the story page of chapter buttons.

namespace ks {

struct InterfaceKit;
class GameObject;
class HomeScene;
class StoryController;

inline constexpr int STORY_CHAPTERS = 6;

/// One full-screen viewer per chapter under `player`, each with its timeline and the cast
/// its chapter file names; a tap on a playing chapter skips it.
void BuildChapters(const InterfaceKit& ui, GameObject* player, StoryController& story);
/// The page of chapter covers, each a button named by its chapter, and its close button.
void BuildStoryPage(const InterfaceKit& ui, GameObject* page, StoryController& story,
                    HomeScene& home);

}  // namespace ks

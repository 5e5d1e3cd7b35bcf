#pragma once
// The story player: plays a chapter's timeline over its pictures with the home interface
// hidden, and brings the interface back when the chapter ends, at its end or when the
// player taps to skip it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"

namespace ks {

class HomeScene;
class TimelinePlayer;
class TimelineChapter;
class Text;

class StoryController : public Component {
public:
    static constexpr const char* STORY_MUSIC = "Sounds/StoryBGM";
    static constexpr const char* HOME_MUSIC = "Sounds/testBGM1";

    HomeScene* homeScene = nullptr;
    /// The picture set of each chapter, by chapter index.
    std::vector<Ref<GameObject>> storyViewers;
    /// The timeline of each chapter, by chapter index.
    std::vector<Ref<TimelinePlayer>> directors;
    /// Each chapter as read, its texts still language keys (a player gets a copy in the
    /// player's language at every start).
    std::vector<std::shared_ptr<const TimelineChapter>> chapters;
    /// The story page's labels, and the language key of each.
    std::vector<std::pair<Ref<Text>, std::string>> pageLabels;

    /// What the story page shows of a chapter whose theme is not open yet: a lock and the
    /// theme's name over its cover, its own title hidden.
    struct ChapterLock {
        Ref<GameObject> lock;
        Ref<Text> themeName;
        Ref<GameObject> title;
    };
    /// By chapter index.
    std::vector<ChapterLock> chapterLocks;

    /// The prologue and the chapters of opened themes play from the story page; a later
    /// chapter waits for its theme, so the story is not told ahead of the game.
    static bool IsChapterOpen(int chapter);
    /// Shows the locks of the chapters still closed.
    void RefreshChapterLocks();
    /// The story page opens with the player: its locks follow the record.
    void OnEnable() override;

    /// Every chapter's end brings the home interface back.
    void Start() override;

    void PlayStoryAnimation(int index);
    /// A chapter button of the story page: its object's name is the chapter index.
    void OnTouchAnimationPlayButton(GameObject* button);
    /// Hides every chapter's pictures.
    void OffAllAnimation();
    /// Ends the chapter that plays as if its timeline had stopped.
    void SkipStory();
    /// The chapter playing now, or -1.
    int playingChapter() const;
    /// The story page's labels in the player's language.
    void ChangeLanguageData();

private:
    void HookDirectors();
    void OnChapterStopped();
    size_t _hooked = 0;
};

}  // namespace ks

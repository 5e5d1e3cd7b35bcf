#include "home/StoryController.h"

#include <stdexcept>
#include <string>

#include "platform/Chars.h"

#include "content/LocalizeController.h"
#include "core/GameLook.h"
#include "core/SoundController.h"
#include "home/HomeScene.h"
#include "home/StageChoice.h"
#include "platform/timeline/TimelineChapter.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerLanguage.h"

namespace ks {

namespace {

// A chapter's captions and titles are language keys; the copy a player plays holds the texts.
std::shared_ptr<TimelineChapter> InPlayersLanguage(const TimelineChapter& chapter) {
    // Translating in place would replace the keys with texts, and the next start, perhaps in
    // another language, would have no keys left to look up.
    auto copy = std::make_shared<TimelineChapter>(chapter);
    auto& language = LocalizeController::Instance();
    for (TimelineTrack& track : copy->tracks)
        if (track.property == TimelineProperty::Text)
            for (TimelineKey& key : track.keys)
                if (!key.value.empty())
                    key.value = language.GetText(key.value);
    return copy;
}

int ChapterIndexOf(const std::string& name) {
    int index = -1;
    const char* end = name.data() + name.size();
    auto [at, error] = chars::FromChars(name.data(), end, index);
    if (error != std::errc() || at != end)
        throw std::invalid_argument("story button \"" + name + "\" is not named by a chapter");
    return index;
}

}  // namespace

void StoryController::Start() {
    HookDirectors();
}

void StoryController::HookDirectors() {
    // Chapters may be handed over after start; each gets its handler once.
    for (; _hooked < directors.size(); ++_hooked)
        if (TimelinePlayer* director = directors[_hooked].Get())
            director->AddStoppedHandler([self = Ref<StoryController>(this)](TimelinePlayer&) {
                if (self)
                    self->OnChapterStopped();
            });
}

void StoryController::OnChapterStopped() {
    if (homeScene)
        homeScene->EndStory();
    OffAllAnimation();
    gameObject()->SetActive(false);
    SoundController::Instance().PlayBGM(HOME_MUSIC, true);
}

void StoryController::PlayStoryAnimation(int index) {
    HookDirectors();
    const auto i = static_cast<size_t>(index);
    // Both lookups come before anything is hidden, so an index outside either list throws with the
    // home interface still showing.
    GameObject* viewer = storyViewers.at(i).Get();
    TimelinePlayer* director = directors.at(i).Get();
    // Clears the pictures of a chapter that was still open, so that only the new one's show.
    OffAllAnimation();
    if (homeScene && homeScene->UIRoot)
        homeScene->UIRoot->SetActive(false);
    // A chapter opened by a new theme comes without the story page: show the player too.
    gameObject()->SetActive(true);
    if (!viewer || !director)
        return;
    viewer->SetActive(true);
    if (i < chapters.size() && chapters[i])
        director->chapter = InPlayersLanguage(*chapters[i]);
    if (!director->chapter) {
        // A chapter that could not be read is over at once rather than leaving the
        // interface hidden.
        OnChapterStopped();
        return;
    }
    const char* font = Look::FontFor(PlayerReadsJapanese());
    for (Text* t : viewer->GetComponentsInChildren<Text>(true))
        t->SetFont(font);
    SoundController::Instance().PlayBGM(STORY_MUSIC, true);
    director->Play();
}

void StoryController::OnTouchAnimationPlayButton(GameObject* button) {
    if (!button)
        return;
    const int chapter = ChapterIndexOf(button->name);
    // A chapter outside the story is a fault of the scene, and PlayStoryAnimation says so.
    const bool inStory = chapter >= 0 && static_cast<size_t>(chapter) < storyViewers.size();
    if (inStory && !IsChapterOpen(chapter))
        return;
    PlayStoryAnimation(chapter);
}

bool StoryController::IsChapterOpen(int chapter) {
    // Chapter n tells of theme n; the prologue (0) comes before any.
    return chapter <= 1 ||
           StageReach::Of(PlayerDataController::Instance().playerData).IsThemeOpen(chapter);
}

void StoryController::OnEnable() {
    RefreshChapterLocks();
}

void StoryController::RefreshChapterLocks() {
    auto& language = LocalizeController::Instance();
    for (size_t n = 0; n < chapterLocks.size(); ++n) {
        const ChapterLock& c = chapterLocks[n];
        const bool open = IsChapterOpen(static_cast<int>(n));
        if (c.lock)
            c.lock->SetActive(!open);
        if (c.title)
            c.title->SetActive(open);
        if (c.themeName)
            c.themeName->text = language.GetText(StageChoice::ThemeNameKey(static_cast<int>(n)));
    }
}

void StoryController::OffAllAnimation() {
    for (auto& viewer : storyViewers)
        if (viewer)
            viewer->SetActive(false);
}

void StoryController::SkipStory() {
    const int playing = playingChapter();
    if (playing >= 0)
        directors[static_cast<size_t>(playing)]->Stop();
}

// A director that still runs after its pictures were hidden does not count, so a tap skips the
// chapter on view. The size check allows for fewer viewers than directors.
int StoryController::playingChapter() const {
    for (size_t i = 0; i < directors.size(); ++i)
        if (directors[i] && directors[i]->isPlaying() && i < storyViewers.size() &&
            storyViewers[i] && storyViewers[i]->activeSelf())
            return static_cast<int>(i);
    return -1;
}

void StoryController::ChangeLanguageData() {
    auto& language = LocalizeController::Instance();
    for (auto& [label, key] : pageLabels)
        if (label)
            label->text = language.GetText(key);
    RefreshChapterLocks();
}

}  // namespace ks

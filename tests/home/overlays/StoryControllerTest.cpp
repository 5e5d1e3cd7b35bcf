// The story: chapters played from the story page or by a new theme, hiding the home
// interface until their timeline stops or the player taps to skip them.

#include <set>

#include "HomeOverlayFixture.h"
#include "home/StoryController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ks {
namespace {

class StoryTest : public test::HomeOverlayTest {
protected:
    StoryController& story() { return *home->storyController->GetComponent<StoryController>(); }
    GameObject& viewer(int n) { return *story().storyViewers.at(static_cast<size_t>(n)); }
    TimelinePlayer& director(int n) { return *story().directors.at(static_cast<size_t>(n)); }
    std::string Music() {
        auto* player = SoundController::Instance().bgmPlayer();
        return player && player->clip() ? player->clip()->name : std::string();
    }
};

struct ChapterCase {
    const char* name;
    int chapter;
    bool fromStoryPage;  // otherwise opened by a new theme, as the stage page does
    bool skipped;        // a tap on the playing chapter
};

const ChapterCase CHAPTERS[] = {
    {"prologue from the page, to its end", 0, true, false},
    {"chapter 3 from the page, skipped", 3, true, true},
    {"chapter 2 of a new theme, to its end", 2, false, false},
    {"chapter 5 of a new theme, skipped", 5, false, true},
};

TEST_F(StoryTest, AChapterHidesTheInterfaceUntilItStopsOrIsSkipped) {
    record().maxClearThemeNum = "5";  // every chapter opened on the story page
    for (const ChapterCase& c : CHAPTERS) {
        SCOPED_TRACE(c.name);
        if (c.fromStoryPage) {
            home->OnTouchedStoryButton(nullptr);
            Tap("Overlay/StoryPage/Board/" + std::to_string(c.chapter));
        } else {
            home->PlayStory(c.chapter);
        }
        harness->Advance(1.0);
        EXPECT_FALSE(home->UIRoot->activeSelf());
        EXPECT_TRUE(viewer(c.chapter).activeInHierarchy());
        EXPECT_TRUE(director(c.chapter).isPlaying());
        EXPECT_EQ(story().playingChapter(), c.chapter);
        EXPECT_EQ(Music(), StoryController::STORY_MUSIC);
        // The captions are read in the player's language when the chapter starts.
        const std::string first = "M1" + std::to_string(c.chapter) + "0";
        EXPECT_EQ(viewer(c.chapter).Find("CaptionBox/Caption")->GetComponent<Text>()->text,
                  Say(first.c_str(), LocalizeController::ENGLISH));
        if (c.skipped) {
            Tap("StoryPlayer/Chapter" + std::to_string(c.chapter) + "/Stage");
        } else {
            harness->Advance(director(c.chapter).duration());
        }
        EXPECT_TRUE(home->UIRoot->activeSelf());
        EXPECT_FALSE(home->storyController->activeSelf());
        EXPECT_FALSE(viewer(c.chapter).activeSelf());
        EXPECT_EQ(director(c.chapter).state(), TimelinePlayer::State::Stopped);
        EXPECT_EQ(Music(), StoryController::HOME_MUSIC);
        // The story page stays open until the player closes it.
        EXPECT_EQ(home->storyPage->activeSelf(), c.fromStoryPage);
        if (c.fromStoryPage) {
            Tap("Overlay/StoryPage/Board/Close");
            EXPECT_FALSE(home->storyPage->activeSelf());
            harness->Step();
            EXPECT_FALSE(home->PopupOn());
        }
    }
}

TEST_F(StoryTest, TheStoryPageLocksTheStripAndNamesItsButtonsByChapter) {
    home->OnTouchedStoryButton(nullptr);
    EXPECT_TRUE(home->PopupOn());
    EXPECT_TRUE(home->storyPage->activeSelf());
    for (int n = 0; n < 6; ++n)
        EXPECT_TRUE(At("Overlay/StoryPage/Board/" + std::to_string(n))) << n;
    GameObject* stray = engine().CreateObject("Chapter3");
    EXPECT_THROW(story().OnTouchAnimationPlayButton(stray), std::invalid_argument);
    stray->name = "9";
    EXPECT_THROW(story().OnTouchAnimationPlayButton(stray), std::out_of_range);
}

TEST_F(StoryTest, ChaptersOfThemesNotOpenYetAreLockedWithTheThemesName) {
    record().maxClearThemeNum = "3";
    home->OnTouchedStoryButton(nullptr);
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE("chapter " + std::to_string(n));
        const std::string button = "Overlay/StoryPage/Board/" + std::to_string(n);
        const bool open = n <= 3;
        EXPECT_EQ(At(button + "/Locked")->activeSelf(), !open);
        EXPECT_EQ(At(button + "/Name")->activeSelf(), open) << "a closed chapter keeps its title";
        if (!open) {
            EXPECT_EQ(At<Text>(button + "/Locked/ThemeName")->text,
                      Say(("H01" + std::to_string(n)).c_str(), LocalizeController::ENGLISH));
        }
        Tap(button);
        EXPECT_EQ(story().playingChapter(), open ? n : -1);
        story().SkipStory();
        harness->Step();
    }
    // The next theme opened: its chapter is there the next time the page opens.
    home->OnTouchedOffStoryPageButton(nullptr);
    record().maxClearThemeNum = "4";
    home->OnTouchedStoryButton(nullptr);
    EXPECT_FALSE(At("Overlay/StoryPage/Board/4/Locked")->activeSelf());
    EXPECT_TRUE(At("Overlay/StoryPage/Board/5/Locked")->activeSelf());
}

// Every chapter file against the scene and the content: its length, its tracks' objects,
// its pictures and its texts in all three languages.
TEST_F(StoryTest, EveryChapterFitsItsViewerAndTheContent) {
    const auto& texts = LocalizeController::Instance().localizeDataList;
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE("chapter " + std::to_string(n));
        ASSERT_LT(static_cast<size_t>(n), story().chapters.size());
        const auto& chapter = story().chapters[static_cast<size_t>(n)];
        ASSERT_TRUE(chapter);
        EXPECT_GE(chapter->length, 15);
        EXPECT_LE(chapter->length, 25);
        std::set<std::string> captions;
        for (const TimelineTrack& track : chapter->tracks) {
            EXPECT_TRUE(viewer(n).Find(track.target)) << track.target;
            for (const TimelineKey& key : track.keys) {
                if (track.property == TimelineProperty::Sprite) {
                    EXPECT_TRUE(engine().resources.Exists(key.value, {".png"})) << key.value;
                }
                if (track.property == TimelineProperty::Text) {
                    ASSERT_TRUE(texts.contains(key.value)) << key.value;
                    captions.insert(key.value);
                    for (int language = 0; language < 3; ++language)
                        EXPECT_NE(Say(key.value.c_str(), language), key.value) << language;
                }
            }
        }
        EXPECT_GE(captions.size(), 5u);
        // The cast's own pictures are there too.
        for (Image* img : viewer(n).GetComponentsInChildren<Image>(true))
            EXPECT_TRUE(img->sprite) << img->gameObject()->name;
    }
}

}  // namespace
}  // namespace ks

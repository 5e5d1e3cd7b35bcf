#include "home/scene/StoryView.h"

#include <string>

#include "core/InterfaceKit.h"
#include "home/HomeScene.h"
#include "home/StoryController.h"
#include "platform/Log.h"
#include "platform/json/Json.h"
#include "platform/timeline/TimelineChapter.h"
#include "platform/timeline/TimelinePlayer.h"

namespace ks {

namespace {

const std::string STORY = "Sprites/HomeScene/Story/";

// The fallback covers a missing key, a value that is not an array and an array of any length but
// two, so a caller gets a whole pair from the file or none of it.
Vec2 PairAt(const JsonValue& o, const char* key, Vec2 fallback) {
    const JsonValue* v = o.Get(key);
    if (!v || !v->IsArray() || v->Items().size() != 2)
        return fallback;
    return {static_cast<float>(v->Items()[0].Number()), static_cast<float>(v->Items()[1].Number())};
}

// The pictures a chapter moves, as its file lists them under "cast": each names its place
// under the stage ("Scene1/Tomato", parents first), its sprite, position and size.
void BuildCast(const InterfaceKit& ui, GameObject* stage, const JsonValue& doc,
               const std::string& path) {
    const JsonValue* cast = doc.Get("cast");
    if (!cast || !cast->IsArray())
        return;
    for (const JsonValue& actor : cast->Items()) {
        const std::string name = actor.StringAt("name");
        const size_t slash = name.rfind('/');
        GameObject* parent =
            slash == std::string::npos ? stage : stage->Find(name.substr(0, slash));
        if (!parent) {
            Log::Error("story " + path + ": \"" + name + "\" comes before its parent");
            continue;
        }
        Image* img = ui.Pic(name.substr(slash + 1), parent, actor.StringAt("sprite"), {0.5f, 0.5f},
                            PairAt(actor, "pos", {0, 0}), PairAt(actor, "size", {100, 100}));
        img->color.a = static_cast<float>(actor.NumberAt("alpha", 1));
    }
}

GameObject* ChapterViewer(const InterfaceKit& ui, GameObject* player, StoryController& story,
                          int n) {
    const std::string path = "Timelines/Story/Chapter" + std::to_string(n);
    GameObject* viewer = ui.StretchRect("Chapter" + std::to_string(n), player)->gameObject();
    viewer->SetActive(false);
    ui.Stretch("Backdrop", viewer, STORY + "Backdrop", Color::White());
    ui.Label("Title", viewer, "", Look::TEXT_HEADING, Look::CREAM, {0.5f, 0.5f}, {0, 660},
             {1020, 120});
    GameObject* stage = ui.Rect("Stage", viewer, {0.5f, 0.5f}, {0, 170}, {1080, 680})->gameObject();
    Image* box =
        ui.Pic("CaptionBox", viewer, STORY + "CaptionBox", {0.5f, 0.5f}, {0, -420}, {1000, 340});
    ui.Para("Caption", box->gameObject(), "", Look::TEXT_LEAD, Look::OUTLINE, {0, 6}, {860, 250});
    ui.Label("Hint", viewer, "", Look::TEXT_CAPTION, Look::BUTTER, {1, 0}, {-230, 90}, {400, 60},
             TextAnchor::MiddleRight);

    auto* director = viewer->AddComponent<TimelinePlayer>();
    director->bindingRoot = viewer;
    std::shared_ptr<TimelineChapter> chapter;
    if (auto text = viewer->engine().resources.LoadText(path)) {
        std::string error;
        chapter = TimelineChapter::Parse(*text, error);
        auto doc = JsonTryParse(*text, error);
        if (chapter && doc) {
            chapter->name = path;
            BuildCast(ui, stage, *doc, path);
        } else {
            Log::Error("story " + path + ": " + error);
        }
    } else {
        Log::Error("story chapter missing: " + path);
    }
    // A tap anywhere on a playing chapter skips it.
    auto* skip = viewer->AddComponent<Button>();
    skip->onClick.AddListener([s = Ref<StoryController>(&story)] {
        if (s)
            s->SkipStory();
    });
    story.storyViewers.push_back(viewer);
    story.directors.push_back(director);
    story.chapters.push_back(chapter);
    return viewer;
}

}  // namespace

void BuildChapters(const InterfaceKit& ui, GameObject* player, StoryController& story) {
    for (int n = 0; n < STORY_CHAPTERS; ++n)
        ChapterViewer(ui, player, story, n);
}

void BuildStoryPage(const InterfaceKit& ui, GameObject* page, StoryController& story,
                    HomeScene& home) {
    Image* panel = ui.Img("Board", page, STORY + "PagePanel", {0.5f, 0.5f}, {0, 0}, {1000, 1640});
    panel->preserveAspect = false;
    GameObject* board = panel->gameObject();
    auto label = [&](Text* t, const std::string& key) { story.pageLabels.emplace_back(t, key); };
    label(ui.Label("Title", board, "", Look::TEXT_HEADING, Look::OUTLINE, {0.5f, 0.5f}, {0, 700},
                   {800, 110}),
          "M004");
    StoryController* s = &story;
    for (int n = 0; n < STORY_CHAPTERS; ++n) {
        const float x = n % 2 == 0 ? -225.0f : 225.0f;
        const float y = 440.0f - 400.0f * static_cast<float>(n / 2);
        const std::string index = std::to_string(n);
        Button* cover =
            ui.Btn(index, board, STORY + "Chapter" + index + "/Cover", {0.5f, 0.5f}, {x, y + 30},
                   {420, 263}, [s](GameObject* w) { s->OnTouchAnimationPlayButton(w); });
        Text* name = ui.Para("Name", cover->gameObject(), "", Look::TEXT_CAPTION, Look::OUTLINE,
                             {0, -180}, {430, 90});
        label(name, "M01" + index);
    }
    HomeScene* h = &home;
    Button* close = ui.Btn("Close", board, "Sprites/UI/Button/WideRed", {0.5f, 0.5f}, {0, -690},
                           {420, 150}, [h](GameObject* w) { h->OnTouchedOffStoryPageButton(w); });
    label(ui.Label("Label", close->gameObject(), "", Look::TEXT_BUTTON, Look::CREAM, {0.5f, 0.5f},
                   {0, 8}, {380, 100}),
          "D023");
}

}  // namespace ks

#include "home/scene/ChapterLockView.h"

#include <string>

#include "core/InterfaceKit.h"
#include "home/StoryController.h"

namespace ks {

void BuildChapterLocks(const InterfaceKit& ui, GameObject* board, StoryController& story) {
    story.chapterLocks.clear();
    for (int n = 0;; ++n) {
        Transform* button = board->transform.Find(std::to_string(n));
        if (!button)
            break;
        GameObject* cover = button->gameObject();
        StoryController::ChapterLock lock;
        if (Transform* title = button->Find("Name"))
            lock.title = title->gameObject();
        // The shade takes no touch of its own: the button beneath still hears it and
        // knows the chapter is closed.
        Image* shade = ui.Pic("Locked", cover, "Sprites/UI/Panel/Dim", {0.5f, 0.5f}, {0, 0},
                              {420, 263}, InterfaceKit::Fit::Fill);
        GameObject* o = shade->gameObject();
        ui.Pic("Lock", o, "Sprites/UI/Icon/Lock", {0.5f, 0.5f}, {0, 0}, {130, 130});
        // The theme's name stands where the chapter's own title would.
        Text* name = ui.Label("ThemeName", o, "", Look::TEXT_CAPTION, Look::OUTLINE, {0.5f, 0.5f},
                              {0, -180}, {430, 90});
        lock.lock = o;
        lock.themeName = name;
        story.chapterLocks.push_back(lock);
    }
    story.RefreshChapterLocks();
}

}  // namespace ks

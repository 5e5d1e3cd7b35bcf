#include "home/scene/GuideView.h"

#include "core/InterfaceKit.h"
#include "home/HomeGuide.h"
#include "home/HomeScene.h"

namespace ks {

HomeGuide* BuildHomeGuide(const InterfaceKit& ui, GameObject* canvas, HomeScene& home) {
    RectTransform* root = ui.StretchRect("Guide", canvas);
    Image* arrow = ui.Pic("Arrow", root->gameObject(), "Sprites/UI/Icon/Back", {0.5f, 0.5f}, {0, 0},
                          {130, 130});
    Image* bubble = ui.Pic("Bubble", root->gameObject(), "Sprites/UI/Panel/Board", {0.5f, 0.5f},
                           {0, 0}, {820, 200}, InterfaceKit::Fit::Fill);
    Text* line = ui.Para("Line", bubble->gameObject(), "", Look::TEXT_BODY, Look::OUTLINE, {0, 12},
                         {740, 130});
    line->raycastTarget = false;
    Text* skip = ui.Label("Skip", bubble->gameObject(), "", Look::TEXT_CAPTION, Look::WOOD_DARK,
                          {1, 0}, {-130, 30}, {200, 44}, TextAnchor::MiddleRight);
    skip->raycastTarget = false;
    root->gameObject()->SetActive(false);

    auto* guide = home.gameObject()->AddComponent<HomeGuide>();
    guide->home = &home;
    guide->root = root;
    guide->arrow = arrow->rectTransform();
    guide->bubble = bubble->rectTransform();
    guide->line = line;
    guide->skip = skip;
    return guide;
}

}  // namespace ks

/*
 * Hands a timeline value to the drawing components an object carries. Alpha reaches the sprite
 * renderers and graphics of the whole branch, while a sprite or text goes to one component on the
 * object itself. The result tells the caller whether anything took the value.
 */
#include "platform/timeline/TimelineBindings.h"

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ks::timeline {

bool SetAlpha(GameObject& object, float alpha) {
    bool any = false;
    for (SpriteRenderer* r : object.GetComponentsInChildren<SpriteRenderer>(true)) {
        r->SetAlpha(alpha);
        any = true;
    }
    for (Graphic* g : object.GetComponentsInChildren<Graphic>(true)) {
        g->SetAlpha(alpha);
        any = true;
    }
    return any;
}

// With both components present, the sprite renderer takes the picture and the image keeps its own.
bool SetSprite(GameObject& object, const std::string& path) {
    if (auto* r = object.GetComponent<SpriteRenderer>()) {
        r->SetSprite(path);
        return true;
    }
    if (auto* image = object.GetComponent<Image>()) {
        image->SetSprite(path);
        return true;
    }
    return false;
}

bool SetText(GameObject& object, const std::string& text) {
    if (auto* label = object.GetComponent<Text>()) {
        label->text = text;
        return true;
    }
    return false;
}

}  // namespace ks::timeline

#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <functional>

#include "platform/render/Letterbox.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace ks {

namespace {
// Interface draws above every world sprite.
constexpr int UI_OVERLAY_ORDER = 100;

// Interface rects count y upward from the bottom edge, the render target downward from the top.
// The toast box with y 180 and height 130 therefore starts at SCREEN_HEIGHT - 310.
Rect ScreenToTargetRect(Rect s) {
    return {s.x, float(SCREEN_HEIGHT) - s.y - s.h, s.w, s.h};
}

void AddFlatRect(DrawList& out, Rect target, Color c) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Quad;
    d.dst = target;
    d.color = c;
    out.Add(std::move(d));
}

// Visits the active graphics of a canvas in drawing order with the alpha and the raycast
// switch of their canvas groups.
void WalkGraphics(GameObject* o, float alpha, bool raycasts,
                  const std::function<void(Graphic*, float, bool)>& visit) {
    // Returning here also skips all children of an inactive or dying object.
    if (!o->activeInHierarchy() || o->IsPendingDestroy())
        return;
    // Alphas multiply down the tree: a 0.5 group inside a 0.5 group gives 0.25. Once a group
    // blocks raycasts off, a nested group cannot turn them on again.
    if (auto* g = o->GetComponent<CanvasGroup>()) {
        alpha *= g->alpha;
        raycasts = raycasts && g->blocksRaycasts;
    }
    // An object's own graphics come before its children's, so children paint over parents and
    // later siblings over earlier ones.
    for (auto& c : o->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
            visit(g, alpha, raycasts);
    for (Transform* ch : o->transform.children())
        WalkGraphics(ch->gameObject(), alpha, raycasts, visit);
}
}  // namespace

UiSystem::UiSystem(Engine& engine) : _engine(engine) {
    engine.AddFrameHook(this);
    _overlayId =
        RenderSystem::Of(engine).AddOverlay(UI_OVERLAY_ORDER, [this](DrawList& out) { Draw(out); });
    engine.input.SetOverUiTest([this](Vec2 p) { return IsOverUi(p); });
    engine.device.SetToastHandler(
        [this](const std::string& text, float seconds, const std::string& font) {
            ShowToast(text, seconds, font);
        });
}

// The callbacks given out in the constructor capture this, so each must be withdrawn here. The
// render system is looked up with a null check because it may no longer be there.
UiSystem::~UiSystem() {
    _engine.RemoveFrameHook(this);
    if (auto* rs = _engine.FindExtension<RenderSystem>())
        rs->RemoveOverlay(_overlayId);
    _engine.input.SetOverUiTest(nullptr);
    _engine.device.SetToastHandler(nullptr);
}

// Registering twice has no effect; a second entry would lay out and draw the canvas twice. The
// pointers are not owned, so a canvas must unregister before it goes away.
void UiSystem::Register(Canvas* canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end())
        _canvases.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase(_canvases, canvas);
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : _canvases) {
        if (!c->isActiveAndEnabled())
            continue;
        // A canvas inside another is drawn as part of the outer one.
        Transform* p = c->transform().parent();
        // The search starts at the parent so that a canvas does not find itself.
        if (p && p->gameObject()->GetComponentInParent<Canvas>())
            continue;
        out.push_back(c);
    }
    // The sort is stable, so canvases with equal sortingOrder keep the order they were registered
    // in.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        // The kind of canvas outranks the order number: a camera canvas with order 50 still comes
        // before an overlay with order 0.
        bool oa = !a->IsCameraSpace(), ob = !b->IsCameraSpace();
        if (oa != ob)
            return ob;  // camera canvases first, overlays above them
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void UiSystem::LayoutAll() {
    for (Canvas* c : SortedCanvases())
        c->Layout();
}

// Each hit overwrites the previous one, so the walk has to run to its end; the last hit is the
// topmost.
Graphic* UiSystem::RaycastTop(Vec2 screen) const {
    Graphic* top = nullptr;
    for (Canvas* c : SortedCanvases()) {
        Vec2 world = c->ScreenToWorld(screen);
        WalkGraphics(c->gameObject(), 1, true, [&](Graphic* g, float, bool raycasts) {
            if (!g->raycastTarget || !raycasts)
                return;
            if (RectTransform* rt = g->rectTransform(); rt && rt->ContainsWorldPoint(world))
                top = g;
        });
    }
    return top;
}

// An open list claims every point, since a touch outside it is used up by closing it.
bool UiSystem::IsOverUi(Vec2 screen) const {
    return _expanded.Get() || RaycastTop(screen) != nullptr;
}

// The previous list is hidden before the new one is stored. Passing nullptr closes whatever is
// open.
void UiSystem::SetExpanded(Dropdown* d) {
    if (Dropdown* old = _expanded.Get(); old && old != d)
        old->Hide();
    _expanded = d;
}

// Climbs from the graphic towards the root and takes the first enabled handler, so a touch on a
// label inside a button reaches the button. The owner is the same object seen as a component, or
// nullptr when there is no handler.
PointerHandler* UiSystem::HandlerFor(Graphic* g, Component** owner) const {
    *owner = nullptr;
    if (!g)
        return nullptr;
    for (Transform* t = &g->transform(); t; t = t->parent()) {
        for (auto& c : t->gameObject()->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled()) {
                *owner = c.get();
                return h;
            }
        if (t->gameObject()->GetComponent<Canvas>() && !t->parent())
            break;
    }
    return nullptr;
}

void UiSystem::HandlePointer() {
    Input& in = _engine.input;
    Vec2 p = in.PointerPosition();
    Dropdown* open = _expanded.Get();
    // The drop-down may have closed by other means; a stale reference would swallow the next
    // press.
    if (open && !open->isExpanded()) {
        _expanded.Reset();
        open = nullptr;
    }
    if (in.GetPointerDown()) {
        _pressed.Reset();
        _pressOnOpenList = false;
        if (open) {
            // The open list takes the whole screen: a touch outside it only closes it.
            if (open->ItemAt(p) >= 0) {
                _pressOnOpenList = true;
            } else {
                Component* owner = nullptr;
                HandlerFor(RaycastTop(p), &owner);
                open->Hide();
                _expanded.Reset();
                if (owner == open)
                    _pressOnOpenList = true;  // a tap on the caption just closes
            }
            // _pressed stays empty, so the widget under a touch that closes the list gets no press
            // or click.
            return;
        }
        Component* owner = nullptr;
        if (PointerHandler* h = HandlerFor(RaycastTop(p), &owner)) {
            _pressed = owner;
            _engine.SafeCall(owner, "OnPointerDown", [&] { h->OnPointerDown(p); });
        }
        return;
    }
    if (in.GetPointerUp()) {
        if (_pressOnOpenList) {
            _pressOnOpenList = false;
            if (open) {
                // The row under the release counts, not the one pressed: press row 0, slide to row
                // 2, and 2 is chosen. A release outside the rows leaves the list open.
                int item = open->ItemAt(p);
                if (item >= 0) {
                    open->Hide();
                    // Forgotten before SetValue, so a drop-down opened by its listeners is not
                    // wiped from _expanded.
                    _expanded.Reset();
                    _engine.SafeCall(open, "onValueChanged", [&] { open->SetValue(item); });
                }
            }
            return;
        }
        Component* owner = _pressed.Get();
        // Cleared before the handlers run, so the press is over whatever they do.
        _pressed.Reset();
        if (!owner)
            return;
        auto* h = dynamic_cast<PointerHandler*>(owner);
        _engine.SafeCall(owner, "OnPointerUp", [&] { h->OnPointerUp(p); });
        Component* hitOwner = nullptr;
        // Hit-tested again after OnPointerUp, which may have changed the interface or destroyed
        // the owner. Sliding off the widget before release gives an up but no click.
        HandlerFor(RaycastTop(p), &hitOwner);
        if (hitOwner == owner && owner->IsAlive())
            _engine.SafeCall(owner, "OnPointerClick", [&] { h->OnPointerClick(p); });
        return;
    }
    if (in.GetPointer())
        if (Component* owner = _pressed.Get()) {
            auto* h = dynamic_cast<PointerHandler*>(owner);
            _engine.SafeCall(owner, "OnDrag", [&] { h->OnDrag(p); });
        }
}

void UiSystem::BeforeUpdate(Engine& engine) {
    if (!_toasts.empty()) {
        // Unscaled time lets a toast run out even while game time is stopped.
        _toasts.front().remaining -= engine.time.unscaledDeltaTime;
        if (_toasts.front().remaining <= 0)
            _toasts.pop_front();
    }
    // Layout comes first so that hit tests use this frame's rectangles.
    LayoutAll();
    HandlePointer();
}

void UiSystem::ShowToast(const std::string& text, float seconds, const std::string& font) {
    // A new toast replaces the one on screen, as a phone's toasts do.
    _toasts.clear();
    _toasts.push_back({text, seconds > 0 ? seconds : 2.0f});
    if (font != _toastFontName || !_toastFont) {
        FontLibrary& fonts = _engine.Extension<FontLibrary>();
        _toastFont = font.empty() ? nullptr : fonts.Get(font);
        if (!_toastFont)
            _toastFont = fonts.Default();
        _toastFontName = font;
    }
}

void UiSystem::Draw(DrawList& out) {
    // Update code may have moved or added widgets since the layout in BeforeUpdate.
    LayoutAll();
    for (Canvas* c : SortedCanvases()) {
        UiDrawContext ctx{out, *c, 1};
        WalkGraphics(c->gameObject(), 1, true, [&](Graphic* g, float alpha, bool) {
            ctx.alpha = alpha;
            _engine.SafeCall(g, "drawing", [&] { g->Populate(ctx); });
        });
    }
    if (Dropdown* d = _expanded.Get(); d && d->isExpanded() && d->isActiveAndEnabled())
        DrawDropdownList(out, *d);
    DrawToast(out);
}

void UiSystem::DrawDropdownList(DrawList& out, Dropdown& d) {
    auto rows = d.ItemScreenRects();
    if (rows.empty())
        return;
    // Taking the smaller y of the first and last row works whichever way the rows run. Three rows
    // of height 60 at y 300, 240 and 180 give a box at y 180, 180 high.
    Rect all{rows.front().x, std::min(rows.front().y, rows.back().y), rows.front().w,
             rows.front().h * float(rows.size())};
    const float pad = 4;
    AddFlatRect(out,
                ScreenToTargetRect({all.x - pad, all.y - pad, all.w + 2 * pad, all.h + 2 * pad}),
                Color::Rgb255(74, 44, 30));
    AddFlatRect(out, ScreenToTargetRect(all), d.listColor);
    Text* caption = d.captionText.Get();
    // Ratio of on-screen row height to the drop-down's own height. A row of 120 for a height of 80
    // gives 1.5, so a font size of 40 becomes 60. The floor of 1 avoids division by zero.
    float scale =
        rows.front().h / std::max(1.0f, d.gameObject()->GetComponent<RectTransform>()->size().y);
    for (size_t i = 0; i < rows.size(); ++i) {
        Rect row = rows[i];
        if (int(i) == d.value())
            AddFlatRect(out, ScreenToTargetRect(row), d.itemHighlightColor);
        DrawCommand t;
        t.kind = DrawCommand::Kind::Text;
        t.text = d.options[i].text;
        t.font =
            caption && caption->font ? caption->font : _engine.Extension<FontLibrary>().Default();
        if (!t.font)
            continue;
        t.fontSize = (caption ? caption->fontSize : 40) * scale;
        Rect target = ScreenToTargetRect(row);
        // Moving x and shrinking w by the same amount indents the text and keeps the right edge in
        // place.
        target.x += 24 * scale;
        target.w -= 24 * scale;
        t.dst = target;
        t.color = d.itemTextColor;
        t.alignment = TextAnchor::MiddleLeft;
        t.wrap = false;
        out.Add(std::move(t));
    }
}

void UiSystem::DrawToast(DrawList& out) {
    if (_toasts.empty())
        return;
    const Toast& toast = _toasts.front();
    // Fades in and out over the last and first quarter second.
    float a = std::min(1.0f, toast.remaining / 0.25f);
    Rect box{90, 180, float(SCREEN_WIDTH) - 180, 130};
    AddFlatRect(out, ScreenToTargetRect(box), {0.12f, 0.09f, 0.08f, 0.85f * a});
    if (!_toastFont)
        return;
    DrawCommand t;
    t.kind = DrawCommand::Kind::Text;
    t.text = toast.text;
    t.font = _toastFont;
    t.fontSize = 44;
    t.dst = ScreenToTargetRect({box.x + 30, box.y, box.w - 60, box.h});
    t.color = {1, 1, 1, a};
    t.alignment = TextAnchor::MiddleCenter;
    t.wrap = true;
    out.Add(std::move(t));
}

}  // namespace ks

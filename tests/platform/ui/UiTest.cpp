// Interface rectangles, the pointer's route to widgets, the drop-down list, fills and toasts.

#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace ks {
namespace {

// Builds small interfaces in the headless engine and checks where their rectangles fall, which
// widget gets a press and what is drawn. The fixture supplies an overlay canvas, Widget hangs
// objects on it and MakeButton adds an image, a button and a click counter. Tests drive the
// pointer through the harness and read results from ScreenBounds, from listeners or from the draw
// commands of the latest frame, which show a change only after a step. Pointer positions and
// ScreenBounds have y up from the bottom of a 1080 by 1920 screen, while draw commands count y
// from the top.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* c = engine().CreateObject("Canvas");
        canvas = c->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    }
    Engine& engine() { return h.engine(); }
    // A null parent means the fixture's canvas. The anchors are left as they come, at the parent's
    // centre, so pos {0, 500} puts the widget's middle 500 above the middle of the screen.
    RectTransform* Widget(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        GameObject* o = engine().CreateObject(name, parent ? parent : canvas->gameObject());
        auto* rt = EnsureRectTransform(o);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    // The listener keeps the address of the counter, so the counter must outlive the last tap; the
    // tests pass a local of their own body.
    Button* MakeButton(const std::string& name, Vec2 pos, Vec2 size, int* clicks) {
        RectTransform* rt = Widget(name, nullptr, pos, size);
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // The pointers lead into the frame's own command list, so ask again after each step instead of
    // keeping them.
    std::vector<const DrawCommand*> Commands(DrawCommand::Kind kind) {
        std::vector<const DrawCommand*> out;
        for (auto& c : RenderSystem::Of(engine()).frame().commands())
            if (c.kind == kind)
                out.push_back(&c);
        return out;
    }

    HeadlessHarness h{GameSettings()};
    Canvas* canvas = nullptr;
};

// Screen points: the overlay canvas's centre is the screen's (540, 960).
constexpr Vec2 CENTRE{540, 960};

TEST_F(UiFixture, RectanglesFollowAnchorsPivotAndSize) {
    // The size is the span of the anchors plus sizeDelta, and the lower-left corner is the anchor
    // point plus pos minus pivot times size. For the top-right case 1080 - 10 - 100 = 970 and 1920
    // - 10 - 50 = 1860. For the bottom bar the width is 1080 - 80 = 1000, centred on 540, so it
    // starts at 40.
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        Rect expectedWorld;  // screen pixels, lower-left and size
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 100}, {10, 20, 100, 100}},  // bottom-left corner
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {970, 1860, 100, 50}},  // top-right corner
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},  // stretched over all
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 200}, {40, 40, 1000, 200}},  // a bottom bar with
                                                                                // margins
    };
    for (auto& c : cases) {
        RectTransform* rt = Widget("w", nullptr, {}, {});
        rt->Set(c.anchorMin, c.anchorMax, c.pivot, c.pos, c.sizeDelta);
        Rect b = ScreenBounds(*rt);
        EXPECT_NEAR(b.x, c.expectedWorld.x, 1e-3);
        EXPECT_NEAR(b.y, c.expectedWorld.y, 1e-3);
        EXPECT_NEAR(b.w, c.expectedWorld.w, 1e-3);
        EXPECT_NEAR(b.h, c.expectedWorld.h, 1e-3);
        engine().DestroyImmediate(rt->gameObject());
    }
    // A child sits in its parent's rectangle, and follows it when the parent moves or scales.
    RectTransform* panel = Widget("panel", nullptr, {100, 0}, {400, 400});
    RectTransform* icon = Widget("icon", panel->gameObject(), {}, {50, 50});
    icon->SetAnchors({1, 1}, {1, 1});
    icon->SetPivot({1, 1});
    // The panel's middle is at 640 and its right edge at 840, so the icon, held by its own
    // top-right corner, starts at 840 - 50 = 790.
    EXPECT_EQ(ScreenBounds(*icon), (Rect{540 + 100 + 200 - 50, 960 + 200 - 50, 50, 50}));
    panel->transform().localScale = {2, 2, 0};  // a zero z scale, as the game's helpers set
    h.Step();
    // The doubled scale applies to the panel's half width and to the icon alike: the right edge
    // moves to 640 + 400 and the icon is 100 wide. The zero z scale must not spoil x and y.
    EXPECT_EQ(ScreenBounds(*icon), (Rect{640 + 400 - 100, 960 + 400 - 100, 100, 100}));
    // Setting the size keeps it whatever the anchors span.
    icon->SetAnchors({0, 0}, {1, 1});
    // The anchors now span the whole 400 by 400 panel, so SetSize has to work out a sizeDelta of
    // -370 by -360 to arrive at 30 by 40. The size is in the icon's own units, untouched by the
    // panel's scale.
    icon->SetSize({30, 40});
    EXPECT_EQ(icon->size(), Vec2(30, 40));
}

TEST_F(UiFixture, ButtonFiresOnlyWhenPressedAndReleasedOnIt) {
    int clicks = 0;
    Button* b = MakeButton("play", {0, 0}, {300, 150}, &clicks);
    // The button reaches 150 and 75 from its middle, so {149, 74} is one unit inside the corner
    // and 300 up is well outside.
    Vec2 on = CENTRE, onEdge = CENTRE + Vec2(149, 74), off = CENTRE + Vec2(0, 300);
    // A click needs both the press and the release on the button; where the drag went in between
    // does not matter.
    struct Step {
        const char* name;
        Vec2 down, drag, up;
        bool interactable;
        int clicks;
    } cases[] = {
        {"tap", on, on, on, true, 1},
        {"tap at the edge", onEdge, onEdge, onEdge, true, 1},
        {"drag off and release elsewhere", on, off, off, true, 0},
        {"drag off and back", on, off, on, true, 1},
        {"press elsewhere, release on it", off, on, on, true, 0},
        {"not interactable", on, on, on, false, 0},
    };
    for (auto& c : cases) {
        // The button's listener holds the address of this same counter, so it starts from zero for
        // each case.
        clicks = 0;
        b->interactable = c.interactable;
        h.PressScreen(c.down);
        h.DragScreen(c.drag);
        h.ReleaseScreen(c.up);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
    // A button on a non-interactable group ignores taps; the group can also stop raycasts.
    b->interactable = true;
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    clicks = 0;
    h.TapScreen(on);
    EXPECT_EQ(clicks, 0);
    // A group that is not interactable swallows the tap and still shields the map; only
    // blocksRaycasts lets the pointer through.
    EXPECT_TRUE(engine().input.IsPointerOverUI(on));
    group->blocksRaycasts = false;
    EXPECT_FALSE(engine().input.IsPointerOverUI(on));
}

TEST_F(UiFixture, WidgetsUnderThePointerBlockTheMap) {
    int clicks = 0;
    MakeButton("b", {0, 0}, {200, 200}, &clicks);
    RectTransform* label = Widget("label", nullptr, {0, 500}, {400, 100});
    label->gameObject()->AddComponent<Text>()->text = "Hello";
    RectTransform* hidden = Widget("hidden", nullptr, {0, -500}, {400, 100});
    hidden->gameObject()->AddComponent<Image>();
    // An inactive object takes no touches, though it has an Image like the button.
    hidden->gameObject()->SetActive(false);
    EXPECT_TRUE(engine().input.IsPointerOverUI(CENTRE));
    EXPECT_FALSE(
        engine().input.IsPointerOverUI(CENTRE + Vec2(0, 500)));  // texts let touches through
    EXPECT_FALSE(engine().input.IsPointerOverUI(CENTRE + Vec2(0, -500)));
    EXPECT_FALSE(engine().input.IsPointerOverUI(CENTRE + Vec2(300, 0)));
    // Over a widget, a map component reads the flag during the frame of the press.
    h.engine().input.QueuePointerDown(CENTRE);
    h.Step();
    EXPECT_TRUE(engine().input.IsPointerOverUI());
}

TEST_F(UiFixture, TopmostWidgetTakesThePress) {
    int under = 0, over = 0;
    MakeButton("under", {0, 0}, {400, 400}, &under);
    // It covers x from 0 to 200 right of the centre, on top of part of the first button, which
    // covers -200 to 200. The tap at +100 is inside both, and the one at -150 is inside the lower
    // one alone.
    MakeButton("over", {100, 0}, {200, 200}, &over);  // a later sibling draws on top
    h.TapScreen(CENTRE + Vec2(100, 0));
    h.TapScreen(CENTRE + Vec2(-150, 0));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
    // An overlay canvas above takes touches before the main canvas.
    GameObject* o = engine().CreateObject("Overlay");
    auto* top = o->AddComponent<Canvas>();
    top->renderMode = RenderMode::ScreenSpaceOverlay;
    top->sortingOrder = 10;
    int popup = 0;
    GameObject* p = engine().CreateObject("popup", o);
    // As large as the screen, so the next tap at the same point hits all three buttons and the
    // popup alone may count it.
    EnsureRectTransform(p)->SetSizeDelta({1080, 1920});
    p->AddComponent<Image>();
    p->AddComponent<Button>()->onClick.AddListener([&] { ++popup; });
    h.TapScreen(CENTRE + Vec2(100, 0));
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(over, 1);
}

TEST_F(UiFixture, ListenerExceptionIsContainedAndLogged) {
    int clicks = 0;
    Button* b = MakeButton("boom", {0, 0}, {200, 200}, &clicks);
    // Added after the counting listener, so the count has already gone up when this one throws.
    b->onClick.AddListener([] { throw std::out_of_range("no key 4999"); });
    int before = engine().exceptionCount();
    h.TapScreen(CENTRE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine().exceptionCount(), before + 1);
    // The exception must leave the button working, so a second tap still counts.
    h.TapScreen(CENTRE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiFixture, DropdownChoosesAnOptionAndClosesOnATapElsewhere) {
    RectTransform* rt = Widget("language", nullptr, {0, 0}, {400, 100});
    rt->gameObject()->AddComponent<Image>();
    auto* d = rt->gameObject()->AddComponent<Dropdown>();
    // The caption is an object of its own inside the widget, and the list writes the chosen option
    // into its text.
    RectTransform* cap = Widget("caption", rt->gameObject(), {}, {});
    cap->Stretch();
    auto* caption = cap->gameObject()->AddComponent<Text>();
    d->captionText = caption;
    d->AddOptions({"English", "한국어", "日本語"});
    std::vector<int> changes;
    d->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
    h.Step();
    EXPECT_EQ(caption->text, "English");

    h.TapScreen(CENTRE);
    ASSERT_TRUE(d->isExpanded());
    auto rows = d->ItemScreenRects();
    ASSERT_EQ(rows.size(), 3u);
    // With y up, y + h is the top edge of the first row; the widget is 100 high around 960, so its
    // lower edge is 910.
    EXPECT_NEAR(rows[0].y + rows[0].h, 910, 1e-3);          // the list hangs under the caption
    EXPECT_TRUE(engine().input.IsPointerOverUI({10, 10}));  // the open list takes the screen
    h.TapScreen(rows[2].Center());
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(caption->text, "日本語");
    EXPECT_EQ(changes, std::vector<int>{2});

    // Choosing the same option again changes nothing; a tap outside closes the list.
    h.TapScreen(CENTRE);
    // The rows are asked for again because the list was closed and opened anew since the last
    // time.
    h.TapScreen(d->ItemScreenRects()[2].Center());
    EXPECT_EQ(changes.size(), 1u);
    h.TapScreen(CENTRE);
    ASSERT_TRUE(d->isExpanded());
    h.TapScreen({10, 1900});
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 2);
    // The caption follows the new value while the listener stays quiet, so the count of changes is
    // still 1.
    d->SetValueWithoutNotify(0);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(caption->text, "English");
    // The three options have indexes 0 to 2, so 7 is cut down to the last one.
    d->SetValue(7);  // held within the list
    EXPECT_EQ(d->value(), 2);
}

TEST_F(UiFixture, ImageFillAmountIsHeldInRangeAndCutsTheDrawing) {
    RectTransform* rt = Widget("gauge", nullptr, {0, 0}, {400, 40});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->type = Image::Type::Filled;
    // The gauge covers x 340 to 740 and y 940 to 980 on the target. A quarter from the left is 340
    // to 440, and from the right 640 to 740. As y points down here, the bottom half starts at 960
    // and the top half at 940.
    struct Case {
        float set, held;
        Image::FillMethod method;
        int origin;
        Rect dst;  // target pixels, y down
    } cases[] = {
        {0.25f, 0.25f, Image::FillMethod::Horizontal, Image::Left, {340, 940, 100, 40}},
        {0.25f, 0.25f, Image::FillMethod::Horizontal, Image::Right, {640, 940, 100, 40}},
        {1.5f, 1, Image::FillMethod::Horizontal, Image::Left, {340, 940, 400, 40}},
        {0.5f, 0.5f, Image::FillMethod::Vertical, Image::Bottom, {340, 960, 400, 20}},
        {0.5f, 0.5f, Image::FillMethod::Vertical, Image::Top, {340, 940, 400, 20}},
    };
    for (auto& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(img->fillAmount(), c.held);
        h.Step();
        auto quads = Commands(DrawCommand::Kind::Quad);
        // The gauge is the only thing in the scene, so exactly one quad belongs to it.
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_NEAR(quads[0]->dst.x, c.dst.x, 1e-3);
        EXPECT_NEAR(quads[0]->dst.y, c.dst.y, 1e-3);
        EXPECT_NEAR(quads[0]->dst.w, c.dst.w, 1e-3);
        EXPECT_NEAR(quads[0]->dst.h, c.dst.h, 1e-3);
    }
    img->SetFillAmount(-3);
    EXPECT_EQ(img->fillAmount(), 0);
    h.Step();
    // An empty gauge gives no command at all, not a quad of zero width.
    EXPECT_TRUE(Commands(DrawCommand::Kind::Quad).empty());
    // Comparisons with NaN are false, so an ordinary range check can let it through; the amount
    // must still read 0.
    img->SetFillAmount(std::nanf(""));
    EXPECT_EQ(img->fillAmount(), 0);
    // A radial gauge is a fan of triangles; a quarter fills the quarter it starts from.
    img->fillMethod = Image::FillMethod::Radial360;
    // Origin 2 starts the turn at the top.
    img->fillOrigin = 2;
    img->SetFillAmount(0.25f);
    h.Step();
    auto tris = Commands(DrawCommand::Kind::Triangles);
    ASSERT_EQ(tris.size(), 1u);
    // Three vertices to a triangle, with none shared between them.
    EXPECT_EQ(tris[0]->vertices.size() % 3, 0u);
    for (auto& v : tris[0]->vertices) {
        EXPECT_GE(v.position.x, 540 - 1e-3);  // clockwise from the top: the right half
        EXPECT_LE(v.position.y, 960 + 1e-3);  // and the upper half
    }
}

TEST_F(UiFixture, ProgressBarStretchesItsFillToTheValue) {
    RectTransform* rt = Widget("bar", nullptr, {0, 0}, {500, 50});
    rt->gameObject()->AddComponent<Image>();  // the bar's back takes the pointer
    auto* bar = rt->gameObject()->AddComponent<ProgressBar>();
    RectTransform* fill = Widget("fill", rt->gameObject(), {}, {0, 0});
    bar->fillRect = fill;
    bar->minValue = 0;
    bar->maxValue = 2;
    std::vector<float> seen;
    bar->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    bar->SetValue(0.5f);
    // 0.5 on the range 0 to 2 is a quarter, and a quarter of the 500 wide bar is 125.
    EXPECT_FLOAT_EQ(bar->normalizedValue(), 0.25f);
    EXPECT_EQ(ScreenBounds(*fill).w, 125);
    bar->SetValue(9);
    EXPECT_FLOAT_EQ(bar->value(), 2);
    // Listeners get the value after it is held in range: 2, not 9.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 2}));
    // Not interactable by default: a tap leaves it; as a slider a drag sets it.
    h.TapScreen({290 + 125, 960});
    EXPECT_FLOAT_EQ(bar->value(), 2);
    bar->interactable = true;
    h.PressScreen({290 + 125, 960});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3);
    // The far end of the bar, where the value reaches its maximum of 2.
    h.DragScreen({290 + 500, 960});
    h.ReleaseScreen({290 + 500, 960});
    EXPECT_NEAR(bar->value(), 2, 1e-3);
}

TEST_F(UiFixture, CameraCanvasPutsWidgetsInWorldUnits) {
    GameObject* camObj = engine().CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform.localPosition = {0, 0, -10};
    camObj->AddComponent<Camera>();
    // This mode places the canvas by the camera, at 100 canvas units to one world unit: {250,
    // -100} becomes {2.5, -1}. The position is read after a step because the canvas must first
    // take up that place.
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    RectTransform* w = Widget("particle", nullptr, {250, -100}, {10, 10});
    h.Step();
    Vec3 p = w->transform().position();
    EXPECT_NEAR(p.x, 2.5f, 1e-4);
    EXPECT_NEAR(p.y, -1.0f, 1e-4);
    // When the camera rig scrolls, the interface stays on the screen.
    camObj->transform.localPosition = {0, 4, -10};
    h.Step();
    // The canvas went up 4 with the camera, so the world height is 4 - 1 = 3 while the screen
    // rectangle stays put.
    EXPECT_NEAR(w->transform().position().y, 3.0f, 1e-4);
    EXPECT_EQ(ScreenBounds(*w), (Rect{540 + 245, 960 - 105, 10, 10}));
}

TEST_F(UiFixture, RawImageCountsItsRevisions) {
    RectTransform* rt = Widget("video", nullptr, {0, 0}, {1080, 608});
    auto* raw = rt->gameObject()->AddComponent<RawImage>();
    EXPECT_EQ(raw->revision(), 0u);
    std::vector<uint8_t> px(4 * 2 * 2, 255);
    raw->SetPixels(2, 2, px.data());
    uint64_t first = raw->revision();
    // The same pixels again must still raise the number, so a reader can notice a new frame
    // without comparing pictures.
    raw->SetPixels(2, 2, px.data());
    EXPECT_GT(raw->revision(), first);
    EXPECT_EQ(raw->textureWidth(), 2);
    raw->SetPixels(-1, 5, px.data());  // a bad size empties it rather than reading past the end
    EXPECT_EQ(raw->textureWidth(), 0);
}

TEST_F(UiFixture, ToastShowsForItsDurationAtTheBottom) {
    engine().device.ShowToast("한번 더 뒤로가기를 누르면 종료됩니다.", 2.0f);
    EXPECT_EQ(UiSystem::Of(engine()).currentToast(), "한번 더 뒤로가기를 누르면 종료됩니다.");
    // 1.5 of the 2 seconds are gone, so the toast must still be up; the 0.6 below brings the total
    // to 2.1 and ends it.
    h.Advance(1.5);
    EXPECT_FALSE(UiSystem::Of(engine()).currentToast().empty());
    // Draw commands count y from the top, so more than 1500 of 1920 is in the lower part of the
    // screen.
    auto texts = Commands(DrawCommand::Kind::Text);
    if (!texts.empty()) {
        EXPECT_GT(texts.back()->dst.y, 1500);  // near the bottom of the screen
    }
    h.Advance(0.6);
    EXPECT_TRUE(UiSystem::Of(engine()).currentToast().empty());
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

TEST_F(UiFixture, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* panel = Widget("panel", nullptr, {0, 0}, {400, 400});
    RectTransform* box = Widget("box", panel->gameObject(), {10, 20}, {50, 50});
    // A flight that sets world positions, as the material post box does.
    box->transform().SetPosition({700, 1000, 0});
    h.Step(2);
    EXPECT_NEAR(box->transform().position().x, 700, 1e-3);
    EXPECT_NEAR(box->anchoredPosition().x, 160, 1e-3);
    EXPECT_NEAR(box->anchoredPosition().y, 40, 1e-3);
    // A parent that grows keeps the child's anchored position, not its local position.
    box->SetAnchors({1, 1}, {1, 1});
    panel->SetSizeDelta({600, 400});
    h.Step();
    // The anchor is now the panel's top-right corner. Growing to 600 puts that edge at 540 + 300,
    // and the kept offset of 160 is added to it, which gives 1000.
    EXPECT_NEAR(ScreenBounds(*box).Center().x, 540 + 300 + 160, 1e-3);
    // A re-parent that keeps the world place measures it in the new parent.
    RectTransform* other = Widget("other", nullptr, {-300, 0}, {100, 100});
    Vec3 before = box->transform().position();
    box->transform().SetParent(&other->transform(), true);
    h.Step();
    EXPECT_NEAR(box->transform().position().x, before.x, 1e-3);
    EXPECT_NEAR(box->transform().position().y, before.y, 1e-3);
    // The box keeps its top-right anchors, so it is now measured from the right edge of the new
    // parent: 540 - 300 + 50 = 290, and 1000 - 290 = 710.
    EXPECT_NEAR(box->anchoredPosition().x, before.x - (540 - 300 + 50), 1e-3);
}

}  // namespace
}  // namespace ks

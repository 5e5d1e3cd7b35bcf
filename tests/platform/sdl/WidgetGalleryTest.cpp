// A gallery of every widget kind and both scripts, drawn by the software renderer and
// written to widget-gallery.png in the test folder, to be looked at by a person.

#include "platform/anim/ParticleEmitter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace ks {
namespace {

using test::Rgba;

// Sets out a whole game screen, draws it, saves the picture and checks that each part left marks
// on the background. Rect is the base of the helpers: Panel puts an Image on what Rect makes,
// MakeButton adds a Button and a Label to a Panel, and Label stretches over its parent. The test
// writes its art first, places the world, fills the main canvas and then the overlay, and only
// then steps, draws and saves. Widget positions have y up, while the pixel checks at the end count
// y from the top.
class WidgetGallery : public test::SdlFixture {
protected:
    // Where Rect and Panel hang a widget when no object is passed. The test points it at the main
    // canvas and later at the overlay, so the place of a call in the test decides its canvas.
    GameObject* parent = nullptr;

    // Both anchors sit at one point, so size is the full size and pos is the offset of the
    // widget's middle from that point. The board, with anchor {0.5, 1}, pos {0, -190} and height
    // 300, runs from 40 to 340 below the top edge.
    RectTransform* Rect(const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                        GameObject* in = nullptr) {
        GameObject* o = h.engine().CreateObject(name, in ? in : parent);
        auto* rt = EnsureRectTransform(o);
        rt->Set(anchor, anchor, {0.5f, 0.5f}, pos, size);
        return rt;
    }
    Image* Panel(const char* name, Vec2 anchor, Vec2 pos, Vec2 size, Color c,
                 GameObject* in = nullptr) {
        auto* img = Rect(name, anchor, pos, size, in)->gameObject()->AddComponent<Image>();
        img->SetSprite("Sprites/UI/Panel");
        img->type = Image::Type::Sliced;
        // The border must match the corners of the panel picture: its 64 pixels divide into 24 +
        // 16 + 24, so the rounded corners keep their shape while the middle stretches.
        for (float& b : img->border)
            b = 24;
        img->color = c;
        return img;
    }
    // Place and size come from the parent alone, so several labels on one panel need a Rect each,
    // as the three title lines have, or they lie on top of each other.
    Text* Label(GameObject* in, const std::string& text, float size, const char* font, Color c,
                TextAnchor align = TextAnchor::MiddleCenter) {
        GameObject* o = h.engine().CreateObject("label", in);
        auto* t = o->AddComponent<Text>();
        t->rectTransform()->Stretch();
        t->text = text;
        t->fontSize = size;
        t->SetFont(font);
        t->color = c;
        t->alignment = align;
        return t;
    }
    Button* MakeButton(const char* name, Vec2 pos, const std::string& text, Color c, bool on) {
        Image* img = Panel(name, {0.5f, 0.5f}, pos, {300, 110}, c);
        Label(img->gameObject(), text, 44, "Fonts/BinggraeBold", Color::White());
        auto* b = img->gameObject()->AddComponent<Button>();
        b->interactable = on;
        return b;
    }
};

TEST_F(WidgetGallery, EveryWidgetKindAndBothScripts) {
    const Color cream = Color::Rgb255(255, 244, 222), brown = Color::Rgb255(74, 44, 30);
    // A rounded panel with a dark warm outline, nine-sliced to any size.
    test::WritePicture(root / "Sprites/UI/Panel.png", 64, 64, [](int x, int y) -> uint32_t {
        // dx and dy tell how far a pixel lies outside the inner square from 24 to 39. On the
        // middle row x = 0 gives 24, which is clear, x = 1 to 5 give 23 to 19, the outline, and x
        // = 6 gives 18, the inside.
        float dx = std::max({24.0f - x, 0.0f, x - 39.0f}),
              dy = std::max({24.0f - y, 0.0f, y - 39.0f});
        float d = std::sqrt(dx * dx + dy * dy);
        if (d > 23.5f)
            return 0;
        // Colours are packed as RRGGBBAA: 0x4A2C1EFF is 74, 44, 30 at full alpha, the same as
        // brown. The inside is white so that a panel's own colour can show on it.
        return d > 18.5f ? 0x4A2C1EFF : 0xFFFFFFFF;
    });
    // The sprites are asked for below by these paths without the .png, so a path changed here must
    // change there too.
    test::WriteBadge(root / "Sprites/Units/Tomato/TomatoRun01.png", 120, 0xE5483AFF);
    test::WriteBadge(root / "Sprites/Units/Onion/OnionRun01.png", 120, 0xE9D3A1FF);
    test::WriteBadge(root / "Sprites/Towers/Knife/KnifeFrontIdle01.png", 150, 0x8FB8C9FF);
    test::WriteSolid(root / "Sprites/FoodWay/Tile.png", 154, 154, 0xD9B98CFF);

    AddCamera(Color::Rgb255(112, 170, 96));
    // The world: a strip of path tiles and units on it, one walking left (mirrored).
    for (int i = 0; i < 7; ++i) {
        GameObject* t = h.engine().CreateObject("tile");
        t->transform.localPosition = {-4.62f + 1.54f * i, -3.75f, 0};
        auto* sr = t->AddComponent<SpriteRenderer>();
        sr->SetSprite("Sprites/FoodWay/Tile");
        sr->SetSortingLayer("Tile");
        sr->color = i % 2 ? Color::Rgb255(230, 205, 160) : Color::White();
    }
    const char* units[] = {"Tomato", "Onion", "Tomato"};
    for (int i = 0; i < 3; ++i) {
        GameObject* u = h.engine().CreateObject("unit");
        u->transform.localPosition = {-3.0f + 2.6f * i, -3.6f, 0};
        if (i == 2)
            u->transform.localEulerAngles = {0, 180, 0};
        auto* sr = u->AddComponent<SpriteRenderer>();
        sr->SetSprite(std::string("Sprites/Units/") + units[i] + "/" + units[i] + "Run01");
        sr->SetSortingLayer("Unit");
    }
    GameObject* tower = h.engine().CreateObject("tower");
    tower->transform.localPosition = {-1.7f, -3.45f, 0};
    auto* tsr = tower->AddComponent<SpriteRenderer>();
    tsr->SetSprite("Sprites/Towers/Knife/KnifeFrontIdle01");
    tsr->SetSortingLayer("Tower");

    Canvas* main = AddCanvas(RenderMode::ScreenSpaceCamera);
    parent = main->gameObject();
    // Title board, in both scripts.
    Image* board = Panel("board", {0.5f, 1}, {0, -190}, {1000, 300}, cream);
    Label(Rect("t1", {0.5f, 0.5f}, {0, 80}, {940, 90}, board->gameObject())->gameObject(),
          "Kitchen Siege", 72, "Fonts/BinggraeBold", brown);
    Label(Rect("t2", {0.5f, 0.5f}, {0, -5}, {940, 70}, board->gameObject())->gameObject(),
          "주방 공성전 · 토마토 군단이 온다!", 48, "Fonts/BinggraeBold", brown);
    Label(Rect("t3", {0.5f, 0.5f}, {0, -80}, {940, 70}, board->gameObject())->gameObject(),
          "キッチン防衛戦・トマト軍団がやって来る！", 44, "Arial.ttf", brown);

    // Buttons: one live, one greyed out.
    MakeButton("start", {-170, 520}, "시작 Start", Color::Rgb255(233, 122, 58), true);
    // The same colour as the live button, so a difference in shade between the two comes from
    // interactable.
    MakeButton("locked", {170, 520}, "잠김 Locked", Color::Rgb255(233, 122, 58), false);

    // A drop-down list, opened.
    Image* dd = Panel("language", {0.5f, 0.5f}, {-230, 330}, {420, 100}, cream);
    auto* drop = dd->gameObject()->AddComponent<Dropdown>();
    drop->captionText =
        Label(dd->gameObject(), "", 42, "Fonts/BinggraeBold", brown, TextAnchor::MiddleLeft);
    // With the anchors at opposite corners the size is relative to the parent: 420 - 48 leaves
    // 372, and the shift of 12 makes the margins 36 on the left and 12 on the right.
    drop->captionText->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {12, 0}, {-48, 0});
    drop->AddOptions({"English", "한국어", "日本語"});
    drop->SetValueWithoutNotify(1);

    // Gauges: a progress bar, a filled strip and a radial timer.
    Image* barBack = Panel("bar", {0.5f, 0.5f}, {230, 330}, {420, 60}, brown);
    auto* bar = barBack->gameObject()->AddComponent<ProgressBar>();
    Image* fill =
        Panel("fill", {0, 0}, {0, 0}, {0, 0}, Color::Rgb255(120, 200, 90), barBack->gameObject());
    // Panel can only pin a widget to one point, so this replaces its zero-sized rectangle with one
    // that spans part of the bar: 0.6 of 420 is 252 wide, the share SetValue is given too.
    fill->rectTransform()->Set({0, 0}, {0.6f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    bar->fillRect = fill->rectTransform();
    bar->SetValue(0.6f);

    Image* strip =
        Rect("strip", {0.5f, 0.5f}, {-230, 200}, {420, 40})->gameObject()->AddComponent<Image>();
    strip->color = Color::Rgb255(240, 190, 60);
    strip->type = Image::Type::Filled;
    strip->SetFillAmount(0.35f);
    Image* radial =
        Rect("timer", {0.5f, 0.5f}, {230, 170}, {140, 140})->gameObject()->AddComponent<Image>();
    radial->color = Color::Rgb255(90, 160, 220);
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    // Origin 2 is the top, from where the fill runs clockwise: 0.7 covers 252 of the 360 degrees.
    radial->fillOrigin = 2;
    radial->SetFillAmount(0.7f);

    // A raw image (a video frame) of a warm gradient.
    auto* raw =
        Rect("video", {0.5f, 0.5f}, {180, 0}, {500, 180})->gameObject()->AddComponent<RawImage>();
    std::vector<uint8_t> px(64 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = &px[(size_t(y) * 64 + x) * 4];
            // The sums stay within a byte at the far corner: 200 + 31, 80 + 124 and 60 + 63 give
            // 231, 204 and 123.
            p[0] = uint8_t(200 + x / 2), p[1] = uint8_t(80 + y * 4), p[2] = uint8_t(60 + x),
            p[3] = 255;
        }
    raw->SetPixels(64, 32, px.data());
    Label(raw->gameObject(), "RawImage 영상 動画", 40, "Arial.ttf", Color::White());

    // A wrapped paragraph, aligned left.
    Image* note = Panel("note", {0.5f, 0.5f}, {0, -150}, {1000, 220}, cream);
    auto* para =
        Label(note->gameObject(), "", 38, "Fonts/BinggraeBold", brown, TextAnchor::UpperLeft);
    para->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -50});
    para->text =
        "Long labels wrap inside their box. 긴 문장은 상자 안에서 줄바꿈됩니다. "
        "長い文章は枠の中で折り返されます。";

    // Touch sparks.
    auto* spark = Rect("spark", {0.5f, 0.5f}, {-170, 600}, {10, 10})
                      ->gameObject()
                      ->AddComponent<ParticleEmitter>();
    spark->Play();

    // An overlay canvas above: the quit pop-up.
    Canvas* overlay = AddCanvas(RenderMode::ScreenSpaceOverlay, 10);
    parent = overlay->gameObject();
    Image* popup = Panel("popup", {0.5f, 0}, {0, 420}, {700, 160}, Color::Rgb255(255, 250, 240));
    Label(popup->gameObject(), "게임을 종료할까요? / 終了しますか？", 40, "Fonts/BinggraeBold",
          brown);

    h.Step(3);
    // The list and the toast go up last, so that both are still showing when the picture is drawn.
    drop->Show();
    h.engine().device.ShowToast("한번 더 뒤로가기를 누르면 종료됩니다.", 2.0f);
    Draw();
    ASSERT_TRUE(backend->SaveScreenshot(h.engine(), "widget-gallery.png"));

    // Each thing drew something where it stands (target pixels, y from the top).
    const Rgba grass{112, 170, 96, 255};
    // Boxes follow from the widget positions on a 1080 by 1920 target. The timer at {230, 170},
    // 140 wide and high, starts at x = 540 + 230 - 70 = 700 and y = 960 - 170 - 70 = 720.
    struct Spot {
        const char* what;
        int x, y, w, h;
    } spots[] = {{"title", 100, 110, 880, 80},   {"start", 230, 400, 160, 80},
                 {"locked", 570, 400, 160, 80},  {"list", 140, 690, 300, 290},
                 {"bar", 560, 610, 380, 40},     {"timer", 700, 720, 140, 140},
                 {"video", 480, 890, 400, 150},  {"note", 80, 1020, 900, 160},
                 {"popup", 220, 1340, 640, 130}, {"toast", 100, 1620, 880, 110},
                 {"tower", 320, 1250, 100, 60},  {"units", 620, 1290, 320, 60}};
    // More than a twentieth of the box has to differ from the grass, which is 980 pixels for the
    // timer's 19600. EXPECT lets the loop go on, so one run names each spot that failed.
    for (auto& s : spots)
        EXPECT_GT(Ink(s.x, s.y, s.w, s.h, grass), s.w * s.h / 20) << s.what;
}

}  // namespace
}  // namespace ks

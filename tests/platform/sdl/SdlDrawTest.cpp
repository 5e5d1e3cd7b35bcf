// Pictures drawn by the SDL backend's software renderer, read back and compared with a
// tolerance: sorting, tint and fill, mirroring, text glyphs, letterboxing, screenshots.

#include <fstream>

#include "platform/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace ks {
namespace {

using test::Near;
using test::Rgba;

class SdlDraw : public test::SdlFixture {};

// The same colour twice, as the camera takes it and as a pixel read back; change both together.
const Color BACK = Color::Rgb255(40, 60, 90);
const Rgba BACK_PX{40, 60, 90, 255};

// The three sprites share the row y 960, so one sampled pixel tells which is on top. The layer
// decides first and sortingOrder counts only within a layer: Floor's 100 in Tile stays under
// Unit's 0 and 1.
TEST_F(SdlDraw, SpritesOverlapInSortingOrder) {
    test::WriteSolid(root / "Sprites/Red.png", 200, 200, 0xE03030FF);
    test::WriteSolid(root / "Sprites/Blue.png", 200, 200, 0x3050E0FF);
    test::WriteSolid(root / "Sprites/Floor.png", 600, 100, 0x30B040FF);
    AddCamera(BACK);
    auto add = [&](const char* sprite, Vec3 pos, const char* layer, int order) {
        GameObject* o = h.engine().CreateObject(sprite);
        // One world unit is 100 pixels here, so the 200-pixel blue sprite at x 1 is centred on 640
        // and the 600-pixel floor at 0.5 covers x 290..890.
        o->transform.localPosition = pos;
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(std::string("Sprites/") + sprite);
        sr->SetSortingLayer(layer);
        sr->sortingOrder = order;
        return sr;
    };
    auto* red = add("Red", {0, 0}, "Unit", 1);
    auto* blue = add("Blue", {1, 0}, "Unit", 0);
    add("Floor", {0.5f, 0}, "Tile", 100);  // a high order in a lower layer stays beneath
    Draw();
    // Screen centre is (540, 960); red spans x 440..640, blue 540..740.
    EXPECT_TRUE(Near(At(590, 960), {224, 48, 48, 255})) << At(590, 960);  // overlap: red on top
    EXPECT_TRUE(Near(At(700, 960), {48, 80, 224, 255})) << At(700, 960);
    EXPECT_TRUE(Near(At(800, 960), {48, 176, 64, 255})) << At(800, 960);  // floor beyond both
    EXPECT_TRUE(Near(At(590, 800), BACK_PX)) << At(590, 800);
    red->sortingOrder = -1;
    Draw();
    EXPECT_TRUE(Near(At(590, 960), {48, 80, 224, 255})) << At(590, 960);
    // Red's order is still -1 and blue's is 0, yet red wins again because Unit lies above Tile.
    blue->SetSortingLayer("Tile");
    Draw();
    EXPECT_TRUE(Near(At(590, 960), {224, 48, 48, 255})) << At(590, 960);
}

// The picture covers x 440..640, so 490 and 590 sample the middle of each half. The tint
// multiplies: white times (1, 0.5, 0) gives (255, 128, 0), while black stays black, so the halves
// remain distinct and a flip shows as a swap.
TEST_F(SdlDraw, MirroredAndTintedSpriteDrawsFlippedAndColoured) {
    // Left half white, right half black.
    test::WritePicture(root / "Sprites/Half.png", 200, 100,
                       [](int x, int) { return x < 100 ? 0xFFFFFFFFu : 0x000000FFu; });
    AddCamera(BACK);
    GameObject* o = h.engine().CreateObject("unit");
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->SetSprite("Sprites/Half");
    sr->color = {1, 0.5f, 0, 1};
    Draw();
    EXPECT_TRUE(Near(At(490, 960), {255, 128, 0, 255})) << At(490, 960);
    EXPECT_TRUE(Near(At(590, 960), {0, 0, 0, 255})) << At(590, 960);
    o->transform.localEulerAngles = {0, 180, 0};  // the unit turns to walk left
    Draw();
    EXPECT_TRUE(Near(At(490, 960), {0, 0, 0, 255})) << At(490, 960);
    EXPECT_TRUE(Near(At(590, 960), {255, 128, 0, 255})) << At(590, 960);
    // The white half is at 590 since the turn, so the blend over BACK is expected there: (147, 94,
    // 45).
    sr->color.a = 0.5f;
    Draw();
    // Half of orange over the background.
    EXPECT_TRUE(Near(At(590, 960), {(255 + 40) / 2, (128 + 60) / 2, (0 + 90) / 2, 255}))
        << At(590, 960);
}

TEST_F(SdlDraw, TintedFilledAnchoredImage) {
    test::WriteSolid(root / "Sprites/UI/Bar.png", 40, 10, 0xFFFFFFFF);
    AddCamera(BACK);
    Canvas* canvas = AddCanvas();
    GameObject* o = h.engine().CreateObject("gauge", canvas->gameObject());
    auto* img = o->AddComponent<Image>();
    img->SetSprite("Sprites/UI/Bar");
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->size(), Vec2(40, 10));
    // Bottom-right corner, 40 in from each edge, 400x100, filled halfway from the left.
    img->rectTransform()->Set({1, 0}, {1, 0}, {1, 0}, {-40, 40}, {400, 100});
    img->color = {1, 0.5f, 0, 1};
    img->type = Image::Type::Filled;
    // Half of 400 is 200, so the fill ends at x 840: 835 must be orange and 850 background. The
    // samples at y 1770 and 1890 lie ten pixels above and below the rectangle.
    img->SetFillAmount(0.5f);
    Draw();
    // The rectangle spans x 640..1040 and, from the top, y 1780..1880.
    EXPECT_TRUE(Near(At(660, 1830), {255, 128, 0, 255})) << At(660, 1830);
    EXPECT_TRUE(Near(At(835, 1790), {255, 128, 0, 255})) << At(835, 1790);
    EXPECT_TRUE(Near(At(850, 1830), BACK_PX)) << At(850, 1830);
    EXPECT_TRUE(Near(At(660, 1770), BACK_PX)) << At(660, 1770);
    EXPECT_TRUE(Near(At(660, 1890), BACK_PX)) << At(660, 1890);
    // x 1000 lay in the unfilled half before, so one sample covers both the full fill and the half
    // alpha.
    img->SetFillAmount(1);
    img->color.a = 0.5f;
    Draw();
    EXPECT_TRUE(Near(At(1000, 1830), {(255 + 40) / 2, (128 + 60) / 2, (0 + 90) / 2, 255}))
        << At(1000, 1830);
}

// Each string becomes a mask of inked pixels, and the masks are compared. Mask 0, the
// missing-glyph boxes, is the baseline: a font lacking a script would draw something close to it
// and fail the difference check.
TEST_F(SdlDraw, KoreanAndJapaneseTextDrawRealGlyphs) {
    AddCamera(BACK);
    Canvas* canvas = AddCanvas();
    GameObject* o = h.engine().CreateObject("label", canvas->gameObject());
    auto* t = o->AddComponent<Text>();
    t->rectTransform()->SetSizeDelta({1000, 200});
    t->fontSize = 96;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color::White();
    // The same number of characters each; the private-use ones are in no font: empty boxes.
    struct Case {
        const char* font;
        const char* text;
    } cases[] = {{"Fonts/BinggraeBold", "\xEE\x80\x80\xEE\x80\x80\xEE\x80\x80\xEE\x80\x80"},
                 {"Fonts/BinggraeBold", "한국어로"},
                 {"Fonts/BinggraeBold", "맛있다요"},
                 {"Arial.ttf", "日本語で"},
                 {"Arial.ttf", "ひらがな"}};
    std::vector<std::vector<bool>> masks;
    std::vector<int> inks;
    for (auto& c : cases) {
        t->SetFont(c.font);
        ASSERT_TRUE(t->font) << "no font for " << c.font;
        t->text = c.text;
        Draw();
        std::vector<bool> m;
        int ink = 0;
        for (int y = 860; y < 1060; ++y)
            for (int x = 40; x < 1040; ++x) {
                bool on = !Near(At(x, y), BACK_PX, 60);
                m.push_back(on);
                ink += on;
            }
        masks.push_back(m);
        inks.push_back(ink);
    }
    // Counts the positions inked in just one of the two masks. Both scan the same 1000x200 box in
    // the same order, so equal indexes mean equal pixels.
    auto differing = [&](size_t a, size_t b) {
        int n = 0;
        for (size_t i = 0; i < masks[a].size(); ++i)
            n += masks[a][i] != masks[b][i];
        return n;
    };
    ASSERT_GT(inks[0], 0) << "the missing-glyph boxes draw something to compare with";
    for (size_t i = 1; i < masks.size(); ++i) {
        EXPECT_GT(inks[i], 2000) << cases[i].text;
        // Boxes would look alike whatever the text; real glyphs differ from the boxes and
        // from each other.
        EXPECT_GT(differing(i, 0), inks[i] / 3) << cases[i].text;
    }
    // Each pair uses one font, so the difference has to come from the characters. With 9000 inked
    // pixels, for instance, more than 3000 must differ.
    EXPECT_GT(differing(1, 2), inks[1] / 3);
    EXPECT_GT(differing(3, 4), inks[3] / 3);
}

// Watches the backend's raster count rather than pixels: it must rise by exactly one when the text
// changes and stay put while frames pass or the colour changes.
TEST_F(SdlDraw, UnchangedLabelIsRasterisedOnce) {
    AddCamera(BACK);
    Canvas* canvas = AddCanvas();
    GameObject* o = h.engine().CreateObject("label", canvas->gameObject());
    auto* t = o->AddComponent<Text>();
    t->text = "Stage 4-01";
    h.Step();
    uint64_t first = backend->textRasterCount();
    EXPECT_GE(first, 1u);
    h.Step(30);
    EXPECT_EQ(backend->textRasterCount(), first);
    t->text = "Stage 4-02";
    // Two steps, so a label rasterised again on the second would push the count past first + 1.
    h.Step(2);
    EXPECT_EQ(backend->textRasterCount(), first + 1);
    t->color = {1, 0, 0, 1};  // a colour change only tints the same label
    h.Step(2);
    EXPECT_EQ(backend->textRasterCount(), first + 1);
}

TEST_F(SdlDraw, WrappedTextStaysInsideItsWidth) {
    AddCamera(BACK);
    Canvas* canvas = AddCanvas();
    GameObject* o = h.engine().CreateObject("label", canvas->gameObject());
    auto* t = o->AddComponent<Text>();
    // Centred on (540, 960), the box covers x 390..690 and y 660..1260; the checks leave ten
    // pixels of slack on either side.
    t->rectTransform()->SetSizeDelta({300, 600});
    t->fontSize = 48;
    t->text = "Tomatoes march down the lane toward the kitchen door";
    Draw();
    EXPECT_EQ(Ink(0, 0, 380, 1920, BACK_PX), 0);    // left of x 390 nothing
    EXPECT_EQ(Ink(700, 0, 380, 1920, BACK_PX), 0);  // right of x 690 nothing
    // Without this an empty frame would pass the two checks above.
    EXPECT_GT(Ink(390, 660, 300, 600, BACK_PX), 3000);
    t->text = "한번 더 뒤로가기를 누르면 종료됩니다. 한번 더 뒤로가기를 누르면 종료됩니다.";
    Draw();
    EXPECT_EQ(Ink(700, 0, 380, 1920, BACK_PX), 0);
    EXPECT_GT(Ink(390, 660, 300, 600, BACK_PX), 3000);
}

// Each string must still leave ink in the label's box, x 440..639 and y 760..1159. The last one
// holds no whole character, so its ink has to come from whatever is drawn in place of the broken
// bytes.
TEST_F(SdlDraw, BrokenUtf8DrawsWhatItCanWithoutFailing) {
    AddCamera(BACK);
    Canvas* canvas = AddCanvas();
    GameObject* o = h.engine().CreateObject("label", canvas->gameObject());
    auto* t = o->AddComponent<Text>();
    t->rectTransform()->SetSizeDelta({200, 400});
    t->fontSize = 40;
    // Cut sequences, stray continuation bytes and a lone lead byte at the very end.
    for (const char* text : {"\xff\xfe ok", "\xe3\x81 abc \x80\x80", "gold \xed", "\xf0\x9f\x8d"}) {
        t->text = text;
        Draw();
        EXPECT_GT(Ink(440, 760, 200, 400, BACK_PX), 0) << text;
    }
}

TEST_F(SdlDraw, RawImageShowsNewPixelsEachRevision) {
    AddCamera(BACK);
    Canvas* canvas = AddCanvas();
    GameObject* o = h.engine().CreateObject("video", canvas->gameObject());
    auto* raw = o->AddComponent<RawImage>();
    raw->rectTransform()->SetSizeDelta({400, 200});
    auto fill = [&](uint8_t r, uint8_t g, uint8_t b) {
        // 4x2 pixels of four bytes each, 32 in all; the picture is stretched over the 400x200
        // rectangle.
        std::vector<uint8_t> px(4 * 4 * 2);
        for (size_t i = 0; i < px.size(); i += 4)
            px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = 255;
        raw->SetPixels(4, 2, px.data());
    };
    fill(250, 20, 20);
    Draw();
    EXPECT_TRUE(Near(At(540, 960), {250, 20, 20, 255})) << At(540, 960);
    // Same size as before, so only the contents tell the two apart; a texture kept from the first
    // frame would still show red.
    fill(20, 250, 20);
    Draw();
    EXPECT_TRUE(Near(At(540, 960), {20, 250, 20, 255})) << At(540, 960);
}

// Reads one drawn frame at two window shapes. A 1000x1000 window is too wide for the 9:16 layout,
// which shrinks to 562.5x1000 and leaves 218.75 at each side. A 540x1400 window is too tall: the
// layout takes 540x960 with 220 above and below.
TEST_F(SdlDraw, LetterboxedFrameCentresTheLayoutBetweenBlackBars) {
    AddCamera(BACK);
    Canvas* canvas = AddCanvas();
    GameObject* o = h.engine().CreateObject("corner", canvas->gameObject());
    auto* img = o->AddComponent<Image>();
    img->rectTransform()->Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, {108, 192});  // the top-left tenth
    img->color = {1, 1, 1, 1};
    Draw();
    struct Case {
        int w, h;
        Rgba left, inside, corner;
        int barX, barY;
    } cases[] = {
        {1000, 1000, {0, 0, 0, 255}, BACK_PX, {255, 255, 255, 255}, 10, 500},  // bars at the sides
        {540, 1400, {0, 0, 0, 255}, BACK_PX, {255, 255, 255, 255}, 270, 10},   // bars above and
                                                                               // below
    };
    for (auto& c : cases) {
        auto px = backend->ReadLetterboxed(c.w, c.h);
        ASSERT_EQ(px.size(), size_t(c.w) * c.h * 4);
        auto at = [&](int x, int y) {
            const uint8_t* p = &px[(size_t(y) * c.w + x) * 4];
            return Rgba{p[0], p[1], p[2], p[3]};
        };
        Letterbox box = Letterbox::Fit(c.w, c.h);
        EXPECT_TRUE(Near(at(c.barX, c.barY), c.left, 2)) << at(c.barX, c.barY);
        EXPECT_TRUE(Near(at(c.w / 2, c.h / 2), c.inside)) << at(c.w / 2, c.h / 2);
        EXPECT_TRUE(Near(at(int(box.x + 3), int(box.y + 3)), c.corner))
            << at(int(box.x + 3), int(box.y + 3));
        // 0.15 is past the tenth that the white image covers, so white here would mean the image
        // came out too large.
        EXPECT_TRUE(Near(at(int(box.x + box.w * 0.15f), int(box.y + box.h * 0.15f)), c.inside));
        test::SdlFixture::backend->SavePng((root / "letterbox.png").string(), c.w, c.h, px);
    }
}

// The last argument of InjectMouse() is 0 for the press and 2 for the release. Each is followed by
// a Step(), so they are handled in separate frames.
TEST_F(SdlDraw, MouseInTheWindowPressesButtonsOnTheLayout) {
    Canvas* canvas = AddCanvas();
    GameObject* o = h.engine().CreateObject("button", canvas->gameObject());
    o->AddComponent<Image>()->rectTransform()->SetSizeDelta({200, 200});
    int clicks = 0;
    o->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // The virtual window is 540x960: its centre is the layout's centre.
    backend->InjectMouse(270, 480, 0);
    h.Step();
    EXPECT_NEAR(h.engine().input.PointerPosition().x, 540, 2);
    EXPECT_NEAR(h.engine().input.PointerPosition().y, 960, 2);
    // (275, 470) is layout (550, 980), still within the 200x200 button, so a slight drift between
    // press and release counts as a click.
    backend->InjectMouse(275, 470, 2);
    h.Step();
    EXPECT_EQ(clicks, 1);
    backend->InjectMouse(0, 0, 0);
    h.Step();
    EXPECT_NEAR(h.engine().input.PointerPosition().y, 1920, 2);  // window top is layout top
    backend->InjectMouse(0, 0, 2);
    h.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlDraw, ScreenshotIsAWholeLayoutPng) {
    AddCamera(BACK);
    h.Step();
    auto file = root / "shot.png";
    ASSERT_TRUE(backend->SaveScreenshot(h.engine(), file.string()));
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24];
    ASSERT_TRUE(in.read(reinterpret_cast<char*>(head), 24));
    // A PNG starts with 8 signature bytes, a 4-byte length and the 4-byte IHDR type, so the width
    // is at 16 and the height at 20, both high byte first.
    auto be = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    EXPECT_EQ(be(16), 1080);
    EXPECT_EQ(be(20), 1920);
    EXPECT_FALSE(backend->SaveScreenshot(h.engine(), (root / "no/such/folder/shot.png").string()));
}

TEST_F(SdlDraw, MissingPictureDrawsNothingAndIsLoggedOnce) {
    AddCamera(BACK);
    // Listening starts before the path is set, so the message is caught whether it comes from
    // SetSprite() or from drawing.
    LogCapture log;
    GameObject* o = h.engine().CreateObject("ghost");
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->SetSprite("Sprites/Units/Nobody/NobodyRun01");
    o->AddComponent<SpriteRenderer>()->SetSprite("Sprites/Units/Nobody/NobodyRun01");
    Draw();
    EXPECT_EQ(log.Count("Invalid Sprite Path : Sprites/Units/Nobody/NobodyRun01"), 1);
    EXPECT_EQ(Ink(0, 0, 1080, 1920, BACK_PX), 0);
    // A file that is not a picture is refused, not drawn.
    test::WriteText(root / "Sprites/Broken.png", "not a png");
    h.engine().resources.SetRoot(root.string());
    EXPECT_FALSE(RenderSystem::Of(h.engine()).GetSprite("Sprites/Broken"));
}

}  // namespace
}  // namespace ks

// Sprites by path, sheets, sorting, the camera's mapping and the window letterbox.

#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Letterbox.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TestArt.h"

namespace ks {
namespace {

// Gives each test a fresh picture folder and a headless engine that loads from it. The harness is
// a member, so it is built before SetUp writes the files and still lives when TearDown removes
// them; the resource root is therefore set in SetUp, once the folder is known.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = test::TempFolder("render");
        // Red is twice as wide as it is high, so a swap of width and height shows in the size
        // checks.
        test::WriteSolid(root / "Sprites/Red.png", 100, 50, 0xFF0000FF);
        test::WriteSolid(root / "Sprites/Blue.png", 100, 100, 0x0000FFFF);
        test::WriteSolid(root / "Sprites/Sheet.png", 64, 32, 0x00FF00FF);
        // Two 32 pixel squares fill the 64x32 picture. Only Left gives a pivot, at the middle of
        // its bottom edge.
        test::WriteText(
            root / "Sprites/Sheet.json",
            R"({"sprites": [{"name": "Left", "x": 0, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0]},
                                        {"name": "Right", "x": 32, "y": 0, "w": 32, "h": 32}]})");
        h.engine().resources.SetRoot(root.string());
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    RenderSystem& rs() { return RenderSystem::Of(h.engine()); }
    SpriteRenderer* Add(const std::string& name, const std::string& sprite,
                        const std::string& layer, int order, Vec3 pos = {}) {
        GameObject* o = h.engine().CreateObject(name);
        o->transform.localPosition = pos;
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->SetSortingLayer(layer);
        sr->sortingOrder = order;
        return sr;
    }
    // Tests that expect sprites in the frame call this first. The camera stands back at z = -10
    // from sprites placed at z = 0.
    Camera* AddCamera() {
        GameObject* o = h.engine().CreateObject("Main Camera");
        o->tag = "MainCamera";
        o->transform.localPosition = {0, 0, -10};
        return o->AddComponent<Camera>();
    }
    // Keeps the draw order of the frame. The pointers lead into the frame's own command list, so
    // fetch them again after each Step instead of holding on to them.
    std::vector<const DrawCommand*> Quads() {
        std::vector<const DrawCommand*> out;
        for (auto& c : rs().frame().commands())
            if (c.kind == DrawCommand::Kind::Quad)
                out.push_back(&c);
        return out;
    }

    std::filesystem::path root;
    HeadlessHarness h{GameSettings()};
};

// Comparing the pointers shows that the second request gives the same sprite and not an equal
// copy. A failed path is remembered too, at least for its log line: two requests, one message.
TEST_F(RenderFixture, SpriteIsLoadedOnceAndMissingPathIsLoggedOnce) {
    LogCapture log;
    auto a = rs().GetSprite("Sprites/Red");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, rs().GetSprite("Sprites/Red"));
    EXPECT_EQ(a->PixelSize(), Vec2(100, 50));
    // 100 pixels make one world unit, so 100x50 pixels measure 1 by 0.5.
    EXPECT_EQ(a->WorldSize(), Vec2(1.0f, 0.5f));
    EXPECT_EQ(a->pivot, Vec2(0.5f, 0.5f));
    EXPECT_FALSE(rs().GetSprite("Sprites/Nope"));
    EXPECT_FALSE(rs().GetSprite("Sprites/Nope"));
    EXPECT_EQ(log.Count("Invalid Sprite Path : Sprites/Nope"), 1);
}

TEST_F(RenderFixture, SheetListsNamedSpritesInOrder) {
    auto sheet = rs().GetSpriteSheet("Sprites/Sheet");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->sprites.size(), 2u);
    EXPECT_EQ(sheet->sprites[0]->name, "Left");
    EXPECT_EQ(sheet->sprites[1]->rect, (Rect{32, 0, 32, 32}));
    EXPECT_EQ(sheet->sprites[0]->pivot, Vec2(0.5f, 0));
    // The part after # picks a sprite by name from the sheet at the path before it, and gives the
    // very object that the sheet lists.
    EXPECT_EQ(rs().GetSpriteOrSheetSprite("Sprites/Sheet#Right"), sheet->sprites[1]);
    LogCapture log;
    EXPECT_FALSE(rs().GetSpriteOrSheetSprite("Sprites/Sheet#Middle"));
    EXPECT_EQ(log.Count("Invalid Sprite Path : Sprites/Sheet#Middle"), 1);
}

// The rectangles are checked against the real texture, which is 64 pixels wide: a sprite at x = 60
// with a width of 8 would end at 68.
TEST_F(RenderFixture, BrokenSheetsAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"sprites": [{"name": "A", "x": 0, "y": 0, "w": 8, "h": 8}, {"name": "A", "x": 8, "y": 0, "w": 8, "h": 8}]})",
         "a second sprite named 'A'"},
        {R"({"sprites": [{"name": "A", "x": 60, "y": 0, "w": 8, "h": 8}]})", "outside the picture"},
        {R"({"sprites": [{"x": 0, "y": 0, "w": 8, "h": 8}]})", "no name"},
        {R"({"sprites": [)", "unexpected end"},
        {R"({"frames": []})", "no \"sprites\" list"},
    };
    auto texture = Texture::FromPngFile((root / "Sprites/Sheet.png").string());
    ASSERT_TRUE(texture);
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseSpriteSheet("S", c.json, texture, error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Sprites are added in a mixed-up order, so the result can only come from sorting. The order
// number counts within a layer alone: the effect at -3 still draws after the unit at 0, because
// its layer lies further to the front.
TEST_F(RenderFixture, SpritesDrawBackToFrontByLayerThenOrder) {
    AddCamera();
    Add("unit", "Sprites/Red", "Unit", 0);
    Add("tile", "Sprites/Red", "Tile", 5);
    Add("effect", "Sprites/Red", "Effect", -3);
    Add("unit2", "Sprites/Blue", "Unit", -1);
    Add("glyph", "Sprites/Blue", "ObjectUI", 0);
    h.Step();
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 5u);
    std::vector<std::string> files;
    for (auto* q : quads)
        files.push_back(std::filesystem::path(q->texture->file()).stem().string());
    // tile (Tile), unit2 (Unit -1), unit (Unit 0), effect (Effect), glyph (ObjectUI)
    EXPECT_EQ(files, (std::vector<std::string>{"Red", "Blue", "Red", "Red", "Blue"}));
    // A lower index is further back.
    EXPECT_LT(rs().SortingLayerIndex("Tile"), rs().SortingLayerIndex("ObjectUI"));
}

TEST(RenderSettings, ProjectLayersKeepTheirOrderAndDefaultIsAlwaysThere) {
    struct Case {
        std::vector<std::string> given, expected;
    } cases[] = {
        {{"Floor", "Default", "Sky"}, {"Floor", "Default", "Sky"}},
        // Renderers start on Default, so a project that leaves it out still has it, furthest
        // back.
        {{"Floor", "Sky"}, {"Default", "Floor", "Sky"}},
        {{}, {"Default"}},
    };
    // Layers come in with the engine settings, so each row builds a harness of its own.
    for (const auto& c : cases) {
        EngineSettings settings;
        settings.sortingLayers = c.given;
        HeadlessHarness h{settings};
        EXPECT_EQ(RenderSystem::Of(h.engine()).sortingLayers(), c.expected);
    }
}

TEST(RenderSettings, FontsAreTheProjectsByNameAndAlias) {
    EngineSettings settings;
    settings.fonts = {{"Body", CjkFace::KoreanBold, {}},
                      {"Kana", CjkFace::JapaneseRegular, {"Kana.ttf"}}};
    settings.defaultFont = "Body";
    HeadlessHarness h{settings};
    FontLibrary& fonts = h.engine().Extension<FontLibrary>();
    auto body = fonts.Builtin("Body");
    // The faces come from fonts installed on the machine, so without them the test is skipped and
    // not failed.
    if (!body)
        GTEST_SKIP() << "Noto Sans CJK is not installed";
    EXPECT_EQ(fonts.Default(), body);
    // An alias leads to the same font object as the name, and that object keeps its main name,
    // Kana.
    EXPECT_EQ(fonts.Builtin("Kana.ttf"), fonts.Builtin("Kana"));
    EXPECT_EQ(fonts.Builtin("Kana")->name, "Kana");
    // An unknown name gives null; it does not quietly turn into the default font.
    EXPECT_FALSE(fonts.Builtin("Arial.ttf"));
    // Each face falls back on the other script's.
    ASSERT_EQ(body->faces.size(), 2u);
    EXPECT_EQ(body->faces[0].familyHint, "CJK KR");
    EXPECT_EQ(fonts.Builtin("Kana")->faces[0].familyHint, "CJK JP");

    // An engine made without a project has no fonts at all.
    HeadlessHarness bare;
    EXPECT_FALSE(bare.engine().Extension<FontLibrary>().Default());
}

TEST_F(RenderFixture, UnknownLayerDrawsAsDefaultWithOneWarning) {
    AddCamera();
    LogCapture log;
    Add("a", "Sprites/Red", "NoSuchLayer", 0);
    Add("b", "Sprites/Blue", "Background", 0);
    // Two frames, so a warning repeated on every frame would be counted twice.
    h.Step(2);
    EXPECT_EQ(log.Count("Unknown sorting layer 'NoSuchLayer'"), 1);
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    // Blue was added last but comes first, since Background lies behind the layer that the unknown
    // name falls back to.
    EXPECT_NE(quads[0]->texture->file().find("Blue"), std::string::npos);
}

// The layout is 1080x1920 with the camera's position at its centre, (540, 960). World (1, 2) is
// thus 100 pixels right and 200 up, at (640, 1160), with y counted from the bottom.
TEST_F(RenderFixture, CameraDrawsAtOneHundredPixelsPerUnit) {
    Camera* cam = AddCamera();
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 100);
    struct Case {
        Vec3 world;
        Vec2 screen;
    } cases[] = {{{0, 0}, {540, 960}},
                 {{1, 2}, {640, 1160}},
                 {{-5.4f, -9.6f}, {0, 0}},
                 {{5.4f, 9.6f}, {1080, 1920}}};
    for (auto& c : cases) {
        Vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        Vec3 back = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 0});
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
    }
    // A moved camera carries the view: the rig scrolls the map.
    cam->transform().localPosition = {0, 3, -10};
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 3}).y, 960, 1e-3);

    auto* sr = Add("red", "Sprites/Red", "Unit", 0, {1, 2, 0});
    h.Step();
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // 100x50 pixels centred on world (1, 2), the target's y running down.
    EXPECT_NEAR(quads[0]->dst.x, 640 - 50, 1e-3);
    // The camera now stands 3 units up, so the sprite's centre is at 960 + 200 - 300 = 860 from
    // the bottom, or 1060 from the top. Taking off half its height of 50 puts the top edge at
    // 1035.
    EXPECT_NEAR(quads[0]->dst.y, 1920 - (960 + 200 - 300) - 25, 1e-3);
    EXPECT_NEAR(quads[0]->dst.w, 100, 1e-3);
    EXPECT_NEAR(quads[0]->dst.h, 50, 1e-3);
    (void)sr;
}

// A half turn around y and the renderer's own flipX each mirror the sprite, so both together
// cancel out, as the last row shows. The angle changes sign because the target's y runs down while
// the world's runs up.
TEST_F(RenderFixture, MirroringTurningTintAndHiding) {
    AddCamera();
    auto* sr = Add("red", "Sprites/Red", "Unit", 0);
    struct Case {
        Vec3 euler;
        bool flipX;
        bool spriteFlip;
        float angle;
    } cases[] = {
        {{0, 0, 0}, false, false, 0},
        {{0, 180, 0}, true, false, 0},    // the game turns a sprite around y to face left
        {{0, 0, 90}, false, false, -90},  // a quarter turn anticlockwise on screen
        {{0, 0, 0}, true, true, 0},
        {{0, 180, 0}, false, true, 0},
    };
    for (auto& c : cases) {
        // One renderer serves all the rows, so both the turn and the flip are set again each time.
        sr->transform().localEulerAngles = c.euler;
        sr->flipX = c.spriteFlip;
        h.Step();
        auto quads = Quads();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0]->flipX, c.flipX) << c.euler.y << " " << c.spriteFlip;
        EXPECT_NEAR(quads[0]->angle, c.angle, 1e-3);
    }
    sr->color = {1, 0.5f, 0.25f, 0.5f};
    h.Step();
    ASSERT_EQ(Quads().size(), 1u);
    EXPECT_EQ(Quads()[0]->color, (Color{1, 0.5f, 0.25f, 0.5f}));
    // A fully transparent sprite gives no draw command at all, not an invisible one.
    sr->SetAlpha(0);
    h.Step();
    EXPECT_TRUE(Quads().empty());
    sr->SetAlpha(1);
    sr->gameObject()->SetActive(false);
    h.Step();
    EXPECT_TRUE(Quads().empty());
    // Shown again before it is destroyed, so that the empty frame afterwards is due to Destroy and
    // not to the hiding above.
    sr->gameObject()->SetActive(true);
    h.engine().Destroy(sr->gameObject());
    h.Step(2);
    EXPECT_TRUE(Quads().empty());
}

TEST_F(RenderFixture, CullingMaskPicksObjectsByLayer) {
    Camera* cam = AddCamera();
    auto* a = Add("a", "Sprites/Red", "Unit", 0);
    a->gameObject()->layer = 5;
    Add("b", "Sprites/Blue", "Unit", 0);
    // Every bit but bit 5 is set, so only objects on layer 5 are left out; the blue sprite keeps
    // the layer it was created with. This object layer is a number apart from the sorting layer,
    // which is Unit for both.
    cam->cullingMask = ~(1 << 5);
    h.Step();
    ASSERT_EQ(Quads().size(), 1u);
    EXPECT_NE(Quads()[0]->texture->file().find("Blue"), std::string::npos);
}

// The layout is scaled by the smaller of the two ratios and centred. For 1000x960 that is 960 /
// 1920 = 0.5, so the picture is 540 wide with bars of (1000 - 540) / 2 = 230. A point at x = 0
// then maps to -230 / 0.5 = -460: points on a bar are not clamped to the edge.
TEST(Letterbox, WindowPointsMapToTheLayoutAcrossWindowShapes) {
    struct Case {
        int w, h;
        Vec2 window;  // top-left origin
        Vec2 screen;  // bottom-left origin
    } cases[] = {
        {540, 960, {0, 0}, {0, 1920}},  // same shape, half size
        {540, 960, {540, 960}, {1080, 0}},
        {540, 960, {270, 480}, {540, 960}},
        {1080, 1920, {100, 100}, {100, 1820}},  // one to one
        {1000, 960, {230, 0}, {0, 1920}},       // wider: bars left and right of 540 px
        {1000, 960, {770, 960}, {1080, 0}},
        {1000, 960, {0, 480}, {-460, 960}},  // on the left bar: outside the layout
        {540, 1200, {0, 120}, {0, 1920}},    // taller: bars above and below
        {540, 1200, {270, 600}, {540, 960}},
        {1920, 1080, {960, 540}, {540, 960}},  // landscape
        {1920, 1080, {656, 0}, {0, 1920}},
    };
    for (auto& c : cases) {
        Letterbox b = Letterbox::Fit(c.w, c.h);
        Vec2 s = b.WindowToScreen(c.window);
        // The tolerance is for window points given in whole pixels: at 1920x1080 the left bar is
        // 656.25 wide, so x = 656 comes out a little below 0.
        EXPECT_NEAR(s.x, c.screen.x, 2.5f)
            << c.w << "x" << c.h << " at " << c.window.x << "," << c.window.y;
        EXPECT_NEAR(s.y, c.screen.y, 2.5f)
            << c.w << "x" << c.h << " at " << c.window.x << "," << c.window.y;
        // Goes back from the computed point and not from the rounded one in the table, which is
        // why the tolerance can be much tighter here.
        Vec2 back = b.ScreenToWindow(s);
        EXPECT_NEAR(back.x, c.window.x, 1e-2f);
        EXPECT_NEAR(back.y, c.window.y, 1e-2f);
    }
    // A window of no size maps nothing and does not divide by zero.
    EXPECT_EQ(Letterbox::Fit(0, 0).WindowToScreen({10, 10}), Vec2(0, 0));
}

}  // namespace
}  // namespace ks

/*
 * Checks the cache of sprites, sheets, fonts and templates, and the helpers that put cached
 * sprites on objects. The fixture writes a small resource tree into a temporary folder and points
 * the engine at it, so the tests control which files exist and can delete one to prove a result
 * came from the cache. The look-ups share one pattern: by default a missing entry is loaded, while
 * a false flag demands that it is already cached and throws out_of_range if not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Function.h"
#include "core/GameSettings.h"
#include "core/Particle.h"
#include "core/ResourceController.h"
#include "platform/Log.h"
#include "platform/anim/ParticleEmitter.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

// The start of a PNG: enough for the cache, which only reads the picture's size.
void WritePngHead(const fs::path& file, uint32_t w, uint32_t h) {
    fs::create_directories(file.parent_path());
    // Eight signature bytes, then the header chunk's length and type. Width follows at offset 16
    // and height at 20; what remains, the checksum included, stays zero.
    unsigned char bytes[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                               0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (int i = 0; i < 4; ++i) {
        // PNG stores numbers with the highest byte first, so a width of 64 becomes 0, 0, 0, 64.
        bytes[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
        bytes[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
    }
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<char*>(bytes), sizeof bytes);
}

struct ResourceFixture : ::testing::Test {
    fs::path root;
    HeadlessHarness h{GameSettings()};
    void SetUp() override {
        // The folder carries the test's name, so tests running side by side do not share files,
        // and clearing it first removes what an aborted run left behind.
        root = fs::temp_directory_path() /
               ("ks_res_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        WritePngHead(root / "Sprites/UI/Top/Coin.png", 64, 48);
        WritePngHead(root / "Sprites/UI/Icons.png", 64, 32);
        // A stream does not create folders; the picture written just before has already made this
        // one.
        std::ofstream(root / "Sprites/UI/Icons.json")
            << R"({"sprites": [{"name": "Gold", "x": 0, "y": 0, "w": 32, "h": 32},
                              {"name": "Silver", "x": 32, "y": 0, "w": 32, "h": 32}]})";
        // Both entries carry the same name, which makes this sheet fail to load.
        WritePngHead(root / "Sprites/UI/Twice.png", 64, 32);
        std::ofstream(root / "Sprites/UI/Twice.json")
            << R"({"sprites": [{"name": "A", "x": 0, "y": 0, "w": 32, "h": 32},
                              {"name": "A", "x": 32, "y": 0, "w": 32, "h": 32}]})";
        h.engine().resources.SetRoot(root.string());
    }
    void TearDown() override { fs::remove_all(root); }
    ResourceController& rc() { return ResourceController::Instance(); }
};

TEST_F(ResourceFixture, SpriteIsLoadedOnceAndShared) {
    auto a = rc().GetSpriteForKey("Sprites/UI/Top/Coin");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->PixelSize(), (Vec2{64, 48}));
    // With the file gone, a second read from disk could not succeed.
    fs::remove(root / "Sprites/UI/Top/Coin.png");
    EXPECT_EQ(rc().GetSpriteForKey("Sprites/UI/Top/Coin"), a)
        << "the second request is a map look-up";
    EXPECT_EQ(rc().GetSpriteForKey("Sprites/UI/Top/Coin", false), a);
}

TEST_F(ResourceFixture, MissingSpriteIsLoggedOnceAndEmptyEveryTime) {
    LogCapture log;
    // The failure is remembered too: three requests return nothing, but one line is logged.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(rc().GetSpriteForKey("Sprites/Nope/Nothing"));
    EXPECT_EQ(log.Count("Invalid Sprite Path : Sprites/Nope/Nothing"), 1);
}

TEST_F(ResourceFixture, PathNeverLoadedIsAMissingKeyWithoutLoading) {
    EXPECT_THROW(rc().GetSpriteForKey("Sprites/UI/Top/Coin", false), std::out_of_range);
    EXPECT_THROW(rc().GetFontForKey("Arial.ttf", false), std::out_of_range);
    EXPECT_THROW(rc().GetObjectForKey("Prefabs/UI/EndPopup", false), std::out_of_range);
    EXPECT_THROW(rc().GetSpriteForKey("Sprites/UI/Icons", "Gold", false), std::out_of_range);
    EXPECT_TRUE(rc().GetSpriteForKey("Sprites/UI/Top/Coin"))
        << "and a refused request cached nothing";
}

TEST_F(ResourceFixture, SheetSpritesByName) {
    auto gold = rc().GetSpriteForKey("Sprites/UI/Icons", "Gold", true);
    // Asking for Gold cached the whole sheet, so Silver is found although loading is not allowed.
    auto silver = rc().GetSpriteForKey("Sprites/UI/Icons", "Silver", false);
    ASSERT_TRUE(gold && silver);
    EXPECT_EQ(gold->rect.w, 32);
    EXPECT_EQ(silver->rect.x, 32);
    // Here the sheet is fine and the name is unknown, so it is a missing key. A name used twice
    // fails earlier, while the sheet is being loaded, with invalid_argument.
    EXPECT_THROW(rc().GetSpriteForKey("Sprites/UI/Icons", "Copper", true), std::out_of_range);
    EXPECT_THROW(rc().GetSpriteForKey("Sprites/UI/Twice", "A", true), std::invalid_argument);
    EXPECT_THROW(rc().GetSpriteForKey("Sprites/UI/Twice", "A", false), std::out_of_range)
        << "a sheet that failed to load is not cached";
}

TEST_F(ResourceFixture, FontsBuiltInAndMissing) {
    auto arial = rc().GetFontForKey("Arial.ttf");
    ASSERT_TRUE(arial);
    EXPECT_EQ(arial->faces.size(),
              h.engine().Extension<FontLibrary>().Builtin("Arial.ttf")->faces.size())
        << "the engine's built-in font";
    EXPECT_EQ(rc().GetFontForKey("Arial.ttf"), arial);
    // The test's folder holds no fonts, so this path is served without a file there.
    EXPECT_TRUE(rc().GetFontForKey("Fonts/BinggraeBold"));
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(rc().GetFontForKey("Fonts/Nowhere"));
    EXPECT_EQ(log.Count("Invalid Sprite Path : Fonts/Nowhere"), 3)
        << "a missing font is looked for every time";
}

TEST_F(ResourceFixture, SpriteHelpersSetCachedSpritesOrSayWhatIsMissing) {
    GameObject* bare = h.engine().CreateObject("Bare");
    LogCapture log;
    // Without the flag that allows adding a component, the helpers log, return false and leave the
    // object as it was.
    EXPECT_FALSE(Function::ChangeSpriteForSpriteRenderer(bare, "Sprites/UI/Top/Coin"));
    EXPECT_FALSE(Function::ChangeSpriteForImage(bare, "Sprites/UI/Top/Coin"));
    EXPECT_EQ(log.Count("SpriteRenderer is null"), 1);
    EXPECT_EQ(log.Count("Image is null"), 1);
    EXPECT_EQ(bare->GetComponent<SpriteRenderer>(), nullptr);

    ASSERT_TRUE(
        Function::ChangeSpriteForSpriteRenderer(bare, "Sprites/UI/Top/Coin", true, "Default"));
    EXPECT_EQ(bare->GetComponent<SpriteRenderer>()->sprite,
              rc().GetSpriteForKey("Sprites/UI/Top/Coin"));
    // The last flag resizes the rectangle to the picture, 64 by 48 as written in the PNG header.
    ASSERT_TRUE(Function::ChangeSpriteForImage(bare, "Sprites/UI/Top/Coin", true, true));
    EXPECT_EQ(bare->GetComponent<RectTransform>()->size(), (Vec2{64, 48})) << "native size";
    // The pivot is changed in the same call, and the position must still read back as the one
    // asked for.
    Function::SetAnchordPositionForRectTransform(bare, {10, 20}, {0, 1});
    EXPECT_EQ(bare->GetComponent<RectTransform>()->pivot(), (Vec2{0, 1}));
    EXPECT_EQ(bare->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{10, 20}));
    // With these flags the values go into sizeDelta. The call below, with the defaults, writes
    // them to the local scale instead and sets its z to 0.
    Function::SetScaleForImage(bare->GetComponent<Image>(), {2, 3}, true, false);
    EXPECT_EQ(bare->GetComponent<RectTransform>()->sizeDelta(), (Vec2{2, 3}));
    Function::SetScaleForImage(bare->GetComponent<Image>(), {2, 3});
    EXPECT_EQ(bare->transform.localScale, (Vec3{2, 3, 0}));
}

TEST_F(ResourceFixture, TouchParticleFindsItsEmitterAndPlays) {
    GameObject* o = h.engine().CreateObject("TouchSmall");
    // The anchored position lives on the RectTransform, so the object needs one before the
    // particle is placed.
    EnsureRectTransform(o);
    ParticleEmitter* emitter = o->AddComponent<ParticleEmitter>();
    Particle* touch = o->AddComponent<Particle>();
    touch->SetAnchoredPosition({120, -40});
    // The emitter was never handed to the particle, which has to find it on its own object.
    touch->Play();
    EXPECT_TRUE(emitter->isEmitting());
    EXPECT_EQ(o->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{120, -40}));
    touch->Stop();
    EXPECT_FALSE(emitter->isEmitting());
}

}  // namespace
}  // namespace ks

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/BackKey.h"
#include "core/GameLook.h"
#include "core/GameSettings.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/PlayerDataController.h"
#include "services/StandInAdvertService.h"
#include "startup/AndroidDeviceInteractor.h"
#include "startup/ProgressKeeper.h"
#include "startup/QuitPopup.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

struct BackKeyFixture : ::testing::Test {
    fs::path dir;
    std::unique_ptr<HeadlessHarness> h;
    std::vector<std::string> toasts, toastFonts;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ks_backkey_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        h = std::make_unique<HeadlessHarness>(GameSettings(), 0.1f);
        h->engine().device.SetPersistentDataPath(dir.string() + "/");
        h->engine().device.SetToastHandler(
            [this](const std::string& t, float, const std::string& font) {
                toasts.push_back(t);
                toastFonts.push_back(font);
            });
        h->engine().CreateObject("Device")->AddComponent<AndroidDeviceInteractor>();
        h->Step();
    }
    void TearDown() override {
        h.reset();
        fs::remove_all(dir);
    }
    std::string SavePath() { return h->engine().device.persistentDataPath() + "Save.vesk"; }
    uintmax_t SaveSize() { return fs::exists(SavePath()) ? fs::file_size(SavePath()) : 0; }
};

// A screen that answers back with a fixed top and counts what back asked of it.
struct FakeScreen : Component, BackScreen {
    BackTop top = BackTop::Nothing;
    bool asksQuit = true;
    int closed = 0, ownSteps = 0;
    BackTop TopForBack() const override { return top; }
    void CloseTopForBack() override { ++closed; }
    bool BackOnScreen() override {
        ++ownSteps;
        return asksQuit;
    }
};

TEST_F(BackKeyFixture, EachAnswerOfTheScreenGetsItsOwnStep) {
    const struct {
        const char* name;
        BackTop top;
        bool asksQuit;
        int closed, ownSteps;
        size_t toasts;
        bool quits;
    } cases[] = {
        {"closable", BackTop::Closable, true, 1, 0, 0, false},
        {"nothing open, quit asked", BackTop::Nothing, true, 0, 1, 1, false},
        {"nothing open, own step", BackTop::Nothing, false, 0, 1, 0, false},
        {"fixed", BackTop::Fixed, true, 0, 0, 0, false},
        {"quit asked", BackTop::QuitAsked, true, 0, 0, 0, true},
    };
    PlayerDataController::Instance().playerData.goldCash = 777;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toasts.clear();
        auto* screen = h->engine().CreateObject("Screen")->AddComponent<FakeScreen>();
        screen->top = c.top;
        screen->asksQuit = c.asksQuit;
        h->PressKey("Escape");
        EXPECT_EQ(screen->closed, c.closed);
        EXPECT_EQ(screen->ownSteps, c.ownSteps);
        EXPECT_EQ(toasts.size(), c.toasts);
        EXPECT_EQ(h->engine().device.quitRequested(), c.quits);
        EXPECT_EQ(SaveSize() > 0, c.quits) << "only the way out writes the record";
        h->engine().DestroyImmediate(screen->gameObject());
    }
}

// Our own toast stands in for the phone's, which draws in the system font of the language: a
// Japanese reader's toast must not come in the Korean face of the other screens.
TEST_F(BackKeyFixture, TheToastIsDrawnInTheFontOfThePlayersLanguage) {
    const struct {
        LocalType language;
        const char* font;
    } cases[] = {{LocalType::English, Look::FONT},
                 {LocalType::Korean, Look::FONT},
                 {LocalType::Japanese, Look::FONT_JAPANESE}};
    auto* screen = h->engine().CreateObject("Screen")->AddComponent<FakeScreen>();
    screen->top = BackTop::Nothing;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        PlayerDataController::Instance().playerData.localType = c.language;
        toastFonts.clear();
        h->PressKey("Escape");
        ASSERT_EQ(toastFonts.size(), 1u);
        EXPECT_EQ(toastFonts[0], c.font);
    }
}

TEST_F(BackKeyFixture, AScreenWithoutAnswerAndAnAdvertOnScreenIgnoreTheKey) {
    h->PressKey("Escape");
    EXPECT_TRUE(toasts.empty());
    auto* screen = h->engine().CreateObject("Screen")->AddComponent<FakeScreen>();
    screen->top = BackTop::QuitAsked;
    auto& adverts = h->engine().Extension<StandInAdvertService>();
    adverts.Initialize("test", true);
    h->Advance(1);
    adverts.Show("gameRewardVideo");
    ASSERT_TRUE(adverts.showing());
    h->PressKey("Escape");
    EXPECT_FALSE(h->engine().device.quitRequested());
}

TEST_F(BackKeyFixture, InteractorSurvivesSceneChanges) {
    h->engine().SetBuildList({{"A", "Scenes/A", nullptr}});
    h->engine().LoadScene(0);
    h->Step(2);
    h->engine().CreateObject("Screen")->AddComponent<FakeScreen>();
    h->PressKey("Escape");
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(BackKeyFixture, BackgroundAndFocusLossSave) {
    h->engine().CreateObject("Keeper")->AddComponent<ProgressKeeper>();
    PlayerDataController::Instance();
    h->Step();
    LogCapture log;
    h->engine().NotifyFocus(true);
    EXPECT_EQ(SaveSize(), 0u) << "gaining focus writes nothing";
    h->engine().NotifyPause(true);
    EXPECT_GT(SaveSize(), 0u);
    // With the pause's save deleted, a file found after the focus loss can only have come from
    // that loss.
    fs::remove(SavePath());
    h->engine().NotifyFocus(false);
    EXPECT_GT(SaveSize(), 0u);
    EXPECT_EQ(log.Count("Progress saved (focus lost)"), 1);
}

TEST_F(BackKeyFixture, QuitPopupButtons) {
    GameObject* popup = h->engine().CreateObject("QuitPopup");
    QuitPopup* q = popup->AddComponent<QuitPopup>();
    // Turns false once the object is destroyed, where the plain pointer would be left dangling.
    Ref<GameObject> ref = popup;
    q->OnTouchQuit_No();
    h->Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(h->engine().device.quitRequested());
    h->engine().CreateObject("QuitPopup2")->AddComponent<QuitPopup>()->OnTouchQuit_Yes();
    EXPECT_TRUE(h->engine().device.quitRequested());
}

}  // namespace
}  // namespace ks

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/GameSettings.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/PlayerDataController.h"
#include "startup/AndroidDeviceInteractor.h"
#include "startup/ProgressKeeper.h"
#include "startup/QuitPopup.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

struct BackKeyFixture : ::testing::Test {
    fs::path dir;
    std::unique_ptr<HeadlessHarness> h;
    std::vector<std::string> toasts;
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
            [this](const std::string& t, float) { toasts.push_back(t); });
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

TEST_F(BackKeyFixture, FirstPressOnlyShowsTheToast) {
    h->PressKey("Escape");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "한번 더 뒤로가기를 누르면 종료됩니다.");
    EXPECT_FALSE(h->engine().device.quitRequested());
}

TEST_F(BackKeyFixture, SecondPressWithinThreeSecondsSavesThenQuits) {
    PlayerDataController::Instance().playerData.goldCash = 777;
    h->PressKey("Escape");
    h->Advance(2.0);
    EXPECT_EQ(SaveSize(), 0u) << "nothing is written by the first press";
    h->PressKey("Escape");
    EXPECT_TRUE(h->engine().device.quitRequested());
    EXPECT_GT(SaveSize(), 0u) << "the record is written before the game ends";
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(BackKeyFixture, PressAfterTheWindowStartsOver) {
    h->PressKey("Escape");
    h->Advance(4.0);
    h->PressKey("Escape");
    EXPECT_FALSE(h->engine().device.quitRequested());
    EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(BackKeyFixture, InteractorSurvivesSceneChanges) {
    h->engine().SetBuildList({{"A", "Scenes/A", nullptr}});
    h->engine().LoadScene(0);
    h->Step(2);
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
    fs::remove(SavePath());
    h->engine().NotifyFocus(false);
    EXPECT_GT(SaveSize(), 0u);
    EXPECT_EQ(log.Count("Progress saved (focus lost)"), 1);
}

TEST_F(BackKeyFixture, QuitPopupButtons) {
    GameObject* popup = h->engine().CreateObject("QuitPopup");
    QuitPopup* q = popup->AddComponent<QuitPopup>();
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

#pragma once
// A small home scene in the headless engine: the canvas, the home scene with its page
// strip, the upgrade page on the strip's right page (shown), and the settings menu, the
// shop and the story above it, all built by the game's own builders over the shipped
// content, with the player's record in memory. Tests tap widgets where a player would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/GameLook.h"
#include "core/GameSettings.h"
#include "core/ResourceController.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "home/HomeMenu.h"
#include "home/HomeScene.h"
#include "home/ScrollController.h"
#include "home/ShopPage.h"
#include "home/StoryController.h"
#include "home/UpgradePage.h"
#include "home/scene/OverlayViews.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBuilder.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"

namespace ks::test {

inline std::string HomeResources() {
    const char* env = std::getenv("KS_RESOURCES");
    return env ? env : std::string(KS_SOURCE_DIR) + "/build/resources";
}

class HomeOverlayTest : public ::testing::Test {
protected:
    static constexpr float STRIP_OFFSET = 2015;

    void SetUp() override {
        harness = std::make_unique<HeadlessHarness>(GameSettings(), 1.0f / 60.0f);
        engine().resources.SetRoot(HomeResources());
        store = &UseMemoryStore(engine());
        DataController::Create();
        LocalizeController::Create();
        ResourceController::Create();
        TimeController::Create();
        SoundController::Create();
        PlayerDataController::Instance().SetLanguage(LocalType::English);
        BeforeScene();
        BuildHome();
        harness->Step();
    }
    void TearDown() override { harness.reset(); }
    /// Runs after the record is loaded and before the scene is built.
    virtual void BeforeScene() {}

    void BuildHome() {
        UiBuilder ui{engine()};
        canvas = engine().CreateObject("Canvas");
        EnsureRectTransform(canvas);
        canvas->AddComponent<Canvas>();
        home = engine().CreateObject("HomeScene")->AddComponent<HomeScene>();
        home->canvas = canvas;
        home->UIRoot = ui.StretchRect("UIRoot", canvas)->gameObject();
        // The strip stands on its right page, as after a tap on the upgrade tab.
        GameObject* strip =
            ui.Rect("Strip", home->UIRoot.Get(), {0.5f, 0.5f}, {-STRIP_OFFSET, 0}, {1080, 1920})
                ->gameObject();
        home->scrollController = strip->AddComponent<ScrollController>();
        GameObject* right =
            ui.Rect("UpgradePage", strip, {0.5f, 0.5f}, {STRIP_OFFSET, 0}, {1080, 1920})
                ->gameObject();
        GameObject* overlay = ui.StretchRect("Overlay", canvas)->gameObject();
        home->upgradePage = BuildUpgradePage(ui, right, *home);
        home->homeMenu = BuildHomeMenu(ui, overlay, *home);
        home->shopPage = BuildShopPage(ui, overlay, *home);
        StoryViews story = BuildStory(ui, overlay, *home);
        home->storyPage = story.storyPage;
        home->storyController = story.storyController->gameObject();
    }

    Engine& engine() { return harness->engine(); }
    static PlayerData& record() { return PlayerDataController::Instance().playerData; }
    static std::string Say(const char* key, int language) {
        return LocalizeController::Instance().GetText(key, language);
    }

    /// An object of the scene by its path under the canvas ("UIRoot/Strip/UpgradePage/...").
    GameObject* At(const std::string& path) {
        Transform* t = canvas->transform.Find(path);
        EXPECT_TRUE(t) << "no object " << path;
        return t ? t->gameObject() : nullptr;
    }
    template <class T>
    T* At(const std::string& path) {
        GameObject* o = At(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    /// Presses and releases the pointer on the middle of a widget, as a player's tap.
    void Tap(const std::string& path) {
        harness->Step();  // the widget takes its place on the screen
        GameObject* o = At(path);
        ASSERT_TRUE(o);
        ASSERT_TRUE(o->activeInHierarchy()) << path << " is hidden";
        harness->TapScreen(ScreenBounds(*o->GetComponent<RectTransform>()).Center());
    }

    std::unique_ptr<HeadlessHarness> harness;
    MemoryStore* store = nullptr;
    GameObject* canvas = nullptr;
    HomeScene* home = nullptr;
};

}  // namespace ks::test

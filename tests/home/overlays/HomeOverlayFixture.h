#pragma once
// The home scene as the game builds it, in the headless engine over the shipped content,
// with the player's record in memory: the upgrade page on the strip's right, the settings
// menu, the shop and the story above it. Tests tap widgets where a player would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/GameLook.h"
#include "core/GameResources.h"
#include "core/GameSettings.h"
#include "core/SoundController.h"
#include "core/start/StartServices.h"
#include "home/HomeMenu.h"
#include "home/HomeScene.h"
#include "home/ScrollController.h"
#include "home/ShopPage.h"
#include "home/StoryController.h"
#include "home/UpgradePage.h"
#include "home/scene/HomeSceneBuilder.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"

namespace ks::test {

inline std::string HomeResources() {
    return GameResources();
}

class HomeOverlayTest : public ::testing::Test {
protected:
    static constexpr const char* UPGRADE_TAB = "UIRoot/Tabs/UpgradeTab";

    void SetUp() override {
        harness = std::make_unique<HeadlessHarness>(GameSettings(), 1.0f / 60.0f);
        engine().resources.SetRoot(HomeResources());
        store = &UseMemoryStore(engine());
        StartServices(engine());
        PlayerDataController::Instance().SetLanguage(LocalType::English);
        BeforeScene();
        home = BuildHomeScene(engine());
        canvas = home->canvas.Get();
        harness->Step();
    }
    void TearDown() override { harness.reset(); }
    /// Runs after the record is loaded and before the scene is built.
    virtual void BeforeScene() {}

    /// The player's way to the upgrade page: a tap on its tab, then the strip settles.
    void OpenUpgradePage() {
        Tap(UPGRADE_TAB);
        ScrollController& strip = *home->scrollController;
        for (int i = 0; i < 120 && strip.autoMoveScroll; ++i)
            harness->Step();
        ASSERT_FALSE(strip.autoMoveScroll) << "the strip did not settle on the upgrade page";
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

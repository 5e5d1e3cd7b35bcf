#pragma once
// The home scene in the headless engine over the shipped content, with the player's record
// kept in memory, and the touches a player makes on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/GameResources.h"
#include "core/GameSettings.h"
#include "core/Particle.h"
#include "core/start/StartServices.h"
#include "home/GameStartPage.h"
#include "home/HomeMenu.h"
#include "home/HomeScene.h"
#include "home/HomeUIController.h"
#include "home/ScrollController.h"
#include "home/ShopPage.h"
#include "home/scene/HomeSceneBuilder.h"
#include "platform/anim/ParticleEmitter.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"
#include "startup/scene/StartupScenes.h"

namespace ks::test {

inline std::string HomeResources() {
    return GameResources();
}

class HomeTest : public ::testing::Test {
protected:
    static constexpr const char* STRIP = "Canvas/UIRoot/Strip";
    static constexpr const char* PLAY_PAGE = "Canvas/UIRoot/Strip/PlayPage";
    static constexpr const char* BAR = "Canvas/UIRoot/MoneyBar";
    static constexpr const char* TABS = "Canvas/UIRoot/Tabs";
    static constexpr const char* EXIT_PANEL = "Canvas/Overlay/ExitPanel";

    void SetUp() override {
        harness = std::make_unique<HeadlessHarness>(GameSettings(), 1.0f / 60.0f);
        engine().resources.SetRoot(HomeResources());
        store = &UseMemoryStore(engine());
        StartServices(engine());
        // The device's back key, as every road into the game installs it.
        InstallDeviceServices(engine());
        UiSystem::Of(engine());
        auto bare = [](const char* n) {
            return SceneDefinition{n, std::string("Scenes/") + n, [](Engine&) {}};
        };
        engine().SetBuildList({bare("Title"),
                               {"Home", "Scenes/Home", [](Engine& e) { BuildHomeScene(e); }},
                               bare("Game"),
                               bare("Loading"),
                               bare("Intro")});
    }
    void TearDown() override { harness.reset(); }

    /// Loads the home scene and lets every page start.
    void Load() {
        engine().LoadScene(1);
        harness->Step(2);
        home = engine().FindObjectOfType<HomeScene>();
        // A failure here returns from Load alone, and strip and page stay null.
        ASSERT_TRUE(home);
        strip = home->scrollController.Get();
        page = home->gameStartPage.Get();
    }

    Engine& engine() { return harness->engine(); }
    ContentStore& content() { return DataController::Instance(); }
    PlayerDataController& progress() { return PlayerDataController::Instance(); }
    PlayerData& record() { return progress().playerData; }

    GameObject* Widget(const std::string& path) {
        GameObject* o = engine().Find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    Vec2 Centre(const std::string& path) {
        GameObject* o = Widget(path);
        return o ? ScreenBounds(*o->GetComponent<RectTransform>()).Center() : Vec2{};
    }
    /// Taps the middle of a widget on the screen.
    void Tap(const std::string& path) { harness->TapScreen(Centre(path)); }
    std::string TextOf(const std::string& path) {
        GameObject* o = Widget(path);
        return o ? o->GetComponent<Text>()->text : std::string();
    }
    bool Shown(const std::string& path) {
        GameObject* o = engine().Find(path);
        return o && o->activeInHierarchy();
    }
    /// Steps until the strip has settled (or two seconds passed).
    void Settle() {
        for (int i = 0; i < 120 && strip->autoMoveScroll; ++i)
            harness->Step();
    }
    float StripX() { return strip->StripX(); }
    /// A quick flick of the finger: past the drag threshold, a stretch, and a release well
    /// beyond where the finger was two frames before.
    void Flick(int dir) {
        const float y = 1000, x0 = dir < 0 ? 800.0f : 280.0f;
        harness->PressScreen({x0, y});
        harness->DragScreen({x0 + dir * 40.0f, y});
        harness->DragScreen({x0 + dir * 190.0f, y});
        harness->ReleaseScreen({x0 + dir * 390.0f, y});
    }
    float TabY(const std::string& tab) {
        return Widget(std::string(TABS) + "/" + tab)
            ->GetComponent<RectTransform>()
            ->anchoredPosition()
            .y;
    }

    std::unique_ptr<HeadlessHarness> harness;
    // Borrowed from UseMemoryStore; its saves counter tells tests how often the record was
    // written.
    MemoryStore* store = nullptr;
    HomeScene* home = nullptr;
    ScrollController* strip = nullptr;
    GameStartPage* page = nullptr;
};

}  // namespace ks::test

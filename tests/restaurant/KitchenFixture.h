#pragma once
// The kitchen page, recipe page and completion panel built as the home scene builds them,
// in a headless engine whose wall clock the test sets, over a player's record kept in
// memory; a small stand-in for the home scene records what the kitchen asks of it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/GameLook.h"
#include "core/GameResources.h"
#include "core/GameSettings.h"
#include "core/InterfaceKit.h"
#include "core/ResourceController.h"
#include "core/TimeController.h"
#include "core/start/StartServices.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"
#include "progress/SaveSerializer.h"
#include "restaurant/CompletePanel.h"
#include "restaurant/CookPage.h"
#include "restaurant/CustomerController.h"
#include "restaurant/KitchenCounter.h"
#include "restaurant/KitchenHost.h"
#include "restaurant/KitchenPage.h"
#include "restaurant/scene/KitchenPageView.h"

namespace ks::test {

inline std::string KitchenResources() {
    return GameResources();
}

/// What the home scene offers the kitchen, with every request counted.
class TestKitchenHost : public Component, public KitchenHost {
public:
    Ref<GameObject> cookPage;
    bool popupOn = false;
    std::string themeNum = "1";
    int goldChanges = 0, cookPageOpened = 0, cookPageClosed = 0, lateUnlocks = 0;
    int smallParticles = 0, middleParticles = 0, bigParticles = 0;

    void OnValueChangedGold() override {
        ++goldChanges;
        goldValueChangeEvent.Invoke();
    }
    void OnOffCookPage(bool on) override {
        ++(on ? cookPageOpened : cookPageClosed);
        if (cookPage)
            cookPage->SetActive(on);
        LockScroll(on);
    }
    void LockScroll(bool on) override {
        if (on)
            popupOn = true;
        else
            LateUnlock();
    }
    void LateUnlock() override {
        ++lateUnlocks;
        StartCoroutine([](TestKitchenHost* self) -> Routine {
            co_await NextFrame();
            self->popupOn = false;
        }(this));
    }
    bool PopupOn() const override { return popupOn; }
    void SetPopupOn(bool on) override { popupOn = on; }
    void PlaySmallParticle(Vec3) override { ++smallParticles; }
    void PlayMiddleParticle(Vec3) override { ++middleParticles; }
    void PlayBigParticle(Vec3) override { ++bigParticles; }
    std::string ThemeNum() const override { return themeNum; }
};

class KitchenTest : public ::testing::Test {
protected:
    /// A fixed wall clock, whole seconds so every span below is exact.
    static constexpr double START = 1'700'000'000;
    static constexpr int HOME = 1, BATTLE = 2;

    void SetUp() override { MakeEngine({}); }
    void TearDown() override { harness.reset(); }

    /// A fresh engine over the given saved bytes (none: a first run), with the services
    /// the home scene starts and the clock at START.
    void MakeEngine(std::vector<uint8_t> saved, double clock = START) {
        harness.reset();
        harness = std::make_unique<HeadlessHarness>(GameSettings(), 1.0f / 60.0f);
        engine().resources.SetRoot(KitchenResources());
        engine().clock.SetFixed(clock);
        store = &UseMemoryStore(engine());
        store->bytes = std::move(saved);
        StartServices(engine());
        TimeController::Instance().InitTimeController();
        auto bare = [](const char* n) {
            return SceneDefinition{n, std::string("Scenes/") + n, [](Engine&) {}};
        };
        engine().SetBuildList({bare("Title"),
                               {"Home", "Scenes/Home", [this](Engine& e) { BuildHome(e); }},
                               bare("Game"),
                               bare("Loading"),
                               bare("Intro")});
    }

    /// Loads the home scene (the kitchen starts on its first frame).
    void Open() {
        engine().LoadScene(HOME);
        harness->Step(2);
    }

    /// The game closes (saving as it does) and starts again `closedFor` seconds later.
    void Restart(double closedFor) {
        const double now = engine().clock.UtcNow().ToUnixSeconds();
        engine().Shutdown();
        MakeEngine(store->bytes, now + closedFor);
        Open();
    }

    void BuildHome(Engine& e) {
        GameObject* cameraObject = e.CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform.localPosition = {0, 0, -10};
        cameraObject->AddComponent<Camera>()->backgroundColor = Look::CREAM;
        GameObject* canvasObject = e.CreateObject("Canvas");
        auto* canvas = canvasObject->AddComponent<Canvas>();
        canvas->planeDistance = 5;
        InterfaceKit ui{e};
        GameObject* page =
            ui.Rect("Kitchen", canvasObject, {0.5f, 0.5f}, {0, 0}, {1080, 1920})->gameObject();
        GameObject* overlay = ui.StretchRect("Overlay", canvasObject)->gameObject();
        host = e.CreateObject("Home")->AddComponent<TestKitchenHost>();
        host->themeNum = themeNum;
        views = BuildKitchenPage(ui, page, overlay, *host);
        host->cookPage = views.cookPage->gameObject();
        // The home scene's start refreshes every page's texts.
        views.kitchenPage->ChangeLanguageData();
        views.cookPage->ChangeLanguageData();
    }

    Engine& engine() { return harness->engine(); }
    PlayerData& record() { return PlayerDataController::Instance().playerData; }
    ContentStore& content() { return DataController::Instance(); }
    /// What the last save wrote.
    PlayerData Saved() const { return SaveSerializer::Read(store->bytes); }

    KitchenPage* kitchen() { return views.kitchenPage; }
    KitchenCounter* counter(int i) { return kitchen()->counters.at(static_cast<size_t>(i)).Get(); }
    CustomerController* line() { return views.customerController; }
    CompletePanel* panel() { return views.completePanel; }
    CookPage* cookPage() { return views.cookPage; }

    GameObject* Find(const std::string& path) {
        GameObject* o = engine().Find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    /// Taps a widget where the player sees it.
    void Tap(GameObject* o) {
        ASSERT_TRUE(o);
        Rect r = ScreenBounds(*o->GetComponent<RectTransform>());
        harness->TapScreen(r.Center());
    }
    void Tap(const std::string& path) { Tap(Find(path)); }
    void TapCounter(int i, const std::string& part) {
        Tap("Canvas/Kitchen/Counters/Counter" + std::to_string(i) + "/" + part);
    }
    /// Lets the recipe page finish its slide.
    void Settle() { harness->Advance(1.5); }
    /// Moves the wall clock on (the game keeps running).
    void Wait(double seconds) {
        engine().clock.Advance(seconds);
        harness->Step();
    }

    /// The player's path to a dish: the counter's cook button, a recipe paper, the make button.
    void CookOn(int counterIndex, int paper) {
        TapCounter(counterIndex, "SelectCook");
        Settle();
        Tap("Canvas/Overlay/CookPage/Paper" + std::to_string(paper) + "/ShowRecipe");
        Tap("Canvas/Overlay/CookPage/Table/Make");
        Settle();
    }
    /// Touches a finished pan, waits for the packing and collects the dish.
    void Collect(int counterIndex) {
        TapCounter(counterIndex, "Pan");
        harness->Advance(1.6);
        Tap("Canvas/Overlay/CompletePanel/Collect");
    }
    /// A cooking entry started `ago` seconds before START.
    CookSaveData Entry(const std::string& dish, double ago = 0) {
        return CookSaveData(LocalAt(START - ago), content().cookDataList.at(dish));
    }
    /// The local date-time the engine's clock shows at a unix time.
    static DateTime LocalAt(double unix) {
        const auto offset = LocalUtcOffsetSeconds(static_cast<int64_t>(unix));
        return DateTime::FromUnixSeconds(unix + static_cast<double>(offset), DateTimeKind::Local);
    }
    /// Every material of theme 1 in stock.
    void StockTheme1(int count) {
        for (const char* m : {"2102", "2104", "2106", "2108"})
            record().materialList[m] = count;
    }

    std::unique_ptr<HeadlessHarness> harness;
    MemoryStore* store = nullptr;
    TestKitchenHost* host = nullptr;
    KitchenViews views;
    std::string themeNum = "1";
};

}  // namespace ks::test

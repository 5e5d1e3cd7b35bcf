// The back key through the game as it is installed: for each thing a player can have on
// screen, what one press of back leaves there, and what a second press leaves. Only back
// on the quit question that back itself opened ends the game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "battle/MenuPanel.h"
#include "core/GameSettings.h"
#include "core/TimeController.h"
#include "home/HomeMenu.h"
#include "home/HomeScene.h"
#include "home/ShopPage.h"
#include "home/StoryController.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"
#include "restaurant/CompletePanel.h"
#include "restaurant/CookPage.h"
#include "restaurant/KitchenPage.h"
#include "services/StandInAdvertService.h"

namespace ks {
namespace {

std::string Resources() {
    const char* env = std::getenv("KS_RESOURCES");
    return env ? env : std::string("resources");
}

class BackGame {
public:
    explicit BackGame(const char* scene) {
        Engine& e = h.engine();
        e.resources.SetRoot(Resources());
        store = &UseMemoryStore(e);
        LaunchOptions options;
        options.scene = scene;
        options.stage = scene == std::string("battle") ? "4101" : "";
        InstallGame(e, options);
        e.LoadScene(StartSceneIndex(options));
        h.Step(10);
    }

    HeadlessHarness h{GameSettings(), 1.0f / 30.0f};
    MemoryStore* store = nullptr;

    Engine& engine() { return h.engine(); }
    HomeScene* home() { return engine().FindObjectOfType<HomeScene>(); }
    void Tap(const std::string& path) {
        GameObject* o = engine().Find(path);
        ASSERT_TRUE(o) << path;
        h.TapScreen(ScreenBounds(*o->GetComponent<RectTransform>()).Center());
    }
    void Back() {
        h.PressKey("Escape");
        h.Step();
    }
    std::string Toast() { return UiSystem::Of(engine()).currentToast(); }

    /// The topmost thing on screen, as the player sees it.
    std::string OnScreen() {
        if (engine().device.quitRequested())
            return "quit";
        if (auto* adverts = engine().FindExtension<StandInAdvertService>();
            adverts && adverts->showing())
            return "advert";
        if (HomeScene* s = home())
            return HomeTop(*s);
        if (engine().FindObjectOfType<MenuPanel>())
            return TimeController::Instance().PowerPause() ? "battle menu" : "menu, not paused";
        return TimeController::Instance().PowerPause() ? "battle, paused" : "battle";
    }

private:
    static bool Up(const GameObject* o) { return o && o->activeInHierarchy(); }
    std::string HomeTop(HomeScene& s) {
        if (Up(s.exitPanel.Get()))
            return "exit panel";
        auto* story =
            s.storyController ? s.storyController->GetComponent<StoryController>() : nullptr;
        if (story && Up(s.storyController.Get()) && story->playingChapter() >= 0)
            return "chapter";
        if (Up(s.storyPage.Get()))
            return "story page";
        if (Up(s.shopPage->gameObject()))
            return "shop";
        if (Up(s.homeMenu->gameObject()))
            return "menu";
        if (Up(s.kitchenPage->completePanel->gameObject()))
            return "completion panel";
        if (Up(s.cookPage->gameObject()) && s.kitchenPage->CookPageIn())
            return "recipe page";
        return s.UIRoot->activeSelf() ? "home" : "home hidden";
    }
};

const char* const BAR = "Canvas/UIRoot/MoneyBar/";
const char* const COUNTER = "Canvas/UIRoot/Strip/KitchenPage/Counters/Counter0/";
const char* const COOK_PAGE = "Canvas/Overlay/CookPage/";

void OpenRecipePage(BackGame& g) {
    g.Tap("Canvas/UIRoot/Tabs/KitchenTab");
    g.h.Advance(1);
    g.Tap(std::string(COUNTER) + "SelectCook");
    g.h.Advance(1.5);
}

struct BackCase {
    const char* name;
    const char* scene;
    std::function<void(BackGame&)> open;  // reached as a player would
    const char* before;
    const char* afterOne;
    const char* afterTwo;
};

const BackCase CASES[] = {
    {"home, nothing open", "home", [](BackGame&) {}, "home", "exit panel", "quit"},
    {"recipe page", "home", OpenRecipePage, "recipe page", "home", "home"},
    {"completion panel", "home",
     [](BackGame& g) {
         PlayerDataController::Instance().playerData.GetAllMaterialForDebug();
         OpenRecipePage(g);
         g.Tap(std::string(COOK_PAGE) + "Paper0/ShowRecipe");
         g.Tap(std::string(COOK_PAGE) + "Table/Make");
         g.h.Advance(1.5);
         g.engine().clock.Advance(24 * 3600);
         g.h.Step(3);
         g.Tap(std::string(COUNTER) + "Pan");
         g.h.Advance(1.6);
     },
     "completion panel", "home", "home"},
    {"shop", "home", [](BackGame& g) { g.Tap(std::string(BAR) + "ShopButton"); }, "shop", "home",
     "exit panel"},
    {"menu", "home", [](BackGame& g) { g.Tap(std::string(BAR) + "MenuButton"); }, "menu", "home",
     "exit panel"},
    {"story chapter", "home",
     [](BackGame& g) {
         g.Tap(std::string(BAR) + "StoryButton");
         g.Tap("Canvas/Overlay/StoryPage/Board/0");
         g.h.Step(2);
     },
     "chapter", "story page", "home"},
    {"exit panel from its button", "home",
     [](BackGame& g) { g.Tap(std::string(BAR) + "ExitButton"); }, "exit panel", "home",
     "exit panel"},
    {"advert", "home",
     [](BackGame& g) {
         g.Tap(std::string(BAR) + "ShopButton");
         g.h.Advance(1);
         g.Tap("Canvas/Overlay/ShopPage/Board/AdsButton");
         g.h.Step(2);
     },
     "advert", "advert", "advert"},
    {"battle", "battle", [](BackGame& g) { g.h.Advance(4); }, "battle", "battle menu", "battle"},
    {"battle pause menu", "battle",
     [](BackGame& g) {
         g.h.Advance(4);
         g.Tap("Canvas/TopBar/MenuButton");
     },
     "battle menu", "battle", "battle menu"},
};

TEST(BackKey, EachPressClosesWhatIsOnTopAndOnlyTheQuitQuestionQuits) {
    for (const BackCase& c : CASES) {
        SCOPED_TRACE(c.name);
        BackGame g(c.scene);
        c.open(g);
        ASSERT_EQ(g.OnScreen(), c.before);
        g.Back();
        EXPECT_EQ(g.OnScreen(), c.afterOne);
        g.Back();
        EXPECT_EQ(g.OnScreen(), c.afterTwo);
    }
}

TEST(BackKey, TheQuitQuestionSaysSoInThePlayersLanguageAndQuittingSaves) {
    const struct {
        LocalType language;
        const char* toast;
    } cases[] = {
        {LocalType::English, "Press back once more to quit."},
        {LocalType::Korean, "한번 더 뒤로가기를 누르면 종료됩니다."},
        {LocalType::Japanese, "もう一度「戻る」を押すと終了します。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LocalTypeName(c.language));
        BackGame g("home");
        PlayerDataController::Instance().SetLanguage(c.language);
        g.Back();
        EXPECT_EQ(g.Toast(), c.toast);
        const int saves = g.store->saves;
        g.Back();
        EXPECT_TRUE(g.engine().device.quitRequested());
        EXPECT_EQ(g.store->saves, saves + 1) << "the record is written before the game ends";
    }
}

TEST(BackKey, AnAdvertEndsWithNothingWaitingBehindIt) {
    BackGame g("home");
    g.Tap(std::string(BAR) + "ShopButton");
    g.h.Advance(1);
    g.Tap("Canvas/Overlay/ShopPage/Board/AdsButton");
    g.Back();
    g.Back();
    g.engine().Extension<StandInAdvertService>().Close();
    g.h.Step(2);
    EXPECT_EQ(g.OnScreen(), "shop");
}

}  // namespace
}  // namespace ks

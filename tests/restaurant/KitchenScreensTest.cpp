// Pictures of the kitchen's screens, drawn by the software renderer, for a person to look
// at: run with --gtest_also_run_disabled_tests; the PNGs go to the working folder.

#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "core/ScreenCamera.h"

namespace ks::test {
namespace {

struct Language {
    LocalType type;
    const char* suffix;
};

// GoogleTest finds this overload through the type's namespace and uses it when it prints the
// parameter, so a failure names the language by its suffix.
void PrintTo(const Language& l, std::ostream* os) {
    *os << l.suffix;
}

class KitchenScreens : public KitchenTest, public ::testing::WithParamInterface<Language> {
protected:
    test::ScreenCamera camera;

    void TearDown() override {
        camera.Close();
        KitchenTest::TearDown();
    }
    void OpenDrawn() {
        PlayerDataController::Instance().SetLanguage(GetParam().type);
        Open();
        ASSERT_TRUE(camera.Open(engine()));
    }
    void Shot(const std::string& name) {
        EXPECT_TRUE(camera.Shot(*harness, "kitchen-" + name + "-" + GetParam().suffix + ".png"));
    }
};

TEST_P(KitchenScreens, DISABLED_EveryScreen) {
    StockTheme1(6);
    record().materialList["2108"] = 150;
    record().goldCash = 1200;
    record().diamondCash = 4;
    OpenDrawn();
    harness->Advance(0.5);
    Shot("fresh");

    CookOn(0, 0);
    CookOn(1, 1);
    // The first paper's dish takes 60 seconds: this wait leaves it half done, and the 31 seconds
    // after the next picture carry it just past the end.
    Wait(30);
    Shot("two-cooking");

    Wait(31);
    Shot("one-finished");

    TapCounter(0, "Pan");
    harness->Advance(0.5);
    Shot("packing");
    harness->Advance(1.2);
    Shot("complete-panel");
    Tap("Canvas/Overlay/CompletePanel/Collect");
    // Times count from the collection. The flight lasts one second, so 0.5 catches the box midway;
    // 1.4 is past the point, 0.3 into the turn, where the customer shows its back; 2.1 falls just
    // after the payment at about 2.0.
    harness->Advance(0.5);
    Shot("box-flying");
    harness->Advance(0.9);
    Shot("customer-turns");
    harness->Advance(0.7);
    Shot("sale");

    TapCounter(0, "SelectCook");
    Settle();
    Tap("Canvas/Overlay/CookPage/Paper0/ShowRecipe");
    Shot("recipe-enough");
    Tap("Canvas/Overlay/CookPage/Paper3/ShowRecipe");
    Shot("recipe-short");
}

INSTANTIATE_TEST_SUITE_P(Languages, KitchenScreens,
                         ::testing::Values(Language{LocalType::English, "en"},
                                           Language{LocalType::Korean, "ko"},
                                           Language{LocalType::Japanese, "ja"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

}  // namespace
}  // namespace ks::test

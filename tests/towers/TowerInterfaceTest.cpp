// What the player's finger meets on the battle screen: the bars, buttons and open panels
// take their touches and leave the slots beneath alone; a selected tower shows its range;
// a bought material flies in and its "+1" rises, both going back to their pools.

#include <algorithm>
#include <cmath>

#include "TowerBattleFixture.h"
#include "battle/GameSceneView.h"
#include "battle/MaterialPostBox.h"
#include "core/GlobalConstant.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "towers/InputReceiver.h"
#include "towers/TowerLayers.h"

namespace ks::test {
namespace {

class InterfaceTest : public TowerBattleTest {
protected:
    GameObject* Widget(const std::string& path) {
        GameObject* o = scene->canvas->Find(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    Vec2 CentreOf(const std::string& path) { return ScreenOf(Widget(path)); }

    /// The free slot under a screen point, ignoring the interface over it.
    TowerZone* SlotUnder(Vec2 screen) {
        Vec2 world = InputReceiver::ScreenToWorld(screen);
        for (Collider2D* c : engine().physics.OverlapPointAll(world, 1u << TowerLayers::TOWER_ZONE))
            if (TowerZone* z = c->gameObject()->GetComponentInParent<TowerZone>(); z && !z->used)
                return z;
        return nullptr;
    }
    /// Scrolls the map so that a free slot other than `besides` lies right under the
    /// screen point. The interface moves with the camera: the point stays on its widget.
    TowerZone* PutSlotUnder(Vec2 screen, const TowerZone* besides = nullptr) {
        Vec2 world = InputReceiver::ScreenToWorld(screen);
        TowerZone* best = nullptr;
        float bestDistance = 1e9f;
        for (TowerZone* z : engine().FindObjectsOfType<TowerZone>()) {
            Vec3 p = z->transform().position();
            float d = std::abs(p.x - world.x) * 100 + std::abs(p.y - world.y);
            if (!z->used && z != besides && d < bestDistance)
                bestDistance = d, best = z;
        }
        if (!best)
            return nullptr;
        Transform& rig = Camera::main()->transform();
        Vec3 at = rig.position();
        at.y += best->transform().position().y - world.y;
        rig.SetPosition(at);
        harness->Step();
        return SlotUnder(screen) == best ? best : nullptr;
    }
    bool AnyTowerPanelOpen() {
        return support().createPanel->gameObject()->activeSelf() ||
               support().upgradePanel->gameObject()->activeSelf() ||
               support().requestPanel->gameObject()->activeSelf();
    }
};

// --- taps on the interface ---

enum class Opened { Nothing, BuildPanel, UpgradePanel, Menu };

struct TapCase {
    const char* name;
    Opened opened;     // what is open before the tap
    const char* path;  // the widget tapped, under the canvas
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class TapsOnTheInterface : public InterfaceTest, public ::testing::WithParamInterface<TapCase> {};

// Whatever the tap presses, the slot under it is never selected and no build panel opens
// for it; a panel that was open stays with its own slot.
TEST_P(TapsOnTheInterface, SelectNothingUnderThem) {
    const TapCase& c = GetParam();
    WaitForStart();
    scene->GetSilver(1000);  // so the buy button is live and buys
    TowerZone* opened = nullptr;
    switch (c.opened) {
        case Opened::Nothing:
            break;
        case Opened::BuildPanel:
            opened = ZoneByThePath();
            TapWorld(opened->transform().position());
            ASSERT_TRUE(StepUntil([&] { return !support().createPanel->_open; }, 2));
            break;
        case Opened::UpgradePanel: {
            Tower* tower = Build(ZoneByThePath(), 3);
            ASSERT_TRUE(tower);
            OpenUpgrade(tower);
            opened = tower->towerZone.Get();
            break;
        }
        case Opened::Menu:
            TapWidget(Widget("TopBar/MenuButton"));
            break;
    }
    Vec2 point = CentreOf(c.path);
    TowerZone* under = PutSlotUnder(point, opened);
    ASSERT_TRUE(under) << c.name << ": no slot could be put under the widget";

    harness->TapScreen(point);
    harness->Step(30);
    EXPECT_FALSE(under->_clicked) << c.name;
    EXPECT_NE(controller->_selectTowerZone.Get(), under) << c.name;
    if (c.opened == Opened::Nothing || c.opened == Opened::Menu) {
        EXPECT_FALSE(AnyTowerPanelOpen()) << c.name;
    }
    if (opened) {
        EXPECT_EQ(controller->_selectTowerZone.Get(), opened) << c.name;
    }
}

const TapCase TAP_CASES[] = {
    {"SpeedButton", Opened::Nothing, "BottomBar/AccelButton"},
    {"PauseButton", Opened::Nothing, "BottomBar/PlayPauseButton"},
    {"BuyButton", Opened::Nothing, "BottomBar/BuyMaterial"},
    {"MaterialCounter", Opened::Nothing, "BottomBar/MaterialB"},
    {"BottomBar", Opened::Nothing, "BottomBar"},
    {"MenuButton", Opened::Nothing, "TopBar/MenuButton"},
    {"TopBar", Opened::Nothing, "TopBar"},
    {"BuildPanelFrame", Opened::BuildPanel, "TowerPanels/CreatePanel/Frame"},
    {"UpgradePanelFrame", Opened::UpgradePanel, "TowerPanels/UpgradePanel/Frame"},
    {"MenuBoard", Opened::Menu, "MenuPanel/Board"},
    {"MenuContinue", Opened::Menu, "MenuPanel/Board/Continue"},
};

INSTANTIATE_TEST_SUITE_P(Widgets, TapsOnTheInterface, ::testing::ValuesIn(TAP_CASES),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             return std::string(info.param.name);
                         });

// --- what covers what ---

// Where a text is drawn in this frame's list; -1 when it is not drawn.
int DrawIndexOf(Engine& engine, const std::string& text) {
    RenderSystem& rs = RenderSystem::Of(engine);
    rs.BuildFrame();
    const auto& commands = rs.frame().commands();
    for (size_t i = 0; i < commands.size(); ++i)
        if (commands[i].kind == DrawCommand::Kind::Text && commands[i].text == text)
            return static_cast<int>(i);
    return -1;
}

// The confirmation is drawn over the wave banner (which used to hide the tower's name),
// and the battle menu over the confirmation.
TEST_F(InterfaceTest, ConfirmationDrawsOverTheWaveBannerAndUnderTheMenu) {
    WaitForStart();
    TowerZone* zone = ZoneByThePath();
    TapWorld(zone->transform().position());
    ASSERT_TRUE(StepUntil([&] { return support().createPanel->buttonBase->activeSelf(); }, 2));
    TapWidget(CreateButton(3));
    ASSERT_TRUE(support().requestPanel->gameObject()->activeSelf());
    scene->unitController->nextWaveObject->SetActive(true);
    harness->Step();

    const std::string name = support().requestPanel->createPanel->nameText->text;
    ASSERT_FALSE(name.empty());
    Text* bannerText = scene->unitController->nextWaveObject->GetComponentInChildren<Text>();
    ASSERT_TRUE(bannerText);
    int banner = DrawIndexOf(engine(), bannerText->text);
    int board = DrawIndexOf(engine(), name);
    ASSERT_GE(banner, 0);
    ASSERT_GE(board, 0);
    EXPECT_LT(banner, board);

    TimeController::Instance().SetPowerPause(true);
    scene->view->SetMenuVisible(true);
    Text* menuTitle = Widget("MenuPanel/Board/Title")->GetComponent<Text>();
    EXPECT_GT(DrawIndexOf(engine(), menuTitle->text), DrawIndexOf(engine(), name));
}

// A press's spark shows over the menu and the end panel; what the buy button bought flies
// under the tower panels and so under both (it used to hang over them, frozen by the pause).
TEST_F(InterfaceTest, SparksDrawOverEveryPanelAndPurchasesUnderTheTowerPanels) {
    WaitForStart();
    GameObject* canvas = scene->canvas.Get();
    auto order = [&](const char* name) {
        GameObject* o = canvas->Find(name);
        EXPECT_TRUE(o) << name;
        return o ? o->transform.GetSiblingIndex() : -1;
    };
    EXPECT_LT(order("Parcels"), order("TowerPanels"));
    EXPECT_LT(order("TowerPanels"), order("MenuPanel"));
    EXPECT_LT(order("MenuPanel"), order("SmallParticle"));
    EXPECT_LT(order("EndPanel"), order("SmallParticle"));

    GameObject* parcels = canvas->Find("Parcels");
    auto under = [&](const Component* c) {
        for (const Transform* t = &c->transform(); t; t = t->parent())
            if (t == &parcels->transform)
                return true;
        return false;
    };
    scene->GetSilver(100);
    TapWidget(canvas->Find("BottomBar/BuyMaterial"));
    harness->Step();
    MaterialPostBox* box = nullptr;
    for (MaterialPostBox* b : engine().FindObjectsOfType<MaterialPostBox>())
        if (b->used)
            box = b;
    ASSERT_TRUE(box);
    EXPECT_TRUE(under(box));
    ASSERT_TRUE(StepUntil([&] { return engine().FindObjectOfType<InstantText>() != nullptr; }, 2));
    EXPECT_TRUE(under(engine().FindObjectOfType<InstantText>()));
}

// --- the range circle ---

TEST_F(InterfaceTest, SelectedTowerShowsItsRangeAndLevellingUpKeepsItsSize) {
    WaitForStart();
    Tower* tower = Build(ZoneByThePath(), 3);
    ASSERT_TRUE(tower);
    GameObject* circle = controller->rangeCircle.Get();
    ASSERT_TRUE(circle);
    EXPECT_FALSE(circle->activeInHierarchy());

    OpenUpgrade(tower);
    ASSERT_TRUE(circle->activeInHierarchy());
    auto* look = circle->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(look && look->sprite.get());
    // The picture is one unit across at scale 1, so its world width is the range's diameter.
    float across = look->sprite->WorldSize().x * circle->transform.lossyScale().x;
    EXPECT_NEAR(across, 2 * tower->rangeRadius, 1e-3f);
    EXPECT_GT(tower->rangeRadius, 0.5f);
    Vec3 at = circle->transform.position(), towerAt = tower->transform().position();
    EXPECT_FLOAT_EQ(at.x, towerAt.x);
    EXPECT_FLOAT_EQ(at.y, towerAt.y);

    // Cancel hides it; a level-up leaves the ring the same size.
    float before = circle->transform.localScale.x;
    TapWidget(support().upgradePanel->OpenBoard()->gameObject()->Find("Cancel"));
    EXPECT_FALSE(circle->activeInHierarchy());
    materials().stock.remainMatarialList = {99, 99, 99, 99};
    UpgradeBoard* board = OpenUpgrade(tower);
    TapWidget(board->buttonA->gameObject());
    Confirm();
    ASSERT_TRUE(tower->isElite);
    OpenUpgrade(tower);
    EXPECT_FLOAT_EQ(circle->transform.localScale.x, before);
}

// --- a purchase ---

TEST_F(InterfaceTest, PurchaseFliesABoxAndRaisesAPlusOneThatBothGoBackToTheirPools) {
    WaitForStart();
    scene->GetSilver(300);
    GameObject* buy = Widget("BottomBar/BuyMaterial");
    int before = 0;
    for (int n : materials().stock.remainMatarialList)
        before += n;

    TapWidget(buy);
    auto boxes = engine().FindObjectsOfType<MaterialPostBox>();
    ASSERT_EQ(boxes.size(), 1u);
    MaterialPostBox* box = boxes.front();
    EXPECT_TRUE(box->used && box->gameObject()->activeInHierarchy());
    // The box is drawn: it has a picture on the interface.
    EXPECT_TRUE(box->gameObject()->GetComponentInChildren<Image>());

    // It lands after a second of game time, and the "+1" rises from the counter.
    ASSERT_TRUE(StepUntil([&] { return !box->used; }, 2));
    EXPECT_FALSE(box->gameObject()->activeInHierarchy());
    int after = 0;
    for (int n : materials().stock.remainMatarialList)
        after += n;
    EXPECT_EQ(after, before + 1);
    auto texts = engine().FindObjectsOfType<InstantText>();
    ASSERT_EQ(texts.size(), 1u);
    InstantText* plus = texts.front();
    EXPECT_TRUE(plus->used);
    harness->Step();
    Text* shown = plus->gameObject()->GetComponentInChildren<Text>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "+1");

    ASSERT_TRUE(StepUntil([&] { return !plus->used; }, 2));
    EXPECT_FALSE(plus->gameObject()->activeInHierarchy());

    // A second purchase reuses both.
    TapWidget(buy);
    ASSERT_TRUE(StepUntil([&] { return !box->used; }, 2));
    EXPECT_EQ(engine().FindObjectsOfType<MaterialPostBox>(true).size(), 1u);
    EXPECT_EQ(engine().FindObjectsOfType<InstantText>(true).size(), 1u);
    EXPECT_TRUE(plus->used);
}

}  // namespace
}  // namespace ks::test

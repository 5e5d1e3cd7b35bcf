#include "home/scene/UpgradePageView.h"

#include <array>

#include "core/GlobalConstant.h"
#include "core/InterfaceKit.h"
#include "home/ContentBoard.h"
#include "home/UpgradePage.h"
#include "platform/anim/Animator.h"

namespace ks {

namespace {

const std::string BASE = GlobalConstant::UPGRADEPAGE_BASEPATH;
// The order here is the tool index: SELECT below and the tableImages, tableLights and
// tableFloorLights of UpgradePage follow it. The names also form sprite paths ending in, for
// example, "TableKnife", so renaming one changes the picture asked for. A list shorter than the
// count would still compile and leave null names at the end.
constexpr std::array<const char*, CONTENT_TYPE_COUNT> TABLE_NAMES = {"Knife", "Sauce", "Spicy",
                                                                     "Machine"};

// One line of the board: its label, the figure now, an arrow and the figure next level.
struct BoardRow {
    Text* label;
    Text* current;
    Text* next;
};

BoardRow Row(const InterfaceKit& ui, GameObject* board, const char* name, float y) {
    GameObject* row = ui.Rect(name, board, {0.5f, 0.5f}, {0, y}, {860, 80})->gameObject();
    BoardRow r;
    r.label = ui.Label("Label", row, "", Look::TEXT_BODY, Look::OUTLINE, {0, 0.5f}, {215, 0},
                       {430, 80}, TextAnchor::MiddleLeft);
    r.current = ui.Label("Current", row, "", Look::TEXT_BODY, Look::OUTLINE, {0.5f, 0.5f}, {100, 0},
                         {180, 80});
    ui.Pic("Arrow", row, BASE + "NextArrow", {0.5f, 0.5f}, {205, 0}, {44, 40});
    r.next =
        ui.Label("Next", row, "", Look::TEXT_BODY, Look::LEAF, {0.5f, 0.5f}, {320, 0}, {180, 80});
    return r;
}

}  // namespace

void BuildToolTables(const InterfaceKit& ui, GameObject* page, UpgradePage& upgrade) {
    using Select = void (UpgradePage::*)(GameObject*);
    static constexpr std::array<Select, CONTENT_TYPE_COUNT> SELECT = {
        &UpgradePage::OnTouchSelectKnifeButton, &UpgradePage::OnTouchSelectSauceButton,
        &UpgradePage::OnTouchSelectSpiceButton, &UpgradePage::OnTouchSelectMachineButton};
    GameObject* row = ui.Rect("Tables", page, {0.5f, 1}, {0, -560}, {1040, 330})->gameObject();
    for (size_t i = 0; i < TABLE_NAMES.size(); ++i) {
        const float x = -375.0f + 250.0f * static_cast<float>(i);
        auto* slot = ui.Rect(TABLE_NAMES[i], row, {0.5f, 0.5f}, {x, 0}, {250, 330})->gameObject();
        GameObject* floor =
            ui.Pic("FloorLight", slot, BASE + "FloorLight", {0.5f, 0.5f}, {0, -130}, {250, 80})
                ->gameObject();
        GameObject* light =
            ui.Pic("Light", slot, BASE + "Light", {0.5f, 0.5f}, {0, 30}, {270, 270})->gameObject();
        UpgradePage* p = &upgrade;
        Select select = SELECT[i];
        Button* table = ui.Btn("Table", slot, BASE + "Table" + TABLE_NAMES[i], {0.5f, 0.5f}, {0, 0},
                               {240, 300}, [p, select](GameObject* w) { (p->*select)(w); });
        // The tint of the page shows which table is chosen, not the button's own state.
        table->normalColor = table->pressedColor = Color::White();
        upgrade.tableImages[i] = static_cast<Image*>(table->targetGraphic.Get());
        upgrade.tableLights[i] = light;
        upgrade.tableFloorLights[i] = floor;
    }
}

ContentBoard* BuildContentBoard(const InterfaceKit& ui, GameObject* page, UpgradePage& upgrade,
                                HomeScene& home) {
    Image* back = ui.Img("Board", page, BASE + "Board", {0.5f, 1}, {0, -1200}, {980, 940});
    back->preserveAspect = false;
    GameObject* board = back->gameObject();
    auto* b = board->AddComponent<ContentBoard>();
    b->homeScene = &home;
    b->upgradeTargetImage = ui.Pic("Icon", board, "", {0.5f, 0.5f}, {-330, 315}, {210, 210});
    // The arrow that rises over the tool after a purchase.
    Image* arrow =
        ui.Pic("UpgradeArrow", board, BASE + "ArrowFrame00", {0.5f, 0.5f}, {-330, 300}, {160, 260});
    auto* animator = arrow->gameObject()->AddComponent<Animator>();
    animator->SetController("Animations/HomeScene/UpgradeArrow");
    upgrade.upgradeAnimator = animator;

    b->title = ui.Label("Title", board, "", Look::TEXT_BOARD_TITLE, Look::OUTLINE, {0.5f, 0.5f},
                        {95, 360}, {620, 90}, TextAnchor::MiddleLeft);
    GameObject* level = ui.Rect("Level", board, {0.5f, 0.5f}, {95, 270}, {620, 80})->gameObject();
    b->levelTitleText = ui.Label("Label", level, "", Look::TEXT_BODY, Look::WOOD_DARK, {0, 0.5f},
                                 {110, 0}, {220, 80}, TextAnchor::MiddleLeft);
    b->currentLevel = ui.Label("Current", level, "", Look::TEXT_LARGE, Look::OUTLINE, {0.5f, 0.5f},
                               {0, 0}, {140, 80});
    ui.Pic("Arrow", level, BASE + "NextArrow", {0.5f, 0.5f}, {105, 0}, {44, 40});
    b->nextLevel = ui.Label("Next", level, "", Look::TEXT_LARGE, Look::LEAF, {0.5f, 0.5f}, {215, 0},
                            {150, 80});
    ui.Pic("Rule", board, BASE + "Rule", {0.5f, 0.5f}, {0, 195}, {860, 16});

    BoardRow attack = Row(ui, board, "Attack", 130);
    BoardRow speed = Row(ui, board, "AttackSpeed", 45);
    BoardRow income = Row(ui, board, "Income", -40);
    b->specialTitleText = ui.Label("SpecialTitle", board, "", Look::TEXT_CAPTION, Look::ORANGE,
                                   {0.5f, 0.5f}, {-215, -112}, {430, 44}, TextAnchor::MiddleLeft);
    BoardRow special = Row(ui, board, "Special", -165);
    b->attackTitleText = attack.label;
    b->currentAdditionalAttack = attack.current;
    b->nextAdditionalAttack = attack.next;
    b->speedTitleText = speed.label;
    b->currentAdditionalAttackSpeed = speed.current;
    b->nextAdditionalAttackSpeed = speed.next;
    b->incomeTitleText = income.label;
    b->currentAdditionalIncome = income.current;
    b->nextAdditionalIncome = income.next;
    b->specialPowerText = special.label;
    b->currentAdditionalSpecialPower = special.current;
    b->nextAdditionalSpecialPower = special.next;

    UpgradePage* p = &upgrade;
    Button* buy = ui.Btn("UpgradeButton", board, "Sprites/UI/Button/WideGreen", {0.5f, 0.5f},
                         {0, -335}, {520, 170}, [p](GameObject* w) { p->OnTouchLevelUpButton(w); });
    b->coinImage = ui.Pic("Coin", buy->gameObject(), "Sprites/UI/Icon/GoldCoin", {0.5f, 0.5f},
                          {-110, 8}, {90, 90});
    b->upgradePriceText = ui.Label("Price", buy->gameObject(), "", Look::TEXT_LARGE, Color::White(),
                                   {0.5f, 0.5f}, {70, 8}, {260, 100}, TextAnchor::MiddleLeft);
    b->upgradePriceButton = buy;
    upgrade.contentBoard = b;
    return b;
}

}  // namespace ks

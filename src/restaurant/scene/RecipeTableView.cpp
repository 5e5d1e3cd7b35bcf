#include "restaurant/scene/RecipeTableView.h"

#include "core/InterfaceKit.h"
#include "restaurant/CookPage.h"
#include "restaurant/CookingTable.h"
#include "restaurant/KitchenSettings.h"
#include "restaurant/NeedFoodMaterial.h"

namespace ks {

namespace {

const std::string CP = "Sprites/HomeScene/CookPage/";

NeedFoodMaterial* BuildMaterialSlot(const InterfaceKit& ui, GameObject* parent, int index,
                                    Vec2 pos) {
    GameObject* o = ui.Pic("Material" + std::to_string(index), parent, "Sprites/UI/Panel/Slot",
                           {0.5f, 0.5f}, pos, {150, 150}, InterfaceKit::Fit::Fill)
                        ->gameObject();
    auto* slot = o->AddComponent<NeedFoodMaterial>();
    slot->materialImage =
        ui.Pic("Icon", o, "", {0.5f, 0.5f}, {0, 6}, {128, 128}, InterfaceKit::Fit::Fill);
    // Owned on the left, needed on the right: "4 / 5".
    const float y = -112, size = Look::TEXT_BODY;
    slot->materialOwnCountText = ui.Label("Own", o, "0", size, Look::ENOUGH_ON_PAPER, {0.5f, 0.5f},
                                          {-42, y}, {80, 60}, TextAnchor::MiddleRight);
    slot->slashText =
        ui.Label("Slash", o, "/", size, Look::ENOUGH_ON_PAPER, {0.5f, 0.5f}, {0, y}, {30, 60});
    slot->materialCountText = ui.Label("Need", o, "0", size, Look::ENOUGH_ON_PAPER, {0.5f, 0.5f},
                                       {42, y}, {80, 60}, TextAnchor::MiddleLeft);
    slot->InitInfo();
    return slot;
}

void BuildMakeButtons(const InterfaceKit& ui, GameObject* board, CookPage* page, CookingTable* t) {
    Button* make = ui.Wide("Make", board, "Green", {150, -196}, {420, 130}, [] {});
    Ref<CookPage> ref(page);
    Ref<GameObject> widget(make->gameObject());
    make->onClick.AddListener([ref, widget] {
        if (ref)
            ref->OnTouchCookingStartButton(widget.Get());
    });
    ui.Pic("Hat", make->gameObject(), "Sprites/UI/Icon/Cook", {0.5f, 0.5f}, {-130, 6}, {76, 76},
           InterfaceKit::Fit::Fill);
    ui.Key("Label", make->gameObject(), "D016", Look::TEXT_BUTTON, Look::CREAM, {0.5f, 0.5f},
           {36, 6}, {280, 70});
    t->makeButton = make;
    Image* off = ui.Pic("MakeOff", board, "Sprites/UI/Button/WideGrey", {0.5f, 0.5f}, {150, -196},
                        {420, 130}, InterfaceKit::Fit::Fill);
    ui.Key("Label", off->gameObject(), "K004", Look::TEXT_BODY, Look::CREAM, {0.5f, 0.5f}, {0, 6},
           {390, 70});
    t->makeOffButton = off->gameObject();
    off->gameObject()->SetActive(false);
}

}  // namespace

void BuildTimeRow(const InterfaceKit& ui, GameObject* parent, Vec2 pos, float size, Ref<Text>& h,
                  Ref<Text>& m, Ref<Text>& s) {
    const float w = size * 1.3f, tall = size * 1.4f;
    ui.Pic("Clock", parent, CP + "Clock", {0.5f, 0.5f}, {pos.x - w * 2.05f, pos.y},
           {size * 1.2f, size * 1.2f}, InterfaceKit::Fit::Fill);
    h = ui.Label("Hour", parent, "00", size, Look::OUTLINE, {0.5f, 0.5f}, {pos.x - w, pos.y},
                 {w, tall});
    ui.Label("Colon1", parent, ":", size, Look::OUTLINE, {0.5f, 0.5f}, {pos.x - w * 0.5f, pos.y},
             {w * 0.3f, tall});
    m = ui.Label("Min", parent, "00", size, Look::OUTLINE, {0.5f, 0.5f}, {pos.x, pos.y}, {w, tall});
    ui.Label("Colon2", parent, ":", size, Look::OUTLINE, {0.5f, 0.5f}, {pos.x + w * 0.5f, pos.y},
             {w * 0.3f, tall});
    s = ui.Label("Sec", parent, "00", size, Look::OUTLINE, {0.5f, 0.5f}, {pos.x + w, pos.y},
                 {w, tall});
}

CookingTable* BuildCookingTable(const InterfaceKit& ui, GameObject* parent, CookPage* page) {
    GameObject* board =
        ui.Sliced("Table", parent, CP + "Table", {0, -470}, {940, 580}, 60)->gameObject();
    auto* t = board->AddComponent<CookingTable>();
    ui.Pic("Plate", board, CP + "Plate", {0.5f, 0.5f}, {-280, 70}, {280, 280},
           InterfaceKit::Fit::Fill);
    t->foodImage =
        ui.Pic("Dish", board, "", {0.5f, 0.5f}, {-280, 80}, {230, 230}, InterfaceKit::Fit::Fill);
    t->foodName = ui.Label("Name", board, "", Look::TEXT_SMALL, Look::OUTLINE, {0.5f, 0.5f},
                           {-280, -140}, {290, 100});
    t->foodName->wrap = true;  // long dish names take two lines

    page->masteryText = ui.Label("Mastery", board, "", Look::TEXT_CAPTION, Look::OUTLINE,
                                 {0.5f, 0.5f}, {-40, 218}, {170, 50}, TextAnchor::MiddleLeft);
    ui.Pic("MasteryFrame", board, "Sprites/UI/Gauge/Frame", {0.5f, 0.5f}, {205, 218}, {300, 44},
           InterfaceKit::Fit::Fill);
    Image* fill = ui.Pic("MasteryFill", board, "Sprites/UI/Gauge/FillYellow", {0.5f, 0.5f},
                         {205, 218}, {276, 24}, InterfaceKit::Fit::Fill);
    fill->type = Image::Type::Filled;
    t->masteryFillImage = fill;
    BuildTimeRow(ui, board, {200, 150}, Look::TEXT_BODY, t->remainHourText, t->remainMinText,
                 t->remainSecText);

    for (int i = 0; i < KitchenSettings::TABLE_MATERIAL_SLOTS; ++i)
        t->needMaterials.emplace_back(
            BuildMaterialSlot(ui, board, i, {-20 + 170.0f * static_cast<float>(i), 30}));
    BuildMakeButtons(ui, board, page, t);
    return t;
}

}  // namespace ks

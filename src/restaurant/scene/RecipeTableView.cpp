/*
 * Builds the recipe page's cooking table as a tree of pictures and texts, and wires the parts that
 * change to the objects that drive them. Most handles go to the CookingTable on the board, each
 * material slot keeps its own, and the mastery text goes to the page. BuildCookingTable calls the
 * other builders and returns the table, with the start button already bound to the page.
 */
#include "restaurant/scene/RecipeTableView.h"

#include "restaurant/CookPage.h"
#include "restaurant/CookingTable.h"
#include "restaurant/KitchenSettings.h"
#include "restaurant/NeedFoodMaterial.h"
#include "restaurant/scene/KitchenUi.h"

namespace ks {

namespace {

const std::string CP = "Sprites/HomeScene/CookPage/";

NeedFoodMaterial* BuildMaterialSlot(const KitchenUi& ui, GameObject* parent, int index, Vec2 pos) {
    GameObject* o = ui.Deco("Material" + std::to_string(index), parent, "Sprites/UI/Panel/Slot",
                            pos, {150, 150})
                        ->gameObject();
    auto* slot = o->AddComponent<NeedFoodMaterial>();
    slot->materialImage = ui.Deco("Icon", o, "", {0, 6}, {128, 128});
    // Owned on the left, needed on the right: "4 / 5".
    const float y = -112, size = Look::TEXT_BODY;
    // The boxes are 80 wide and centred at -42 and 42, so their inner edges lie 2 from the middle.
    // Aligning the left one right and the right one left keeps both numbers close to the slash,
    // whatever their length.
    slot->materialOwnCountText = ui.Say("Own", o, "0", size, NeedFoodMaterial::BROWN, {-42, y},
                                        {80, 60}, TextAnchor::MiddleRight);
    slot->slashText = ui.Say("Slash", o, "/", size, NeedFoodMaterial::BROWN, {0, y}, {30, 60});
    slot->materialCountText = ui.Say("Need", o, "0", size, NeedFoodMaterial::BROWN, {42, y},
                                     {80, 60}, TextAnchor::MiddleLeft);
    // Runs last, when the image and the three texts are already assigned.
    slot->InitInfo();
    return slot;
}

void BuildMakeButtons(const KitchenUi& ui, GameObject* board, CookPage* page, CookingTable* t) {
    // The real handler needs the button's own object, which exists only after this call, so an
    // empty one is passed here and the real one is added below.
    Button* make = ui.Wide("Make", board, "Green", {150, -196}, {420, 130}, [] {});
    Ref<CookPage> ref(page);
    Ref<GameObject> widget(make->gameObject());
    make->onClick.AddListener([ref, widget] {
        // An empty page handle makes the click do nothing.
        if (ref)
            ref->OnTouchCookingStartButton(widget.Get());
    });
    ui.Deco("Hat", make->gameObject(), "Sprites/UI/Icon/Cook", {-130, 6}, {76, 76});
    ui.Key("Label", make->gameObject(), "D016", Look::TEXT_BUTTON, Look::CREAM, {36, 6}, {280, 70});
    t->makeButton = make;
    // The grey picture has the same place and size as the green button and starts hidden, so the
    // two are meant to be shown in turn.
    Image* off = ui.Deco("MakeOff", board, "Sprites/UI/Button/WideGrey", {150, -196}, {420, 130});
    ui.Key("Label", off->gameObject(), "K004", Look::TEXT_BODY, Look::CREAM, {0, 6}, {390, 70});
    t->makeOffButton = off->gameObject();
    off->gameObject()->SetActive(false);
}

}  // namespace

void BuildTimeRow(const KitchenUi& ui, GameObject* parent, Vec2 pos, float size, Ref<Text>& h,
                  Ref<Text>& m, Ref<Text>& s) {
    // The whole row scales with the digit size: size 40 gives cells 52 wide and 56 tall, hours 52
    // left of the centre, the first colon 26 left and the clock 106.6 left.
    const float w = size * 1.3f, tall = size * 1.4f;
    ui.Deco("Clock", parent, CP + "Clock", {pos.x - w * 2.05f, pos.y}, {size * 1.2f, size * 1.2f});
    h = ui.Say("Hour", parent, "00", size, Look::OUTLINE, {pos.x - w, pos.y}, {w, tall});
    ui.Say("Colon1", parent, ":", size, Look::OUTLINE, {pos.x - w * 0.5f, pos.y}, {w * 0.3f, tall});
    m = ui.Say("Min", parent, "00", size, Look::OUTLINE, {pos.x, pos.y}, {w, tall});
    ui.Say("Colon2", parent, ":", size, Look::OUTLINE, {pos.x + w * 0.5f, pos.y}, {w * 0.3f, tall});
    s = ui.Say("Sec", parent, "00", size, Look::OUTLINE, {pos.x + w, pos.y}, {w, tall});
}

CookingTable* BuildCookingTable(const KitchenUi& ui, GameObject* parent, CookPage* page) {
    GameObject* board =
        ui.Sliced("Table", parent, CP + "Table", {0, -470}, {940, 580}, 60)->gameObject();
    auto* t = board->AddComponent<CookingTable>();
    ui.Deco("Plate", board, CP + "Plate", {-280, 70}, {280, 280});
    t->foodImage = ui.Deco("Dish", board, "", {-280, 80}, {230, 230});
    t->foodName =
        ui.Say("Name", board, "", Look::TEXT_SMALL, Look::OUTLINE, {-280, -140}, {290, 100});
    t->foodName->wrap = true;  // long dish names take two lines

    page->masteryText = ui.Say("Mastery", board, "", Look::TEXT_CAPTION, Look::OUTLINE, {-40, 218},
                               {170, 50}, TextAnchor::MiddleLeft);
    ui.Deco("MasteryFrame", board, "Sprites/UI/Gauge/Frame", {205, 218}, {300, 44});
    // The fill is 276 by 24 in a frame of 300 by 44, which leaves 12 at each end and 10 above and
    // below.
    Image* fill =
        ui.Deco("MasteryFill", board, "Sprites/UI/Gauge/FillYellow", {205, 218}, {276, 24});
    fill->type = Image::Type::Filled;
    t->masteryFillImage = fill;
    BuildTimeRow(ui, board, {200, 150}, Look::TEXT_BODY, t->remainHourText, t->remainMinText,
                 t->remainSecText);

    // Slots are 150 wide and 170 apart, leaving gaps of 20: x = -20, 150, 320 and so on. List
    // order is slot order.
    for (int i = 0; i < KitchenSettings::TABLE_MATERIAL_SLOTS; ++i)
        t->needMaterials.emplace_back(
            BuildMaterialSlot(ui, board, i, {-20 + 170.0f * static_cast<float>(i), 30}));
    BuildMakeButtons(ui, board, page, t);
    return t;
}

}  // namespace ks

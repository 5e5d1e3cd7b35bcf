#include "home/scene/MenuView.h"

#include "core/InterfaceKit.h"
#include "home/HomeMenu.h"
#include "home/HomeScene.h"
#include "home/ShopPage.h"
#include "platform/ui/Dropdown.h"
#include "progress/PlayerDataController.h"

namespace ks {

namespace {

const std::string MENU = "Sprites/HomeScene/Menu/";

// A switch row: its icon, its label and the track whose knob slides.
struct SwitchRow {
    Text* label;
    Image* track;
    RectTransform* knob;
};

SwitchRow Switch(const InterfaceKit& ui, GameObject* board, const char* name, const char* icon,
                 float y, std::function<void(GameObject*)> onTouch) {
    GameObject* row = ui.Rect(name, board, {0.5f, 0.5f}, {0, y}, {760, 120})->gameObject();
    ui.Pic("Icon", row, std::string("Sprites/UI/Icon/") + icon, {0.5f, 0.5f}, {-320, 0}, {96, 96});
    SwitchRow s;
    s.label = ui.Label("Label", row, "", Look::TEXT_BODY, Look::OUTLINE, {0.5f, 0.5f}, {-75, 0},
                       {380, 100}, TextAnchor::MiddleLeft);
    Button* track = ui.Btn("Switch", row, HomeMenu::TRACK_ON, {0.5f, 0.5f}, {270, 0}, {190, 88},
                           std::move(onTouch));
    s.track = static_cast<Image*>(track->targetGraphic.Get());
    s.knob = ui.Pic("Knob", track->gameObject(), "Sprites/UI/Switch/Knob", {0.5f, 0.5f}, {40, 4},
                    {88, 88})
                 ->rectTransform();
    return s;
}

Dropdown* LanguageChoice(const InterfaceKit& ui, GameObject* board, HomeMenu& menu) {
    Image* box =
        ui.Img("LanguageDropdown", board, MENU + "DropBox", {0.5f, 0.5f}, {0, -195}, {640, 116});
    box->preserveAspect = false;
    auto* choice = box->gameObject()->AddComponent<Dropdown>();
    choice->targetGraphic = box;
    choice->captionText = ui.Label("Caption", box->gameObject(), "", Look::TEXT_BODY, Look::OUTLINE,
                                   {0.5f, 0.5f}, {-40, 0}, {500, 100}, TextAnchor::MiddleLeft);
    menu.texts.Add(choice->captionText.Get());
    // Each language is offered in its own words; the order is the record's numbering.
    choice->AddOptions({"English", "한국어", "日本語"});
    choice->SetValueWithoutNotify(
        static_cast<int>(PlayerDataController::Instance().playerData.localType));
    return choice;
}

}  // namespace

void BuildMenuPanel(const InterfaceKit& ui, GameObject* layer, HomeMenu& menu, HomeScene& home) {
    Image* panel = ui.Img("Board", layer, MENU + "Panel", {0.5f, 0.5f}, {0, 60}, {900, 920});
    panel->preserveAspect = false;
    GameObject* board = panel->gameObject();
    menu.titleText = ui.Label("Title", board, "", Look::TEXT_HEADING, Look::OUTLINE, {0.5f, 0.5f},
                              {0, 350}, {760, 110});
    HomeMenu* m = &menu;
    SwitchRow music =
        Switch(ui, board, "Music", "Music", 200, [m](GameObject* w) { m->OnTouchBGMButton(w); });
    SwitchRow sound =
        Switch(ui, board, "Sound", "Sound", 65, [m](GameObject* w) { m->OnTouchSFXButton(w); });
    menu.bgmTitleText = music.label;
    menu.bgmTrack = music.track;
    menu.bgmButtonRT = music.knob;
    menu.sfxTitleText = sound.label;
    menu.sfxTrack = sound.track;
    menu.sfxButtonRT = sound.knob;

    GameObject* language =
        ui.Rect("Language", board, {0.5f, 0.5f}, {0, -70}, {760, 100})->gameObject();
    ui.Pic("Icon", language, MENU + "Globe", {0.5f, 0.5f}, {-320, 0}, {96, 96});
    menu.languageTitleText = ui.Label("Label", language, "", Look::TEXT_BODY, Look::OUTLINE,
                                      {0.5f, 0.5f}, {40, 0}, {600, 100}, TextAnchor::MiddleLeft);
    Dropdown* choice = LanguageChoice(ui, board, menu);
    HomeScene* h = &home;
    choice->onValueChanged.AddListener([h](int v) { h->OnChangedLocalizeType(v); });
    home.localizeDropDown = choice;

    // The build in small print, for a player reporting a fault.
    ui.Label("Version", board, PlayerDataController::VERSION, Look::TEXT_CAPTION, Look::GREY,
             {0.5f, 0}, {0, 70}, {760, 50});
    Button* close = ui.Btn("Close", board, "Sprites/UI/Button/RoundRed", {1, 1}, {-70, -70},
                           {130, 140}, [m](GameObject*) { m->OnTouchCloseHomeMenuButton(); });
    ui.Pic("Icon", close->gameObject(), "Sprites/UI/Icon/Close", {0.5f, 0.5f}, {0, 6}, {76, 76});
}

Button* BuildShopPanel(const InterfaceKit& ui, GameObject* layer, ShopPage& shop) {
    Image* panel = ui.Img("Board", layer, MENU + "ShopPanel", {0.5f, 0.5f}, {0, 40}, {900, 1160});
    panel->preserveAspect = false;
    GameObject* board = panel->gameObject();
    shop.titleText = ui.Label("Title", board, "", Look::TEXT_HEADING, Look::CREAM, {0.5f, 0.5f},
                              {0, 470}, {640, 110});
    ui.Pic("Offer", board, MENU + "GoldOffer", {0.5f, 0.5f}, {0, 130}, {560, 440});
    GameObject* amount =
        ui.Rect("Amount", board, {0.5f, 0.5f}, {0, -150}, {400, 110})->gameObject();
    ui.Pic("Coin", amount, "Sprites/UI/Icon/GoldCoin", {0.5f, 0.5f}, {-90, 0}, {100, 100});
    ui.Label("Gold", amount, "+" + std::to_string(ShopPage::ADVERT_GOLD), Look::TEXT_TITLE,
             Look::ORANGE, {0.5f, 0.5f}, {60, 0}, {220, 110});
    shop.offerText =
        ui.Para("OfferText", board, "", Look::TEXT_BODY, Look::OUTLINE, {0, -270}, {800, 120});
    ShopPage* s = &shop;
    Button* advert = ui.Btn("AdsButton", board, "Sprites/UI/Button/WideGreen", {0.5f, 0.5f},
                            {0, -420}, {560, 170}, [s](GameObject*) { s->OnTouchAdsButton(); });
    ui.Pic("Icon", advert->gameObject(), "Sprites/UI/Icon/Advert", {0.5f, 0.5f}, {-170, 8},
           {100, 100});
    shop.watchText = ui.Label("Label", advert->gameObject(), "", Look::TEXT_BUTTON, Look::CREAM,
                              {0.5f, 0.5f}, {50, 8}, {330, 100});
    Button* close = ui.Btn("Close", board, "Sprites/UI/Button/RoundRed", {1, 1}, {-70, -70},
                           {130, 140}, [s](GameObject*) { s->OnTouchExitButton(); });
    ui.Pic("Icon", close->gameObject(), "Sprites/UI/Icon/Close", {0.5f, 0.5f}, {0, 6}, {76, 76});
    return advert;
}

}  // namespace ks

#pragma once
// The game's look in one place: the palette the art is drawn in, the two fonts and the
// text sizes. Every screen takes its colours, fonts and sizes from here, so a changed
// tone or a new language font is one edit.

#include "platform/Math.h"

namespace ks::Look {

// --- the palette (the same tones as the art's generator) ---
inline constexpr Color OUTLINE = Color::Rgb255(0x4A, 0x2B, 0x1F);  // lines, dark text
inline constexpr Color INK = Color::Rgb255(0x3A, 0x21, 0x18);      // pupils, mouths
inline constexpr Color CREAM = Color::Rgb255(0xFF, 0xF4, 0xDF);    // panel faces, light text
inline constexpr Color PAPER = Color::Rgb255(0xFB, 0xE8, 0xC8);    // gauge and slot backs
inline constexpr Color BUTTER = Color::Rgb255(0xFF, 0xE3, 0x9A);
inline constexpr Color MUSTARD = Color::Rgb255(0xF6, 0xC1, 0x43);
inline constexpr Color ORANGE = Color::Rgb255(0xF2, 0x8C, 0x28);
inline constexpr Color TOMATO = Color::Rgb255(0xE8, 0x48, 0x3B);  // warnings, short money
inline constexpr Color CHERRY = Color::Rgb255(0xC7, 0x31, 0x2B);
inline constexpr Color BERRY = Color::Rgb255(0xE8, 0x6A, 0x92);  // the advert mark
inline constexpr Color BLUSH = Color::Rgb255(0xFF, 0x8F, 0x8F);
inline constexpr Color LETTUCE = Color::Rgb255(0x8C, 0xC1, 0x52);  // success, green buttons
inline constexpr Color LEAF = Color::Rgb255(0x4E, 0x8A, 0x2E);
inline constexpr Color SKY = Color::Rgb255(0x6F, 0xB7, 0xE6);
inline constexpr Color PLUM = Color::Rgb255(0x7B, 0x4B, 0x94);
inline constexpr Color WOOD = Color::Rgb255(0xC9, 0x8A, 0x4B);
inline constexpr Color WOOD_DARK = Color::Rgb255(0x9A, 0x5F, 0x2E);
inline constexpr Color STEEL = Color::Rgb255(0xC4, 0xCF, 0xD6);
inline constexpr Color STEEL_DARK = Color::Rgb255(0x7E, 0x8C, 0x96);
inline constexpr Color GREY = Color::Rgb255(0xA7, 0x9C, 0x94);  // blocked, disabled
inline constexpr Color GOLD = Color::Rgb255(0xFF, 0xC8, 0x3D);
inline constexpr Color SILVER = Color::Rgb255(0xDC, 0xE3, 0xE8);
inline constexpr Color DIAMOND = Color::Rgb255(0x7F, 0xE3, 0xF0);

// --- colour roles ---
/// A price the player cannot pay yet: bright on the dark price tags of the tower buttons,
/// deeper on the light boards.
inline constexpr Color SHORT_ON_DARK = Color::Rgb255(255, 96, 84);
inline constexpr Color SHORT_ON_LIGHT = Color::Rgb255(200, 40, 30);
/// A count on the recipe's paper: enough of it, and short of it.
inline constexpr Color ENOUGH_ON_PAPER = Color::Rgb255(125, 77, 56);
inline constexpr Color SHORT_ON_PAPER = Color::Rgb255(221, 60, 56);
/// The grass behind the battle map, where the camera shows past its edge.
inline constexpr Color FIELD = Color::Rgb255(122, 160, 98);
/// White at no opacity: where a fade starts or a spark dies away.
inline constexpr Color FADED = {1, 1, 1, 0};
/// The stand-in advert's dark screen.
inline constexpr Color ADVERT_BACK = Color::Rgb255(40, 26, 20);

// --- fonts ---
/// English and Korean screens.
inline constexpr const char* FONT = "Fonts/BinggraeBold";
/// Japanese screens.
inline constexpr const char* FONT_JAPANESE = "Arial.ttf";
/// The font of a screen in the player's language.
inline constexpr const char* FontFor(bool japanese) {
    return japanese ? FONT_JAPANESE : FONT;
}

// --- text sizes, in interface units of the 1080x1920 canvas ---
inline constexpr float TEXT_TITLE = 90;    // a panel's verdict ("Stage Clear!")
inline constexpr float TEXT_HEADING = 72;  // a panel's title
inline constexpr float TEXT_LARGE = 60;    // top-bar figures, banners
inline constexpr float TEXT_BUTTON = 48;   // labels on wide buttons
inline constexpr float TEXT_BODY = 44;     // lines of a board
inline constexpr float TEXT_SMALL = 38;    // counters on slots
inline constexpr float TEXT_CAPTION = 30;  // small print
// The sizes of single places, largest first.
inline constexpr float TEXT_FIGURE = 76;       // a big figure beside its coin (a refund)
inline constexpr float TEXT_BANNER = 64;       // the wave banner, a confirmation's title
inline constexpr float TEXT_BOARD_TITLE = 62;  // a board's name (the tool on the upgrade page)
inline constexpr float TEXT_LIFE = 58;         // the life count
inline constexpr float TEXT_CALLOUT = 56;      // a price or a multiplier, the advert's line
inline constexpr float TEXT_NAME = 54;         // names and reward counts on panels
inline constexpr float TEXT_AMOUNT = 52;       // the money bar's amounts
inline constexpr float TEXT_LEAD = 50;         // a story's caption, the speed figure
inline constexpr float TEXT_COUNT = 48;        // score values, the diamond grant
inline constexpr float TEXT_ROW = 46;          // a menu row, the top bar's silver, marks
inline constexpr float TEXT_MINOR = 40;        // the life maximum, a figure's title
inline constexpr float TEXT_NOTE = 34;         // the stage name, a stage's number
inline constexpr float TEXT_TAG = 32;          // a count on a small dark tag

// --- the round buttons ---
/// A round button's height for each unit of its width (the rim's shadow below).
inline constexpr float ROUND_HEIGHT = 1.075f;
/// Its white glyph's side, as a share of the button's width.
inline constexpr float ROUND_GLYPH = 0.55f;
/// The home scene's glyphs, a touch larger on its smaller buttons.
inline constexpr float ROUND_GLYPH_HOME = 0.56f;
/// How far the glyph sits above the middle, as a share of the width (over the shadow).
inline constexpr float ROUND_GLYPH_LIFT = 0.04f;

}  // namespace ks::Look

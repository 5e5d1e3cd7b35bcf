/*
 * Turns a loaded ContentStore into the list of resource paths its rows imply, joining name cells
 * to fixed folder patterns without touching the disk. It walks units, towers, the fixed builder
 * and board pictures, dishes, food tiles, backgrounds and number glyphs, appending to one list
 * through a small helper. The store must be filled first; an empty one still yields the fixed
 * interface pictures.
 */
#include "content/ContentFiles.h"

#include <set>

namespace ks {

std::vector<NamedFile> ContentFiles::Named(const ContentStore& store) {
    std::vector<NamedFile> out;
    auto add = [&](const std::string& table, const std::string& row, const std::string& column,
                   const std::string& path) {
        out.push_back({table, row, column, path});
    };
    // Puts one zero in front, so 3 becomes "03"; the two-character form holds for 1 to 9.
    auto digit = [](int i) { return "0" + std::to_string(i); };

    // Run units show the four run frames; roll and jump units the single body picture.
    // Every unit needs all five: the first run frame is also its reward and recipe picture.
    for (const auto& [number, u] : store.unitDataList) {
        std::string base = "Sprites/Units/" + u.name + "/" + u.name;
        for (const char* frame : {"Run01", "Run02", "Run03", "Run04", "Small"})
            add("EnemyUnitData", number, "Name", base + frame);
    }
    // Sound names listed so far. The insert below reports true at the first sight of a name, so a
    // later tower with the same sound adds nothing; sprites get no such filter.
    std::set<std::string> sounds;
    for (const auto& [number, d] : store.towerDataList) {
        if (d.IsPlaceholder())
            continue;
        // The name serves as both folder and file prefix: a tower X gives
        // Sprites/Towers/X/XFrontIdle01.
        std::string base = "Sprites/Towers/" + d.name + "/" + d.name;
        add("TowerData", number, "Name", base + "FrontIdle01");
        for (int i = 1; i <= 3; ++i) {
            add("TowerData", number, "Name", base + "FrontAttack" + digit(i));
            add("TowerData", number, "Name", base + "BackAttack" + digit(i));
        }
        // Templates are keyed by tower name, not number. A tower without one lists no missile or
        // effect pictures, and a frame count of 0 has the same effect because the loops start at
        // 1.
        auto tt = store.towerTemplateDataList.find(d.name);
        if (tt != store.towerTemplateDataList.end()) {
            for (int i = 1; i <= tt->second.missileFrames; ++i)
                add("TowerTemplateData", d.name, "MissileFrames", base + "Missile" + digit(i));
            for (int i = 1; i <= tt->second.effectFrames; ++i)
                add("TowerTemplateData", d.name, "EffectFrames",
                    "Sprites/Effects/Towers/" + d.name + "/" + d.name + "Effect" + digit(i));
        }
        if (!d.sound.empty() && sounds.insert(d.sound).second)
            add("TowerData", number, "Sound", "Sounds/Effect/" + d.sound);
    }
    // Tree 2 gives TowerBase2-1, TowerBase2-2 and TowerBuild02: the bases use the bare number, the
    // build picture the padded one.
    for (int tree = 1; tree <= 4; ++tree) {
        std::string t = std::to_string(tree);
        add("TowerData", "", "TreeIndex", "Sprites/Builder/TableBase2/TowerBase" + t + "-1");
        add("TowerData", "", "TreeIndex", "Sprites/Builder/TableBase2/TowerBase" + t + "-2");
        add("TowerData", "", "TreeIndex", "Sprites/TowerBuilder/TowerBuild" + digit(tree));
    }
    for (const char* type : {"A", "B", "C", "D"})
        add("TowerData", "", "Type", std::string("Sprites/UI/MaterialIcon/") + type);
    // The request board's icons for slow, stun and splash towers.
    add("TowerData", "", "Slow", "Sprites/UI/RequestBoard/Icon/Slow");
    add("TowerData", "", "Stun", "Sprites/UI/RequestBoard/Icon/Stun");
    add("TowerData", "", "Splash", "Sprites/UI/RequestBoard/Icon/Range");
    for (const auto& [number, d] : store.cookDataList)
        add("CookData", number, "Name", "Sprites/Food/" + d.name);
    for (const auto& [number, d] : store.foodTileDataList)
        add("FoodTileData", number, "Name", "Sprites/FoodWay/" + d.name);
    add("MapData", "", "", "Sprites/FoodWay/GrayBox");
    // The part is joined straight onto SpriteBase, so a slash or other separator has to be in the
    // cell itself.
    for (const auto& [number, d] : store.backgroundMapDataList)
        for (const char* part : {"top", "bottom", "pattern"})
            add("BackgroundMapData", number, "SpriteBase", d.spriteBase + part);
    // Damage numbers in red, bounties in yellow with the coin glyph "C".
    for (char c = '0'; c <= '9'; ++c) {
        // The std::string comes first because adding a char to a bare literal would move the
        // pointer instead of appending the digit.
        add("EnemyUnitData", "", "Hp", std::string("Sprites/UI/SpriteNumber/Solid/Red/") + c);
        add("EnemyUnitData", "", "Bounty",
            std::string("Sprites/UI/SpriteNumber/Solid/Yellow/") + c);
    }
    add("EnemyUnitData", "", "Bounty", "Sprites/UI/SpriteNumber/Solid/Yellow/C");
    return out;
}

}  // namespace ks

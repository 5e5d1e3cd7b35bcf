/*
 * Turns a sheet's JSON description into sprites that share one texture. Entries are checked in
 * order and the first bad one rejects the whole sheet, so a caller never gets a partial result.
 */
#include "platform/render/SpriteSheet.h"

#include <set>

#include "platform/json/Json.h"

namespace ks {

std::shared_ptr<SpriteSheet> ParseSpriteSheet(const std::string& path, const std::string& json,
                                              std::shared_ptr<Texture> texture,
                                              std::string& error) {
    auto doc = JsonTryParse(json, error);
    if (!doc) {
        error = "sheet '" + path + "': " + error;
        return nullptr;
    }
    const JsonValue* list = doc->Get("sprites");
    if (!doc->IsObject() || !list || !list->IsArray()) {
        error = "sheet '" + path + "': no \"sprites\" list";
        return nullptr;
    }
    float ppu = float(doc->NumberAt("pixelsPerUnit", 100));
    // Sprite sizes in world units are divided by this, so zero or less falls back to 100.
    if (ppu <= 0)
        ppu = 100;
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->path = path;
    std::set<std::string> names;
    int i = 0;
    for (const JsonValue& e : list->Items()) {
        // The number in messages counts from 0, as the list's index does.
        std::string at = "sheet '" + path + "', sprite " + std::to_string(i++) + ": ";
        std::string name = e.StringAt("name");
        if (name.empty()) {
            error = at + "no name";
            return nullptr;
        }
        if (!names.insert(name).second) {
            error = at + "a second sprite named '" + name + "'";
            return nullptr;
        }
        // The fallbacks are chosen to fail the check below, so a missing or mistyped x, y, w or h
        // is reported as lying outside the picture.
        Rect r{float(e.NumberAt("x", -1)), float(e.NumberAt("y", -1)), float(e.NumberAt("w", 0)),
               float(e.NumberAt("h", 0))};
        // Touching the edge is allowed: in a picture 128 wide, x 64 with w 64 ends at 128 and
        // passes, while x 65 fails.
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > float(texture->width()) ||
            r.y + r.h > float(texture->height())) {
            error = at + "'" + name + "' lies outside the picture";
            return nullptr;
        }
        auto s = std::make_shared<Sprite>();
        s->name = name;
        s->texture = texture;
        s->rect = r;
        s->pixelsPerUnit = ppu;
        if (const JsonValue* pv = e.Get("pivot"); pv && pv->IsArray() && pv->Items().size() == 2)
            s->pivot = {float(pv->Items()[0].Number(0.5)), float(pv->Items()[1].Number(0.5))};
        sheet->sprites.push_back(std::move(s));
    }
    return sheet;
}

}  // namespace ks

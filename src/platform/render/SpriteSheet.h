#pragma once
// Named sprites cut from one picture. A sheet is a PNG with a JSON file of the same name
// beside it ("Sprites/UI/Icons.png" + "Sprites/UI/Icons.json"):
//   {"pixelsPerUnit": 100,
//    "sprites": [{"name": "Gold", "x": 0, "y": 0, "w": 64, "h": 64, "pivot": [0.5, 0.5]}]}
// x and y count from the picture's top-left corner; the pivot is optional (centre).

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace ks {

struct SpriteSheet {
    std::string path;
    /// In the order the sheet lists them.
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::shared_ptr<Sprite> Find(const std::string& name) const {
        for (auto& s : sprites)
            if (s->name == name)
                return s;
        return nullptr;
    }
};

/// Reads a sheet's description for a texture; nullptr with error set when it is malformed
/// (bad JSON, a rectangle outside the picture, two sprites of one name).
std::shared_ptr<SpriteSheet> ParseSpriteSheet(const std::string& path, const std::string& json,
                                              std::shared_ptr<Texture> texture, std::string& error);

}  // namespace ks

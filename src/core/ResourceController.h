#pragma once
// The resource cache: every picture, object template, sound and font the game loads by
// path comes through here, is loaded on first request and kept for the whole run.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/Singleton.h"

namespace ks {

class AudioClip;
struct Font;
struct Sprite;

/// An object template: a registered factory, copied to make units, towers, pop-ups.
class ObjectTemplate {
public:
    explicit ObjectTemplate(std::string path) : _path(std::move(path)) {}
    const std::string& path() const { return _path; }
    /// A new object made by the template.
    GameObject* Instantiate(Engine& engine, GameObject* parent = nullptr) const {
        return engine.Instantiate(_path, parent);
    }

private:
    std::string _path;
};

/// Every operation takes isAutoCreate: with true (what every caller passes) a path not
/// yet cached is loaded first; with false a path never loaded is a missing-key error
/// (std::out_of_range).
class ResourceController : public Singleton<ResourceController> {
public:
    using SpriteAtlas = std::map<std::string, std::shared_ptr<Sprite>>;

    /// The template at that path, or empty (cached empty) when none exists.
    std::shared_ptr<ObjectTemplate> GetObjectForKey(const std::string& filepath,
                                                    bool isAutoCreate = true);
    /// The sprite at that path. A missing one is logged once, "Invalid Sprite Path : " +
    /// path, and is empty on every request.
    std::shared_ptr<Sprite> GetSpriteForKey(const std::string& filepath, bool isAutoCreate = true);
    /// The sprite of that name cut from the sheet at `atlasFilepath`; the whole sheet is
    /// cached on first use. A name the sheet lacks is a missing-key error.
    std::shared_ptr<Sprite> GetSpriteForKey(const std::string& atlasFilepath,
                                            const std::string& slicedSpriteName, bool isAutoCreate);
    /// The sound clip at that path, or empty (cached empty) when none exists.
    std::shared_ptr<AudioClip> GetAudioClipForKey(const std::string& filePath,
                                                  bool isAutoCreate = true);
    /// The font at that path, or the engine's built-in font of that name (one the game's
    /// settings name, such as Look::FONT_JAPANESE).
    /// A font found by neither is logged and not cached, so it is looked for (and logged)
    /// again on every request.
    std::shared_ptr<Font> GetFontForKey(const std::string& filepath, bool isAutoCreate = true);

private:
    std::unordered_map<std::string, std::shared_ptr<ObjectTemplate>> _gameObjectList;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> _spriteList;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> _soundList;
    std::unordered_map<std::string, SpriteAtlas> _spriteAtlasList;
    std::unordered_map<std::string, std::shared_ptr<Font>> _fontList;
};

}  // namespace ks

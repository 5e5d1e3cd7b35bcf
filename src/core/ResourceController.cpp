#include "core/ResourceController.h"

#include <stdexcept>

#include "platform/Log.h"
#include "platform/StartLog.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Font.h"
#include "platform/render/RenderSystem.h"

namespace ks {

namespace {
// Serves the requests made with isAutoCreate false. An entry cached as empty counts as found, so
// it comes back as an empty pointer and not as an exception; only a path with no entry throws.
template <class Map>
auto& CachedOrThrow(Map& map, const std::string& path) {
    auto it = map.find(path);
    if (it == map.end())
        throw std::out_of_range("no cached resource at '" + path + "'");
    return it->second;
}
}  // namespace

std::shared_ptr<ObjectTemplate> ResourceController::GetObjectForKey(const std::string& filepath,
                                                                    bool isAutoCreate) {
    if (!isAutoCreate)
        return CachedOrThrow(_gameObjectList, filepath);
    auto it = _gameObjectList.find(filepath);
    if (it != _gameObjectList.end())
        return it->second;
    std::shared_ptr<ObjectTemplate> made;
    // Without a template the pointer stays empty and is stored all the same, so one that appears
    // under this path later is not picked up.
    if (engine().resources.HasTemplate(filepath))
        made = std::make_shared<ObjectTemplate>(filepath);
    return _gameObjectList.emplace(filepath, std::move(made)).first->second;
}

std::shared_ptr<Sprite> ResourceController::GetSpriteForKey(const std::string& filepath,
                                                            bool isAutoCreate) {
    if (!isAutoCreate)
        return CachedOrThrow(_spriteList, filepath);
    auto it = _spriteList.find(filepath);
    if (it != _spriteList.end())
        return it->second;
    std::shared_ptr<Sprite> sprite = RenderSystem::Of(engine()).LoadSprite(filepath);
    if (!sprite)
        Log::Error("Invalid Sprite Path : " + filepath);
    return _spriteList.emplace(filepath, std::move(sprite)).first->second;
}

std::shared_ptr<Sprite> ResourceController::GetSpriteForKey(const std::string& atlasFilepath,
                                                            const std::string& slicedSpriteName,
                                                            bool isAutoCreate) {
    auto it = _spriteAtlasList.find(atlasFilepath);
    if (it == _spriteAtlasList.end()) {
        // The flag matters only while the sheet is uncached. Once it is cached, an unknown sprite
        // name throws below with either value.
        if (!isAutoCreate)
            throw std::out_of_range("no cached sheet at '" + atlasFilepath + "'");
        std::string error;
        auto sheet = RenderSystem::Of(engine()).LoadSpriteSheet(atlasFilepath, error);
        // A sheet that cannot be read, or names one sprite twice, fails the request and
        // leaves nothing cached.
        if (!sheet)
            throw std::invalid_argument("the sheet '" + atlasFilepath +
                                        "' cannot be loaded: " + error);
        // Filled as a local and moved into the cache only after the loop, so a repeated name found
        // halfway cannot leave a partial sheet that later requests would accept.
        SpriteAtlas atlas;
        for (auto& s : sheet->sprites)
            if (!atlas.emplace(s->name, s).second)
                throw std::invalid_argument("the sheet '" + atlasFilepath +
                                            "' has two sprites named '" + s->name + "'");
        it = _spriteAtlasList.emplace(atlasFilepath, std::move(atlas)).first;
    }
    auto found = it->second.find(slicedSpriteName);
    if (found == it->second.end())
        throw std::out_of_range("the sheet '" + atlasFilepath + "' has no sprite named '" +
                                slicedSpriteName + "'");
    return found->second;
}

std::shared_ptr<AudioClip> ResourceController::GetAudioClipForKey(const std::string& filePath,
                                                                  bool isAutoCreate) {
    if (!isAutoCreate)
        return CachedOrThrow(_soundList, filePath);
    auto it = _soundList.find(filePath);
    if (it != _soundList.end())
        return it->second;
    std::shared_ptr<AudioClip> clip;
    auto timer = startlog::Timer::Of("sound");
    if (!AudioClip::FindFile(engine().resources, filePath).empty())
        clip = AudioClip::Load(engine().resources, filePath);
    if (clip)
        timer.SetBytes(clip->samples.size() * sizeof(float) +
                       (clip->encoded ? clip->encoded->size() : 0));
    return _soundList.emplace(filePath, std::move(clip)).first->second;
}

std::shared_ptr<Font> ResourceController::GetFontForKey(const std::string& filepath,
                                                        bool isAutoCreate) {
    if (!isAutoCreate)
        return CachedOrThrow(_fontList, filepath);
    auto it = _fontList.find(filepath);
    if (it != _fontList.end())
        return it->second;
    FontLibrary& fonts = engine().Extension<FontLibrary>();
    auto timer = startlog::Timer::Of("font");
    std::shared_ptr<Font> font = fonts.LoadResourceFont(filepath);
    if (!font)
        font = fonts.Builtin(filepath);
    if (!font) {
        Log::Error("Invalid Sprite Path : " + filepath);
        return nullptr;
    }
    return _fontList.emplace(filepath, std::move(font)).first->second;
}

}  // namespace ks

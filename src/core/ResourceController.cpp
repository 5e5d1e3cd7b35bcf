#include "core/ResourceController.h"

#include <stdexcept>

namespace ks {

namespace {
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
    if (engine().resources.HasTemplate(filepath))
        made = std::make_shared<ObjectTemplate>(filepath);
    return _gameObjectList.emplace(filepath, std::move(made)).first->second;
}

}  // namespace ks

#pragma once
// The resource cache: every picture, object template, sound and font the game loads by
// path comes through here, is loaded on first request and kept for the whole run.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/Singleton.h"

namespace ks {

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

class ResourceController : public Singleton<ResourceController> {
public:
    /// The template at that path, or empty (and cached empty) when none exists. With
    /// isAutoCreate false a path never asked for is a missing-key error.
    std::shared_ptr<ObjectTemplate> GetObjectForKey(const std::string& filepath,
                                                    bool isAutoCreate = true);

    bool WantsUpdate() const override { return false; }

private:
    std::unordered_map<std::string, std::shared_ptr<ObjectTemplate>> _gameObjectList;
};

}  // namespace ks

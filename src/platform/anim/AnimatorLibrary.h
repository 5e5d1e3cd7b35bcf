#pragma once
// Animator controllers by resource path, each read once per run.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/anim/AnimatorGraph.h"

namespace ks {

class Engine;

class AnimatorLibrary {
public:
    explicit AnimatorLibrary(Engine& engine) : _engine(engine) {}
    /// The controller at a path; nullptr (logged once) when it is missing or malformed.
    std::shared_ptr<const AnimatorGraph> Get(const std::string& path);

private:
    Engine& _engine;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorGraph>> _cache;
};

}  // namespace ks

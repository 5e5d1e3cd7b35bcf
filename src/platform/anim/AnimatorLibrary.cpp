/*
 * Loads and parses controllers on first request, then answers from a cache that shares one
 * immutable graph among its users.
 */
#include "platform/anim/AnimatorLibrary.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ks {

std::shared_ptr<const AnimatorGraph> AnimatorLibrary::Get(const std::string& path) {
    auto it = _cache.find(path);
    if (it != _cache.end())
        return it->second;
    std::shared_ptr<const AnimatorGraph> c;
    if (auto text = _engine.resources.LoadText(path)) {
        std::string error;
        c = AnimatorGraph::Parse(path, *text, error);
        if (!c)
            Log::Error("Invalid Animator : " + error);
    } else {
        Log::Error("Invalid Animator Path : " + path);
    }
    // Failures are cached as null too, so a bad path is neither read nor logged again.
    _cache.emplace(path, c);
    return c;
}

}  // namespace ks

/*
 * Keeps a renderer registered with the render system while it is enabled, with the destructor
 * covering one that is destroyed while still on the list.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderSystem.h"

namespace ks {

Renderer::~Renderer() {
    if (_registered && _system)
        _system->Unregister(this);
}

void Renderer::SetSortingLayer(const std::string& name) {
    _sortingLayerName = name;
    _sortingLayerId = -1;  // looked up again when next drawn
}

void Renderer::OnEnable() {
    RenderSystem::Of(engine()).Register(this);
}
void Renderer::OnDisable() {
    RenderSystem::Of(engine()).Unregister(this);
}

}  // namespace ks

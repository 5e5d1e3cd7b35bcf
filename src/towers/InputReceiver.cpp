/*
 * Turns the pointer position into the slot or tower beneath it. The screen point becomes a world
 * point, physics reports the colliders there, and two lookups read that list differently. On touch
 * down the first match wins, judged by the layer of the collider's parent; on touch up the
 * collider's own layer is judged and its parent is returned. Nothing is remembered between calls.
 */
#include "towers/InputReceiver.h"

#include "core/Function.h"
#include "platform/render/Camera.h"
#include "towers/TowerLayers.h"

namespace ks {

Vec2 InputReceiver::ScreenToWorld(Vec2 screen) {
    if (Camera* camera = Camera::main()) {
        Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        return {w.x, w.y};
    }
    // Without a main camera, 100 pixels count as one world unit: (540, 960) becomes (5.4, 9.6).
    return screen / 100.0f;
}

std::vector<Collider2D*> InputReceiver::GetRayCastHits(Engine& engine) {
    Vec2 world = ScreenToWorld(engine.input.PointerPosition());
    // Range and splash circles are not tap areas.
    uint32_t mask = ~((1u << TowerLayers::TOWER_RANGE) | (1u << TowerLayers::TOWER_EFFECT));
    return engine.physics.OverlapPointAll(world, mask);
}

std::vector<GameObject*> InputReceiver::GetListForTowerBuildOnly(Engine& engine) {
    std::vector<GameObject*> out;
    for (Collider2D* hit : GetRayCastHits(engine)) {
        Transform* parent = hit->gameObject()->transform.parent();
        // A collider without a parent stands for itself. Two colliders under one parent list that
        // parent twice.
        out.push_back(parent ? parent->gameObject() : hit->gameObject());
    }
    return out;
}

GameObject* InputReceiver::GetOnTouchedObject(Engine& engine) {
    // A bar, a button or an open panel takes the touch: the slot under it stays unselected.
    if (engine.input.IsPointerOverUI())
        return nullptr;
    for (GameObject* o : GetListForTowerBuildOnly(engine)) {
        // Hit order matters: a "UI" object ahead of a slot ends the search, one behind it is never
        // reached, and objects on other layers are passed over.
        bool ui = Function::DistinguishLayerName(o, "UI");
        if (ui)
            return nullptr;
        if (Function::DistinguishLayerName(o, TowerLayers::TOWER_BASE_NAME) ||
            Function::DistinguishLayerName(o, TowerLayers::TOWER_ZONE_NAME))
            return o;
    }
    return nullptr;
}

GameObject* InputReceiver::GetTowerSubObjectForTouchUp(Engine& engine) {
    GameObject* lastBase = nullptr;
    GameObject* lastZone = nullptr;
    for (Collider2D* hit : GetRayCastHits(engine)) {
        GameObject* o = hit->gameObject();
        Transform* parent = o->transform.parent();
        GameObject* owner = parent ? parent->gameObject() : o;
        if (Function::DistinguishLayerName(o, TowerLayers::TOWER_BASE_NAME))
            lastBase = owner;
        if (Function::DistinguishLayerName(o, TowerLayers::TOWER_ZONE_NAME))
            lastZone = owner;
    }
    // Chosen after the loop, so a plate wins wherever it came in the hit order. Among several
    // plates, the last one reported is returned.
    return lastBase ? lastBase : lastZone;
}

}  // namespace ks

/*
 * Sets up the named physics layers of the battle's towers and the collision rules that let tower
 * circles meet units and nothing else.
 */
#include "towers/TowerLayers.h"

#include "battle/BattlePrefabs.h"
#include "platform/Engine.h"

namespace ks {

void TowerLayers::Define(Engine& engine) {
    Physics2D& physics = engine.physics;
    physics.DefineLayer(TOWER_BASE, TOWER_BASE_NAME);
    physics.DefineLayer(TOWER_ZONE, TOWER_ZONE_NAME);
    physics.DefineLayer(TOWER_RANGE, TOWER_RANGE_NAME);
    physics.DefineLayer(TOWER_EFFECT, TOWER_EFFECT_NAME);
    physics.DefineLayer(UNIT_LAYER, "Unit");
    // Every column of the row is written, so a circle also ignores other circles and the tap
    // areas; just UNIT_LAYER gets true.
    for (int circle : {TOWER_RANGE, TOWER_EFFECT})
        for (int other = 0; other < Physics2D::LAYER_COUNT; ++other)
            physics.SetLayerCollision(circle, other, other == UNIT_LAYER);
    // Slots and plates are only ever found by taps.
    for (int tapArea : {TOWER_BASE, TOWER_ZONE})
        for (int other = 0; other < Physics2D::LAYER_COUNT; ++other)
            physics.SetLayerCollision(tapArea, other, false);
}

}  // namespace ks

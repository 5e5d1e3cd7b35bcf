/*
 * Wakes pooled objects for a caller and parks them again afterwards.
 */
#include "battle/PoolingBase.h"

namespace ks {

void PoolingBase::TakeObject(GameObject* o, GameObject* parent) {
    o->SetActive(true);
    o->transform.localScale = {1, 1, 1};
    o->transform.SetParent(parent ? &parent->transform : nullptr, true);
}

void PoolingBase::ParkObject(GameObject* o) const {
    o->transform.SetPosition({_farAway.x, _farAway.y, 0});
    o->transform.localScale = {1, 1, 1};
    o->SetActive(false);
    // Reparented last with the world position kept, so the holder's own place does not shift the
    // parking spot.
    o->transform.SetParent(holder ? &holder->transform : nullptr, true);
}

}  // namespace ks

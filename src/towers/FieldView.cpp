#include "towers/FieldView.h"

#include <algorithm>

#include "battle/GameScene.h"
#include "battle/MoveIndicator.h"
#include "battle/TileController.h"

namespace ks {

std::vector<Vec3> PathPoints(const GameScene& scene) {
    std::vector<Vec3> points;
    const TileController* tiles = scene.tileController.Get();
    if (!tiles)
        return points;
    std::vector<const MoveIndicator*> order;
    for (const auto& p : tiles->_destinationList)
        if (p)
            order.push_back(p.Get());
    std::stable_sort(order.begin(), order.end(),
                     [](const MoveIndicator* a, const MoveIndicator* b) {
                         return a->pointNumber < b->pointNumber;
                     });
    for (const MoveIndicator* p : order)
        points.push_back(p->transform().position());
    return points;
}

}  // namespace ks

#include "towers/FieldWatch.h"

#include <cmath>
#include <limits>

#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "towers/FieldView.h"
#include "towers/PlayerCameraController.h"

namespace ks {

void FieldWatch::Update() {
    GameScene* scene = gameScene.Get();
    PlayerCameraController* cam = camera.Get();
    if (!scene || !cam)
        return;
    const float rig = cam->RigHeight();
    if (scene->gameStart && !scene->ended())
        CountUnits(rig);
    else
        _count = {};
    for (size_t edge = 0; edge < 2; ++edge) {
        const bool show = _count[edge] > 0;
        if (GameObject* arrow = arrows[edge].Get(); arrow && arrow->activeSelf() != show)
            arrow->SetActive(show);
        if (Text* t = counts[edge].Get(); show && t) {
            std::string shown = std::to_string(_count[edge]);
            if (t->text != shown)
                t->text = shown;
        }
    }
    WatchLives(rig);
    ShowFlash();
}

void FieldWatch::CountUnits(float rig) {
    _count = {};
    std::array<float, 2> furthest{std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::max()};
    UnitController* units = gameScene->unitController.Get();
    if (!units)
        return;
    for (Unit* u : units->unitList) {
        if (!u || u->state != Unit::UNITSTATE::ALIVE || !u->gameObject()->activeInHierarchy())
            continue;
        const float y = u->transform().position().y;
        const FieldView::Side side = FieldView::SideOf(y, rig);
        if (side == FieldView::Side::Shown)
            continue;
        const size_t edge = side == FieldView::Side::Above ? TOP : BOTTOM;
        ++_count[edge];
        // The smallest progress key is the unit furthest along the path.
        if (u->overlapValue < furthest[edge]) {
            furthest[edge] = u->overlapValue;
            _target[edge] = y;
        }
    }
}

void FieldWatch::OnTouchArrow(int edge) {
    if (edge < 0 || edge > 1 || !camera || _count[static_cast<size_t>(edge)] == 0)
        return;
    camera->ScrollTo(_target[static_cast<size_t>(edge)]);
}

void FieldWatch::WatchLives(float rig) {
    const int fails = gameScene->totalFail;
    if (fails == _fails)
        return;
    _fails = fails;
    const std::vector<Vec3> path = PathPoints(*gameScene);
    if (path.empty())
        return;
    const FieldView::Side side = FieldView::SideOf(path.back().y, rig);
    if (side == FieldView::Side::Shown)
        return;
    _flashEdge = side == FieldView::Side::Above ? TOP : BOTTOM;
    _flashLeft = FLASH_SECONDS;
}

void FieldWatch::ShowFlash() {
    // On real time, so it shows at any speed and in the end panel's pause.
    if (_flashLeft > 0)
        _flashLeft -= engine().time.unscaledDeltaTime;
    for (size_t edge = 0; edge < 2; ++edge) {
        Image* img = flashes[edge].Get();
        if (!img)
            continue;
        const bool on = _flashLeft > 0 && static_cast<int>(edge) == _flashEdge;
        if (img->gameObject()->activeSelf() != on)
            img->gameObject()->SetActive(on);
        if (!on)
            continue;
        // Two beats that die away.
        const float share = 1 - _flashLeft / FLASH_SECONDS;
        const float beat = std::abs(std::sin(share * 2 * 3.14159265f)) * (1 - share);
        img->color.a = 0.25f + 0.6f * beat;
    }
}

}  // namespace ks

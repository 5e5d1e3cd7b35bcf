#include "towers/FirstBattleGuide.h"

#include <algorithm>
#include <cmath>

#include "battle/GameScene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerData.h"
#include "towers/BuildButton.h"
#include "towers/CreatePanel.h"
#include "towers/FieldView.h"
#include "towers/PlayerCameraController.h"
#include "towers/RequestPanel.h"
#include "towers/TowerBuildSuppoter.h"
#include "towers/TowerController.h"
#include "towers/TowerMaterialSuppoter.h"
#include "towers/TowerZone.h"

namespace ks {

namespace {
// How far from the path a slot may be to count as next to it: one tile and a little.
constexpr float NEXT_TO_PATH = 1.7f;
// Layout units the pointer floats above what it points at.
constexpr float POINTER_LIFT = 100;
}  // namespace

bool FirstBattleGuide::WantsFirstBuild(const PlayerData& record) {
    const bool noStageWon = record.maxClearThemeNum.value_or("1") == "1" &&
                            record.maxClearStageNum.value_or("01") == "01";
    return noStageWon && record.totalTowerBuildCount == 0;
}

void FirstBattleGuide::Skip() {
    Go(_step == Step::Drag || _step == Step::Done ? Step::Done : Step::Drag);
}

void FirstBattleGuide::Go(Step s) {
    _step = s;
    _time = 0;
    if (camera)
        _rigAtDown = camera->RigHeight();
    const bool shown = s != Step::Wait && s != Step::Done;
    if (bubble && bubble->activeSelf() != shown)
        bubble->SetActive(shown);
    const bool points = s != Step::Drag && shown;
    if (pointer && pointer->gameObject()->activeSelf() != points)
        pointer->gameObject()->SetActive(points);
    // The finger's track, with its arrows, shows with it.
    if (finger)
        finger->transform().parent()->gameObject()->SetActive(s == Step::Drag);
    if (line && shown)
        line->text = lines[static_cast<size_t>(s) - static_cast<size_t>(Step::Slot)];
    if (s == Step::Done)
        gameObject()->SetActive(false);
}

bool FirstBattleGuide::Open(const char* panel) const {
    const TowerBuildSuppoter* s = towers ? towers->buildSuppoter.Get() : nullptr;
    if (!s)
        return false;
    const Component* c = panel[0] == 'c'   ? static_cast<const Component*>(s->createPanel.Get())
                         : panel[0] == 'r' ? static_cast<const Component*>(s->requestPanel.Get())
                                           : nullptr;
    return c && c->gameObject()->activeInHierarchy();
}

void FirstBattleGuide::Update() {
    GameScene* scene = gameScene.Get();
    if (!scene || !towers || !camera)
        return;
    if (scene->ended()) {
        Go(Step::Done);
        return;
    }
    const Input& input = engine().input;
    _time += engine().time.unscaledDeltaTime;
    switch (_step) {
        case Step::Wait:
            if (scene->gameStart && !camera->touring())
                Go(firstBuild ? Step::Slot : Step::Drag);
            break;
        case Step::Slot:
            if (Open("create"))
                Go(Step::Tower);
            break;
        case Step::Tower:
            if (Open("request"))
                Go(Step::Confirm);
            else if (!Open("create"))
                Go(Step::Slot);
            break;
        case Step::Confirm:
            if (!towers->towers().empty())
                Go(Step::Counters);
            else if (!Open("request"))
                Go(Step::Slot);
            break;
        case Step::Counters:
        case Step::Buy:
            if (_time >= NOTE_SECONDS)
                Go(_step == Step::Counters ? Step::Buy : Step::Drag);
            break;
        case Step::Drag:
            // Shown until the player has dragged the map, or for a while.
            if (input.GetPointerDown())
                _rigAtDown = camera->RigHeight();
            if ((input.GetPointer() && camera->RigHeight() != _rigAtDown) ||
                _time >= 2 * NOTE_SECONDS)
                Go(Step::Done);
            break;
        case Step::Done:
            return;
    }
    Follow();
}

void FirstBattleGuide::Follow() {
    _bounce = 18 * std::sin(_time * 6);
    switch (_step) {
        case Step::Slot:
            if (!_slot || _slot->used)
                _slot = ChooseSlot();
            if (_slot)
                PointAt(_slot->transform().position());
            break;
        case Step::Tower: {
            const auto& list = towers->materialSuppoter->creatableTowerList;
            const auto& buttons = towers->buildSuppoter->createPanel->buildButtons;
            for (size_t i = 0; i < list.size() && i < buttons.size(); ++i)
                if (list[i] == FIRST_TOWER && buttons[i])
                    PointAt(buttons[i]->transform().position());
            break;
        }
        case Step::Confirm:
            if (GameObject* yes =
                    towers->buildSuppoter->requestPanel->gameObject()->Find("Board/Yes"))
                PointAt(yes->transform.position());
            break;
        case Step::Counters:
            if (counters)
                PointAt(counters->transform.position());
            break;
        case Step::Buy:
            if (buyButton)
                PointAt(buyButton->transform.position());
            break;
        case Step::Drag:
            if (finger)
                finger->SetAnchoredPosition({0, 220 * std::sin(_time * 2.4f)});
            return;
        default:
            return;
    }
}

void FirstBattleGuide::PointAt(Vec3 world) {
    if (!pointer || !camera)
        return;
    // The canvas sits in front of the camera at 100 layout units per world unit.
    const Vec3 cam = camera->allCam ? camera->allCam->transform.position() : Vec3{};
    pointer->SetAnchoredPosition(
        {(world.x - cam.x) * 100, (world.y - cam.y) * 100 + POINTER_LIFT + _bounce});
}

TowerZone* FirstBattleGuide::ChooseSlot() const {
    // The first free slot along the path, from the entrance, that the screen shows.
    const std::vector<Vec3> path = PathPoints(*gameScene);
    const float rig = camera->RigHeight();
    // The slots are laid with the field and go only when it is laid again; a search of
    // every object each frame cost more than the rest of a crowded battle's frame while no
    // slot was free.
    const bool anyGone = std::any_of(_zones.begin(), _zones.end(), [](const Ref<TowerZone>& z) {
        return !z || z->gameObject()->IsPendingDestroy();
    });
    if (_zones.empty() || anyGone) {
        _zones.clear();
        for (TowerZone* z : engine().FindObjectsOfType<TowerZone>(true))
            _zones.emplace_back(z);
    }
    std::vector<TowerZone*> zones;
    for (const Ref<TowerZone>& ref : _zones) {
        TowerZone* z = ref.Get();
        if (!z->used && z->gameObject()->activeInHierarchy() &&
            FieldView::SideOf(z->transform().position().y, rig) == FieldView::Side::Shown)
            zones.push_back(z);
    }
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 a = path[i], b = path[i + 1];
        const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 0.25f));
        for (int k = 0; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const Vec3 p = a + (b - a) * t;
            TowerZone* best = nullptr;
            float bestD = NEXT_TO_PATH * NEXT_TO_PATH;
            for (TowerZone* z : zones) {
                const Vec3 q = z->transform().position();
                const float d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
                if (d < bestD)
                    bestD = d, best = z;
            }
            if (best)
                return best;
        }
    }
    return zones.empty() ? nullptr : zones.front();
}

}  // namespace ks

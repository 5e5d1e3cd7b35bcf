#include "sim/ReferenceBot.h"

#include <algorithm>
#include <cmath>

#include "battle/GameScene.h"
#include "battle/MoveIndicator.h"
#include "battle/UnitController.h"
#include "battle/scene/BattleScene.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "towers/CreatePanel.h"
#include "towers/PanelRules.h"
#include "towers/PlayerCameraController.h"
#include "towers/RequestPanel.h"
#include "towers/Tower.h"
#include "towers/TowerBuildSuppoter.h"
#include "towers/TowerController.h"
#include "towers/TowerMaterialSuppoter.h"
#include "towers/TowerZone.h"
#include "towers/UpgradePanel.h"

namespace ks {

namespace {
// The map shows between the top bar (220 px) and the bottom bar (260 px); a tap is aimed
// well inside that strip.
constexpr float VIEW_LOW = 420, VIEW_HIGH = 1500;
}  // namespace

ReferenceBot::ReferenceBot(HeadlessHarness& harness, GameScene& scene, TowerController& controller,
                           std::optional<uint64_t> casualSeed)
    : _h(harness),
      _scene(scene),
      _controller(controller),
      _casual(casualSeed.has_value()),
      _random(casualSeed.value_or(0)) {}

uint64_t ReferenceBot::NextRandom() {
    // splitmix64: the same seed picks the same slots on every run.
    uint64_t z = (_random += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool ReferenceBot::Stopped() const {
    // Once the battle has stopped, the end panel lies over the field, and a tap meant for a
    // slot or a tower would press its buttons (its restart among them).
    return !_scene.gameStart;
}

// This and the two questions below read the panel's active flag afresh each time; the bot keeps no
// copy of its own. They follow the controller's pointers unchecked, so the battle must be
// assembled before the bot is used.
bool ReferenceBot::CreatePanelOpen() const {
    return _controller.buildSuppoter->createPanel->gameObject()->activeSelf();
}
bool ReferenceBot::UpgradePanelOpen() const {
    return _controller.buildSuppoter->upgradePanel->gameObject()->activeSelf();
}
bool ReferenceBot::RequestPanelOpen() const {
    return _controller.buildSuppoter->requestPanel->gameObject()->activeSelf();
}
bool ReferenceBot::Idle() const {
    return !CreatePanelOpen() && !UpgradePanelOpen() && !RequestPanelOpen();
}

bool ReferenceBot::WaitFor(bool (ReferenceBot::*done)() const, int frames) {
    for (; frames > 0 && !Stopped(); --frames) {
        if ((this->*done)())
            return true;
        _h.Step();
    }
    return (this->*done)();
}

// Cuts each stretch between two path points into equal steps of roughly 0.25 units: a length of
// 1.1 gives 4 steps of 0.275, and a very short stretch still gives one. Since t stops short of 1,
// a corner is not counted twice. The walk ends at a null nextPoint, so the chain must not loop.
// Without a first point _path stays empty, and the callers sample again next time.
void ReferenceBot::SamplePath() {
    _path.clear();
    UnitController* units = _scene.unitController.Get();
    if (!units || !units->firstPoint)
        return;
    for (MoveIndicator* p = units->firstPoint.Get(); p && p->nextPoint; p = p->nextPoint.Get()) {
        Vec3 a = p->transform().position(), b = p->nextPoint->transform().position();
        float length = std::hypot(b.x - a.x, b.y - a.y);
        int steps = std::max(1, static_cast<int>(length / 0.25f));
        for (int i = 0; i < steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            _path.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
}

// Works with three quarters of the range, so a range of 4 counts samples up to 3 units away, the
// edge included. The result is good for comparing places, not as a distance.
int ReferenceBot::Coverage(const TowerZone& zone, float range) const {
    Vec3 z = zone.transform().position();
    float r = range * 0.75f;
    int n = 0;
    for (Vec2 p : _path)
        if ((p.x - z.x) * (p.x - z.x) + (p.y - z.y) * (p.y - z.y) <= r * r)
            ++n;
    return n;
}

// A rough worth for ranking: power 10 at speed 2 with splash and slow gives 20 * 1.6 * 1.3 = 41.6.
// Slow and stun together earn the 1.3 just once.
float ReferenceBot::Strength(const TowerData& d) const {
    float hit = d.attackPower * d.attackSpeed;
    if (d.splash == 1)
        hit *= 1.6f;
    if (d.slow == 1 || d.stun == 1)
        hit *= 1.3f;
    return hit;
}

bool ReferenceBot::BringIntoView(Vec3 world) {
    Camera* camera = Camera::main();
    if (!camera || Stopped())
        return false;
    for (int tries = 0; tries < 40 && !Stopped(); ++tries) {
        float y = camera->WorldToScreenPoint(world).y;
        if (y >= VIEW_LOW && y <= VIEW_HIGH)
            return true;
        // The map follows the finger: drag up to bring what lies below into view.
        float direction = y < VIEW_LOW ? 1.0f : -1.0f;
        Vec2 from{540, 960 - direction * 200};
        float before = camera->transform().position().y;
        _h.PressScreen(from);
        for (int i = 1; i <= 8; ++i)
            _h.DragScreen(from + Vec2{0, direction * 40.0f * static_cast<float>(i)});
        _h.ReleaseScreen(from + Vec2{0, direction * 320});
        if (camera->transform().position().y == before)
            return false;  // at a limit
    }
    float y = camera->WorldToScreenPoint(world).y;
    return y >= VIEW_LOW && y <= VIEW_HIGH;
}

void ReferenceBot::TapWorld(Vec3 world) {
    if (Stopped())
        return;
    Vec3 s = Camera::main()->WorldToScreenPoint(world);
    _h.TapScreen({s.x, s.y});
}

bool ReferenceBot::TapWidget(GameObject* widget) {
    if (Stopped() || !widget || !widget->activeInHierarchy())
        return false;
    _h.TapScreen(ScreenBounds(*widget->GetComponent<RectTransform>()).Center());
    return true;
}

// Does not wait: the request panel must already be open when the tap on the panel's button
// returns, otherwise the callers treat the move as failed and cancel.
bool ReferenceBot::Confirm() {
    if (!RequestPanelOpen())
        return false;
    return TapWidget(_controller.buildSuppoter->requestPanel->gameObject()->Find("Board/Yes"));
}

void ReferenceBot::Cancel() {
    TowerBuildSuppoter& s = *_controller.buildSuppoter;
    if (CreatePanelOpen())
        TapWidget(s.createPanel->gameObject()->Find("Frame/ButtonBase/Cancel"));
    else if (UpgradePanelOpen())
        if (UpgradeBoard* b = s.upgradePanel->OpenBoard())
            TapWidget(b->gameObject()->Find("Cancel"));
    // Tested on its own rather than as another else, because the request panel can be up together
    // with one of the panels above.
    if (RequestPanelOpen())
        TapWidget(s.requestPanel->gameObject()->Find("Board/No"));
}

int ReferenceBot::ChooseTower() const {
    TowerMaterialSuppoter& m = *_controller.materialSuppoter;
    int choice = -1;
    float best = -1;
    int32_t cheapest = 0;
    for (size_t i = 0; i < m.creatableTowerList.size(); ++i) {
        const TowerData& d = _controller.Record(m.creatableTowerList[i]);
        if (!m.stock.CanCreate(d))
            continue;
        if (_casual) {
            // The cheapest the stock pays for; the first of equals.
            if (choice < 0 || d.cost < cheapest)
                cheapest = d.cost, choice = static_cast<int>(i);
            continue;
        }
        // One from the type with most material.
        int stock =
            m.stock.remainMatarialList[static_cast<size_t>(MaterialStock::SlotOfType(d.type))];
        float score = static_cast<float>(stock) * 10 + Strength(d);
        if (score > best)
            best = score, choice = static_cast<int>(i);
    }
    return choice;
}

std::vector<TowerZone*> ReferenceBot::ZonesNearThePath() {
    std::vector<TowerZone*> zones = _h.engine().FindObjectsOfType<TowerZone>();
    // A cell is the step between neighbouring slots.
    float cell = 0;
    for (size_t i = 0; i < zones.size(); ++i)
        for (size_t j = i + 1; j < zones.size(); ++j) {
            Vec3 a = zones[i]->transform().position(), b = zones[j]->transform().position();
            float d = std::hypot(a.x - b.x, a.y - b.y);
            if (d > 0.01f && (cell == 0 || d < cell))
                cell = d;
        }
    const float reach = 2 * cell + 0.01f;
    std::vector<TowerZone*> near;
    for (TowerZone* z : zones) {
        if (z->used)
            continue;
        Vec3 p = z->transform().position();
        for (Vec2 q : _path)
            if ((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) <= reach * reach) {
                near.push_back(z);
                break;
            }
    }
    return near;
}

TowerZone* ReferenceBot::ChooseZone(float range) {
    if (_casual) {
        std::vector<TowerZone*> near = ZonesNearThePath();
        return near.empty() ? nullptr : near[NextRandom() % near.size()];
    }
    // Where the tower covers most of the path.
    TowerZone* zone = nullptr;
    int cover = 0;
    for (TowerZone* z : _h.engine().FindObjectsOfType<TowerZone>()) {
        if (z->used)
            continue;
        int c = Coverage(*z, range);
        if (c > cover)
            cover = c, zone = z;
    }
    return zone;
}

bool ReferenceBot::BuildSomewhere() {
    const int choice = ChooseTower();
    if (choice < 0)
        return false;
    TowerMaterialSuppoter& m = *_controller.materialSuppoter;
    const TowerData& d = _controller.Record(m.creatableTowerList[static_cast<size_t>(choice)]);
    if (_path.empty())
        SamplePath();
    TowerZone* zone = ChooseZone(d.range);
    if (!zone || !BringIntoView(zone->transform().position()))
        return false;
    TapWorld(zone->transform().position());
    if (!WaitFor(&ReferenceBot::CreatePanelOpen, 2))
        return false;
    CreatePanel& panel = *_controller.buildSuppoter->createPanel;
    for (int f = 0; f < 60 && !panel.buttonBase->activeSelf(); ++f)
        _h.Step();
    BuildButton* button = panel.buildButtons[static_cast<size_t>(choice)].Get();
    if (!button || button->lockState != BuildButton::LockState::Unlocked) {
        Cancel();
        return false;
    }
    TapWidget(button->gameObject());
    if (!Confirm()) {
        Cancel();
        return false;
    }
    ++towersBuilt;
    return true;
}

bool ReferenceBot::LevelUpOne() {
    TowerMaterialSuppoter& m = *_controller.materialSuppoter;
    Tower* pick = nullptr;
    int cover = -1;
    if (_path.empty())
        SamplePath();
    for (const Ref<Tower>& r : _controller.towers()) {
        Tower* t = r.Get();
        if (!t || t->isElite || !m.stock.CanLevelUp(t->status) || !t->towerZone)
            continue;
        int c = Coverage(*t->towerZone, t->status.range);
        if (c > cover)
            cover = c, pick = t;
    }
    if (!pick || !BringIntoView(pick->transform().position()))
        return false;
    TapWorld(pick->transform().position());
    if (!WaitFor(&ReferenceBot::UpgradePanelOpen, 2))
        return false;
    UpgradePanel& panel = *_controller.buildSuppoter->upgradePanel;
    for (int f = 0; f < 60 && panel._open; ++f)
        _h.Step();
    UpgradeBoard* board = panel.OpenBoard();
    if (board != panel.levelUp3Board.Get() ||
        board->buttonA->lockState != BuildButton::LockState::Unlocked) {
        Cancel();
        return false;
    }
    TapWidget(board->buttonA->gameObject());
    if (!Confirm()) {
        Cancel();
        return false;
    }
    ++upgrades;
    return true;
}

bool ReferenceBot::UpgradeOne() {
    for (const Ref<Tower>& r : _controller.towers()) {
        Tower* t = r.Get();
        if (!t || !t->isElite)
            continue;
        // Only towers with a branch the stock and the kitchen tools allow are worth a tap.
        bool worth = false;
        KitchenToolLevels levels = _controller.ToolLevels();
        for (const std::string& next : _controller.Record(t->status.number).upgradeTo) {
            if (next == TowerData::NO_UPGRADE)
                continue;
            const TowerData& u = _controller.Record(next);
            worth |= _controller.materialSuppoter->stock.CanUpgrade(u) &&
                     PanelRules::IsToolLevelOpen(t->status.type, u.unLockLevel, levels);
        }
        if (!worth)
            continue;
        if (!BringIntoView(t->transform().position()))
            continue;
        TapWorld(t->transform().position());
        if (!WaitFor(&ReferenceBot::UpgradePanelOpen, 2))
            continue;
        UpgradePanel& panel = *_controller.buildSuppoter->upgradePanel;
        for (int f = 0; f < 60 && panel._open; ++f)
            _h.Step();
        UpgradeBoard* board = panel.OpenBoard();
        BuildButton* pressed = nullptr;
        float best = -1;
        for (BuildButton* b :
             {board ? board->buttonA.Get() : nullptr, board ? board->buttonB.Get() : nullptr}) {
            if (!b || b->lockState != BuildButton::LockState::Unlocked || b->number.empty())
                continue;
            if (board == panel.levelUp3Board.Get())
                continue;
            float s = Strength(_controller.Record(b->number));
            if (s > best)
                best = s, pressed = b;
        }
        if (!pressed) {
            Cancel();
            continue;
        }
        TapWidget(pressed->gameObject());
        if (!Confirm()) {
            Cancel();
            continue;
        }
        ++upgrades;
        return true;
    }
    return false;
}

bool ReferenceBot::BuyMaterial() {
    auto* hud = _scene.canvas ? _scene.canvas->GetComponent<BattleHud>() : nullptr;
    if (!hud || !hud->buyMaterialButton || !hud->buyMaterialButton->interactable)
        return false;
    // Silver of exactly 100 is enough; at 99 the bot does not tap.
    if (_scene.silver() < 100)
        return false;
    TapWidget(hud->buyMaterialButton->gameObject());
    ++purchases;
    return true;
}

bool ReferenceBot::SpeedUp() {
    auto* hud = _scene.canvas ? _scene.canvas->GetComponent<BattleHud>() : nullptr;
    if (_spedUp || !hud || !hud->accelButton)
        return false;
    // Set before the tap, so the button is tried once only and a second tap cannot change the
    // speed again. While the HUD or button is missing the flag stays false, and later calls try
    // again.
    _spedUp = true;
    return TapWidget(hud->accelButton->gameObject());
}

bool ReferenceBot::Act() {
    if (!_scene.gameStart)
        return false;
    if (!Idle()) {
        Cancel();
        return true;
    }
    if (SpeedUp())
        return true;
    if (_casual) {
        // More towers while they can be built; only then stronger ones.
        return BuildSomewhere() || UpgradeOne() || LevelUpOne() || BuyMaterial();
    }
    // Two towers first, so the first waves meet fire; then make them stronger; then more.
    if (_controller.towers().size() < 2 && BuildSomewhere())
        return true;
    if (UpgradeOne())
        return true;
    if (LevelUpOne())
        return true;
    if (BuildSomewhere())
        return true;
    return BuyMaterial();
}

}  // namespace ks

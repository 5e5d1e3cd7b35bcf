#include "towers/TowerController.h"

#include <algorithm>

#include "battle/GameScene.h"
#include "battle/PoolingController.h"
#include "content/DataController.h"
#include "core/AnimatorController.h"
#include "core/Function.h"
#include "core/GameSounds.h"
#include "core/GlobalConstant.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "progress/PlayerDataController.h"
#include "towers/CreatePanel.h"
#include "towers/InputReceiver.h"
#include "towers/PlayerCameraController.h"
#include "towers/Tower.h"
#include "towers/TowerAttackEffect.h"
#include "towers/TowerBuildSuppoter.h"
#include "towers/TowerBuilder.h"
#include "towers/TowerLayers.h"
#include "towers/TowerMaterialSuppoter.h"
#include "towers/TowerMissile.h"
#include "towers/TowerZone.h"
#include "towers/UpgradePanel.h"

namespace ks {

namespace {
// Scans the whole list first, so an item added twice still has one entry and a single removal is
// enough.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    for (const Ref<T>& r : list)
        if (r.Get() == item)
            return;
    list.emplace_back(item);
}
// Also drops entries whose object is gone, so dead references do not pile up in the live lists.
template <class T>
void RemoveOnce(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return r.Get() == item || !r; });
}
}  // namespace

void TowerController::Awake() {
    GameObject* pools = engine().CreateObject("TowerPools", gameObject());
    pools->SetActive(false);
    _towerPool.holder = pools;
    _missilePool.holder = pools;
    _effectPool.holder = pools;
    // These keys must agree with the key passed to Take: the tower's number here, the effect's
    // full prefab path below. Missiles share one prefab and need no key.
    _towerPool.keyOf = [](const Tower& t) { return t.status.number; };
    _effectPool.keyOf = [](const TowerAttackEffect& e) { return e.gameObject()->name; };
    // Runs after the pools are set up, because it returns whatever is still in the live lists to
    // them.
    InitializeManager();
    if (materialSuppoter)
        materialSuppoter->creatableTowerList = {"1012", "1023", "1034", "1001"};
}

void TowerController::Announce(const char* sound) {
    // Heard under the ordinary pause too, where building goes on.
    if (SoundController::Exists())
        SoundController::Instance().PlayInterfaceSound(sound);
}

const TowerData& TowerController::Record(const std::string& number) const {
    return DataController::Instance().towerDataList.at(number);
}

KitchenToolLevels TowerController::ToolLevels() const {
    const PlayerData& p = PlayerDataController::Instance().playerData;
    // Filled by position, so the order must stay that of the struct: knife, spicy, sauce, machine.
    // Swapping two would still compile.
    return KitchenToolLevels{p.knifeLevel, p.spicyLevel, p.sauceLevel, p.machineLevel};
}

void TowerController::CountBounty(int32_t silver) {
    PlayerDataController::Instance().CountBountySilver(silver);
}

void TowerController::InitializeManager() {
    // Only links still empty are taken from the scene, so ones set beforehand are kept. This comes
    // before the stock is connected, because the stock is handed the pooling controller found
    // here.
    if (GameScene* scene = gameScene.Get()) {
        if (!poolingController)
            poolingController = scene->poolingController;
        if (!animatorController)
            animatorController = scene->animatorController;
    }
    if (TowerMaterialSuppoter* m = materialSuppoter.Get()) {
        m->towerController = this;
        m->_poolingController = poolingController;
    }
    if (TowerBuildSuppoter* b = buildSuppoter.Get())
        b->Connect(this);
    InitializeTowerList();
    ClearSelection();
    controllableForTower = true;
    // A number left from an earlier battle would otherwise let UpgradeTower go ahead, as an empty
    // one is its sign that no upgrade is chosen.
    upgradeTowerNumber.clear();
    OffCircle();
}

void TowerController::InitializeTowerList() {
    ReturnAllTowerToPool();
    ReturnAllMissileToPool();
    ReturnAllEffectToPool();
}

// Leaves upgradeTowerNumber alone; UpgradeTower does nothing without a selected tower anyway.
void TowerController::ClearSelection() {
    selectedTower = nullptr;
    _selectTowerZone = nullptr;
    _firstClickObject = nullptr;
    _secondClickObject = nullptr;
}

bool TowerController::CameraMove() const {
    return cameraController && cameraController->isCameraMove;
}
void TowerController::SetCameraMove(bool value) {
    if (cameraController)
        cameraController->isCameraMove = value;
}

void TowerController::InitMaterialList(const std::string& theme, const std::string& stage) {
    if (materialSuppoter)
        materialSuppoter->InitForStage(theme, stage);
}

void TowerController::AddMaterialForPurchase(GameObject* button) {
    if (materialSuppoter)
        materialSuppoter->AddMaterialForPurchase(button);
}

void TowerController::SetupTowerZone(GameObject* zone, int column) {
    // The slot's column decides which way its panels open.
    if (TowerZone* z = zone ? zone->GetComponentInChildren<TowerZone>(true) : nullptr)
        z->pivotLevel = static_cast<float>(column);
}

void TowerController::InitPlayerCamera(float top, float bottom) {
    if (cameraController)
        cameraController->InitPlayerCamera(top, bottom);
}

void TowerController::Update() {
    if (!controllableForTower)
        return;
    if (TimeController::Exists() && TimeController::Instance().PowerPause())
        return;
    if (!gameScene || !gameScene->gameStart)
        return;
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still finds its first object.
    if (engine().input.GetPointerDown())
        OnTouchDownForTower();
    if (engine().input.GetPointerUp())
        OnTouchUpForTower();
}

void TowerController::OnTouchDownForTower() {
    _firstClickObject = InputReceiver::GetOnTouchedObject(engine());
}

void TowerController::OnTouchUpForTower() {
    _secondClickObject = InputReceiver::GetTowerSubObjectForTouchUp(engine());
    GameObject* first = _firstClickObject.Get();
    // A tap counts only when press and release meet the same object. Pressing one slot and letting
    // go over another, or over nothing, opens no panel.
    if (!first || first != _secondClickObject.Get())
        return;
    if (Function::DistinguishLayerName(first, TowerLayers::TOWER_BASE_NAME)) {
        Tower* tower = first->GetComponentInParent<Tower>();
        if (!tower)
            return;
        selectedTower = tower;
        // The tower's slot is remembered along with it, so both halves of the selection belong
        // together.
        _selectTowerZone = tower->towerZone;
        if (buildSuppoter)
            buildSuppoter->OpenUpgradePanel(tower);
        RenderRangeCircle(tower);
        return;
    }
    // Anything that is not a tower base is searched for a slot. Finding none clears the remembered
    // slot, and an occupied one is remembered but opens no panel.
    TowerZone* zone = first->GetComponentInChildren<TowerZone>();
    _selectTowerZone = zone;
    if (zone && !zone->used && buildSuppoter)
        buildSuppoter->OpenCreatePanel(zone);
}

// --- confirmed actions ---

void TowerController::CreateTower() {
    TowerMaterialSuppoter* m = materialSuppoter.Get();
    if (!m)
        return;
    std::string number = m->CurrentCreateWaitTowerNumber();
    if (!m->TryCreate(number))
        return;
    Vec3 at = _firstClickObject
                  ? _firstClickObject->transform.position()
                  : (_selectTowerZone ? _selectTowerZone->transform().position() : Vec3{});
    CreateTower(number, at);
    // The lifetime count also tells a later battle that the first build was made.
    PlayerDataController::Instance().BuildTower();
    Announce(GameSounds::BUILD);
    EndBuildSupport();
    ClearSelection();
}

// Shared by building and upgrading. It takes a tower from the pool, gives it its record, and
// closes the slot in _selectTowerZone, so the caller must set that slot first. Charging the stock
// is left to the caller. Returns nullptr, with selection and slot untouched, when no tower could
// be had.
Tower* TowerController::CreateTower(const std::string& number, Vec3 position) {
    const TowerData& record = Record(number);
    Tower* tower = GetUnusingTower(record.name, number, gameObject());
    if (!tower)
        return nullptr;
    selectedTower = tower;
    tower->InitializeTower(this, &record);
    TowerZone* zone = _selectTowerZone.Get();
    if (zone)
        zone->CloseTowerZone(tower);
    tower->Build(position, zone);
    AddOnce(_towerList, tower);
    return tower;
}

void TowerController::UpgradeTower() {
    Tower* old = selectedTower.Get();
    if (!old || upgradeTowerNumber.empty())
        return;
    std::string number = upgradeTowerNumber;
    if (materialSuppoter && !materialSuppoter->TryUpgrade(number))
        return;
    _selectTowerZone = old->towerZone;
    Vec3 at = GetPositionBeforeRemoveTower(old);
    CreateTower(number, at);
    // The lifetime count also tells a later battle that the first build was made.
    PlayerDataController::Instance().BuildTower();
    Announce(GameSounds::BUILD);
    EndBuildSupport();
    ClearSelection();
}

void TowerController::LevelUpTower() {
    Tower* tower = selectedTower.Get();
    if (!tower || (materialSuppoter && !materialSuppoter->TryLevelUp(tower->status.number)))
        return;
    tower->LevelUpTower();
    Announce(GameSounds::BUILD);
    EndBuildSupport();
    ClearSelection();
}

void TowerController::SellTower() {
    Tower* tower = selectedTower.Get();
    if (!tower)
        return;
    int32_t refund = tower->status.refund;
    PlayerDataController::Instance().CountSoldTowerSilver(refund);
    if (gameScene)
        gameScene->GetSilver(refund);
    Announce(GameSounds::SELL);
    if (TowerZone* zone = tower->towerZone.Get())
        zone->OpenTowerZone();
    ReturnTowerToPool(tower);
    ClearSelection();
}

// Takes the tower out of the live list, pools it and closes the panels, but does not open its
// slot; SellTower does that beforehand.
void TowerController::ReturnTowerToPool(Tower* tower) {
    RemoveOnce(_towerList, tower);
    ReturnTower(tower);
    EndBuildSupport();
}

// The position is saved first because the tower is pooled before the function returns. Unlike
// ReturnTowerToPool it leaves the panels alone, as an upgrade is still under way.
Vec3 TowerController::GetPositionBeforeRemoveTower(Tower* tower) {
    Vec3 at = tower->transform().position();
    RemoveOnce(_towerList, tower);
    if (TowerZone* zone = tower->towerZone.Get())
        zone->OpenTowerZone();
    ReturnTower(tower);
    return at;
}

void TowerController::EndBuildSupport() {
    if (buildSuppoter)
        buildSuppoter->CancelMessage(true);
    // CancelMessage hides the circle too; this call covers a battle without a panel switcher.
    OffCircle();
}

void TowerController::RenderRangeCircle(const Tower* tower) {
    if (!rangeCircle || !tower)
        return;
    rangeCircle->SetActive(true);
    rangeCircle->transform.SetPosition(tower->transform().position());
    // The picture is one unit across at scale 1, so the scale is the diameter: a radius of 1.5
    // gives 3.
    rangeCircle->transform.localScale = {2 * tower->rangeRadius, 2 * tower->rangeRadius, 0.5f};
}

void TowerController::OffCircle() {
    if (rangeCircle && rangeCircle->activeSelf())
        rangeCircle->SetActive(false);
}

void TowerController::TouchInitForMoveCamera() {
    ClearSelection();
    TowerBuildSuppoter* b = buildSuppoter.Get();
    if (!b)
        return;
    // As their cancel buttons would; a confirmation is never interrupted (drags are off then).
    if (b->createPanel && b->createPanel->gameObject()->activeSelf())
        b->createPanel->OnTouchedButton_No();
    if (b->upgradePanel && b->upgradePanel->gameObject()->activeSelf())
        b->upgradePanel->OnTouchedButton_No();
}

// Needs a connected stock, as the pointer is used without a check.
const TowerData& TowerController::GetCurrentCreateWaitTowerData() const {
    return Record(materialSuppoter->CurrentCreateWaitTowerNumber());
}

std::vector<const TowerData*> TowerController::GetCurrentAndNextGradeTowerInfo() const {
    const TowerData* current = selectedTower ? &Record(selectedTower->status.number) : nullptr;
    const TowerData* next = upgradeTowerNumber.empty() ? nullptr : &Record(upgradeTowerNumber);
    // Holds two entries in fixed order, current then next. Either may be nullptr: no tower
    // selected, or no upgrade chosen.
    return {current, next};
}

// --- lists ---

void TowerController::AddMissileList(TowerMissile* m) {
    AddOnce(_towerMissileList, m);
}
void TowerController::RemoveMissileList(TowerMissile* m) {
    RemoveOnce(_towerMissileList, m);
}
void TowerController::AddEffectList(TowerAttackEffect* e) {
    AddOnce(_towerAttackEffectList, e);
}
void TowerController::RemoveEffectList(TowerAttackEffect* e) {
    RemoveOnce(_towerAttackEffectList, e);
}

void TowerController::ReturnAllTowerToPool() {
    // Walks a copy, so a change to the live list during a return cannot upset the loop. Slots are
    // not opened here.
    for (const Ref<Tower>& r : std::vector<Ref<Tower>>(_towerList))
        if (Tower* t = r.Get())
            ReturnTower(t);
    _towerList.clear();
}

void TowerController::ReturnAllMissileToPool() {
    // Takes the front entry until none is left, so ReturnToPool must remove the missile from this
    // list, as RemoveMissileList does; otherwise the loop would never end. Dead references are
    // erased directly.
    while (!_towerMissileList.empty()) {
        TowerMissile* m = _towerMissileList.front().Get();
        if (!m) {
            _towerMissileList.erase(_towerMissileList.begin());
            continue;
        }
        m->ReturnToPool();
    }
}

void TowerController::ReturnAllEffectToPool() {
    while (!_towerAttackEffectList.empty()) {
        TowerAttackEffect* e = _towerAttackEffectList.front().Get();
        if (!e) {
            _towerAttackEffectList.erase(_towerAttackEffectList.begin());
            continue;
        }
        // The same condition holds here: EndAnimation has to take the effect off the list for the
        // loop to move on.
        e->EndAnimation();
    }
}

// --- pools ---

Tower* TowerController::GetUnusingTower(const std::string& name, const std::string& number,
                                        GameObject* parent) {
    // Reuses an idle tower of the same number, or else makes one from the prefab called name.
    Tower* t = _towerPool.Take(
        parent, number, [&](Tower& tower) { return !tower.used && tower.status.number == number; },
        [&]() -> Tower* {
            GameObject* o = engine().Instantiate(GlobalConstant::TOWER_PREFABS_BASE + name, parent);
            Tower* made = o ? o->GetComponent<Tower>() : nullptr;
            // Stamped at once, because both the pool's key and the reuse test read the number from
            // the tower.
            if (made)
                made->status.number = number;
            return made;
        });
    // ReturnTower switched the tap box off, so a reused tower needs it on again to be selectable.
    if (t && t->towerBuilder && t->towerBuilder->boxCollider)
        t->towerBuilder->boxCollider->SetEnabled(true);
    return t;
}

// Does not touch _towerList; callers remove the entry or clear the list themselves. The tap box
// goes off so that a pooled tower cannot be tapped.
void TowerController::ReturnTower(Tower* tower) {
    if (!tower)
        return;
    if (animatorController && tower->animator)
        animatorController->RemoveFromAnimatorList(tower->animator.Get());
    tower->OffTower();
    if (tower->towerBuilder && tower->towerBuilder->boxCollider)
        tower->towerBuilder->boxCollider->SetEnabled(false);
    _towerPool.Give(tower);
}

TowerMissile* TowerController::GetUnusingMissile(GameObject* parent) {
    return _missilePool.Take(
        parent, [](TowerMissile& m) { return !m.used; },
        [&]() -> TowerMissile* {
            GameObject* o = engine().Instantiate(GlobalConstant::TOWER_MISSILE_PATH, parent);
            return o ? o->GetComponent<TowerMissile>() : nullptr;
        });
}

void TowerController::ReturnMissile(TowerMissile* missile) {
    _missilePool.Give(missile);
}

TowerAttackEffect* TowerController::GetUnusingTowerAttackEffect(const std::string& towerName) {
    // One string serves as prefab path, pool key and object name. A towerName of "Soup" gives the
    // base path followed by "SoupEffect".
    const std::string path = GlobalConstant::TOWER_ATTACK_EFFECT_BASE_PATH + towerName + "Effect";
    return _effectPool.Take(
        gameObject(), path,
        [&](TowerAttackEffect& e) { return !e.used && e.gameObject()->name == path; },
        [&]() -> TowerAttackEffect* {
            GameObject* o = engine().Instantiate(path, gameObject());
            if (!o)
                return nullptr;
            // The object must bear the path as its name, or the key and the reuse test above would
            // not recognise it once it is returned.
            o->name = path;
            return o->GetComponent<TowerAttackEffect>();
        });
}

void TowerController::ReturnEffect(TowerAttackEffect* effect) {
    _effectPool.Give(effect);
}

}  // namespace ks

#pragma once
// The battle's tower management: the built towers and the missiles and effects in flight,
// taps on the map that select a free slot or a built tower, and the four confirmed
// actions (build, upgrade, level up, sell).

#include <string>
#include <vector>

#include "battle/PoolingBase.h"
#include "battle/TowerSide.h"
#include "content/TowerData.h"
#include "platform/Engine.h"
#include "towers/BuffController.h"

namespace ks {

class AnimatorController;
class GameScene;
class PlayerCameraController;
class PoolingController;
class Tower;
class TowerAttackEffect;
class TowerBuildSuppoter;
class TowerMaterialSuppoter;
class TowerMissile;
class TowerZone;

/// The towers' side of the battle: the scene reaches the stock, the slots and the camera
/// through it.
class TowerController : public TowerSide {
public:
    Ref<GameScene> gameScene;
    Ref<TowerBuildSuppoter> buildSuppoter;
    Ref<TowerMaterialSuppoter> materialSuppoter;
    Ref<PoolingController> poolingController;
    Ref<AnimatorController> animatorController;
    Ref<PlayerCameraController> cameraController;
    /// The circle picture around a selected tower; one unit across at scale 1.
    Ref<GameObject> rangeCircle;
    Ref<GameObject> missileParent;
    BuffController buffController;
    /// Taps on the map are handled; false while a panel is open.
    bool controllableForTower = true;
    std::string upgradeTowerNumber;
    Ref<Tower> selectedTower;
    Ref<TowerZone> _selectTowerZone;
    Ref<GameObject> _firstClickObject, _secondClickObject;

    bool CameraMove() const;

    // --- the battle's calls (TowerSide) ---
    void InitMaterialList(const std::string& theme, const std::string& stage) override;
    void AddMaterialForPurchase(GameObject* button) override;
    void SetupTowerZone(GameObject* zone, int column) override;
    void InitPlayerCamera(float top, float bottom) override;
    void SetCameraMove(bool value) override;

    /// The player's kitchen tool levels, read afresh from the record, so a level bought
    /// shows in the next battle at once.
    KitchenToolLevels ToolLevels() const;
    /// A tower's kill paid this bounty; the player's record counts it for life.
    void CountBounty(int32_t silver);

    void InitializeManager();
    void ClearSelection();

    // --- confirmed actions ---
    void CreateTower();
    void UpgradeTower();
    void LevelUpTower();
    void SellTower();
    Tower* CreateTower(const std::string& number, Vec3 position);
    void ReturnTowerToPool(Tower* tower);
    Vec3 GetPositionBeforeRemoveTower(Tower* tower);
    void EndBuildSupport();
    void RenderRangeCircle(const Tower* tower);
    void OffCircle();
    /// A drag started to move the camera: selection cleared, build and upgrade panels shut.
    void TouchInitForMoveCamera();
    const TowerData& GetCurrentCreateWaitTowerData() const;
    std::vector<const TowerData*> GetCurrentAndNextGradeTowerInfo() const;

    // --- lists ---
    void AddMissileList(TowerMissile* m);
    void RemoveMissileList(TowerMissile* m);
    void AddEffectList(TowerAttackEffect* e);
    void RemoveEffectList(TowerAttackEffect* e);
    void ReturnAllTowerToPool();
    void ReturnAllMissileToPool();
    void ReturnAllEffectToPool();
    const std::vector<Ref<Tower>>& towers() const { return _towerList; }
    const std::vector<Ref<TowerMissile>>& missiles() const { return _towerMissileList; }
    const std::vector<Ref<TowerAttackEffect>>& effects() const { return _towerAttackEffectList; }

    // --- pools ---
    Tower* GetUnusingTower(const std::string& name, const std::string& number, GameObject* parent);
    void ReturnTower(Tower* tower);
    TowerMissile* GetUnusingMissile(GameObject* parent);
    void ReturnMissile(TowerMissile* missile);
    TowerAttackEffect* GetUnusingTowerAttackEffect(const std::string& towerName);
    void ReturnEffect(TowerAttackEffect* effect);

    const TowerData& Record(const std::string& number) const;

    void Awake() override;
    void Update() override;

private:
    void OnTouchDownForTower();
    void OnTouchUpForTower();
    void InitializeTowerList();
    /// The sound of a confirmed action.
    static void Announce(const char* sound);
    std::vector<Ref<Tower>> _towerList;
    std::vector<Ref<TowerMissile>> _towerMissileList;
    std::vector<Ref<TowerAttackEffect>> _towerAttackEffectList;
    ObjectPool<Tower> _towerPool;
    ObjectPool<TowerMissile> _missilePool;
    ObjectPool<TowerAttackEffect> _effectPool;
};

}  // namespace ks

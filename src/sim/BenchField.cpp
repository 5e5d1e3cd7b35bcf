#include "sim/BenchField.h"

#include <algorithm>
#include <map>

#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "content/ContentStore.h"
#include "content/DataController.h"
#include "content/MapLayout.h"
#include "core/GameSettings.h"
#include "core/SoundController.h"
#include "core/start/StartServices.h"
#include "platform/render/RenderSystem.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"
#include "towers/Tower.h"
#include "towers/TowerController.h"
#include "towers/TowerZone.h"
#include "towers/scene/TowerBattleScene.h"

namespace ks {

namespace {

constexpr float DT = 1.0f / 60.0f;

int WaveUnits(const ContentStore& c, const std::string& waveKey) {
    int n = 0;
    for (const std::string& part : ContentCell::SplitBars(c.waveDataList.at(waveKey).countList))
        n += std::stoi(part);
    return n;
}

}  // namespace

std::string BusiestWave(const ContentStore& c, const std::string& stageKey, int& units) {
    std::string busiest;
    units = -1;
    for (const std::string& w : ContentCell::SplitBars(c.stageDataList.at(stageKey).waveNumList)) {
        int n = WaveUnits(c, w);
        if (n > units)
            units = n, busiest = w;
    }
    return busiest;
}

BenchStage HeaviestStage(const ContentStore& c) {
    BenchStage heaviest;
    int most = -1;
    for (const auto& [key, stage] : c.stageDataList) {
        int total = 0;
        for (const std::string& w : ContentCell::SplitBars(stage.waveNumList))
            total += WaveUnits(c, w);
        if (total > most)
            most = total, heaviest.stageKey = key;
    }
    if (!heaviest.stageKey.empty())
        heaviest.waveKey = BusiestWave(c, heaviest.stageKey, heaviest.waveUnits);
    return heaviest;
}

void StringOutWave(const ContentStore& c, UnitController& spawner, const std::string& waveKey,
                   int count, int debuffEvery) {
    auto kinds = ContentCell::SplitBars(c.waveDataList.at(waveKey).numList);
    for (int i = 0; i < count; ++i) {
        spawner._numList = {std::stoi(kinds[static_cast<size_t>(i) % kinds.size()])};
        spawner._countList = {1};
        spawner._delayLevelList = {1};
        spawner._currentIndex = 0;
        spawner.CallStep();
        Unit* u = spawner.unitList.back();
        float ahead = 8.0f * static_cast<float>(i) / static_cast<float>(count);
        for (float t = 0; t < ahead; t += 0.25f)
            u->Tick(0.25f);
        if (debuffEvery > 0 && i % debuffEvery == 0)
            u->PutDebuff(UnitDebuff(60, 30));
    }
}

std::vector<std::string> BenchTowerNumbers(const ContentStore& c, BenchTowers kind) {
    std::vector<std::string> numbers;
    for (const auto& [number, d] : c.towerDataList)
        if (!d.IsPlaceholder() && (kind == BenchTowers::Forty || d.IsLastGrade()))
            numbers.push_back(number);
    return numbers;
}

bool BenchField::Build(const BenchFieldOptions& o, std::string& error) {
    _h = std::make_unique<HeadlessHarness>(GameSettings(), DT);
    Engine& e = _h->engine();
    e.resources.SetRoot(o.resourceRoot);
    UseMemoryStore(e);
    StartServices(e);
    ContentStore& c = DataController::Instance();
    stageKey = o.stage.empty() ? HeaviestStage(c).stageKey : o.stage;
    if (!c.stageDataList.count(stageKey)) {
        error = "stage " + stageKey + " is not in the content";
        return false;
    }
    waveKey = BusiestWave(c, stageKey, units);
    if (o.units > 0)
        units = o.units;
    PlayerDataController& progress = PlayerDataController::Instance();
    progress.SelectStage(stageKey.substr(1, 1), stageKey.substr(2));
    progress.SetToolLevels(50, 50, 50, 50);
    progress.SetSfxMute(o.logicOnly);
    SoundController::Instance().SetEffectMute(o.logicOnly);
    e.Extension<RenderSystem>().buildWithoutDevice = !o.logicOnly;
    towers = BuildTowerBattle(e);
    scene = e.FindObjectOfType<GameScene>(true);
    if (!towers || !scene) {
        error = "the battle scene did not assemble";
        return false;
    }
    _h->Advance(3.5);  // the map is laid and the countdown is over
    scene->_playerCurrentHP = 1e9f;
    PlaceTowers(c, o.towers);
    StringOutWave(c, *scene->unitController, waveKey, units);
    _h->Step(2);
    return true;
}

std::vector<TowerZone*> BenchField::SlotsNearestPath() const {
    // The map's own reading of which slots lie nearest the walk. The tile map lays one zone
    // per slot, in the map's order, so the n-th zone is the n-th slot of the layout.
    const ContentStore& c = DataController::Instance();
    const MapLayout layout(c.pathDataList.at(c.stageDataList.at(stageKey).mapNumber).path);
    std::vector<TowerZone*> zones = _h->engine().FindObjectsOfType<TowerZone>();
    std::map<int, TowerZone*> zoneOfCell;
    size_t next = 0;
    for (const MapLayout::Cell& cell : layout.Cells())
        if (cell.kind == MapLayout::Kind::Slot && next < zones.size())
            zoneOfCell[cell.index] = zones[next++];
    std::vector<TowerZone*> nearest;
    for (const MapLayout::Cell& cell : layout.SlotsNearestThePath())
        if (auto it = zoneOfCell.find(cell.index); it != zoneOfCell.end())
            nearest.push_back(it->second);
    return nearest;
}

void BenchField::PlaceTowers(const ContentStore& c, BenchTowers kind) {
    if (kind == BenchTowers::None)
        return;
    std::vector<std::string> numbers = BenchTowerNumbers(c, kind);
    if (numbers.empty())
        return;
    std::vector<TowerZone*> zones = SlotsNearestPath();
    size_t count = kind == BenchTowers::Forty ? 40 : zones.size();
    for (size_t i = 0; i < zones.size() && i < count; ++i) {
        towers->_selectTowerZone = zones[i];
        Tower* t =
            towers->CreateTower(numbers[i % numbers.size()], zones[i]->transform().position());
        if (t && kind == BenchTowers::All)
            t->LevelUpTower();
    }
    towers->ClearSelection();
}

void BenchField::KeepAlive() {
    // The table's life raised with it, so that a drawn life bar stays its own width instead
    // of a bar a hundred million pixels long.
    for (Unit* u : scene->unitController->unitList)
        u->currentHp = u->status.maxHp = 1e9f;
}

void BenchField::Step() {
    KeepAlive();
    _h->engine().Step(DT);
}

}  // namespace ks

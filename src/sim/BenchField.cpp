#include "sim/BenchField.h"

#include <algorithm>

#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "content/ContentStore.h"
#include "content/DataController.h"
#include "core/GameSettings.h"
#include "core/SoundController.h"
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
    DataController::Create();
    ContentStore& c = DataController::Instance();
    stageKey = o.stage.empty() ? HeaviestStage(c).stageKey : o.stage;
    if (!c.stageDataList.count(stageKey)) {
        error = "stage " + stageKey + " is not in the content";
        return false;
    }
    waveKey = BusiestWave(c, stageKey, units);
    if (o.units > 0)
        units = o.units;
    PlayerData& record = PlayerDataController::Instance().playerData;
    record.currentThemeNum = stageKey.substr(1, 1);
    record.currentStageNum = stageKey.substr(2);
    record.knifeLevel = record.spicyLevel = record.sauceLevel = record.machineLevel = 50;
    record.sfxMute = o.logicOnly;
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
    std::vector<Vec3> path;
    for (MoveIndicator* p = scene->unitController->firstPoint.Get(); p; p = p->nextPoint.Get())
        path.push_back(p->transform().position());
    auto distance = [&](TowerZone* z) {
        Vec3 at = z->transform().position();
        float best = 1e9f;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            Vec3 a = path[i], b = path[i + 1];
            float dx = b.x - a.x, dy = b.y - a.y, l = dx * dx + dy * dy;
            float t =
                l > 0 ? std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / l, 0.0f, 1.0f) : 0;
            float ex = a.x + dx * t - at.x, ey = a.y + dy * t - at.y;
            best = std::min(best, ex * ex + ey * ey);
        }
        return best;
    };
    std::vector<TowerZone*> zones = _h->engine().FindObjectsOfType<TowerZone>();
    std::vector<std::pair<float, TowerZone*>> keyed;
    for (TowerZone* z : zones)
        keyed.emplace_back(distance(z), z);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        zones[i] = keyed[i].second;
    return zones;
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

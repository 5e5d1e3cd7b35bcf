// One battle frame with forty towers firing, logic only (no drawing): the heaviest shipped
// stage's busiest wave on the path with every unit kept alive, forty towers of every kind,
// all at level 0, by the path aiming, shooting, flying missiles and playing effects. It
// reports the mean frame, not the full board: for that (every slot, last grade, levelled)
// and for the median, p99 and dearest frame use `kitchen-siege-tool bench frame`.
//
//   build-towers/bench/bench_towers

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "battle/UnitController.h"
#include "content/ContentStore.h"
#include "content/DataController.h"
#include "core/GameSettings.h"
#include "core/start/StartServices.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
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

std::string Resources() {
    const char* env = std::getenv("KS_RESOURCES");
    return env ? env : KS_RESOURCE_DIR;
}

// The stage with the most units, and its wave with the most units.
void Heaviest(const ContentStore& c, std::string& stageKey, std::string& waveKey, int& waveUnits) {
    int most = -1;
    for (const auto& [key, stage] : c.stageDataList) {
        int total = 0, busiest = -1;
        std::string busiestWave;
        for (const std::string& w : ContentCell::SplitBars(stage.waveNumList)) {
            int n = 0;
            for (const std::string& part : ContentCell::SplitBars(c.waveDataList.at(w).countList))
                n += std::stoi(part);
            total += n;
            if (n > busiest)
                busiest = n, busiestWave = w;
        }
        if (total > most)
            most = total, stageKey = key, waveKey = busiestWave, waveUnits = busiest;
    }
}

struct Field {
    std::unique_ptr<HeadlessHarness> h = std::make_unique<HeadlessHarness>(GameSettings(), DT);
    GameScene* scene = nullptr;
    TowerController* towers = nullptr;
    std::string stageKey, waveKey;
    int waveUnits = 0;

    /// `logicOnly`: no draw list and no effect sounds, as the battle's own frame bench.
    Field(bool logicOnly, size_t towerCount) {
        Log::SetConsole(false);
        Engine& e = h->engine();
        e.resources.SetRoot(Resources());
        UseMemoryStore(e);
        StartServices(e);
        ContentStore& c = DataController::Instance();
        Heaviest(c, stageKey, waveKey, waveUnits);
        PlayerData& record = PlayerDataController::Instance().playerData;
        record.currentThemeNum = stageKey.substr(1, 1);
        record.currentStageNum = stageKey.substr(2);
        record.sfxMute = logicOnly;
        e.Extension<RenderSystem>().buildWithoutDevice = !logicOnly;
        towers = BuildTowerBattle(e);
        scene = e.FindObjectOfType<GameScene>(true);
        h->Advance(3.5);  // the map is laid and the countdown is over
        scene->_playerCurrentHP = 1e9f;

        // Forty towers of every kind, on the slots nearest the path.
        std::vector<std::string> numbers;
        for (const auto& [number, d] : c.towerDataList)
            if (!d.IsPlaceholder())
                numbers.push_back(number);
        UnitController* spawner = scene->unitController.Get();
        std::vector<Vec3> path;
        for (MoveIndicator* p = spawner->firstPoint.Get(); p; p = p->nextPoint.Get())
            path.push_back(p->transform().position());
        auto nearPath = [&](TowerZone* z) {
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
        std::vector<TowerZone*> zones = e.FindObjectsOfType<TowerZone>();
        std::sort(zones.begin(), zones.end(),
                  [&](TowerZone* a, TowerZone* b) { return nearPath(a) < nearPath(b); });
        for (size_t i = 0; i < zones.size() && i < towerCount; ++i) {
            towers->_selectTowerZone = zones[i];
            towers->CreateTower(numbers[i % numbers.size()], zones[i]->transform().position());
        }
        towers->ClearSelection();

        // The busiest wave strung out along the path, too tough to die.
        const WaveData& wave = c.waveDataList.at(waveKey);
        auto kinds = ContentCell::SplitBars(wave.numList);
        for (int i = 0; i < waveUnits; ++i) {
            spawner->_numList = {std::stoi(kinds[static_cast<size_t>(i) % kinds.size()])};
            spawner->_countList = {1};
            spawner->_delayLevelList = {1};
            spawner->_currentIndex = 0;
            spawner->CallStep();
            Unit* u = spawner->unitList.back();
            float ahead = 8.0f * static_cast<float>(i) / static_cast<float>(waveUnits);
            for (float t = 0; t < ahead; t += 0.25f)
                u->Tick(0.25f);
        }
        h->Step(2);
    }
    void KeepAlive() {
        for (Unit* u : scene->unitController->unitList)
            u->currentHp = 1e9f;
    }
};

void RunFrames(benchmark::State& state, Field& field) {
    Engine& e = field.h->engine();
    for (int warm = 0; warm < 60; ++warm) {
        field.KeepAlive();
        e.Step(DT);
    }
    double inFlight = 0, playing = 0;
    for (auto _ : state) {
        field.KeepAlive();
        e.Step(DT);
        inFlight += static_cast<double>(field.towers->missiles().size());
        playing += static_cast<double>(field.towers->effects().size());
    }
    // Averages over the timed frames: missiles in flight and effects playing.
    state.counters["missilesPerFrame"] = inFlight / static_cast<double>(state.iterations());
    state.counters["effectsPerFrame"] = playing / static_cast<double>(state.iterations());
    state.SetLabel("stage " + field.stageKey + " wave " + field.waveKey);
    state.counters["towers"] = static_cast<double>(field.towers->towers().size());
    state.counters["units"] = static_cast<double>(field.scene->unitController->unitList.size());
}

void BM_TowerFrame_FortyTowersHeaviestStage(benchmark::State& state) {
    static Field field(true, 40);
    RunFrames(state, field);
}
BENCHMARK(BM_TowerFrame_FortyTowersHeaviestStage)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same scene and wave without towers: the difference is what forty towers cost.
void BM_TowerFrame_NoTowersHeaviestStage(benchmark::State& state) {
    static Field field(true, 0);
    RunFrames(state, field);
}
BENCHMARK(BM_TowerFrame_NoTowersHeaviestStage)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same frame with the draw list built and every hit's sound mixed, as the game runs it.
void BM_TowerFrame_FortyTowersWithDrawingAndSound(benchmark::State& state) {
    static Field field(false, 40);
    RunFrames(state, field);
}
BENCHMARK(BM_TowerFrame_FortyTowersWithDrawingAndSound)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

}  // namespace
}  // namespace ks

// One engine frame with many objects and trigger areas.
// Run: build/bench/bench_engine

#include <benchmark/benchmark.h>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace ks {
namespace {

class Walker : public Component {
public:
    float speed = 0.5f;
    float height = 40;
    void Update() override {
        Vec3 p = transform().localPosition;
        p.y += speed * engine().time.deltaTime;
        if (p.y > height)
            p.y = 0;
        transform().localPosition = p;
    }
};

class Counter : public Component {
public:
    int inRange = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++inRange; }
    void OnTriggerExit2D(Collider2D*) override { --inRange; }
};

// objects: moving objects with a component; triggers: how many of them carry an area
// (two thirds small moving units, one third fixed tower ranges).
void BM_EngineFrame(benchmark::State& state) {
    Log::SetConsole(false);
    const int objects = static_cast<int>(state.range(0));
    const int triggers = static_cast<int>(state.range(1));
    Engine engine;
    engine.time.fixedDeltaTime = 1.0f / 60.0f;
    // As in a battle: tower ranges look for units, units do not look for each other.
    const int unitLayer = 8, towerLayer = 9;
    engine.physics.DefineLayer(unitLayer, "Unit");
    engine.physics.DefineLayer(towerLayer, "Tower");
    engine.physics.SetLayerCollision(unitLayer, unitLayer, false);
    engine.physics.SetLayerCollision(towerLayer, towerLayer, false);
    Random rnd(1);
    // The field grows with the object count so density (and overlaps per area) stay the
    // same: 5,000 objects on a map 7 wide and 40 tall.
    const float height = 40.0f * static_cast<float>(objects) / 5000.0f;
    for (int i = 0; i < objects; ++i) {
        GameObject* o = engine.CreateObject("O");
        o->transform.localPosition = {rnd.Range(0.0f, 7.0f), rnd.Range(0.0f, height), 0};
        if (i < triggers) {
            bool tower = i % 3 == 0;
            o->layer = tower ? towerLayer : unitLayer;
            o->AddComponent<CircleCollider2D>(tower ? 1.5f : 0.25f);
            if (tower) {
                o->AddComponent<Counter>();
            } else {
                o->AddComponent<Walker>()->height = height;
            }
        } else {
            o->AddComponent<Walker>()->height = height;
        }
    }
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_EngineFrame)
    ->Args({500, 200})
    ->Args({1250, 500})
    ->Args({2500, 1000})
    ->Args({5000, 2000})
    ->Args({10000, 4000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ks

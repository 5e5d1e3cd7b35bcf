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
    void Update() override {
        Vec3 p = transform().localPosition;
        p.y += speed * engine().time.deltaTime;
        if (p.y > 40) p.y = 0;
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
    Random rnd(1);
    for (int i = 0; i < objects; ++i) {
        GameObject* o = engine.CreateObject("O");
        o->transform.localPosition = {rnd.Range(0.0f, 7.0f), rnd.Range(0.0f, 40.0f), 0};
        if (i < triggers) {
            bool tower = i % 3 == 0;
            o->AddComponent<CircleCollider2D>(tower ? 1.5f : 0.25f);
            if (tower) {
                o->AddComponent<Counter>();
            } else {
                o->AddComponent<Walker>();
            }
        } else {
            o->AddComponent<Walker>();
        }
    }
    engine.Step(1.0f / 60.0f);
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_EngineFrame)
    ->Args({1250, 500})
    ->Args({2500, 1000})
    ->Args({5000, 2000})
    ->Args({10000, 4000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ks

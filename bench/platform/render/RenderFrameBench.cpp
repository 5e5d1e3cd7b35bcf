// A battle-sized frame drawn by the software renderer at 1080x1920 on one core: 300
// sprites (a tenth of them turning, as missiles do), 80 widgets and 40 texts, a few of
// which change every frame like the silver counter.
//   build-<you>/bench/bench_render --benchmark_counters_tabular=true
// The fps counter is frames per second of the whole frame (logic, draw list, rasterising).

#include <benchmark/benchmark.h>

#include "core/GameSettings.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TestArt.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ks {
namespace {

// Art is written to a temporary folder, a scene is built from it, and only then does the timed
// loop move objects, change texts and step the engine. Building the scene stays outside the
// measured time.
void BattleFrame(benchmark::State& state) {
    auto root = test::TempFolder("bench");
    test::WriteBadge(root / "Sprites/Units/Tomato/TomatoRun01.png", 120, 0xE5483AFF);
    test::WriteBadge(root / "Sprites/Towers/Knife/KnifeFrontIdle01.png", 150, 0x8FB8C9FF);
    test::WriteBadge(root / "Sprites/Effects/Spark.png", 60, 0xFFD860FF);
    test::WriteSolid(root / "Sprites/FoodWay/Tile.png", 154, 154, 0xD9B98CFF);
    test::WriteSolid(root / "Sprites/UI/Panel.png", 64, 64, 0xFFF4DEFF);
    {
        HeadlessHarness h{GameSettings()};
        h.engine().resources.SetRoot(root.string());
        SdlBackendOptions options;
        options.headless = true;
        // Declared after the harness, so it is destroyed first, while the engine it was created
        // with still exists.
        auto backend = SdlBackend::Create(h.engine(), options);
        if (!backend) {
            state.SkipWithError("SDL cannot start");
            return;
        }
        GameObject* cam = h.engine().CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();

        // Points into objects the engine holds, so none of them may be destroyed while the loop
        // runs. Tiles and towers are left out and stay still.
        std::vector<Transform*> moving;
        auto sprite = [&](const char* path, Vec3 pos, const char* layer) {
            GameObject* o = h.engine().CreateObject("s");
            o->transform.localPosition = pos;
            auto* sr = o->AddComponent<SpriteRenderer>();
            sr->SetSprite(path);
            sr->SetSortingLayer(layer);
            return o;
        };
        // One count runs through all four sprite loops: 91 after the tiles, 112 after the towers,
        // 270 after 158 units, and 300 after 30 sparks.
        int count = 0;
        for (int row = 0; row < 13; ++row)  // the map: 7 x 13 tiles
            for (int col = 0; col < 7; ++col, ++count)
                sprite("Sprites/FoodWay/Tile", {-4.62f + 1.54f * col, -9.2f + 1.54f * row, 0},
                       "Tile");
        // The integer division gives three rows of seven: i = 9 lands in column 2, row 1, at x
        // -1.52 and y -2.
        for (int i = 0; i < 21; ++i, ++count)
            sprite("Sprites/Towers/Knife/KnifeFrontIdle01",
                   {-4.6f + 1.54f * (i % 7), -6 + 4.0f * (i / 7), 0}, "Tower");
        for (; count < 270; ++count)
            moving.push_back(
                &sprite("Sprites/Units/Tomato/TomatoRun01",
                        {-5 + 0.05f * float(count % 200), -9 + 0.09f * float(count), 0}, "Unit")
                     ->transform);
        for (; count < 300; ++count) {
            GameObject* m =
                sprite("Sprites/Effects/Spark", {-4 + 0.27f * float(count - 270), 2, 0}, "Missile");
            // Spreads the starting angles: 270 gives 270 degrees, 271 gives 307.
            m->transform.localEulerAngles = {0, 0, float(count * 37 % 360)};
            moving.push_back(&m->transform);
        }

        GameObject* c = h.engine().CreateObject("Canvas");
        c->AddComponent<Canvas>();
        std::vector<Text*> counters;
        for (int i = 0; i < 80; ++i) {
            GameObject* w = h.engine().CreateObject("w", c);
            auto* img = w->AddComponent<Image>();
            img->SetSprite("Sprites/UI/Panel");
            // Ten panels to a row, each 100 x 52 in a 108 x 60 cell. For i = 23 the offset is x
            // 324, y -130; i / 10 must stay an integer division to pick the row.
            img->rectTransform()->Set({0, 1}, {0, 1}, {0, 1},
                                      {float(i % 10) * 108, -float(i / 10) * 60 - 10}, {100, 52});
            if (i < 40) {
                GameObject* l = h.engine().CreateObject("t", w);
                auto* t = l->AddComponent<Text>();
                t->rectTransform()->Stretch();
                t->fontSize = 30;
                t->alignment = TextAnchor::MiddleCenter;
                t->color = Color::Rgb255(74, 44, 30);
                t->text = i % 2 ? "공격 " + std::to_string(i) : "攻撃 " + std::to_string(i);
                if (i < 4)
                    counters.push_back(t);
            }
        }
        // Work done once in the first frames is kept out of the timing.
        h.Step(3);
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (size_t i = 0; i < moving.size(); ++i) {
                // A reference, so the changes below write straight into the object's transform.
                Vec3& p = moving[i]->localPosition;
                p.y += 0.01f;
                if (p.y > 9)
                    p.y = -9;
                if (i >= 270)
                    moving[i]->localEulerAngles.z += 3;
            }
            // The number differs each frame (1001, then 1002), so these four texts never repeat
            // the previous frame's string.
            for (Text* t : counters)
                t->text = std::to_string(1000 + frame);
            h.Step();
        }
        // A rate counter is divided by the elapsed time: 300 frames in 2 seconds report 150.
        state.counters["fps"] =
            benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
    // Runs after the inner block has closed, when the backend and engine that used these files are
    // gone.
    std::filesystem::remove_all(root);
}
// Wall-clock time is the basis, so time spent waiting or on other threads counts towards the frame
// and the fps.
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ks

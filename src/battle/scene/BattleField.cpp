#include "battle/scene/BattleField.h"

#include <vector>

#include "battle/GameScene.h"
#include "battle/PoolingController.h"
#include "battle/TileController.h"
#include "battle/UnitController.h"
#include "core/AnimatorController.h"
#include "core/GameLook.h"
#include "core/GlobalConstant.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace ks {

BattleSceneParts BuildBattleField(Engine& engine) {
    GameObject* cameraObject = engine.CreateObject(GlobalConstant::NAME_MAIN_CAMERA);
    cameraObject->tag = "MainCamera";
    cameraObject->transform.localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Look::FIELD;

    GameObject* world = engine.CreateObject(GlobalConstant::NAME_2D_OBJECT_ROOT);
    GameObject* controllerObject = engine.CreateObject(GlobalConstant::NAME_SCENE_CONTROLLER);
    auto* scene = controllerObject->AddComponent<GameScene>();
    scene->SetEnabled(false);  // its start-up runs once every part below is in place
    auto* animators = controllerObject->AddComponent<AnimatorController>();
    animators->InitializeManager();
    auto* pools = engine.CreateObject("PoolingController", controllerObject)
                      ->AddComponent<PoolingController>();
    pools->gameScene = scene;
    scene->animatorController = animators;
    scene->poolingController = pools;

    // Background pattern behind the map.
    std::vector<Ref<GameObject>> patterns;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col) {
            GameObject* p = engine.CreateObject("bgPattern", world);
            p->transform.localPosition = {-5.12f + 5.12f * static_cast<float>(col),
                                          9.0f - 5.12f * static_cast<float>(row), 5};
            p->AddComponent<SpriteRenderer>()->SetSortingLayer("Background");
            patterns.push_back(p);
        }

    GameObject* buildRoot = engine.CreateObject("TowerBuildSuppoter", world);
    auto* tiles =
        engine.CreateObject("TileController", controllerObject)->AddComponent<TileController>();
    tiles->gameScene = scene;
    tiles->bgPatternList = patterns;
    scene->tileController = tiles;
    tiles->cellParent = buildRoot;
    // The path's two ends, marked: the door the enemies come through and the flag where
    // they cost a life. The tile map puts them on the first and last waypoints.
    auto marker = [&](const char* name) {
        GameObject* o = engine.CreateObject(name, world);
        auto* look = o->AddComponent<SpriteRenderer>();
        look->SetSprite(std::string("Sprites/Battle/") + name);
        look->SetSortingLayer("Slot");
        return o;
    };
    tiles->startPoint = marker("Entrance");
    tiles->endPoint = marker("Exit");
    scene->mainCamera = cameraObject;

    auto* spawner = engine.CreateObject("UnitController", world)->AddComponent<UnitController>();
    spawner->gameScene = scene;
    scene->unitController = spawner;
    tiles->unitController = spawner;

    BattleSceneParts parts;
    parts.scene = scene;
    parts.world = world;
    parts.cellParent = buildRoot;
    parts.camera = cameraObject;
    parts.tiles = tiles;
    parts.spawner = spawner;
    return parts;
}

}  // namespace ks

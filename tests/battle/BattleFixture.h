#pragma once
// A headless engine with the shipped content loaded and the player's record kept in
// memory, for the battle's tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/DataController.h"
#include "core/GameResources.h"
#include "core/GameSettings.h"
#include "core/start/StartServices.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "progress/PlayerDataController.h"
#include "progress/PlayerDataStore.h"

namespace ks::test {

inline std::string BattleResources() {
    return GameResources();
}

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<HeadlessHarness>(GameSettings(), 1.0f / 60.0f);
        harness->engine().resources.SetRoot(BattleResources());
        store = &UseMemoryStore(harness->engine());
        StartServices(harness->engine());
    }
    void TearDown() override { harness.reset(); }
    Engine& engine() { return harness->engine(); }
    ContentStore& content() { return DataController::Instance(); }
    PlayerData& record() { return PlayerDataController::Instance().playerData; }
    std::unique_ptr<HeadlessHarness> harness;
    MemoryStore* store = nullptr;
};

}  // namespace ks::test

#include "core/start/StartServices.h"

#include <stdexcept>

#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/ResourceController.h"
#include "core/SceneChanger.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "progress/PlayerDataController.h"

namespace ks {

void StartServices(Engine& engine) {
    if (&engine != &Engine::Current())
        throw std::logic_error("the services start on the current engine only");
    SceneChanger::Create();
    ResourceController::Create();
    TimeController::Create();
    DataController::Create();
    PlayerDataController::Create();
    SoundController::Create();
    LocalizeController::Create();
    // The record was read before the texts' service existed: it tells it the language now.
    PlayerDataController::Instance().TellLanguage();
}

}  // namespace ks

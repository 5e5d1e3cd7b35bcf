#include "core/start/StartServices.h"

#include <stdexcept>

#include "content/DataController.h"
#include "content/LocalizeController.h"
#include "core/ResourceController.h"
#include "core/SceneChanger.h"
#include "core/SoundController.h"
#include "core/TimeController.h"
#include "platform/StartLog.h"
#include "progress/PlayerDataController.h"

namespace ks {
namespace {
// Makes the service unless it exists, timed for the start log.
template <class Service>
void Start(const char* name) {
    if (Service::Exists())
        return;
    auto timer = startlog::Timer::Named(std::string("service ") + name);
    Service::Create();
}
}  // namespace

void StartServices(Engine& engine) {
    if (&engine != &Engine::Current())
        throw std::logic_error("the services start on the current engine only");
    Start<SceneChanger>("SceneChanger");
    Start<ResourceController>("ResourceController");
    Start<TimeController>("TimeController");
    Start<DataController>("DataController");
    Start<PlayerDataController>("PlayerDataController");
    Start<SoundController>("SoundController");
    Start<LocalizeController>("LocalizeController");
    // The record was read before the texts' service existed: it tells it the language now.
    PlayerDataController::Instance().TellLanguage();
}

}  // namespace ks

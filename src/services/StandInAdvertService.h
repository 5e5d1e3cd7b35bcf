#pragma once
// The game's own advert service: a full-screen advert with a countdown and a close
// button. It is ready shortly after it starts, reports started when shown, and finished
// with Finished when the countdown ran out before the close, Skipped when closed early,
// or Failed when `failShows` is set. All on the main thread, between frames.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "services/AdvertService.h"

namespace ks {

class StandInAdvertService : public AdvertService, public AttributionService {
public:
    explicit StandInAdvertService(Engine& engine);
    ~StandInAdvertService() override;
    StandInAdvertService(const StandInAdvertService&) = delete;
    StandInAdvertService& operator=(const StandInAdvertService&) = delete;

    /// Seconds the advert runs before it counts as watched.
    float advertSeconds = 5;
    /// Seconds after start-up (and after each show) before a placement is ready.
    float readySeconds = 0.5f;
    /// Every show fails (a setting for testing the failure path).
    bool failShows = false;
    bool testMode = true;
    std::string gameId;
    bool attributionStarted = false;

    // AdvertService
    void AddListener(AdvertListener* listener) override;
    void RemoveListener(AdvertListener* listener) override;
    void Initialize(const std::string& id, bool test) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    // AttributionService
    void Initialize() override { attributionStarted = true; }

    /// The advert on screen: seconds left in its countdown, or a negative value when none is.
    float secondsLeft() const { return _showing ? _left : -1.0f; }
    bool showing() const { return _showing; }
    /// The close button of the advert.
    void Close();
    /// Advances the service by real seconds (ready delay, advert countdown).
    void Advance(float realSeconds);

    /// Builds and refreshes the full-screen advert picture (set by the game's drawing side).
    std::function<void(StandInAdvertService&)> onScreenChanged;

private:
    void Finish(ShowResult result);
    void Notify(const std::function<void(AdvertListener&)>& fn);
    Engine& _engine;
    std::unique_ptr<FrameHook> _clock;
    std::vector<AdvertListener*> _listeners;
    bool _initialized = false;
    float _readyIn = 0;
    bool _readyReported = false;
    bool _showing = false;
    float _left = 0;
    std::string _placement;
};

/// The service the game uses: the stand-in unless another was installed.
struct AdvertServiceLink {
    explicit AdvertServiceLink(Engine& engine);
    AdvertService* advert;
    AttributionService* attribution;
};

}  // namespace ks

/*
 * Plays the part of an advert network with two timers, one for the wait until ready and one for
 * the advert's countdown. A frame hook feeds real time into Advance, which runs one timer or the
 * other, never both. Show starts the countdown, Close ends it, and Finish returns to waiting.
 * Listeners hear of these steps through Notify, while onScreenChanged tells the drawing side.
 */
#include "services/StandInAdvertService.h"

#include <algorithm>

namespace ks {

namespace {
// Runs the stand-in's clocks once a frame, before any component.
class AdvertClock : public FrameHook {
public:
    explicit AdvertClock(StandInAdvertService& s) : _service(s) {}
    void BeforeUpdate(Engine& e) override { _service.Advance(e.time.unscaledDeltaTime); }

private:
    StandInAdvertService& _service;
};
}  // namespace

StandInAdvertService::StandInAdvertService(Engine& engine) : _engine(engine) {
    static_cast<void>(_engine);
    auto* clock = new AdvertClock(*this);
    // The service owns the hook; the engine is given the plain pointer to the same object.
    _clock.reset(clock);
    engine.AddFrameHook(clock);
}

StandInAdvertService::~StandInAdvertService() = default;

void StandInAdvertService::AddListener(AdvertListener* l) {
    // Null and repeated listeners are ignored, so one listener gets each report once.
    if (l && std::find(_listeners.begin(), _listeners.end(), l) == _listeners.end())
        _listeners.push_back(l);
}

void StandInAdvertService::RemoveListener(AdvertListener* l) {
    std::erase(_listeners, l);
}

void StandInAdvertService::Initialize(const std::string& id, bool test) {
    gameId = id;
    testMode = test;
    // Only the first call starts the ready delay; a later one changes the id and mode but leaves a
    // running wait or advert alone.
    if (!_initialized)
        _readyIn = readySeconds;
    _initialized = true;
}

bool StandInAdvertService::IsReady(const std::string&) const {
    return _initialized && !_showing && _readyIn <= 0;
}

void StandInAdvertService::Notify(const std::function<void(AdvertListener&)>& fn) {
    // A listener may remove itself while it is told.
    std::vector<AdvertListener*> copy = _listeners;
    // Looking each listener up again skips one that an earlier listener removed during this same
    // report.
    for (AdvertListener* l : copy)
        if (std::find(_listeners.begin(), _listeners.end(), l) != _listeners.end())
            fn(*l);
}

void StandInAdvertService::Show(const std::string& placement) {
    if (!IsReady(placement)) {
        Notify([&](AdvertListener& l) {
            l.OnAdsDidError("placement " + placement + " is not ready");
        });
        return;
    }
    _placement = placement;
    // A forced failure ends the show at once, with no started report and no picture.
    if (failShows) {
        Finish(ShowResult::Failed);
        return;
    }
    _showing = true;
    _left = advertSeconds;
    Notify([&](AdvertListener& l) { l.OnAdsDidStart(placement); });
    if (onScreenChanged)
        onScreenChanged(*this);
}

void StandInAdvertService::Close() {
    if (!_showing)
        return;
    // The advert stays up after its countdown until closed. With 5 seconds, closing after 3 leaves
    // 2 and counts as Skipped; closing after 6 leaves -1 and counts as Finished.
    Finish(_left <= 0 ? ShowResult::Finished : ShowResult::Skipped);
}

void StandInAdvertService::Finish(ShowResult result) {
    // State is reset before anyone is told, so a listener that asks sees the advert gone and the
    // next wait begun.
    _showing = false;
    _readyIn = readySeconds;
    _readyReported = false;
    if (onScreenChanged)
        onScreenChanged(*this);
    std::string placement = _placement;
    Notify([&](AdvertListener& l) { l.OnAdsDidFinish(placement, result); });
}

void StandInAdvertService::Advance(float realSeconds) {
    if (!_initialized)
        return;
    if (_showing) {
        // Adding 0.999 before the cut rounds up: 4.01 and 4.9 both count as 5, while 4.0 counts as
        // 4.
        float before = _left;
        _left -= realSeconds;
        // The countdown shows whole seconds; refresh the picture when the figure changes.
        if (onScreenChanged &&
            static_cast<int>(before + 0.999f) != static_cast<int>(_left + 0.999f))
            onScreenChanged(*this);
        return;
    }
    if (_readyIn > 0)
        _readyIn -= realSeconds;
    // The flag limits the ready report to one for each wait; Finish clears it.
    if (_readyIn <= 0 && !_readyReported) {
        _readyReported = true;
        Notify([&](AdvertListener& l) { l.OnAdsReady("gameRewardVideo"); });
    }
}

AdvertServiceLink::AdvertServiceLink(Engine& engine) {
    auto& standIn = engine.Extension<StandInAdvertService>();
    advert = &standIn;
    attribution = &standIn;
}

}  // namespace ks

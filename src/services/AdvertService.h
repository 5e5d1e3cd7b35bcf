#pragma once
// The rewarded-video advert service as the game uses it. The real advert network would
// implement this interface; the game ships with StandInAdvertService.

#include <string>

namespace ks {

/// How a shown advert ended.
enum class ShowResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

/// Reports of the service; they arrive on the main thread.
class AdvertListener {
public:
    virtual ~AdvertListener() = default;
    virtual void OnAdsReady(const std::string& placement) = 0;
    virtual void OnAdsDidError(const std::string& message) = 0;
    virtual void OnAdsDidStart(const std::string& placement) = 0;
    virtual void OnAdsDidFinish(const std::string& placement, ShowResult result) = 0;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void AddListener(AdvertListener* listener) = 0;
    virtual void RemoveListener(AdvertListener* listener) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
};

/// The install-attribution plug-in: one start-up call.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Initialize() = 0;
};

}  // namespace ks

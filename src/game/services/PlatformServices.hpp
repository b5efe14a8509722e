#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the game needs from the platform's advertising, consent and review
// services. Every answer comes back through a callback, possibly in a later frame.
// The advertising service's `Update` is its frame step on the main thread, where a
// service that answers later delivers its answers.

// An ad the service has loaded; 0 is none.
using AdHandle = int;

struct AdLoadError {
    std::string message;
};

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdRequestConfiguration {
    std::vector<std::string> testDeviceIds;
    bool childDirectedTreatmentUnspecified = true;
};

class IAdService {
public:
    virtual ~IAdService() = default;
    // False where there is no advertising service at all: nothing will ever load.
    virtual bool Available() const { return true; }
    virtual void Update(float /*deltaTime*/) {}

    virtual void SetiOSAppPauseOnBackground(bool /*pause*/) {}
    virtual void SetRaiseAdEventsOnMainThread(bool /*onMainThread*/) {}
    virtual void SetRequestConfiguration(const AdRequestConfiguration& /*configuration*/) {}
    virtual void Initialize(std::function<void()> onComplete) = 0;

    using LoadCallback = std::function<void(AdHandle ad, std::optional<AdLoadError> error)>;
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
    virtual bool CanShowAd(AdHandle ad) const = 0;
    virtual void Destroy(AdHandle ad) = 0;
    // Shows a loaded interstitial; `onClosed` runs when the player has closed it.
    virtual void ShowInterstitial(AdHandle ad, std::function<void()> onClosed) = 0;
    virtual void OpenAdInspector(std::function<void()> onClosed) {
        if (onClosed) onClosed();
    }
};

// An error of the consent service, as it is written to the log.
using ConsentError = std::optional<std::string>;

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual void UpdateConsentInfo(const ConsentRequestParameters& parameters,
                                   std::function<void(ConsentError)> done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> dismissed) = 0;
    // Whether ad requests are allowed now.
    virtual bool CanRequestAds() const = 0;
    virtual void Reset() = 0;
};

enum class ReviewErrorCode {
    NoError = 0,
    NoConnection,
    PlayStoreNotFound,
    InternalError,
    ErrorRequestingFlow
};
const char* ReviewErrorName(ReviewErrorCode code);

struct ReviewInfo {
    int id = 0;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;
};

// The services a scene is built with; a null one is replaced by the offline stand-in.
struct PlatformServices {
    IAdService* Ads = nullptr;
    IConsentService* Consent = nullptr;
    IReviewService* Review = nullptr;
};

#pragma once

#include "game/services/PlatformServices.hpp"

// The stand-ins where the platform has no such service, as the desktop game ships:
// consent allows requests at once, no ad ever loads, and a review request is only
// written to the log.
class OfflineAdService final : public IAdService {
public:
    bool Available() const override { return false; }
    void Initialize(std::function<void()> onComplete) override;
    // Never answers: with no service there is nothing to load, and a failure
    // would only be retried.
    void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    bool CanShowAd(AdHandle /*ad*/) const override { return false; }
    void Destroy(AdHandle /*ad*/) override {}
    void ShowInterstitial(AdHandle /*ad*/, std::function<void()> /*onClosed*/) override {}

private:
    void Announce();
    bool _announced = false;
};

class OfflineConsentService final : public IConsentService {
public:
    void UpdateConsentInfo(const ConsentRequestParameters& parameters,
                           std::function<void(ConsentError)> done) override;
    void LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> dismissed) override;
    bool CanRequestAds() const override { return true; }
    void Reset() override {}
};

class OfflineReviewService final : public IReviewService {
public:
    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) override;
};

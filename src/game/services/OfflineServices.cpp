/*
 * Answers consent and review requests with success inside the call itself, so callers go straight
 * on without a platform service. Ad loads are the exception: they drop their callback and leave
 * only a log line.
 */
#include "game/services/OfflineServices.hpp"

#include "engine/sys/Log.hpp"

void OfflineAdService::Initialize(std::function<void()> onComplete) {
    // Completion is reported before Initialize returns, so the caller must be ready for its
    // callback by then.
    if (onComplete) onComplete();
}

// Both kinds of load share the flag, so repeated requests log the message once per service object.
void OfflineAdService::Announce() {
    if (_announced) return;
    _announced = true;
    tp::Log::Info("This build has no advertising service: no ad will load.");
}

void OfflineAdService::LoadInterstitial(const std::string& /*unitId*/, const AdRequest& /*request*/,
                                        LoadCallback /*done*/) {
    Announce();
}

void OfflineAdService::LoadRewarded(const std::string& /*unitId*/, const AdRequest& /*request*/,
                                    LoadCallback /*done*/) {
    Announce();
}

void OfflineConsentService::UpdateConsentInfo(const ConsentRequestParameters& /*parameters*/,
                                              std::function<void(ConsentError)> done) {
    if (done) done(std::nullopt);
}

void OfflineConsentService::LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> dismissed) {
    // No form is required where no ad is shown.
    if (dismissed) dismissed(std::nullopt);
}

void OfflineReviewService::RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) {
    if (done) done(ReviewErrorCode::NoError, ReviewInfo{1});
}

void OfflineReviewService::LaunchReviewFlow(const ReviewInfo& /*info*/,
                                            std::function<void(ReviewErrorCode)> done) {
    tp::Log::Info("A review was asked for; this build has no app store to show its prompt.");
    // Success is reported although no prompt appeared, which lets the waiting caller finish
    // without a warning.
    if (done) done(ReviewErrorCode::NoError);
}

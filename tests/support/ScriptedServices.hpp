#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/services/PlatformServices.hpp"

namespace tp::test {

// An advertising service that answers exactly as the test says: every load
// waits in a queue until the test answers it, and every call is recorded.
class ScriptedAdService final : public IAdService {
public:
    struct Load {
        bool rewarded = false;
        LoadCallback done;
    };
    std::vector<std::string> calls;  // "Initialize", "LoadInterstitial", "Destroy 3", "Show 2", ...
    std::deque<Load> loads;          // unanswered, oldest first
    std::function<void()> initDone;
    std::function<void()> closeShown;  // closes the interstitial on screen
    std::set<AdHandle> showable;

    void Initialize(std::function<void()> onComplete) override {
        calls.push_back("Initialize");
        initDone = std::move(onComplete);
    }
    void LoadInterstitial(const std::string&, const AdRequest&, LoadCallback done) override {
        calls.push_back("LoadInterstitial");
        loads.push_back({false, std::move(done)});
    }
    void LoadRewarded(const std::string&, const AdRequest&, LoadCallback done) override {
        calls.push_back("LoadRewarded");
        loads.push_back({true, std::move(done)});
    }
    bool CanShowAd(AdHandle ad) const override { return showable.count(ad) > 0; }
    void Destroy(AdHandle ad) override {
        calls.push_back("Destroy " + std::to_string(ad));
        showable.erase(ad);
    }
    void ShowInterstitial(AdHandle ad, std::function<void()> onClosed) override {
        calls.push_back("Show " + std::to_string(ad));
        showable.erase(ad);
        closeShown = std::move(onClosed);
    }

    // Answers the oldest open load of that kind: with `ad` (showable) or, with 0, an error.
    void Answer(bool rewarded, AdHandle ad, std::string error = "No fill") {
        for (auto it = loads.begin(); it != loads.end(); ++it) {
            if (it->rewarded != rewarded) continue;
            LoadCallback done = std::move(it->done);
            loads.erase(it);
            if (ad == 0) {
                done(0, AdLoadError{std::move(error)});
            } else {
                showable.insert(ad);
                done(ad, std::nullopt);
            }
            return;
        }
        ADD_FAILURE() << "no open " << (rewarded ? "rewarded" : "interstitial") << " load to answer";
    }
    int OpenLoads(bool rewarded) const {
        int count = 0;
        for (const Load& load : loads) count += load.rewarded == rewarded ? 1 : 0;
        return count;
    }
};

// A consent service whose answer the test sets; the update and form answer at once.
class ScriptedConsentService final : public IConsentService {
public:
    bool canRequestAds = false;
    ConsentError updateError;
    ConsentError formError;
    int forms = 0;

    void UpdateConsentInfo(const ConsentRequestParameters&, std::function<void(ConsentError)> done) override {
        done(updateError);
    }
    void LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> dismissed) override {
        ++forms;
        dismissed(formError);
    }
    bool CanRequestAds() const override { return canRequestAds; }
    void Reset() override { canRequestAds = false; }
};

// A review service whose two steps end as the test says, when it says.
class ScriptedReviewService final : public IReviewService {
public:
    std::function<void(ReviewErrorCode, ReviewInfo)> request;
    std::function<void(ReviewErrorCode)> launch;
    int requests = 0;
    int launches = 0;

    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override {
        ++requests;
        request = std::move(done);
    }
    void LaunchReviewFlow(const ReviewInfo&, std::function<void(ReviewErrorCode)> done) override {
        ++launches;
        launch = std::move(done);
    }
};

}  // namespace tp::test

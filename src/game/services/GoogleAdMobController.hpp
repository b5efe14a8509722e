#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.hpp"
#include "game/core/CommonBase.hpp"
#include "game/core/Enums.hpp"
#include "game/core/IUpdatable.hpp"
#include "game/services/PlatformServices.hpp"

// Keeps one interstitial and one rewarded video loaded through the platform's
// advertising service, once the player's consent allows ad requests, and retries
// failed loads: the first failure at once, later ones at the periodic check.
class GoogleAdMobController : public CommonBase, public IUpdatable {
public:
    IAdService* Service = nullptr;  // set when the scene is assembled; none: the offline stand-in

    AdHandle InterstitialAd = 0;  // the loaded interstitial; 0 when none
    AdHandle RewardedAd = 0;      // the loaded rewarded video; 0 when none
    bool Initialized = false;     // the service has finished initialising
    float RegularCheckTimer = 0.0f;
    float RegularCheckTime = 60.0f;    // seconds between reload checks
    int FailedCount_Interstitial = 0;  // load failures since the last successful load
    int FailedCount_RewarededAD = 0;

    std::string InterstitialUnitId = "timeparcel-interstitial";
    std::string RewardedUnitId = "timeparcel-rewarded";
    std::string AdRequestKeyword = "game";
    std::vector<std::string> AdTestDeviceIds = {"SIMULATOR", "timeparcel-test-device-1",
                                                "timeparcel-test-device-2"};

    // The set-up, for the caller to run on its own object: the consent check, then
    // (checking at the end of every frame until consent allows requests) the
    // service's initialisation.
    tp::Routine SetupAttAndAdAsync();
    void HandleInitCompleteAction();
    AdRequest CreateAdRequest() const;
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void OnFailedToLoadInterstitial();
    void OnFailedToLoadRewarededAD();
    bool IsReady(PlacementType adType);
    bool IsReady_Interstitial();
    bool IsReady_Rewarded();
    // Whether there is an advertising service that may ever load an ad.
    bool HasService();
    // With Intersatial: the interstitial when one is loaded; otherwise nothing.
    void ShowAD(PlacementType type);
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void DestroyRewardedAD();
    void OpenAdInspector();

    // Runs what was queued for this frame, lets the service answer, and every
    // RegularCheckTime seconds reloads a missing ad.
    void OnUpdate(float delta_time) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    IAdService& Ads();
    // Runs `action` on the main thread at the next frame.
    void Enqueue(std::function<void()> action);

    std::unique_ptr<IAdService> _offline;
    std::vector<std::function<void()>> _mainThreadQueue;
};

/*
 * Takes the ads from set-up to reload: a routine waits for consent and initialises the service,
 * after which each kind of ad is requested and held as a handle, 0 meaning none. Service callbacks
 * reach the controller through a weak reference, store a loaded handle at once, and queue
 * follow-up work such as a retry or reload. OnUpdate runs that queue, steps the service, and then,
 * once Initialized is set, counts towards the periodic check for missing ads.
 */
#include "game/services/GoogleAdMobController.hpp"

#include <utility>

#include "engine/sys/Log.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/services/OfflineServices.hpp"
#include "game/services/UmpManager.hpp"

void GoogleAdMobController::OnEnable() {
    UpdateManager::Register(this);
}

void GoogleAdMobController::OnDisable() {
    UpdateManager::Unregister(this);
}

void GoogleAdMobController::OnDestroy() {
    DestroyRewardedAD();
    DestroyInterstitialAd();
}

// Service is looked at on every call; the offline object is made when first needed and then kept.
IAdService& GoogleAdMobController::Ads() {
    if (Service != nullptr) return *Service;
    if (!_offline) _offline = std::make_unique<OfflineAdService>();
    return *_offline;
}

void GoogleAdMobController::Enqueue(std::function<void()> action) {
    _mainThreadQueue.push_back(std::move(action));
}

tp::Routine GoogleAdMobController::SetupAttAndAdAsync() {
    // A repeated run skips consent and initialisation and only replaces both ads.
    if (Initialized) {
        tp::Log::Info("The advertising service is already initialised.");
        RequestAndLoadInterstitialAd();
        RequestAndLoadRewardedAd();
        co_return;
    }
    Ads().SetiOSAppPauseOnBackground(true);
    MainSceneParam* param = FindParam();
    UmpManager* consent = param != nullptr ? param->UmpManager : nullptr;
    // The check may finish in a later frame, so the loop below polls CanRequestAds instead of
    // waiting for a result; if requests are already allowed, it does not suspend.
    if (consent != nullptr) consent->StartCheck();
    // Without a consent manager nothing may be requested: the routine keeps waiting.
    while (consent == nullptr || !consent->CanRequestAds()) co_await tp::EndOfFrame{};

    AdRequestConfiguration configuration;
    configuration.testDeviceIds = AdTestDeviceIds;
    configuration.childDirectedTreatmentUnspecified = true;
    Ads().SetRequestConfiguration(configuration);
    // The load callbacks write the handles and the queue without a lock, so the service is asked
    // to raise its events on the main thread.
    Ads().SetRaiseAdEventsOnMainThread(true);
    tp::Weak<GoogleAdMobController> self(this);
    Ads().Initialize([self] {
        if (GoogleAdMobController* ads = self.Get()) ads->HandleInitCompleteAction();
    });
}

void GoogleAdMobController::HandleInitCompleteAction() {
    // Going through the queue means that a service completing inside Initialize still starts its
    // loads from OnUpdate, not within the set-up routine.
    Enqueue([this] {
        Initialized = true;
        RequestAndLoadInterstitialAd();
        RequestAndLoadRewardedAd();
    });
}

AdRequest GoogleAdMobController::CreateAdRequest() const {
    return AdRequest{{AdRequestKeyword}};
}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    // The old ad goes first, so IsReady_Interstitial is false until the new load answers.
    DestroyInterstitialAd();
    tp::Weak<GoogleAdMobController> self(this);
    Ads().LoadInterstitial(InterstitialUnitId, CreateAdRequest(),
                           [self](AdHandle ad, std::optional<AdLoadError> error) {
                               GoogleAdMobController* ads = self.Get();
                               if (ads == nullptr) return;
                               if (error || ad == 0) {
                                   // Retrying from the queue keeps a service that answers inside
                                   // LoadInterstitial from being called again within its own
                                   // callback.
                                   ads->Enqueue([ads] { ads->OnFailedToLoadInterstitial(); });
                                   return;
                               }
                               // A load answered late must not leave the one before it undestroyed.
                               if (ads->InterstitialAd != 0 && ads->InterstitialAd != ad)
                                   ads->DestroyInterstitialAd();
                               ads->InterstitialAd = ad;
                               // A success restores the one immediate retry for the next failure.
                               ads->FailedCount_Interstitial = 0;
                           });
}

void GoogleAdMobController::RequestAndLoadRewardedAd() {
    DestroyRewardedAD();
    tp::Weak<GoogleAdMobController> self(this);
    Ads().LoadRewarded(RewardedUnitId, CreateAdRequest(),
                       [self](AdHandle ad, std::optional<AdLoadError> error) {
                           GoogleAdMobController* ads = self.Get();
                           if (ads == nullptr) return;
                           if (error || ad == 0) {
                               if (error)
                                   tp::Log::Info("Rewarded ad failed to load with error: " + error->message);
                               else
                                   tp::Log::Info("Rewarded ad failed to load.");
                               ads->Enqueue([ads] { ads->OnFailedToLoadRewarededAD(); });
                               return;
                           }
                           if (ads->RewardedAd != 0 && ads->RewardedAd != ad) ads->DestroyRewardedAD();
                           ads->RewardedAd = ad;
                           ads->FailedCount_RewarededAD = 0;
                       });
}

void GoogleAdMobController::OnFailedToLoadInterstitial() {
    DestroyInterstitialAd();
    ++FailedCount_Interstitial;
    // A first failure makes the count 1 and reloads at once; a second in a row makes it 2 and
    // leaves the reload to the periodic check.
    if (FailedCount_Interstitial <= 1) RequestAndLoadInterstitialAd();
}

void GoogleAdMobController::OnFailedToLoadRewarededAD() {
    DestroyRewardedAD();
    ++FailedCount_RewarededAD;
    if (FailedCount_RewarededAD <= 1) RequestAndLoadRewardedAd();
}

bool GoogleAdMobController::IsReady(PlacementType adType) {
    return adType == PlacementType::Intersatial ? IsReady_Interstitial() : IsReady_Rewarded();
}

bool GoogleAdMobController::IsReady_Interstitial() {
    return InterstitialAd != 0 && Ads().CanShowAd(InterstitialAd);
}

bool GoogleAdMobController::IsReady_Rewarded() {
    return RewardedAd != 0 && Ads().CanShowAd(RewardedAd);
}

bool GoogleAdMobController::HasService() {
    return Ads().Available();
}

void GoogleAdMobController::ShowAD(PlacementType type) {
    if (type == PlacementType::Intersatial) ShowInterstitialAd();
}

void GoogleAdMobController::ShowInterstitialAd() {
    if (!IsReady_Interstitial()) return;
    tp::Weak<GoogleAdMobController> self(this);
    // The handle stays set while the ad is on screen, so the periodic check leaves it alone; the
    // reload queued on closing destroys it before asking for the next.
    Ads().ShowInterstitial(InterstitialAd, [self] {
        if (GoogleAdMobController* ads = self.Get())
            ads->Enqueue([ads] { ads->RequestAndLoadInterstitialAd(); });
    });
}

void GoogleAdMobController::DestroyInterstitialAd() {
    if (InterstitialAd == 0) return;
    Ads().Destroy(InterstitialAd);
    InterstitialAd = 0;
}

void GoogleAdMobController::DestroyRewardedAD() {
    if (RewardedAd == 0) return;
    Ads().Destroy(RewardedAd);
    RewardedAd = 0;
}

void GoogleAdMobController::OpenAdInspector() {
    Ads().OpenAdInspector([] {});
}

void GoogleAdMobController::OnUpdate(float delta_time) {
    // What was queued before this frame runs now; what runs queues for the next one.
    std::vector<std::function<void()>> due;
    // Actions may call Enqueue, and a push to the vector being looped over could invalidate the
    // loop's iterators.
    due.swap(_mainThreadQueue);
    for (auto& action : due) action();
    // The queue has already run, so a failure reported here is handled in the next frame.
    Ads().Update(delta_time);

    if (!Initialized) return;
    RegularCheckTimer += delta_time;
    if (RegularCheckTimer < RegularCheckTime) return;
    RegularCheckTimer = 0.0f;
    if (InterstitialAd == 0) RequestAndLoadInterstitialAd();
    if (RewardedAd == 0) RequestAndLoadRewardedAd();
}

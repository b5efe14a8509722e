/*
 * Plays the part of an advertising service without a network. Loads wait in a queue that Update
 * counts down, and each is answered with a new handle or an error. A handle can be shown once, on
 * the card if there is one, and stays known until Destroy.
 */
#include "game/services/DemoAdService.hpp"

#include <utility>

#include "engine/sys/Log.hpp"
#include "game/services/AdCardCR.hpp"

DemoAdService::DemoAdService(std::uint64_t seed) : _random(seed) {}

void DemoAdService::Initialize(std::function<void()> onComplete) {
    tp::Log::Info("Demo advertising: ads are stand-in cards.");
    if (onComplete) onComplete();
}

void DemoAdService::Load(LoadCallback done) {
    // The answer comes from a later Update, never from within this call.
    _pending.push_back({LoadDelay, std::move(done)});
}

void DemoAdService::LoadInterstitial(const std::string& /*unitId*/, const AdRequest& /*request*/,
                                     LoadCallback done) {
    Load(std::move(done));
}

void DemoAdService::LoadRewarded(const std::string& /*unitId*/, const AdRequest& /*request*/,
                                 LoadCallback done) {
    Load(std::move(done));
}

void DemoAdService::Update(float deltaTime) {
    std::vector<LoadCallback> answered;
    for (auto it = _pending.begin(); it != _pending.end();) {
        // A load with 0.5 left is answered by an update of 0.5, since reaching zero is enough.
        it->remaining -= deltaTime;
        if (it->remaining > 0.0f) {
            ++it;
            continue;
        }
        answered.push_back(std::move(it->done));
        it = _pending.erase(it);
    }
    // Answered after the list is settled: a callback may start the next load.
    for (LoadCallback& done : answered) {
        // With FailOneIn at 0 or below no load fails and no random number is drawn.
        if (FailOneIn > 0 && _random.Range(1, FailOneIn) == 1) {
            done(0, AdLoadError{"No fill (demo)."});
            continue;
        }
        const AdHandle ad = _nextHandle++;
        // False means loaded but not yet shown; showing sets it to true.
        _loaded[ad] = false;
        done(ad, std::nullopt);
    }
}

bool DemoAdService::CanShowAd(AdHandle ad) const {
    const auto it = _loaded.find(ad);
    return it != _loaded.end() && !it->second;
}

void DemoAdService::Destroy(AdHandle ad) {
    _loaded.erase(ad);
}

void DemoAdService::ShowInterstitial(AdHandle ad, std::function<void()> onClosed) {
    const auto it = _loaded.find(ad);
    // An unknown or already shown handle is ignored, and onClosed is not called for it.
    if (it == _loaded.end() || it->second) return;
    // Marked before any callback runs, so CanShowAd already answers false from within onClosed.
    it->second = true;
    if (Card == nullptr) {
        tp::Log::Warning("Demo advertising: the scene has no AdCard; the interstitial closes at once.");
        if (onClosed) onClosed();
        return;
    }
    Card->Show(std::move(onClosed));
}

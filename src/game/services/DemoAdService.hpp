#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/sys/Random.hpp"
#include "game/services/PlatformServices.hpp"

class AdCardCR;

// An advertising service for trying the game's ad flow without one: loads answer
// after a short delay and now and then fail (drawn from a seeded source), an
// interstitial is the full-screen AdCard, and a loaded rewarded video is always
// ready to show.
class DemoAdService final : public IAdService {
public:
    explicit DemoAdService(std::uint64_t seed);

    AdCardCR* Card = nullptr;  // the scene's card; set once the scene is built
    float LoadDelay = 1.5f;    // seconds of game time before a load answers
    int FailOneIn = 4;         // a load fails about once in this many

    void Update(float deltaTime) override;
    void Initialize(std::function<void()> onComplete) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    bool CanShowAd(AdHandle ad) const override;
    void Destroy(AdHandle ad) override;
    void ShowInterstitial(AdHandle ad, std::function<void()> onClosed) override;

private:
    struct PendingLoad {
        float remaining;
        LoadCallback done;
    };
    void Load(LoadCallback done);

    tp::StdRandom _random;
    std::vector<PendingLoad> _pending;
    std::map<AdHandle, bool> _loaded;  // handle -> already shown
    AdHandle _nextHandle = 1;
};

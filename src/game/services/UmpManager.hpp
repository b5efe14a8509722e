#pragma once

#include <memory>

#include "engine/object/Component.hpp"
#include "game/services/PlatformServices.hpp"

// Asks for the player's consent to advertising through the platform's consent
// service, which keeps the answer itself.
class UmpManager : public tp::Component {
public:
    IConsentService* Service = nullptr;  // set when the scene is assembled; none: the offline stand-in

    // Updates the consent information, then shows the service's form if it is required.
    void StartCheck();
    void OnConsentInfoUpdated(ConsentError error);
    // Forgets the stored answer, so the next check asks again.
    void ResetConsentInfomation();
    // Whether the consent service allows ad requests now.
    bool CanRequestAds();

private:
    IConsentService& Consent();
    std::unique_ptr<IConsentService> _offline;
};

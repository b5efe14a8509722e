/*
 * Starts the consent check and passes on the service's verdict. The update must succeed before the
 * form is asked for, and callers poll CanRequestAds, since StartCheck reports no result.
 */
#include "game/services/UmpManager.hpp"

#include "engine/sys/Log.hpp"
#include "game/services/OfflineServices.hpp"

IConsentService& UmpManager::Consent() {
    if (Service != nullptr) return *Service;
    if (!_offline) _offline = std::make_unique<OfflineConsentService>();
    return *_offline;
}

void UmpManager::StartCheck() {
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    Consent().UpdateConsentInfo(parameters, [this](ConsentError error) { OnConsentInfoUpdated(error); });
}

void UmpManager::OnConsentInfoUpdated(ConsentError error) {
    if (error) {
        tp::Log::Error(*error);
        // After a failed update the form is not requested; CanRequestAds still gives whatever the
        // service answers.
        return;
    }
    Consent().LoadAndShowConsentFormIfRequired([](ConsentError formError) {
        if (formError) tp::Log::Error(*formError);
    });
}

void UmpManager::ResetConsentInfomation() {
    Consent().Reset();
}

bool UmpManager::CanRequestAds() {
    return Consent().CanRequestAds();
}

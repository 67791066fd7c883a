/*
 * Takes the player from the start of the advert network to the next scene, by way of the consent
 * form while that is still due. The steps are a chain of callbacks: network start, information
 * update, form load, form display. Each handler after the first receives the error of the step
 * before it, empty on success, and either starts the next step or leaves through `GiveUp`.
 * Success, failure and a skipped form all meet in `switchToPluginScene`.
 */
#include "services/adverts/consent_app_tracking.h"

#include "engine/core/scenes.h"
#include "engine/platform/outside/advert_network.h"
#include "engine/platform/outside/consent_form.h"
#include "foundation/settings/saved_flag.h"
#include "services/service_settings.h"

namespace zv::GpAppTrackingg {
namespace {

constexpr SavedFlag kFormShown{"ConsentAppTracking"};

}  // namespace

bool ConsentAppTrackingConstants::hasShownGpAppTrackiing() {
    return kFormShown.Get();
}
void ConsentAppTrackingConstants::setAppTracking(bool hasShown) {
    kFormShown.Set(hasShown);
}

void ConsentAppTracking::initializeSecondNetwork() {
    Log::Info("Initializing the advert network.");
    Adverts().Start(ServiceSettings::Get().advertKey, HANDLER(self(), showAdConsent));
}

void ConsentAppTracking::showAdConsent() {
    Log::Info("Adapter {} is {}", Adverts().vendorName(), "Ready");
    // With the form switched off or already marked as shown, the chain is skipped and the current
    // status of `ConsentForm` is passed on.
    if (shouldShowAppTracking && !ConsentAppTrackingConstants::hasShownGpAppTrackiing()) {
        UpdateConsentInformation();
    } else {
        switchToPluginScene();
    }
}

void ConsentAppTracking::UpdateConsentInformation() {
    Log::Info("Updating consent information.");
    Use<ConsentForm>().Update({debugGeography, TEST_DEVICE_IDS, tagForUnderAgeOfConsent},
                              HANDLER(self(), LoadConsentForm));
}

void ConsentAppTracking::LoadConsentForm(const std::string& updateError) {
    if (!updateError.empty()) return GiveUp("update consent information", updateError);
    Log::Info("Consent information updated to {}. You may load the consent form.", ToText(Use<ConsentForm>().status()));
    Log::Info("Loading consent form.");
    Use<ConsentForm>().Load(HANDLER(self(), ShowConsentForm));
}

void ConsentAppTracking::ShowConsentForm(const std::string& loadError) {
    if (!loadError.empty()) return GiveUp("load consent form", loadError);
    Log::Info("Consent form is loaded and is ready to show.");
    Use<ConsentForm>().Show(HANDLER(self(), OnFormClosed));
}

void ConsentAppTracking::OnFormClosed(const std::string& showError) {
    if (!showError.empty()) return GiveUp("show consent form", showError);
    // Reached only when the form closed without an error, so accepting and declining both count as
    // shown, while a failed step leaves the form due.
    ConsentAppTrackingConstants::setAppTracking(true);
    switchToPluginScene();
}

void ConsentAppTracking::GiveUp(std::string_view step, const std::string& error) {
    Log::Error("Failed to {} with error: {}", step, error);
    switchToPluginScene();
}

void ConsentAppTracking::switchToPluginScene() {
    // Any status but `Accepted` is reported as no consent. The answer goes to the network before
    // the load is asked for, so that the next scene starts with it settled.
    Adverts().SetHasUserConsent(Use<ConsentForm>().status() == ConsentStatus::Accepted);
    Scenes::Load(Scenes::activeIndex() + 1);
}

void ConsentAppTracking::ResetConsentInformation() {
    Use<ConsentForm>().Reset();
    Log::Info("Consent information has been reset.");
}

}  // namespace zv::GpAppTrackingg

#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace zv::GpAppTrackingg {

namespace ConsentAppTrackingConstants {

/// Whether the player has been through the form, whatever the answer.
bool hasShownGpAppTrackiing();
void setAppTracking(bool hasShown);

}  // namespace ConsentAppTrackingConstants

/// In the first scene: asks once for consent to personalised adverts, tells the advert network the answer, and loads
/// the next scene. A step that fails moves on without consent, and the form is offered again at the next launch.
class ConsentAppTracking : public Behaviour<ConsentAppTracking> {
public:
    bool shouldShowAppTracking = true;
    int debugGeography = 0;
    bool tagForUnderAgeOfConsent = false;
    std::vector<std::string> TEST_DEVICE_IDS{"SIMULATOR"};

    void ResetConsentInformation();

private:
    void OnCreate() override { initializeSecondNetwork(); }

    void initializeSecondNetwork();
    void showAdConsent();
    void UpdateConsentInformation();
    void LoadConsentForm(const std::string& updateError);
    void ShowConsentForm(const std::string& loadError);
    void OnFormClosed(const std::string& showError);
    void GiveUp(std::string_view step, const std::string& error);
    void switchToPluginScene();
};

}  // namespace zv::GpAppTrackingg

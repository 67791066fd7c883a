/*
 * Turns a star rating into a store review or a word of thanks, and presents an activity and starts
 * it. The activity popup reads the chosen activity and its free-play flag each time it is enabled;
 * its button then reaches StartActivity directly or through the advert reward registered on
 * creation. Unlock activities are passed on to the feature popup instead. Commit lets the first
 * choice through, so repeated taps change nothing.
 */
#include "menus/popups/home_popups.h"

#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "foundation/data_holder.h"
#include "foundation/settings/activity_constants.h"
#include "menus/popups/unlocked_popups.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/adverts/reward_receivers.h"
#include "services/service_settings.h"

namespace zv::VantorUI {
namespace {

namespace ActivityConstants = Activity::ActivityConstants;
using Activity::ActivitiesManager;
using Activity::ActivityState;

// The label doubles as state: btnRateUsOrThanksOnClick compares it with this text to decide
// whether the store page opens.
constexpr char kThanks[] = "THANKS";
constexpr float kCloseButtonDelay = 2;
/// Long enough to see the stars light up.
constexpr float kRatingSeconds = 0.5f;
constexpr float kMessageDelay = 0.3f;
constexpr float kFreeItemButtonDelay = 2;

void OpenStorePage() {
    OpenAddress(ServiceSettings::Get().storePageAddress);
}

}  // namespace

void RateUsPopupMenuController::OnStart() {
    Show(closeButton, false);
    CallAfter(kCloseButtonDelay, [this] { Show(closeButton, true); });
}

// Rate decides whether the stars count as a good rating. Commit comes first, so a second star
// tapped during the half second that follows cannot start another review or another close.
void RateUsPopupMenuController::btnStarOnClick(int starNo) {
    if (!Commit()) return;
    if (rating.Rate(starNo)) {
        lblRateUs->text = "RATE US";
        StartSequence(AskForReview());
    } else {
        lblRateUs->text = kThanks;
        CallAfter(kRatingSeconds, [this] { Close(); });
    }
}

Sequence RateUsPopupMenuController::AskForReview() {
    co_await RealSeconds(kRatingSeconds);
    // Without a plugin manager there is no native review prompt to ask for, so the store page
    // opens in its place.
    PluginCallBackManager::instance ? PluginCallBackManager::ShowNativeRateUsPopup() : OpenStorePage();
    Close();
}

void RateUsPopupMenuController::btnRateUsOrThanksOnClick() {
    if (lblRateUs->text != kThanks) OpenStorePage();
    Close();
}

void ActivityPopupMenuController::OnCreate() {
    RewardReceivers::Register(AdsRewards::Activity, HANDLER(self(), StartActivity));
}

void ActivityPopupMenuController::OnEnable() {
    Show(testingButtons, IsTestingMode());
    activity_ = ActivitiesManager::instance->lastPlayedActivity;
    // Noted on opening, because StartActivity marks the activity as given and still has to know
    // whether this start was paid for with an advert.
    isFreeActivityGiven_ = ActivityConstants::IsFreeActivityGiven(activity_);
    switch (activity_) {
        case ActivityState::Dragon: return SetMenu("BOSS MODE", "PLAY AGAINST KING COBRA");
        case ActivityState::RoofTop: return SetMenu("ELIMINATION MODE", "USE HIGH VANTAGE POINT TO PAINT RIVALS");
        case ActivityState::FlagCapture: return SetMenu("FLAG MODE", "AVOID HURDLES AND CAPTURE THE FLAG");
        case ActivityState::WeaponUnlock:
        case ActivityState::CharacterUnlock: return HandOverToUnlockedPopup();
    }
}

void ActivityPopupMenuController::SetMenu(std::string title, std::string message) {
    Show(lblMessage->object(), false);
    Show(btnAction->child(0), isFreeActivityGiven_);
    Write(btnAction->child(1), "LET's PLAY");
    lblTitle->text = std::move(title);
    lblMessage->text = std::move(message);
    ShowActivityImage(activityImages, activity_);
    CallAfter(kMessageDelay, [this] { Show(lblMessage->object(), true); });
}

void ActivityPopupMenuController::HandOverToUnlockedPopup() {
    const bool isWeapon = activity_ == ActivityState::WeaponUnlock;
    // The item popup opens before this one closes; when it closes in turn, its OnClosed destroys
    // the activity popup.
    FeatureUnlockedPopupMenuController::Announce(
        {"CONTINUE", "CONGRATULATIONS", isWeapon ? "NEW WEAPON UNLOCKED" : "NEW HERO UNLOCKED",
         isWeapon ? ActionButtonStates::UnlockWeapon : ActionButtonStates::UnlockCharacter, kFreeItemButtonDelay,
         isWeapon ? UnlockedObjectImageState::Weapons : UnlockedObjectImageState::Characters});
    Close();
}

void ActivityPopupMenuController::btnActionOnClick() {
    isFreeActivityGiven_ ? RequestAdvert(AdsRewards::Activity) : StartActivity();
}

void ActivityPopupMenuController::StartActivity() {
    if (!Commit()) return;
    // An advert has just been watched for this start, so the loading screen goes without one. A
    // free first start leaves the setting alone.
    if (isFreeActivityGiven_) DataHolder::instance->shouldShowAdOnLoadingScreen = false;
    ActivityConstants::SetFreeActivityGiven(activity_);
    ActivitiesManager::instance->StartActivity(activity_);
}

void ActivityPopupMenuController::btnCloseOnClick() {
    // The popup lies under the loading screen by then, where the back key still reaches it.
    if (isCommitted()) return;
    ActivitiesManager::instance->isActivityPlayedFromMainMenu = false;
    Close();
}

}  // namespace zv::VantorUI

/*
 * Advances a percentage each frame and, once it is full, hands over to the home menu, a requested
 * scene or a requested menu. Enabling shows the progress and, as a menu, a tip and perhaps an
 * advert; starting picks the speed; disabling resets the progress and removes the menu. The
 * destination depends on a flag and targets that the scene manager keeps.
 */
#include "foundation/screens/loading_screen_controller.h"

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/data_holder.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/settings/common_functionality.h"
#include "foundation/settings/tutorial_constants.h"
#include "services/adverts/ad_controller.h"

namespace zv::VantorUI {
namespace {

constexpr std::array<const char*, CommonFunctionality::kTipCount> kTips{
    "TIP : SELECT BEST GUN TO WIN THE BATTLE",
    "TIP : TRY TO HIT ON HEAD TO GET MAX POINTS",
    "TIP : REMEMBER YOU CAN ALWAYS PICK YOUR RIVALS GUNS",
    "TIP : HOLD ZOOM BUTTON TO AIM PERFECTLY",
    "TIP : FIND YOUR RIVALS AND COLOR AS MANY AS YOU CAN IN THE LIMITED TIME",
};

constexpr float kFullAmount = 100;
// Percent a second. The slower bars leave time for the services to start and for an advert to load.
constexpr float kLaunchSpeed = 7;
// The bar starts at -7, so it has 107 percent to cover: about 5.4 seconds at this speed, 3.6 at
// the plain one and 15.3 at launch.
constexpr float kAdvertLoadingSpeed = 20;
constexpr float kPlainSpeed = 30;

void OfferInterstitial() {
    const Ref<DataHolder> hub = DataHolder::instance;
    const Ref<SceneAndMenuManager> scenes = SceneAndMenuManager::instance;
    if (!hub || !scenes) return;
    const bool isDue = scenes->isSceneChangeRequestedAfterLoadingScreen && !scenes->isUISceneLoaded &&
                       hub->shouldShowAdOnLoadingScreen;
    // Set again only after it has been read above, so clearing the flag elsewhere skips the advert
    // on one loading screen and not on those that follow.
    hub->shouldShowAdOnLoadingScreen = true;
    if (isDue && AdController::instance && StoryTutorial::TutorialConstants::IsStoryTutorialPlayed()) {
        AdController::instance->ShowAd(AdType::INTERSTITIAL);
    }
}

void OpenRequestedScene(SceneAndMenuManager& scenes) {
    if (const auto activities = Activity::ActivitiesManager::instance) activities->isActivityBeingPlayed = false;
    if (scenes.currentScene != GameScene::COVER) CommonFunctionality::IsRestrictedFromMovingAwayFromCovers = false;
    // Cleared before the scene opens; otherwise a later loading screen that was meant to lead to a
    // menu would open this scene again.
    scenes.isSceneChangeRequestedAfterLoadingScreen = false;
    SceneAndMenuManager::OpenLastToldScene();
}

void OpenHomeAfterLaunch() {
    CommonFunctionality::IsFromLoadingScene = true;
    CommonFunctionality::IsRestrictedFromMovingAwayFromCovers = false;
    // Passing false makes the UI scene's start canvas open the home menu directly, instead of a
    // second loading screen.
    SceneAndMenuManager::OpenUISceneWithState(MenuState::UI_Home, false);
}

}  // namespace

void LoadingScreenController::OnEnable() {
    SoundManager::SetListening(true);
    ShowProgress();
    if (!isFromLoadingScene) {
        ShowNextTip();
        OfferInterstitial();
    } else if (DataHolder::instance) {
        DataHolder::instance->shouldShowAdOnLoadingScreen = true;
    }
}

void LoadingScreenController::OnStart() {
    Time::SetScale(1);
    if (isFromLoadingScene) {
        speed_ = kLaunchSpeed;
    } else if (AdConstants::IsDeviceRestricted()) {
        // No rewarded advert is preloaded on a restricted device, so its bar need not leave time
        // for one.
        speed_ = kPlainSpeed;
    } else {
        speed_ = kAdvertLoadingSpeed;
        AdController::PreloadRewardedAd();
    }
}

void LoadingScreenController::OnUpdate() {
    if (currentAmount_ < kFullAmount) {
        currentAmount_ += speed_ * Time::delta();
        ShowProgress();
    } else if (!std::exchange(isSceneOrMenuShiftCalled_, true)) {
        // Runs once for each showing, in an update after the one that filled the bar. Without the
        // flag, the scene or menu would be asked for again on every further frame.
        HandOver();
    }
}

void LoadingScreenController::OnDisable() {
    isSceneOrMenuShiftCalled_ = false;
    currentAmount_ = kStartAmount;
    SceneAndMenuManager::DestroyMenu(MenuState::UI_LoadingScreen);
}

void LoadingScreenController::ShowNextTip() {
    lblTip->text = kTips[CommonFunctionality::GetTipToDisplay()];
    CommonFunctionality::SetTipToDisplayToNext();
}

void LoadingScreenController::ShowProgress() {
    // The amount starts below zero and can overshoot in its last step, so the text is clamped: -7
    // reads 0% and 100.4 reads 100%.
    txtPercentage->text = fmt::format("{}%", static_cast<int>(std::clamp(currentAmount_, 0.0f, kFullAmount)));
    imgLoadingBar->SetFill(currentAmount_ / kFullAmount);
}

void LoadingScreenController::HandOver() {
    if (isFromLoadingScene) return OpenHomeAfterLaunch();
    const Ref<SceneAndMenuManager> scenes = SceneAndMenuManager::instance;
    if (scenes && scenes->isSceneChangeRequestedAfterLoadingScreen) return OpenRequestedScene(*scenes);
    // Switching itself off runs `OnDisable`, which resets the progress and removes this menu.
    object().SetActive(false);
    SceneAndMenuManager::OpenLastToldMenu();
}

}  // namespace zv::VantorUI

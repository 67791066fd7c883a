/*
 * Runs the lane buttons with their tutorial and resume count, and the cameras that show the run,
 * the fall and the finish. A press reaches the runner through `OnChangeTrack`; in the tutorial,
 * `TurnOnTutorialFinger` stops time and the right press starts it again, until `CloseTutorial`
 * sends the runner back to the start. `SetPlayerCamera` hangs the camera on the runner,
 * `DisableAllCameras` lets it go at a fall, and the end of the respawn hangs it on again.
 */
#include "modes/flag_capture/flag_capture_views.h"

#include "combat/hud/hud_manager.h"
#include "engine/animation/virtual_camera.h"
#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/effects/fades.h"
#include "foundation/settings/tutorial_constants.h"
#include "modes/flag_capture/flag_capture_manager.h"
#include "modes/flag_capture/player_movement.h"

namespace zv::Activity::FlagCapture {
namespace {

constexpr int kResumeFrom = 3;
constexpr int kMillisecondsBeforeFade = 300;
constexpr int kMillisecondsOfFade = 1000;

// Seconds.
constexpr float kEachNumber = 1.3f;
constexpr float kBeforePauseButton = 1;
constexpr float kTutorialFadeIn = 0.7f;
constexpr float kTutorialFadeStays = 0.5f;
constexpr float kBeforeLaneButtons = 2.3f;
constexpr float kCameraSettles = 0.1f;
constexpr float kFinishFadeStays = 0.4f;
constexpr float kFallShows = 0.3f;

}  // namespace

void FlagCaptureHudController::OnEnable() {
    HideFingers();
    tutorialDone->SetActive(false);
    lblCountDown->object().SetActive(false);
    isTutorialBeingPlayed = !TutorialConstants::IsFlagCaptureActvityTutorialPlayed();
    OfferButtons(!isTutorialBeingPlayed);
    ShowPauseButton(!isTutorialBeingPlayed);
}

void FlagCaptureHudController::OnChangeTrack(int index) {
    // With the left finger showing, an index of 1 is refused and time stays stopped until -1
    // comes.
    const bool isWrongSide =
        (tutorialLeftFinger->activeSelf() && index != -1) || (tutorialRightFinger->activeSelf() && index != 1);
    if (isWrongSide || !isButtonClickable) return;
    if (isTutorialBeingPlayed) {
        Time::Resume(*this);
        HideFingers();
        OfferButtons(false);
    }
    if (const Ref<PlayerMovement> movePath = PlayerMovement::OfPlayer()) movePath->ChangeTrack(index);
}

void FlagCaptureHudController::TurnOnTutorialFinger(bool isLeftFinger) {
    Time::Stop(*this);
    isButtonClickable = true;
    (isLeftFinger ? tutorialLeftFinger : tutorialRightFinger)->SetActive(true);
    (isLeftFinger ? btnLeft : btnRight)->SetActive(true);
}

Sequence FlagCaptureHudController::CloseTutorial() {
    isButtonClickable = false;
    tutorialDone->SetActive(true);
    co_await Milliseconds(kMillisecondsBeforeFade);
    const Ref<Object> curtain = Instantiate(fader);
    Fader& fade = *curtain->Get<Fader>();
    // The template is switched off, so its copy can take these times before `SetActive` starts it.
    // The fade-in of 0.7 seconds fits within the wait of 1000 milliseconds, so the runner is moved
    // behind the curtain.
    fade.fadeInDuration = kTutorialFadeIn;
    fade.fadeOutDelay = fade.fadeOutDuration = 0;
    fade.destroyDelay = kTutorialFadeStays;
    curtain->SetActive(true);
    co_await Milliseconds(kMillisecondsOfFade);
    tutorialDone->SetActive(false);
    FlagCaptureManager::instance->ResetPlayerToBeginning();
    isTutorialBeingPlayed = false;
    TutorialConstants::SetFlagCaptureActvityTutorialPlayed();
    ShowPauseButton(true);
    // Counted from the call to `ResetPlayerToBeginning`, the runner is put down at 0.2 seconds,
    // runs on at 1.2 and gets its lane buttons at 2.3.
    CallAfter(kBeforeLaneButtons, &FlagCaptureHudController::SetButtonClickable);
}

void FlagCaptureHudController::OnResume() {
    if (!lblCountDown || !btnLeft || !btnRight) return;
    Time::Stop(*this);
    StartTask(StartResumeCountDown(kEachNumber, kResumeFrom));
}

// With a wait of 1.3 and a start of 3, the label shows 3, 2 and 1 at 0, 1.3 and 2.6 seconds, and
// time runs again at 3.9. The waits must be in real seconds, as `OnResume` has stopped time.
Sequence FlagCaptureHudController::StartResumeCountDown(float wait, int counterStartNumber) {
    OfferButtons(false);
    ShowPauseButton(false);
    Object& label = lblCountDown->object();
    for (int number = counterStartNumber; number > 0; --number) {
        lblCountDown->text = std::to_string(number);
        label.SetActive(true);
        SoundManager::playsound(LoadSound("countdown"));
        co_await RealSeconds(wait);
        label.SetActive(false);
    }
    OfferButtons(true);
    Time::Resume(*this);
    // The pause button comes back a second after time does, so it cannot start another pause
    // during the count.
    co_await RealSeconds(kBeforePauseButton);
    ShowPauseButton(true);
}

void FlagCaptureHudController::OfferButtons(bool offered) {
    isButtonClickable = offered;
    btnLeft->SetActive(offered);
    btnRight->SetActive(offered);
}

void FlagCaptureHudController::HideFingers() {
    tutorialLeftFinger->SetActive(false);
    tutorialRightFinger->SetActive(false);
}

void FlagCaptureHudController::ShowPauseButton(bool shown) {
    object().Get<Vantor::HudManager>()->pauseBtn->SetActive(shown);
}

void FlagCaptureVCamsController::OnEnable() {
    playerFollowerVCam->object().SetActive(false);
    celebrationCam->object().SetActive(false);
}

// The camera follows and looks at the runner for just 0.1 seconds, to take its place; after that
// it moves as the runner's child.
void FlagCaptureVCamsController::SetPlayerCamera(Ref<Object> player) {
    playerFollowerVCam->object().SetParent(player);
    playerFollowerVCam->follow = playerFollowerVCam->lookAt = player;
    playerFollowerVCam->object().SetActive(true);
    CallAfter(kCameraSettles, &FlagCaptureVCamsController::RemoveFollowAndLookAtTragets);
}

void FlagCaptureVCamsController::RemoveFollowAndLookAtTragets() {
    playerFollowerVCam->follow = playerFollowerVCam->lookAt = nullptr;
}

void FlagCaptureVCamsController::DisablePlayerCamera(Ref<Object> player) {
    // Set on the template itself, so that the copy made next carries it.
    fader->Get<Fader>()->fadeOutDelay = kFinishFadeStays;
    Instantiate(fader)->SetActive(true);
    player->Get<PlayerMovement>()->HaltAtEnd();
    if (FlagCaptureManager::IsRescueLevel()) {
        player->SetActive(false);
        kidnappedCelebrationObj->SetActive(true);
    } else {
        celebrationCam->follow = celebrationCam->lookAt = player;
        celebrationCam->object().SetActive(true);
    }
}

// Taking the camera off the runner leaves it behind while the runner falls on. With 0.3 seconds
// here and 2 seconds knocked down, the runner stands again about 2.3 seconds after the fall was
// noticed.
void FlagCaptureVCamsController::DisableAllCameras() {
    playerFollowerVCam->object().SetParent(nullptr);
    RemoveFollowAndLookAtTragets();
    CallAfter(kFallShows, &FlagCaptureVCamsController::KillPlayer);
}

void FlagCaptureVCamsController::KillPlayer() {
    if (FlagCaptureManager::instance) FlagCaptureManager::instance->SetPlayerToSpawn();
}

}  // namespace zv::Activity::FlagCapture

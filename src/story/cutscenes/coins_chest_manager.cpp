/*
 * Moves a chest up out of the ground and down onto its landing place, then opens it and brings up
 * the win menu. OnEnable sets the points of the path and Leap releases the movement after a delay.
 * OnUpdate runs both legs with the same code, swapping the end points at the top, and calls Open
 * on landing. From there timers lead to OpenSummary, which destroys the object.
 */
#include "story/cutscenes/coins_chest_manager.h"

#include "engine/animation/animator.h"
#include "foundation/audio/sounds_controller.h"
#include "story/cutscenes/ending_cutscenes.h"

namespace zv::CoinsChest {
namespace {

using VantorUI::SoundsController;

constexpr float kStartDepth = 5;
constexpr float kLeapHeight = 7;
/// Shares of the rise, or of the fall, a second.
constexpr float kLeapRate = 0.9f;
// Each leg takes about 1.1 seconds, 1 / 0.9, whatever its length.
constexpr float kArrivalDistance = 0.01f;
constexpr float kSecondsOnShow = 7;

}  // namespace

void CoinsChestManager::OnEnable() {
    soundsController = object().Get<SoundsController>();
    // Kept off until Open, so that the opening clip waits for the landing.
    coinsChestBoxAnimator->SetEnabled(false);
    startingPosition = landingPosition - kUp * kStartDepth;
    destinationPosition = highestPosition = landingPosition + kUp * kLeapHeight;
    coinsChestBox->SetLocalPosition(startingPosition);
    StartSequence(Leap());
}

Sequence CoinsChestManager::Leap() {
    co_await RealSeconds(delayBeforeAnimationStartUp);
    shouldLerp = true;
    soundsController->CallAfter(0.3f, &SoundsController::PlayPowerUpSound);
    soundsController->CallAfter(0.7f, &SoundsController::PlayCoinsCollectSound);
}

void CoinsChestManager::OnUpdate() {
    if (!shouldLerp) return;
    lerpTime += kLeapRate * Time::delta();
    const Vec3 position = Lerp(startingPosition, destinationPosition, std::min(lerpTime, 1.0f));
    coinsChestBox->SetLocalPosition(position);
    if (Length(position - destinationPosition) > kArrivalDistance) return;
    // An exact comparison is enough, because the second leg's destination is a copy of
    // landingPosition. At the top the two differ, so the lines below start the fall; on landing
    // Open has already cleared shouldLerp and they have no further effect.
    if (destinationPosition == landingPosition) Open();
    startingPosition = position;
    destinationPosition = landingPosition;
    lerpTime = 0;
}

void CoinsChestManager::Open() {
    shouldLerp = false;
    coinsChestBoxAnimator->SetEnabled(true);
    CallAfter(kSecondsOnShow, &CoinsChestManager::OpenSummary);
    soundsController->PlayChestDropSound();
    soundsController->CallAfter(1, &SoundsController::PlayChestOpenSound);
    soundsController->CallAfter(2.3f, &SoundsController::PlayCoinsDropSound);
}

void CoinsChestManager::OpenSummary() {
    // Silences whatever is still playing before the menu appears.
    soundsController->StopAllSounds();
    VantorCutScenes::OpenResultMenu(VantorUI::MenuState::Story_Win);
    Destroy(object(), 0.1f);
}

}  // namespace zv::CoinsChest

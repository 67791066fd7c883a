/*
 * Teaches a new player to move, look, approach and shoot, then celebrates and hands back to the
 * level. changeState() stops the current lesson and starts the next, so one lesson at a time sits
 * in lesson_. The lessons do not advance by themselves: TutorialTriggers and VisionDetection do it
 * when something enters their colliders, and shooting is found by polling the fire input. Changes
 * to the scene are mostly hidden behind a fade, and the HUD is off meanwhile.
 * TutorialPanelController shows the finger hints that suit the lesson and the input device.
 */
#include "story/tutorial/tutorial_manager.h"

#include "combat/controls/player_controls_manager.h"
#include "combat/hud/hud_manager.h"
#include "combat/hud/map.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "foundation/effects/fades.h"
#include "foundation/settings/tutorial_constants.h"
#include "kit/camera/crosshair.h"
#include "kit/camera/third_person_camera.h"
#include "kit/control/third_person_controller.h"
#include "services/adverts/ad_controller.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "story/helpers/level_helper_buttons_manager.h"
#include "story/level/level_mode.h"

namespace zv::StoryTutorial {
namespace {

using namespace Vantor;

/// From the start of a fade until the screen is safely dark, and from then until it has mostly cleared.
constexpr float kUntilDark = 1.3f;
constexpr float kUntilClear = 0.8f;
constexpr float kShortFade = 0.5f;
constexpr float kFirePollSeconds = 0.05f;

HudManager& Hud() {
    return *HudManager::instance;
}

void ShowHud(bool shown) {
    Hud().hudPanel->SetActive(shown);
}

void ShowControlsFor(TutorialStates state) {
    Hud().playerControlsManager->forTutorialState(state);
    Hud().object().Get<TutorialPanelController>()->changeTutorialPanel(state);
}

void ShowPowerUps(bool shown) {
    if (const auto helpers = LevelHelperButtonsManager::OnHud()) helpers->powerUpsPanel->SetActive(shown);
}

/// What a pupil has no use for.
void ShowHudExtras(bool shown, const Ref<Object>& pointerHint) {
    // The parent of the pallet label is switched, so whatever surrounds the number goes with it.
    for (const Ref<Object>& extra : {Hud().pauseBtn, Hud().footer, Hud().lblTotalPallets->object().parent()}) {
        extra->SetActive(shown);
    }
    if (pointerHint) pointerHint->SetActive(shown);
}

void Report(std::string_view lesson) {
    RurevurozEvadiziza::SendAnalytics("TUTORIAL", "TUTORIAL", lesson);
}

}  // namespace

void TutorialManager::OnStart() {
    for (const Ref<Object>& part : {celebrationCam, Walls, Walls2ndPoint}) part->SetActive(false);
}

Sequence TutorialManager::StartTutorial() {
    // Both must be found first, since PutPlayerAt() and ShowCrosshair() work through them.
    thirdPersonController_ = Find<Kelvro::ThirdPersonController>();
    camera_ = Find<Kelvro::ThirdPersonCamera>();
    PutPlayerAt(*PlayerSpwanPoint, horizontal, vertical);
    ShowCrosshair(false);
    ShowHudExtras(false, PointerHint);
    // Stays in force through all the lessons until OnTutorialEnds() lifts it.
    Hud().playerControlsManager->BlockJoystickLeftRightMovement();
    EndDestination->SetActive(false);
    EndSteps->SetActive(false);
    StepsImage->SetActive(true);
    co_await Seconds(0.5f);
    changeState(TutorialStates::MoveTutorial);
}

void TutorialManager::changeState(TutorialStates state) {
    // Cuts the old lesson off even in the middle of a wait, so none of its later lines can run
    // into the new one.
    Stop(lesson_);
    tutorialState = state;
    switch (state) {
        case TutorialStates::MoveTutorial: lesson_ = StartSequence(TeachMoving()); break;
        case TutorialStates::SwipeTutorial: lesson_ = StartSequence(TeachLooking()); break;
        case TutorialStates::MoveDestination: lesson_ = StartSequence(TeachApproaching()); break;
        case TutorialStates::Shoot: lesson_ = StartSequence(TeachShooting()); break;
        case TutorialStates::FinishTutorial: lesson_ = StartSequence(Finish()); break;
        case TutorialStates::Off: break;
    }
}

// Ends at once after setting the stage. The next lesson comes from a trigger that calls
// changeState().
Sequence TutorialManager::TeachMoving() {
    Report("START");
    for (const Ref<Object>& part : {Walls, MoveSteps, MoveDestination}) part->SetActive(true);
    SayStep(0);
    ShowPowerUps(false);
    ShowHud(true);
    ShowControlsFor(tutorialState);
    co_return;
}

Sequence TutorialManager::TeachLooking() {
    Report("SWIPE");
    Walls->SetActive(false);
    ShowHud(false);
    ShowControlsFor(tutorialState);
    SayStep(1);
    // Hung on the camera so that it sweeps with the view. Looking the right way brings it into the
    // target, which VisionDetection notices.
    ViewRange->SetParent(camera_->object());
    ViewRange->SetLocalPose({0, 2, 0}, Euler(90, 0, 0));
    ViewRange->SetLocalScale(Vec3(1));
    ViewRange->SetActive(true);
    MoveSteps->SetActive(false);
    // Relies on the marker sitting two levels down, as the first child of the first child.
    MoveDestination->child(0)->child(0)->Get<MapMarker>()->isActive = false;
    // The arrow hangs at head height over the ring that the player now stands in, and so right before the lens.
    MoveDestination->child(0)->SetActive(false);
    Destroy(MoveDestination, 0.8f);
    Fade(0.3f);
    EndDestination->SetActive(true);
    // Lasts as long as the fade: 1 second to darken, 0.3 held and 1 to clear. The HUD returns when
    // the view is free.
    co_await Seconds(2.3f);
    ShowHud(true);
}

Sequence TutorialManager::TeachApproaching() {
    Report("MOVE_TO_DESTINATION");
    ShowHud(false);
    ShowControlsFor(tutorialState);
    Destroy(ViewRange);
    Fade(kShortFade);
    co_await Seconds(kUntilDark);
    SayStep(2);
    // Moved while the screen is dark, so the jump is not seen.
    PutPlayerAt(*PlayerReSpwanPoint, horizontal2ndPoint, vertical2ndPoint);
    Walls2ndPoint->SetActive(true);
    co_await Seconds(kUntilClear);
    ShowHud(true);
    EndSteps->SetActive(true);
}

Sequence TutorialManager::TeachShooting() {
    Report("SHOOT");
    ShowHud(false);
    ShowControlsFor(tutorialState);
    Fade(kShortFade);
    co_await Seconds(kUntilDark);
    Walls2ndPoint->SetActive(false);
    Destroy(EndDestination);
    SayStep(3);
    EndSteps->SetActive(false);
    co_await Seconds(kUntilClear);
    ShowHud(true);
    ShowCrosshair(true);
    CheckIfUserFired();
}

// Looks again every 0.05 seconds, about 20 times a second, until the fire input is set; then it
// stops asking and finishes the tutorial.
void TutorialManager::CheckIfUserFired() {
    if (thirdPersonController_->FireInput) return changeState(TutorialStates::FinishTutorial);
    CallAfter(kFirePollSeconds, &TutorialManager::CheckIfUserFired);
}

Sequence TutorialManager::Finish() {
    Report("FINISH");
    ShowPowerUps(true);
    co_await Seconds(1);
    ShowHud(false);
    ShowCrosshair(false);
    Destroy(EndDestination);
    Fade(kShortFade);
    co_await Seconds(kUntilDark);
    celebrationCam->SetActive(true);
    SayStep(4);
    EndSteps->SetActive(false);
    co_await Seconds(1.3f);
    // Started as a sequence of its own rather than awaited, because Celebrate() ends in a
    // changeState() that stops lesson_, which is this lesson. Awaited, it would be stopped from
    // within.
    StartSequence(Celebrate());
}

Sequence TutorialManager::Celebrate() {
    confettiFountain->SetActive(true);
    // Runs beside the waits below and not before them, so the party's length does not depend on
    // the number of bursts.
    StartSequence(BurstConfetti());
    co_await Seconds(2.5f);
    if (AdController::instance) AdController::instance->ShowAd(AdType::INTERSTITIAL);
    co_await Seconds(0.5f);
    Fade(2);
    co_await Seconds(kUntilDark);
    StepsText->object().parent()->SetActive(false);
    OnTutorialEnds();
}

Sequence TutorialManager::BurstConfetti() {
    for (const Ref<Object>& burst : confettiExplosion) {
        // Counts real time, so the bursts keep coming a second apart even if game time is slowed
        // or stopped.
        co_await RealSeconds(1);
        burst->SetActive(true);
    }
}

void TutorialManager::OnTutorialEnds() {
    // The level is set up where the party was, and its popup stops time before this object is removed.
    celebrationCam->SetActive(false);
    confettiFountain->SetActive(false);
    changeState(TutorialStates::Off);
    ShowControlsFor(TutorialStates::Off);
    ShowHudExtras(true, PointerHint);
    Hud().playerControlsManager->UnBlockJoystickLeftRightMovement();
    // Must come before OnTutorialEnded(): the level then goes through its setup again, and its
    // Ready() would start the tutorial once more if it were not yet marked as played.
    TutorialConstants::SetStoryTutorialPlayed();
    if (const Ref<LevelMode> mode = LevelMode::Running()) mode->OnTutorialEnded();
    CallAfter(1.5f, &TutorialManager::SetupHudForGameplay);
    // Comes 0.2 seconds after SetupHudForGameplay() is due, so that this object is still there to
    // run it. Keep this delay the longer of the two.
    Destroy(object(), 1.7f);
}

void TutorialManager::SetupHudForGameplay() {
    ShowHud(true);
    ShowCrosshair(true);
}

void TutorialManager::SayStep(int step) {
    step_ = step;
    ShowLine();
}

// Picks the wording for the current device. With keyboard and mouse, step 1 shows
// DeskStepsBeforeMouseLook[1] until mouse look is wanted, then DeskSteps[1]; an empty early line
// goes straight to the latter. On other devices, or where the desk line is empty, it shows
// Steps[1]. The three lists share one index, so they must stay equally long and cover steps 0 to
// 4.
void TutorialManager::ShowLine() const {
    // A negative step means that nothing has been said yet.
    if (step_ < 0) return;
    const auto index = static_cast<std::size_t>(step_);
    const std::string* line = &Steps[index];
    if (Input::lastDevice() == Input::Device::KeyboardAndMouse && !DeskSteps[index].empty()) {
        const std::string& untilMouseLook = DeskStepsBeforeMouseLook[index];
        line = ui::MouseLookWanted() || untilMouseLook.empty() ? &DeskSteps[index] : &untilMouseLook;
    }
    // Text that already fits is not set again, so repeated calls change nothing.
    if (StepsText->text != *line) StepsText->text = *line;
}

void TutorialManager::PutPlayerAt(const Object& point, float horizontalAngle, float verticalAngle) {
    Object& player = thirdPersonController_->object();
    // Takes the place from the point but the height from the player: a point at (4, 7, 9) and a
    // player at height 1 give (4, 1, 9).
    player.SetPose(Flat(point.position()) + kUp * player.position().y, point.localRotation());
    camera_->Horizontal = horizontalAngle;
    camera_->Vertical = verticalAngle;
}

void TutorialManager::Fade(float delay) const {
    const Ref<Object> curtain = Instantiate(fader);
    // The search includes inactive objects because the curtain is switched on only at the end,
    // once its times are set.
    Fader& fade = *curtain->GetInTree<Fader>(Inactive::Include);
    fade.fadeInDuration = fade.fadeOutDuration = 1;
    fade.fadeOutDelay = delay;
    fade.destroyDelay = 0.3f;
    curtain->SetActive(true);
}

void TutorialManager::ShowCrosshair(bool shown) const {
    camera_->object().Get<Kelvro::Crosshair>()->SetEnabled(shown);
}

void TutorialTriggers::OnTriggerEnter(Collider& other) {
    if (other.object().tag() != "Player") return;
    TutorialManager::instance->changeState(switchState);
    // Works once: entering again would restart the lesson from its beginning.
    object().Get<Collider>()->SetEnabled(false);
}

void VisionDetection::OnTriggerEnter(Collider& other) {
    if (other.object().tag() != "ViewDestination") return;
    // Switched off first, so that a second target cannot report the view again.
    object().SetActive(false);
    TutorialManager::instance->changeState(TutorialStates::MoveDestination);
}

}  // namespace zv::StoryTutorial

namespace zv::Vantor {

// Remembers the lesson, so that OnUpdate() can choose the fingers anew when the device changes in
// the middle of it.
void TutorialPanelController::changeTutorialPanel(StoryTutorial::TutorialStates target) {
    if (fader) fader->SetActive(false);
    target_ = target;
    PointFingers();
}

void TutorialPanelController::OnUpdate() {
    if (Input::lastDevice() != device_) PointFingers();
}

void TutorialPanelController::PointFingers() {
    using enum StoryTutorial::TutorialStates;
    // Stored before use, which also keeps OnUpdate() quiet until the device changes again.
    device_ = Input::lastDevice();
    const bool touch = device_ == Input::Device::TouchScreen;
    // The fingers point at touch controls, so with any other device all three are hidden. Both
    // walking lessons share the joystick's finger.
    joystickFinger->SetActive(touch && (target_ == MoveTutorial || target_ == MoveDestination));
    swipeFinger->SetActive(touch && target_ == SwipeTutorial);
    fireFinger->SetActive(touch && target_ == Shoot);
}

}  // namespace zv::Vantor

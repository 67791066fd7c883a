#pragma once

#include "engine/core/behaviour.h"

namespace zv {
class VirtualCamera;
namespace ui {
class Text;
}
}  // namespace zv

// What the runner sees: the lane buttons and the cameras.
namespace zv::Activity::FlagCapture {

/// The lane buttons, their tutorial and the count back in after a pause. It sits on the HUD's root, which stays on
/// while the panel is hidden.
class FlagCaptureHudController : public Behaviour<FlagCaptureHudController> {
public:
    Ref<Object> tutorialLeftFinger;
    Ref<Object> tutorialRightFinger;
    Ref<Object> btnLeft;
    Ref<Object> btnRight;
    Ref<Object> tutorialDone;
    /// A template with a `Fader`, switched off.
    Ref<Object> fader;
    Ref<ui::Text> lblCountDown;
    bool isButtonClickable = true;
    bool isTutorialBeingPlayed = false;

    /// -1 from the left button and 1 from the right.
    void OnChangeTrack(int index);
    /// Stops time until that side's button is pressed.
    void TurnOnTutorialFinger(bool isLeftFinger);
    void SetTutorialFinished() { StartTask(CloseTutorial()); }
    void SetButtonClickable() { OfferButtons(true); }
    void OnResume();
    /// Shows each number for `wait` real seconds, then lets time run.
    Sequence StartResumeCountDown(float wait, int counterStartNumber);

private:
    void OnEnable() override;
    Sequence CloseTutorial();
    void OfferButtons(bool offered);
    void HideFingers();
    void ShowPauseButton(bool shown);
};

/// The level's camera rig: behind the runner, left behind at a fall, and on the celebration at the flag.
class FlagCaptureVCamsController : public Behaviour<FlagCaptureVCamsController> {
public:
    Ref<VirtualCamera> playerFollowerVCam;
    /// The dance is its child, and so starts with it.
    Ref<VirtualCamera> celebrationCam;
    /// Plays in place of the dance in the rescue level.
    Ref<Object> kidnappedCelebrationObj;
    /// A template with a `Fader`, switched off.
    Ref<Object> fader;

    void SetPlayerCamera(Ref<Object> player);
    /// From then on the camera rides along with its parent.
    void RemoveFollowAndLookAtTragets();
    /// Stages the celebration.
    void DisablePlayerCamera(Ref<Object> player);
    /// Lets the runner drop out of view, then sends it to its checkpoint.
    void DisableAllCameras();
    void KillPlayer();

private:
    void OnCreate() override { kidnappedCelebrationObj->SetActive(false); }
    void OnEnable() override;
};

}  // namespace zv::Activity::FlagCapture

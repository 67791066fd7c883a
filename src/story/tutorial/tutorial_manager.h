#pragma once

#include <array>
#include <string>
#include <vector>

#include "combat/controls/tutorial_states.h"
#include "engine/core/behaviour.h"

namespace zv::Kelvro {
class ThirdPersonCamera;
class ThirdPersonController;
}  // namespace zv::Kelvro
namespace zv::ui {
class Text;
}

namespace zv::StoryTutorial {

/// Walks a new player through moving, looking and firing, then hands the level back to its mode and removes itself.
/// The order of the lessons is the level's: see `TutorialTriggers` and `VisionDetection`.
class TutorialManager : public Behaviour<TutorialManager> {
public:
    static inline Ref<TutorialManager> instance;

    // The first walk.
    Ref<Object> PlayerSpwanPoint;
    float horizontal = 0;
    float vertical = 0;
    Ref<Object> Walls;
    Ref<Object> MoveSteps;
    /// Its first grandchild has a `MapMarker`.
    Ref<Object> MoveDestination;

    /// The cone that goes on the camera; it reaches along its own y.
    Ref<Object> ViewRange;

    // The second walk.
    Ref<Object> PlayerReSpwanPoint;
    float horizontal2ndPoint = 0;
    float vertical2ndPoint = 0;
    Ref<Object> Walls2ndPoint;
    Ref<Object> EndSteps;
    Ref<Object> EndDestination;

    std::array<std::string, 5> Steps;
    /// Its parent is the instruction panel.
    Ref<ui::Text> StepsText;
    Ref<Object> StepsImage;
    /// A switched-off template with a `Fader`.
    Ref<Object> fader;
    Ref<Object> celebrationCam;
    std::vector<Ref<Object>> confettiExplosion;
    Ref<Object> confettiFountain;

    TutorialStates tutorialState = TutorialStates::Off;

    void letsBegin() { StartSequence(StartTutorial()); }
    /// Cuts the running lesson short.
    void changeState(TutorialStates state);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    Sequence StartTutorial();
    Sequence TeachMoving();
    Sequence TeachLooking();
    Sequence TeachApproaching();
    Sequence TeachShooting();
    Sequence Finish();
    Sequence Celebrate();
    Sequence BurstConfetti();
    void CheckIfUserFired();
    void OnTutorialEnds();
    void SetupHudForGameplay();

    void PutPlayerAt(const Object& point, float horizontalAngle, float verticalAngle);
    void Fade(float delay) const;
    void ShowCrosshair(bool shown) const;

    SequenceId lesson_{};
    Ref<Kelvro::ThirdPersonController> thirdPersonController_;
    Ref<Kelvro::ThirdPersonCamera> camera_;
};

/// A volume that starts a lesson the first time the player enters it.
class TutorialTriggers : public Behaviour<TutorialTriggers> {
public:
    TutorialStates switchState = TutorialStates::Off;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The view cone: ends the lesson in looking about when it touches a "ViewDestination".
class VisionDetection : public Behaviour<VisionDetection> {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv::StoryTutorial

namespace zv::Vantor {

/// On the root of the HUD: the finger that points at the control being taught.
class TutorialPanelController : public Behaviour<TutorialPanelController> {
public:
    Ref<Object> joystickFinger;
    Ref<Object> swipeFinger;
    Ref<Object> fireFinger;
    /// May be unset.
    Ref<Object> fader;

    void changeTutorialPanel(StoryTutorial::TutorialStates target);
    void turnOffAllFingers() { changeTutorialPanel(StoryTutorial::TutorialStates::Off); }

private:
    void OnEnable() override { turnOffAllFingers(); }
};

}  // namespace zv::Vantor

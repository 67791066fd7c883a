#pragma once

#include <array>
#include <string>
#include <vector>

#include "combat/controls/tutorial_states.h"
#include "engine/core/behaviour.h"
#include "engine/input/input.h"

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
    /// The same lines for a player at the keyboard and mouse, shown instead while one is used.
    std::array<std::string, 5> DeskSteps;
    /// For the lessons done with the mouse in mouse look: what that player is told until he has asked for it. Empty
    /// where `DeskSteps` serves either way.
    std::array<std::string, 5> DeskStepsBeforeMouseLook;
    /// The HUD's own advice on mouse look, which the lessons give in their place. May be unset.
    Ref<Object> PointerHint;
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
    /// Keeps the line in step with the device, which the player may change mid-lesson.
    void OnUpdate() override { ShowLine(); }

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

    void SayStep(int step);
    void ShowLine() const;
    void PutPlayerAt(const Object& point, float horizontalAngle, float verticalAngle);
    void Fade(float delay) const;
    void ShowCrosshair(bool shown) const;

    SequenceId lesson_{};
    /// The index into `Steps` of the line being shown, if any.
    int step_ = -1;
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

    /// The fingers point at touch controls, so a player at the keyboard and mouse sees none.
    void changeTutorialPanel(StoryTutorial::TutorialStates target);
    void turnOffAllFingers() { changeTutorialPanel(StoryTutorial::TutorialStates::Off); }

private:
    void OnEnable() override { turnOffAllFingers(); }
    void OnUpdate() override;
    void PointFingers();

    StoryTutorial::TutorialStates target_ = StoryTutorial::TutorialStates::Off;
    Input::Device device_ = Input::Device::TouchScreen;
};

}  // namespace zv::Vantor

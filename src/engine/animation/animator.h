#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/humanoid.h"
#include "engine/animation/pose.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/behaviour.h"

namespace zv {

class AnimatorController;
struct AnimatorState;
struct Transition;
using ControllerPtr = std::shared_ptr<const AnimatorController>;

/// Plays a controller on its object and the objects below it, seen or not, between the updates and the late updates.
/// Every frame it writes the whole pose anew, so a late update may bend the bones without the bends adding up.
class Animator : public Behaviour<Animator> {
public:
    Animator() = default;
    explicit Animator(ControllerPtr controller);

    float speed = 1;
    /// Plays on while the game is paused.
    bool realTime = false;
    /// Root motion moves the object instead of only being reported.
    bool applyRootMotion = false;

    const ControllerPtr& controller() const { return controller_; }
    /// Leaves the current states and starts the new controller with its own parameters. Null leaves the pose as it is.
    void SetController(ControllerPtr controller);
    /// How many different clips the controller plays.
    int clipCount() const;

    // Names that the controller does not know are ignored, and read as 0.
    void SetFloat(std::string_view name, float value);
    /// Eases toward the value, covering two thirds of the way in `dampSeconds`.
    void SetFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    void ResetAllTriggers();
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// The state that was entered last, even while it is still fading in. Empty when there is none.
    std::string_view stateName(int layer = 0) const;
    float stateTime(int layer = 0) const;
    /// How far that state has faded in: 1 unless a transition is under way.
    float fadeProgress(int layer = 0) const;
    /// Cuts or fades to the start of a state, in whichever layer has it.
    void Play(std::string_view state, float fadeSeconds = 0);
    /// Plays each layer's current state again from its start, and shows that pose at once.
    void RestartStates();
    /// Back to the first states and values, with the objects in the pose they were found in.
    void ResetToDefault();

    /// This frame's root motion: a step in world space, and a turn to the right in degrees.
    Vec3 rootStep() const { return rootStep_; }
    float rootTurn() const { return rootTurn_; }
    /// Searches the tree, so keep the answer.
    Ref<Object> bone(Bone which) const { return FindBone(object(), which); }

    /// Runs the states for that long and poses the objects. The engine calls it once a frame.
    void Advance(float seconds);

private:
    friend class AnimationSystem;

    /// One visit to a state.
    struct Visit {
        int state = 0;
        float time = 0;
        float previousTime = 0;
        float seconds = 0;
        float fade = 1;
        float fadeRate = 0;
    };
    /// The last visit is the current one; those before it are fading out.
    struct Layer {
        std::vector<Visit> visits;
        bool entered = false;
    };
    using Callback = void (StateBehaviour::*)(Animator&, const StateInfo&) const;

    void OnEnable() override;
    void OnDisable() override;

    void StartAfresh();
    void LeaveStates();
    const AnimatorState& StateOf(int layer, const Visit& visit) const;
    const Transition* DueTransition(int layer) const;
    // These run game code, and return false when it has restarted or destroyed the animator.
    bool TakeTransitions(int layer);
    bool Switch(int layer, int state, float fadeSeconds);
    bool Tell(int layer, Callback callback);
    bool PlayEffects(int layer);
    void AdvanceVisits(int layer, float seconds);
    void DropFleetingTriggers();

    bool mirrored() const;
    void MoveRoot();
    void WritePose(float seconds);
    void PoseLayer(int layer, Pose& pose) const;
    void MeltFromCurrentPose(float seconds);

    ControllerPtr controller_;
    std::vector<float> parameters_;
    std::vector<Layer> layers_;
    /// Changes whenever the layers are replaced, which tells an update under way to stop.
    int epoch_ = 0;

    PoseTargets targets_;
    bool posed_ = false;
    bool wasMirrored_ = false;
    /// Hides a jump of the whole pose.
    Pose meltingPose_;
    float meltWeight_ = 0;
    float meltRate_ = 0;

    Vec3 rootStep_;
    float rootTurn_ = 0;
};

}  // namespace zv

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_machine.h"

namespace zv {

using ControllerPtr = std::shared_ptr<const AnimatorController>;

/// What a controller is made from. Every parameter that its layers name exists and starts at 0.
struct ControllerPlan {
    /// Later layers pose over earlier ones. Root motion comes from the first.
    std::vector<StateMachine> layers{};
    /// Parameters that start at another value, or that are only kept to be read back.
    std::vector<std::pair<std::string, float>> defaults{};
    /// Triggers that lapse if the next update cannot use them. All others wait until they are used or reset.
    std::vector<std::string> fleetingTriggers{};
    /// While this flag is set, left and right are exchanged, in the pose and in the root motion.
    std::string mirrorParameter{};
    /// Otherwise the animator starts afresh each time its object is switched on.
    bool keepsStateWhenOff = false;
    /// When it replaces another controller, the old pose melts into the new one over this time.
    float takeOverSeconds = 0;
};

/// Layers of states and their parameters. It never changes, and any number of animators share it.
///
///     StateMachine machine;
///     machine.Add("Rest");
///     machine.Add("Pop", popClip);
///     machine.LinkFromAny("Pop", {On("Simple")}).Fade(0);
///     animator->SetController(AnimatorController::Create({.layers = {machine}}));
class AnimatorController {
public:
    struct Parameter {
        float initial = 0;
        bool trigger = false;
        bool fleeting = false;
    };

    /// Throws `std::invalid_argument` when a layer is empty or a transition names a state that it lacks.
    static ControllerPtr Create(ControllerPlan plan);
    /// One state, named after its clip.
    static ControllerPtr Playing(ClipPtr clip);

    explicit AnimatorController(ControllerPlan plan);
    AnimatorController(const AnimatorController&) = delete;

    const ControllerPlan& plan() const { return plan_; }
    const PoseLayout& layout() const { return layout_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    /// -1 when there is none of that name.
    int FindParameter(std::string_view name) const;
    int mirrorParameter() const { return mirrorParameter_; }
    /// How many different clips it plays.
    int clipCount() const { return static_cast<int>(clipSlots_.size()); }

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    int Declare(const std::string& name);
    void Resolve(Motion& motion);
    void ResolveTransitions(StateMachine& layer);
    void ResolveMask(StateMachine& layer) const;

    ControllerPlan plan_;
    PoseLayout layout_;
    std::vector<Parameter> parameters_;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> parameterIndices_;
    std::unordered_map<const AnimationClip*, ClipSlots> clipSlots_;
    int mirrorParameter_ = -1;
};

}  // namespace zv

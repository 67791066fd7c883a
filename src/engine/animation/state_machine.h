#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/motion.h"
#include "engine/animation/state_behaviour.h"

namespace zv {

/// A test of one parameter; made by the functions below.
struct Condition {
    enum class Test { Set, Clear, Above, Below, Equal, Triggered };

    std::string name;
    Test test = Test::Set;
    float value = 0;
    /// Filled in by the controller.
    int parameter = -1;

    bool Holds(float actual) const;
};

Condition If(std::string flag);
Condition Unless(std::string flag);
Condition Above(std::string parameter, float value);
Condition Below(std::string parameter, float value);
Condition Equals(std::string parameter, int value);
/// The transition that is taken uses the trigger up.
Condition On(std::string trigger);

struct AnimatorState {
    std::string name;
    Motion motion;
    /// A parameter that multiplies the state's speed.
    std::string speedParameter;
    /// A parameter that hurries the steps without adding root motion, for owners who scale that motion themselves.
    std::string cadenceParameter;
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;

    // Filled in by the controller.
    int id = 0;
    int speed = -1;
    int cadence = -1;
    std::vector<int> transitions;

    template <class T>
    AnimatorState& With(T behaviour) {
        behaviours.push_back(std::make_shared<const T>(std::move(behaviour)));
        return *this;
    }
};

struct Transition {
    /// Empty: from any state. Only a trigger or `After` takes a state back to itself.
    std::vector<std::string> from;
    std::string to;
    std::vector<Condition> conditions;
    float fadeSeconds = 0.15f;
    /// The normalized time that the state must have reached.
    float earliest = 0;
    /// Filled in by the controller.
    int target = -1;

    Transition& Fade(float seconds);
    Transition& After(float normalizedTime);
};

/// One layer of a controller. It starts in its first state, and each frame takes the first transition that holds.
struct StateMachine {
    /// The targets this layer may pose. Empty: all of them.
    std::vector<std::string> mask;
    std::deque<AnimatorState> states;
    std::deque<Transition> transitions;
    /// Filled in by the controller.
    std::vector<int> maskedSlots;

    AnimatorState& Add(std::string name, Motion motion = {});
    Transition& Link(std::vector<std::string> from, std::string to, std::vector<Condition> conditions = {});
    Transition& LinkFromAny(std::string to, std::vector<Condition> conditions);
};

}  // namespace zv

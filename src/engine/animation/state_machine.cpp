/*
 * Tests transition conditions against parameter values and offers the short calls with which a
 * controller's states and transitions are written. The condition makers set a name, a test and,
 * for comparisons, a value; the index of the parameter stays at -1 until the controller fills it
 * in. The adding calls return references into deques, so settings can be chained and a reference
 * stays good when more are added at the end.
 */
#include "engine/animation/state_machine.h"

namespace zv {

bool Condition::Holds(float actual) const {
    switch (test) {
        case Test::Set:
        // A trigger is tested just like a flag. Testing does not use it up, so a condition may be
        // asked about repeatedly.
        case Test::Triggered: return actual != 0;
        case Test::Clear: return actual == 0;
        // Above and Below are strict: with a value of 0.5, an actual 0.5 satisfies neither.
        case Test::Above: return actual > value;
        case Test::Below: return actual < value;
        case Test::Equal: return actual == value;
    }
    return false;
}

Condition If(std::string flag) {
    return {std::move(flag), Condition::Test::Set};
}

Condition Unless(std::string flag) {
    return {std::move(flag), Condition::Test::Clear};
}

Condition Above(std::string parameter, float value) {
    return {std::move(parameter), Condition::Test::Above, value};
}

Condition Below(std::string parameter, float value) {
    return {std::move(parameter), Condition::Test::Below, value};
}

Condition Equals(std::string parameter, int value) {
    // Whole numbers up to 16777216 convert to float exactly, which the `==` in `Holds` relies on.
    return {std::move(parameter), Condition::Test::Equal, static_cast<float>(value)};
}

Condition On(std::string trigger) {
    return {std::move(trigger), Condition::Test::Triggered};
}

Transition& Transition::Fade(float seconds) {
    fadeSeconds = seconds;
    return *this;
}

Transition& Transition::After(float normalizedTime) {
    earliest = normalizedTime;
    return *this;
}

AnimatorState& StateMachine::Add(std::string name, Motion motion) {
    AnimatorState& state = states.emplace_back();
    state.name = std::move(name);
    state.motion = std::move(motion);
    return state;
}

Transition& StateMachine::Link(std::vector<std::string> from, std::string to, std::vector<Condition> conditions) {
    return transitions.emplace_back(Transition{std::move(from), std::move(to), std::move(conditions)});
}

Transition& StateMachine::LinkFromAny(std::string to, std::vector<Condition> conditions) {
    // The empty list of origins is what marks a transition from any state.
    return Link({}, std::move(to), std::move(conditions));
}

}  // namespace zv

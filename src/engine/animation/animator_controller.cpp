/*
 * Turns a plan written with names into a controller that animators read by index. The constructor
 * walks the states first, declaring parameters and adding clips to one shared layout, and resolves
 * a layer's transitions once its states are done. Masks wait until the layout is complete. A plan
 * with an empty layer or an unknown state name throws, so a controller that exists has valid state
 * indices.
 */
#include "engine/animation/animator_controller.h"

#include <stdexcept>

namespace zv {
namespace {

int StateIndex(const StateMachine& layer, const std::string& name) {
    const auto found = std::ranges::find(layer.states, name, &AnimatorState::name);
    if (found == layer.states.end()) throw std::invalid_argument("A transition names the unknown state " + name);
    return static_cast<int>(found - layer.states.begin());
}

bool IsTrigger(const Condition& condition) {
    return condition.test == Condition::Test::Triggered;
}

bool Leaves(const Transition& transition, const AnimatorState& state) {
    // A lasting condition would restart the state on every frame.
    const bool mayRestart = transition.earliest > 0 || std::ranges::any_of(transition.conditions, IsTrigger);
    if (state.name == transition.to && !mayRestart) return false;
    // An empty `from` list stands for every state of the layer.
    return transition.from.empty() || std::ranges::count(transition.from, state.name) > 0;
}

}  // namespace

ControllerPtr AnimatorController::Create(ControllerPlan plan) {
    return std::make_shared<const AnimatorController>(std::move(plan));
}

ControllerPtr AnimatorController::Playing(ClipPtr clip) {
    StateMachine machine;
    machine.Add(clip->name(), clip);
    return Create({.layers = {machine}});
}

AnimatorController::AnimatorController(ControllerPlan plan) : plan_(std::move(plan)) {
    int lastId = 0;
    for (StateMachine& layer : plan_.layers) {
        if (layer.states.empty()) throw std::invalid_argument("An animator layer needs a state");
        for (AnimatorState& state : layer.states) {
            // Ids begin at 1 and count on across layers, so no two states of a controller share
            // one.
            state.id = ++lastId;
            state.speed = Declare(state.speedParameter);
            state.cadence = Declare(state.cadenceParameter);
            Resolve(state.motion);
        }
        ResolveTransitions(layer);
    }
    // A mask picks from the slots of the whole layout, including those added by later layers, so
    // this cannot join the loop above.
    for (StateMachine& layer : plan_.layers) ResolveMask(layer);
    for (const auto& [name, value] : plan_.defaults) parameters_[Declare(name)].initial = value;
    for (const std::string& name : plan_.fleetingTriggers) {
        // Replaces the whole entry, including a starting value that the defaults gave to the same
        // name.
        parameters_[Declare(name)] = {.trigger = true, .fleeting = true};
    }
    mirrorParameter_ = Declare(plan_.mirrorParameter);
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = parameterIndices_.find(name);
    return found == parameterIndices_.end() ? -1 : found->second;
}

int AnimatorController::Declare(const std::string& name) {
    // States without such a parameter get -1, the same answer `FindParameter` gives for an unknown
    // name.
    if (name.empty()) return -1;
    // The first name gets 0, the next new one 1, and a repeated name its old index. Entries are
    // only appended, so indices handed out earlier stay right.
    const auto [entry, isNew] = parameterIndices_.try_emplace(name, static_cast<int>(parameters_.size()));
    if (isNew) parameters_.emplace_back();
    return entry->second;
}

void AnimatorController::Resolve(Motion& motion) {
    for (const std::string& name : motion.parameterNames_) motion.parameters_.push_back(Declare(name));
    for (Motion& child : motion.children_) Resolve(child);
    if (!motion.clip_) return;
    // Motions that play the same clip share one entry, and the clip enters the layout once. They
    // keep a pointer to that entry, so the map must not move its entries as it grows, and a copied
    // controller's motions would still point into the first one.
    const auto [entry, isNew] = clipSlots_.try_emplace(motion.clip_.get());
    if (isNew) entry->second = layout_.Include(*motion.clip_);
    motion.slots_ = &entry->second;
}

void AnimatorController::ResolveTransitions(StateMachine& layer) {
    for (int index = 0; index < std::ssize(layer.transitions); ++index) {
        Transition& transition = layer.transitions[index];
        transition.target = StateIndex(layer, transition.to);
        // Called just for its check: a misspelt source state throws here instead of leaving a
        // transition that does not fire.
        for (const std::string& name : transition.from) StateIndex(layer, name);
        for (Condition& condition : transition.conditions) {
            condition.parameter = Declare(condition.name);
            // One condition that tests for a trigger marks the parameter for good; other
            // conditions on the same name do not undo it.
            parameters_[condition.parameter].trigger |= IsTrigger(condition);
        }
        for (AnimatorState& state : layer.states) {
            // Indices are added in the plan's order, so a state lists its transitions in the order
            // they were written.
            if (Leaves(transition, state)) state.transitions.push_back(index);
        }
    }
}

void AnimatorController::ResolveMask(StateMachine& layer) const {
    for (int slot = 0; slot < std::ssize(layout_.slots()); ++slot) {
        // Without a mask the layer gets every slot. Names are compared whole, so masking a parent
        // does not include its children.
        if (layer.mask.empty() || std::ranges::count(layer.mask, layout_.slots()[slot].target) > 0) {
            layer.maskedSlots.push_back(slot);
        }
    }
}

}  // namespace zv

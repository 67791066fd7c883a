/*
 * Keeps what changes while a controller plays: parameter values and, for each layer, the visits to
 * its states. The controller itself is shared and constant, so `parameters_` and `layers_` run
 * parallel to its lists and are rebuilt together by `StartAfresh`. Starting, switching and
 * restarting raise `epoch_`, which lets an update interrupted by game code notice that its layers
 * are no longer the same.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"

namespace zv {

Animator::Animator(ControllerPtr controller) : controller_(std::move(controller)) {
    StartAfresh();
}

void Animator::SetController(ControllerPtr controller) {
    if (controller == controller_) return;
    // The old states are left while their controller is still in place.
    LeaveStates();
    // Read now, because `StartAfresh` clears it. The melt is set up after that call for the same
    // reason: its weight is cleared there too.
    const bool replacesPose = posed_;
    controller_ = std::move(controller);
    targets_ = {};
    StartAfresh();
    if (replacesPose && controller_) MeltFromCurrentPose(controller_->plan().takeOverSeconds);
}

int Animator::clipCount() const {
    return controller_ ? controller_->clipCount() : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    SetFloat(name, value, 0, 0);
}

void Animator::SetFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds) {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) return;
    // The share depends on elapsed time, not on the number of frames: with both times at 0.1, a
    // value going from 0 to 10 reaches 6.32, and two steps of 0.05 end at the same place.
    if (dampSeconds > 0) value = Lerp(parameters_[index], value, 1 - std::exp(-deltaSeconds / dampSeconds));
    // The old value stays. A NaN let in here would spoil each later damped value, which starts
    // from the stored one.
    if (!std::isfinite(value)) return Log::Error("The animator parameter {} was given {}", name, value);
    parameters_[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    return index < 0 ? 0 : parameters_[index];
}

void Animator::ResetAllTriggers() {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (controller_->parameters()[i].trigger) parameters_[i] = 0;
    }
}

void Animator::DropFleetingTriggers() {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (controller_->parameters()[i].fleeting) parameters_[i] = 0;
    }
}

std::string_view Animator::stateName(int layer) const {
    if (layer >= std::ssize(layers_)) return {};
    // A layer has at least one visit from `StartAfresh` on, which is what makes `back()` valid
    // here.
    return StateOf(layer, layers_[layer].visits.back()).name;
}

float Animator::stateTime(int layer) const {
    return layer < std::ssize(layers_) ? layers_[layer].visits.back().time : 0;
}

float Animator::fadeProgress(int layer) const {
    return layer < std::ssize(layers_) ? layers_[layer].visits.back().fade : 1;
}

void Animator::Play(std::string_view state, float fadeSeconds) {
    for (int layer = 0; layer < std::ssize(layers_); ++layer) {
        const auto& states = controller_->plan().layers[layer].states;
        const auto found = std::ranges::find(states, state, &AnimatorState::name);
        if (found == states.end()) continue;
        // Raised before the switch, so an update that called into game code which called this
        // stops instead of going on with the old state.
        ++epoch_;
        Switch(layer, static_cast<int>(found - states.begin()), fadeSeconds);
        return;
    }
    Log::Error("The animator of {} has no state {}", object().path(), state);
}

void Animator::RestartStates() {
    ++epoch_;
    for (int layer = 0; layer < std::ssize(layers_); ++layer) {
        // Switching runs game code that may replace the layers; on false nothing of this animator
        // may be touched again.
        if (!Switch(layer, layers_[layer].visits.back().state, 0)) return;
    }
    // Written after the last layer has switched, so the pose does not mix restarted layers with
    // old ones.
    if (controller_) WritePose(0);
    for (int layer = 0; layer < std::ssize(layers_); ++layer) {
        if (!PlayEffects(layer)) return;
    }
}

void Animator::ResetToDefault() {
    LeaveStates();
    StartAfresh();
    // `StartAfresh` keeps the targets, so their rest pose is still there to write back.
    if (controller_) targets_.Write(controller_->layout(), targets_.rest());
}

void Animator::OnEnable() {
    Use<AnimationSystem>();
    // An object switched on after the animation stage is found by this flag in the camera stage
    // and posed before it is drawn.
    posed_ = false;
}

void Animator::OnDisable() {
    rootStep_ = {};
    rootTurn_ = 0;
    // Starting afresh now rather than on enabling keeps the parameters that are set in between.
    if (controller_ && !controller_->plan().keepsStateWhenOff && !object().active()) {
        LeaveStates();
        StartAfresh();
    }
}

void Animator::StartAfresh() {
    ++epoch_;
    parameters_.clear();
    layers_.clear();
    posed_ = wasMirrored_ = false;
    meltWeight_ = rootTurn_ = 0;
    rootStep_ = {};
    if (!controller_) return;
    for (const auto& parameter : controller_->parameters()) parameters_.push_back(parameter.initial);
    // Layers begin with one visit to their first state, at time 0 and fully faded in.
    layers_.assign(controller_->plan().layers.size(), Layer{{Visit{}}});
}

}  // namespace zv

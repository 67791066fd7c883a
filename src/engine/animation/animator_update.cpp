// One frame of an animator: transitions, time, the pose and root motion, then whatever runs game code.

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"

namespace zv {
namespace {

/// Interrupted transitions pile up; the oldest is by then too faint to miss.
constexpr std::size_t kMostVisits = 4;
// The exchange of sides would show as a jump, so WritePose melts the old pose into the mirrored
// one over this time.
constexpr float kMirrorMeltSeconds = 0.12f;

/// The clips that a state plays now. The list is shared, so it is good until the next call.
const std::vector<Motion::Leaf>& LeavesOf(const AnimatorState& state, std::span<const float> parameters,
                                          float weight = 1) {
    static std::vector<Motion::Leaf> leaves;
    leaves.clear();
    state.motion.Collect(parameters, weight, leaves);
    return leaves;
}

/// Normalized time a second. A state with no pace of its own counts seconds.
float PlayRate(const std::vector<Motion::Leaf>& leaves) {
    // The weighted mean of the clips' own rates. Clips of 1 and 2 seconds at equal shares give 0.5
    // / 1 + 0.5 / 2 = 0.75, and both follow that one pace.
    float rate = 0;
    float weight = 0;
    for (const Motion::Leaf& leaf : leaves) {
        if (leaf.motion->ambient()) continue;
        rate += leaf.weight / leaf.motion->clip().seconds();
        weight += leaf.weight;
    }
    return weight > 0 ? rate / weight : 1;
}

// An ambient clip gets a normalized time of its own: after 3 played seconds, a clip of 2 seconds
// stands at 1.5, whatever the pace of the blend. The others take the state's shared time.
float ClipSeconds(const Motion& motion, float stateTime, float stateSeconds) {
    return motion.clip().SecondsAt(motion.ambient() ? stateSeconds / motion.clip().seconds() : stateTime);
}

// A negative index means that no parameter is set and leaves the rate as it is. Negative values
// count as 0, so a state can stand still but not run backwards.
float Factor(std::span<const float> parameters, int index) {
    return index < 0 ? 1 : std::max(parameters[index], 0.0f);
}

}  // namespace

void Animator::Advance(float seconds) {
    if (!controller_) return;
    // Callbacks may replace the controller while this frame still reads its states and clips.
    const ControllerPtr keptAlive = controller_;
    const int layerCount = static_cast<int>(layers_.size());
    seconds *= speed;
    // A speed that is not a number holds the animator still rather than spoiling its time for good.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;

    for (int layer = 0; layer < layerCount; ++layer) {
        // False means that game code destroyed the animator or changed its epoch, so the rest of
        // the frame must not touch any members.
        if (!TakeTransitions(layer)) return;
    }
    // This waits until each layer has looked for transitions, so a later layer can still use a
    // trigger that the earlier ones left.
    DropFleetingTriggers();
    for (int layer = 0; layer < layerCount; ++layer) AdvanceVisits(layer, seconds);
    WritePose(seconds);
    MoveRoot();
    for (int layer = 0; layer < layerCount; ++layer) {
        if (!Tell(layer, &StateBehaviour::OnUpdate) || !PlayEffects(layer)) return;
    }
}

const AnimatorState& Animator::StateOf(int layer, const Visit& visit) const {
    return controller_->plan().layers[layer].states[visit.state];
}

// Only the newest visit is asked, and the first match in the state's own order wins. `earliest` is
// in normalized time. A transition without conditions is due as soon as that time is reached.
const Transition* Animator::DueTransition(int layer) const {
    const Visit& visit = layers_[layer].visits.back();
    const auto holds = [&](const Condition& condition) { return condition.Holds(parameters_[condition.parameter]); };
    for (const int index : StateOf(layer, visit).transitions) {
        const Transition& transition = controller_->plan().layers[layer].transitions[index];
        if (visit.time >= transition.earliest && std::ranges::all_of(transition.conditions, holds)) return &transition;
    }
    return nullptr;
}

bool Animator::TakeTransitions(int layer) {
    if (!std::exchange(layers_[layer].entered, true) && !Tell(layer, &StateBehaviour::OnEnter)) return false;
    const Transition* transition = DueTransition(layer);
    if (!transition) return true;
    // Cleared before the switch, so callbacks and later layers find the trigger used up: one
    // trigger drives one transition.
    for (const Condition& condition : transition->conditions) {
        if (condition.test == Condition::Test::Triggered) parameters_[condition.parameter] = 0;
    }
    return Switch(layer, transition->target, transition->fadeSeconds);
}

bool Animator::Switch(int layer, int state, float fadeSeconds) {
    // OnExit comes before the new visit is added, because Tell addresses the last visit in the
    // list.
    if (std::exchange(layers_[layer].entered, false) && !Tell(layer, &StateBehaviour::OnExit)) return false;

    std::vector<Visit>& visits = layers_[layer].visits;
    // A cut drops the old states at once, and the emptied list also keeps the division below away
    // from a fade of 0.
    if (fadeSeconds <= 0) visits.clear();
    if (visits.size() >= kMostVisits) visits.erase(visits.begin());
    // A fade of 0.25 seconds gives a rate of 4, so the visit reaches 0.4 after 0.1 seconds.
    visits.push_back(visits.empty() ? Visit{.state = state}
                                    : Visit{.state = state, .fade = 0, .fadeRate = 1 / fadeSeconds});
    // Set before the callback, so that leaving the state from within OnEnter still tells it
    // OnExit.
    layers_[layer].entered = true;
    return Tell(layer, &StateBehaviour::OnEnter);
}

void Animator::LeaveStates() {
    // Any Tell or PlayEffects already under way sees the new epoch and returns false. It is raised
    // before the loop, because each Tell below remembers the epoch at its own start.
    ++epoch_;
    for (int layer = 0; layer < std::ssize(layers_); ++layer) {
        if (std::exchange(layers_[layer].entered, false) && !Tell(layer, &StateBehaviour::OnExit)) return;
    }
}

bool Animator::Tell(int layer, Callback callback) {
    // A copy, since callbacks may change the list of visits.
    const Visit visit = layers_[layer].visits.back();
    const AnimatorState& state = StateOf(layer, visit);
    if (state.behaviours.empty()) return true;

    const ControllerPtr keptAlive = controller_;
    const Ref<Animator> alive = self();
    const int epoch = epoch_;
    // OnUpdate receives the stretch of time that this frame covered. For the other callbacks both
    // times are equal.
    const StateInfo info{state.id, visit.time, callback == &StateBehaviour::OnUpdate ? visit.previousTime : visit.time};
    for (const auto& behaviour : state.behaviours) {
        Guarded(this, [&] { (*behaviour.*callback)(*this, info); });
        // `alive` is tested first, because `epoch_` cannot be read once the animator is gone.
        if (!alive || epoch_ != epoch) return false;
    }
    return true;
}

bool Animator::PlayEffects(int layer) {
    const Visit visit = layers_[layer].visits.back();
    const auto& leaves = LeavesOf(StateOf(layer, visit), parameters_);
    if (leaves.empty()) return true;
    // The heaviest clip of the newest state speaks for the whole layer, so a blend of walk and run
    // does not call both sets of events. This refers to the controller's motion and not to the
    // shared list, which game code may cause to be refilled.
    const Motion& strongest = *std::ranges::max_element(leaves, {}, &Motion::Leaf::weight)->motion;

    const ControllerPtr keptAlive = controller_;
    const Ref<Animator> alive = self();
    const int epoch = epoch_;
    if (!strongest.ambient()) strongest.clip().CallEventsBetween(visit.previousTime, visit.time, object());
    if (!alive || epoch_ != epoch) return false;
    targets_.WriteProperties(strongest.clip(), strongest.slots(), ClipSeconds(strongest, visit.time, visit.seconds));
    return alive && epoch_ == epoch;
}

void Animator::AdvanceVisits(int layer, float seconds) {
    std::vector<Visit>& visits = layers_[layer].visits;
    for (Visit& visit : visits) {
        const AnimatorState& state = StateOf(layer, visit);
        // Speed scales both clocks, cadence only the normalized one, so ambient clips ignore
        // cadence. With 0.02 seconds, speed 2, cadence 1.5 and a clip of 1 second, `seconds` grows
        // by 0.04 and `time` by 0.06. The fade follows neither factor.
        const float played = seconds * Factor(parameters_, state.speed);
        visit.previousTime = visit.time;
        visit.time += played * Factor(parameters_, state.cadence) * PlayRate(LeavesOf(state, parameters_));
        visit.seconds += played;
        visit.fade = std::min(visit.fade + seconds * visit.fadeRate, 1.0f);
    }
    // Finds the newest visit that has faded in fully and drops all older ones, which it hides. The
    // loop must end after the erase, as its iterator is no longer valid.
    for (auto covering = visits.end() - 1; covering != visits.begin(); --covering) {
        if (covering->fade < 1) continue;
        visits.erase(visits.begin(), covering);
        break;
    }
}

bool Animator::mirrored() const {
    return controller_->mirrorParameter() >= 0 && parameters_[controller_->mirrorParameter()] != 0;
}

// States that are fading out add nothing, so a climb rises exactly as far as its clip says.
void Animator::MoveRoot() {
    if (layers_.empty()) return;
    const Visit& visit = layers_[0].visits.back();
    const AnimatorState& state = StateOf(0, visit);
    Vec3 step;
    float turn = 0;
    for (const Motion::Leaf& leaf : LeavesOf(state, parameters_)) {
        if (leaf.motion->ambient()) continue;
        const RootMotion motion = leaf.motion->clip().RootMotionBetween(visit.previousTime, visit.time);
        step += motion.step * leaf.weight;
        turn += motion.turn * leaf.weight;
    }
    // Cadence quickens the steps but not the travel: at 2 the clip covers twice the distance in a
    // frame, and this halves it again.
    if (const float cadence = Factor(parameters_, state.cadence); cadence > 0) step /= cadence;
    if (mirrored()) step.x *= -1;

    // The step is in the object's own space until here. It is stored even when `applyRootMotion`
    // is off.
    rootStep_ = object().rotation() * (step * object().scale());
    rootTurn_ = mirrored() ? -turn : turn;
    if (applyRootMotion)
        object().SetPose(object().position() + rootStep_, object().rotation() * AngleAxis(rootTurn_, kUp));
}

void Animator::WritePose(float seconds) {
    // The transforms that the objects have at this moment become the rest pose.
    if (targets_.empty()) targets_ = PoseTargets(controller_->layout(), object());
    // This must precede Write, because the melt starts from the pose that the objects still show.
    if (std::exchange(wasMirrored_, mirrored()) != mirrored() && posed_) MeltFromCurrentPose(kMirrorMeltSeconds);

    static Pose pose;
    // Starting from rest returns a slot to its rest value when no playing clip moves it any more.
    pose = targets_.rest();
    for (int layer = 0; layer < std::ssize(layers_); ++layer) PoseLayer(layer, pose);
    // Mirrored before the melt, since the melting pose was read from the objects and already has
    // its sides as shown.
    if (mirrored()) controller_->layout().Mirror(pose);
    meltWeight_ = std::max(meltWeight_ - seconds * meltRate_, 0.0f);
    if (meltWeight_ > 0) BlendToward(pose, meltingPose_, SmoothStep(meltWeight_));
    targets_.Write(controller_->layout(), pose);
    posed_ = true;
}

void Animator::PoseLayer(int layer, Pose& pose) const {
    static Pose below;
    static Pose sample;
    // Samples start from the lower layers' result, so whatever a clip has no track for shows
    // through.
    below = pose;
    const std::vector<int>& slots = controller_->plan().layers[layer].maskedSlots;
    const std::vector<Visit>& visits = layers_[layer].visits;

    // A running average: each newcomer is blended in by its share of the weight so far.
    float blended = 0;
    const auto blendIn = [&](const Pose& newcomer, float weight) {
        const bool first = blended <= 0;
        blended += weight;
        for (const int slot : slots) {
            if (first) {
                pose[slot] = newcomer[slot];
            } else {
                // Weights of 0.5, 0.3 and 0.2 blend by 0.3 / 0.8 = 0.375 and then 0.2 / 1, which
                // leaves the first 0.625 * 0.8 = 0.5.
                BlendToward(pose[slot], newcomer[slot], weight / blended);
            }
        }
    };

    float unclaimed = 1;
    for (auto visit = visits.rbegin(); visit != visits.rend(); ++visit) {
        // From newest to oldest, each visit takes its eased fade out of what is left, and the
        // oldest takes the rest. Eased fades of 0.5 and 0.4 over an older state give 0.5, 0.2 and
        // 0.3.
        const float weight = unclaimed * (visit + 1 == visits.rend() ? 1 : SmoothStep(visit->fade));
        unclaimed -= weight;
        if (weight <= 0) continue;
        const auto& leaves = LeavesOf(StateOf(layer, *visit), parameters_, weight);
        // A state without clips weighs in with the lower layers' pose, so fading to it fades this
        // layer out.
        if (leaves.empty()) blendIn(below, weight);
        for (const auto& [motion, share] : leaves) {
            sample = below;
            SampleClip(motion->clip(), motion->slots(), ClipSeconds(*motion, visit->time, visit->seconds), sample);
            blendIn(sample, share);
        }
    }
}

void Animator::MeltFromCurrentPose(float seconds) {
    if (seconds <= 0) return;
    if (targets_.empty()) targets_ = PoseTargets(controller_->layout(), object());
    // Read from the objects, so a melt that interrupts another starts from the mixture on show.
    meltingPose_ = targets_.Read();
    meltWeight_ = 1;
    meltRate_ = 1 / seconds;
}

}  // namespace zv

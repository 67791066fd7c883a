/*
 * Takes one action at a time from request to end. Execute accepts it, Approach runs the character
 * into range, Begin applies the effect at once or starts a timed routine, and ToStopActions clears
 * up. The stage follows from two fields: action_ alone means approaching, and action_ with
 * routineTime_ means performing. OnUpdate drives the current stage and, when there is none, counts
 * down to an action chosen unasked.
 */
#include "kit/ai/extras/ai_actions.h"

#include "engine/ui/toggle.h"
#include "kit/actors/actor.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/ai_util.h"
#include "kit/common/scratch.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {

ActionTarget ActionTarget::Of(Ref<Actor> actor) {
    return {actor, actor->position()};
}

bool AIActions::Execute(AIAction& action, const ActionTarget& target) {
    if (action_ || action.CooldownLeft() > 0) return false;
    action_ = action;
    target_ = target;
    hasTakenEffect_ = false;
    // Requested actions restart this wait too. It runs down only while idle, so an AutoCooldown of
    // 4 means about 4 seconds after the action has ended.
    autoWait_ = AutoCooldown;
    Approach();
    return true;
}

bool AIActions::Execute(AIAction& action) {
    const Ref<Actor> self = object().Get<Actor>();
    if (action.aims() == AIAction::Aims::Self)
        return action.IsWorthUsingOn(*self) && Execute(action, ActionTarget::Of(self));
    Scratch<Ref<Actor>> targets;
    AIUtil::FindActors(*targets, self->position(), AutoDistance);
    std::erase_if(*targets, [&](const Ref<Actor>& other) {
        // Drops the wrong side: for an action aimed at enemies, an actor on the same side gives
        // true != false and is erased.
        return (other->Side == self->Side) != (action.aims() == AIAction::Aims::Ally) || !action.IsWorthUsingOn(*other);
    });
    const auto distance = [&](const Ref<Actor>& other) { return Distance(other->position(), self->position()); };
    return !targets->empty() && Execute(action, ActionTarget::Of(std::ranges::min(*targets, {}, distance)));
}

void AIActions::ToStopActions() {
    action_ = nullptr;
    // An action stopped during its approach ends here, because no motor process was begun. A call
    // while idle has no effect either.
    if (!std::exchange(routineTime_, std::nullopt)) return;
    object().Get<CharacterMotor>()->InputProcessEnd();
    Message(Msg::ToExitProcessAndMaintainPosition);
}

void AIActions::Receive(const Envelope& envelope) {
    if (envelope.Is(Msg::OnFoundCover)) isRunningToCover_ = true;
    if (envelope.Is(Msg::OnFinishTakeCover)) isRunningToCover_ = false;
    // The animation can bring the effect on before Moment. This must come before the stop below,
    // which clears action_ and would lose the effect.
    if (routineTime_ && (envelope.Is(Msg::OnThrow) || envelope.Is(Msg::OnFinishAction))) TakeEffect();
    // An order to stop moving cancels an action only while the character is still running towards
    // its target.
    const bool cutsApproachShort = envelope.Is(Msg::ToStopMoving) && !routineTime_;
    if (cutsApproachShort || envelope.Is(Msg::ToStopActions) || envelope.Is(Msg::OnFinishAction)) ToStopActions();
}

void AIActions::OnUpdate() {
    const Ref<Actor> self = object().Get<Actor>();
    // A routine without an action means that the action was destroyed midway, and the character
    // must still be let out of its process.
    if (!self || !self->IsAlive() || (routineTime_ && !action_)) return ToStopActions();
    if (!action_) return ChooseUnasked();
    // Follows a moving target; if the actor is destroyed, its last position stays in use.
    if (target_.actor) target_.position = target_.actor->position();
    if (!routineTime_) return Approach();

    *routineTime_ += Time::delta();
    if (*routineTime_ >= action_->routine()->Moment) TakeEffect();
    // The effect comes first, so a long frame that passes both Moment and Duration still applies
    // it. The action is tested again because the effect may have led to a stop.
    if (action_ && *routineTime_ >= action_->routine()->Duration) ToStopActions();
}

void AIActions::ChooseUnasked() {
    if ((autoWait_ -= Time::delta()) > 0) return;
    if (AutoOnlyInCover && (isRunningToCover_ || !object().Get<Actor>()->Cover())) return;
    for (const Ref<AIAction>& action : object().GetAll<AIAction>()) {
        // The first action that finds a target wins, and a failed try is repeated on the next
        // update, as the wait has already run out.
        if (action->running() && action->Auto && action->CooldownLeft() == 0 && Execute(*action)) return;
    }
}

void AIActions::Approach() {
    // The order to run is sent again on each update, with the target's current position. An
    // infinite Range goes straight to Begin.
    Distance(object().position(), target_.position) > action_->Range ? Message(Msg::ToRunTo, target_.position)
                                                                     : Begin();
}

void AIActions::Begin() {
    const AIAction::Routine* routine = action_->routine();
    if (!routine) {
        TakeEffect();
        return ToStopActions();
    }
    routineTime_ = 0;
    Message(Msg::ToEnterProcess, false);
    if (target_.actor.get() != object().Get<Actor>().get()) Message(Msg::ToTurnAt, target_.position);
    object().Get<CharacterMotor>()->InputProcess({.AnimationTrigger = routine->Trigger});
}

void AIActions::TakeEffect() {
    // The flag lets the animation's report and the timer both call this while the effect happens
    // once. The cooldown starts here, so an action cut off earlier costs none.
    if (!action_ || std::exchange(hasTakenEffect_, true)) return;
    action_->StartCooldown();
    action_->Perform(target_);
}

void ActionButton::Press() {
    if (Action) Action->object().Get<AIActions>()->Execute(*Action);
}

void ActionButton::OnCreate() {
    object().Get<ui::Button>()->onClick.Add(*this, &ActionButton::Press);
}

void ActionButton::OnUpdate() {
    object().Get<ui::Button>()->interactable = Action && Action->CooldownLeft() == 0;
}

void AutoActionToggle::OnUpdate() {
    // Written on every update, so the toggle overrides a value of Auto set elsewhere.
    if (Action) Action->Auto = object().Get<ui::Toggle>()->isOn();
}

}  // namespace zv::Kelvro

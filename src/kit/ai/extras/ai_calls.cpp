/*
 * Decides when a character calls for help and what the call brings. MakeCall marks a call as
 * pending and asks for it; once OnCallMade arrives, the base class spawns the responders and runs
 * the subclass's OnCalled. Both kinds of caller measure their delays with sinceAlarm_, which the
 * first alarm starts.
 */
#include "kit/ai/extras/ai_calls.h"

#include "kit/actors/actor.h"
#include "kit/actors/ai_messages.h"
#include "kit/ai/extras/spawners.h"

namespace zv::Kelvro {

void AICall::Receive(const Envelope& envelope) {
    if (envelope.Is(Msg::OnAlarmed) && !sinceAlarm_) sinceAlarm_ = 0;
    // Clearing the flag here makes each request count once and ignores an OnCallMade that was not
    // asked for.
    if (!envelope.Is(Msg::OnCallMade) || !std::exchange(isCalling_, false)) return;
    if (Responders) Responders->Spawn(object().Get<Actor>());
    OnCalled();
}

void AICall::MakeCall() {
    // Set before the message, so that an answer given while it is being delivered is accepted.
    isCalling_ = true;
    Message(Msg::ToMakeCall);
}

void AIBackupCall::Receive(const Envelope& envelope) {
    AICall::Receive(envelope);
    if (const auto* other = envelope.Open(Msg::OnFoundFriend)) near_.push_back(*other);
    if (const auto* other = envelope.Open(Msg::OnLostFriend)) std::erase(near_, *other);
    if (const auto* other = envelope.Open(Msg::OnSeeActor)) inView_.push_back(*other);
    if (const auto* other = envelope.Open(Msg::OnUnseeActor)) std::erase(inView_, *other);
}

void AIBackupCall::OnUpdate() {
    const Ref<Actor> actor = object().Get<Actor>();
    if (!sinceAlarm_ || !actor || !actor->IsAlive()) return;
    *sinceAlarm_ += Time::delta();
    pause_ -= Time::delta();
    if (*sinceAlarm_ < FirstCheckDelay || pause_ > 0) return;
    // A single update without need starts the count again from 0.
    lonelyFor_ = NeedsBackup(*actor) ? lonelyFor_ + Time::delta() : 0;
    // Waiting for cover does not reset the count, so the call follows as soon as cover is reached.
    if (lonelyFor_ <= CheckDuration || (OnlyCallInCover && !actor->Cover())) return;
    lonelyFor_ = 0;
    pause_ = CheckSpacing;
    MakeCall();
}

bool AIBackupCall::NeedsBackup(const Actor& actor) const {
    int inLevel = 0;
    int company = 0;
    for (const Ref<Actor>& other : Actors::All()) {
        if (other->Side != actor.Side || !other->IsAlive() || !other->IsAggressive) continue;
        ++inLevel;
        // The comparison turns the sum into 0 or 1, so a friend who is both near and in view
        // counts once.
        company += std::ranges::count(near_, other) + std::ranges::count(inView_, other) > 0;
    }
    return actor.Threat() && company <= FriendCount && inLevel < MaxLevelCount;
}

void AIBackupCall::OnCalled() {
    Message(Msg::OnBackupCall);
}

void AICopCall::Receive(const Envelope& envelope) {
    // Must run before the base class starts sinceAlarm_, which marks the first alarm. Later alarms
    // therefore bring no second draw.
    if (envelope.Is(Msg::OnAlarmed) && !sinceAlarm_ && Random().Value() < CallChance) {
        callAt_ = Random().Range(MinCallDelay, MaxCallDelay);
    }
    if (envelope.Is(Msg::ToBecomeScared) && !CanCallWhenFleeing) callAt_.reset();
    AICall::Receive(envelope);
}

void AICopCall::OnUpdate() {
    // Reading sinceAlarm_ needs no test: callAt_ is set only on an alarm, for which the base class
    // starts the clock in the same Receive.
    if (!callAt_ || (*sinceAlarm_ += Time::delta()) < *callAt_) return;
    callAt_.reset();
    MakeCall();
}

void AICopCall::OnCalled() {
    Message(Msg::OnCopCall);
    if (FleeAfterCall) Message(Msg::ToBecomeScared);
}

}  // namespace zv::Kelvro

/*
 * Keeps followers in their places round a leader and moves a character after a quarry. On each
 * update AIFormation works out a place from its rank and the leader's heading and sends it as
 * ToKeepCloseTo. AIFollow takes its goal from that message or from OnThreatPosition, and acts on
 * it only while isFollowing_ is set. Its pace comes from wait_, which cover events lengthen or
 * shorten.
 */
#include "kit/ai/extras/ai_formation.h"

#include "kit/actors/actor.h"
#include "kit/actors/ai_messages.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

constexpr int kSquareWidth = 3;
/// Seconds between two looks at whether the quarry has moved on.
constexpr float kFollowInterval = 0.5f;

}  // namespace

void AIFormation::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::ToRegroupFormation, this, &AIFormation::ToRegroupFormation);
    if (envelope.Is(Msg::OnHoldPosition)) isHolding_ = true;
    if (envelope.Is(Msg::OnStopHoldingPosition)) isHolding_ = false;
    if (envelope.Is(Msg::ToEnterProcess)) isInProcess_ = true;
    if (envelope.Is(Msg::ToExitProcess) || envelope.Is(Msg::ToExitProcessAndMaintainPosition)) isInProcess_ = false;
}

void AIFormation::OnUpdate() {
    const Ref<CharacterMotor> motor = object().Get<CharacterMotor>();
    // Comes before the return below, so a leader that follows nobody still keeps a heading for its
    // followers. While the motor stands still the last heading stays, and the formation does not
    // swing round.
    if (isMoving_ && motor && motor->IsMoving()) heading_ = LookRotation(Flat(motor->MovementDirection()));
    if (!Leader || !Leader->IsAlive() || isHolding_ || isInProcess_) return;

    const Ref<AIFormation> leaders = Leader->object().Get<AIFormation>();
    // The leader's own formation settings win; without that component, the follower uses its own
    // settings and the leader's rotation.
    const AIFormation& shape = leaders ? *leaders : *this;
    const Quat heading = leaders ? leaders->heading_ : Leader->object().rotation();
    Message(Msg::ToKeepCloseTo, {Leader->position() + heading * shape.PlaceOf(Rank()), shape.Settings().Slack});
}

const FormationSettings& AIFormation::Settings() const {
    return Type == FormationType::Line ? Line : Type == FormationType::Square ? Square : FreeRoam;
}

Vec3 AIFormation::PlaceOf(int rank) const {
    // Alternates sides and moves outwards: ranks 0, 1, 2 and 3 give 1, -1, 2 and -2, before
    // Spacing is applied.
    const Vec3 abreast((rank % 2 == 0 ? 1 : -1) * (rank / 2 + 1), 0, 0);
    // Fills rows of three behind the leader. Rank 4 gives x = 1 - 1 = 0 and z = -1 - 1 = -2, the
    // middle of the second row.
    const Vec3 inRows(rank % kSquareWidth - kSquareWidth / 2, 0, -1 - rank / kSquareWidth);
    return (Type == FormationType::Square ? inRows : abreast) * Settings().Spacing;
}

/// How many living followers of the same leader are older.
int AIFormation::Rank() const {
    // Counting smaller ids gives each living follower a different rank and closes gaps. With ids
    // 4, 7 and 9, the death of 4 moves 7 from rank 1 to rank 0.
    return static_cast<int>(std::ranges::count_if(Actors::All(), [&](const Ref<Actor>& other) {
        const Ref<AIFormation> member = other->object().Get<AIFormation>();
        return other->IsAlive() && member && member->Leader == Leader && member->id() < id();
    }));
}

void AIFollow::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::ToStartFollowing, this, &AIFollow::ToStartFollowing);
    envelope.Deliver(Msg::ToStopFollowing, this, &AIFollow::ToStopFollowing);
    if (const Vec3* threat = envelope.Open(Msg::OnThreatPosition)) position_ = *threat;
    if (const KeepCloseTo* area = envelope.Open(Msg::ToKeepCloseTo)) {
        position_ = area->Position;
        Distance = area->Distance;
    }
    if (!isFollowing_) return;
    if (envelope.Is(Msg::OnFoundCover)) {
        hasCover_ = true;
        // Suspends OnUpdate while the character is in cover, until OnFinishTakeCover sets a finite
        // wait.
        wait_ = kInfinity;
        Message(Msg::ToStartAiming);
    }
    if (envelope.Is(Msg::OnFinishTakeCover)) wait_ = PeekDuration;
    if (envelope.Is(Msg::OnInvalidCover) || envelope.Is(Msg::OnNoCover)) {
        hasCover_ = false;
        wait_ = kFollowInterval;
        Message(Msg::ToLeaveCover);
        // Without cover it runs to a point short of the goal: from 10 away with a Distance of 3,
        // it stops 3 from the goal.
        Message(Msg::ToRunTo, MoveTowards(position_, object().position(), Distance));
    }
}

void AIFollow::ToStartFollowing() {
    isFollowing_ = true;
    hasCover_ = false;
    wait_ = 0;
}

void AIFollow::ToStopFollowing() {
    // Only a character that was following is told to stop, so a stray message does not break off
    // another movement.
    if (std::exchange(isFollowing_, false)) Message(Msg::ToStopMoving);
}

void AIFollow::OnUpdate() {
    if (!isFollowing_ || (wait_ -= Time::delta()) > 0) return;
    wait_ = kFollowInterval;
    Message(Msg::ToTurnAt, position_);
    // The namespace is needed because the member Distance hides the function of that name.
    if (zv::Distance(object().position(), position_) > Distance) return MoveUp();
    // A character in cover is already in its place and gets no order to stop.
    if (!hasCover_) Message(Msg::ToStopMoving);
}

void AIFollow::MoveUp() {
    // The other way, through covers, may end in OnNoCover or OnInvalidCover, and Receive then
    // falls back to a plain run.
    if (!UseCovers) return Message(Msg::ToRunTo, position_);
    Message(Msg::OnNoMaxCoverPivotDistance);
    Message(Msg::ToRunToCovers);
    Message(Msg::ToSwitchCover);
}

}  // namespace zv::Kelvro

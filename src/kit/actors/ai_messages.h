/*
 * Declares the constants through which the parts of a character talk, each pairing a name with the
 * type of its payload. A part sends one with AIBase::Message, which hands it to the character's
 * object, and a receiver picks it out in Receive with envelope.Is, or with envelope.Open when it
 * needs the payload. The handlers run inside the sender's call, so the sender's own state may have
 * changed by its next line. Since the payload type is fixed here, a change to it has to be
 * followed in the senders and receivers.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/ref.h"

// The vocabulary of a character's AI. Orders begin with "To" and events with "On".
namespace zv::Kelvro {

class Actor;
class AIBaseRegrouper;
class VisibilityZone;
// A declaration is enough for the constants below, but code that builds or reads a SearchPoint
// payload needs the full definition.
struct SearchPoint;

// The two tops are offsets from Position, in the manner of Actor::RelativeTopPosition, and not
// points in the world. For a Position at height 3 and an offset of 1.8 upwards, the top is at
// height 4.8; using the offset alone would aim near the world's origin.
struct ActorTarget {
    Vec3 Position{0};
    Vec3 RelativeTopPosition{0};
    Vec3 RelativeStandingTopPosition{0};
};

// A message carries a single payload, so the point and its distance travel together.
// AIBase::Message takes the payload type from the constant alone, which lets a sender write the
// value as a braced pair, such as {position, 5}.
struct KeepCloseTo {
    Vec3 Position{0};
    float Distance = 0;
};

// The member Actor hides the class of the same name inside this struct, which is why its type is
// written with the namespace. The reference starts out empty, so a receiver has to test it before
// use, while Position can be read either way.
struct Threat {
    Ref<Kelvro::Actor> Actor;
    Vec3 Position{0};
};

namespace Msg {

// Movement orders. They take a position unless they say direction.
inline constexpr Message<Vec3> ToWalkTo{"ToWalkTo"};
inline constexpr Message<Vec3> ToRunTo{"ToRunTo"};
inline constexpr Message<Vec3> ToSprintTo{"ToSprintTo"};
// In the "From" orders the position is the place to get away from, not the destination. They share
// the Vec3 payload of the "To" orders, so the compiler won't notice when one is sent in place of
// the other.
inline constexpr Message<Vec3> ToWalkFrom{"ToWalkFrom"};
inline constexpr Message<Vec3> ToRunFrom{"ToRunFrom"};
inline constexpr Message<Vec3> ToSprintFrom{"ToSprintFrom"};
inline constexpr Message<Vec3> ToKeepSprintingFrom{"ToKeepSprintingFrom"};
// For a character at (5, 0, 0) that should head along the x axis, this takes (1, 0, 0), where
// ToWalkTo would take a point such as (9, 0, 0).
inline constexpr Message<Vec3> ToWalkInDirection{"ToWalkInDirection"};
inline constexpr Message<Vec3> ToRunInDirection{"ToRunInDirection"};
inline constexpr Message<Vec3> ToSprintInDirection{"ToSprintInDirection"};
inline constexpr Message<Vec3> ToCircle{"ToCircle"};
inline constexpr Message<> ToStopMoving{"ToStopMoving"};
inline constexpr Message<> ToCrouch{"ToCrouch"};
inline constexpr Message<> ToStopCrouching{"ToStopCrouching"};

// Cover orders.
inline constexpr Message<> ToTakeCover{"ToTakeCover"};
inline constexpr Message<Vec3> ToTakeCoverAgainst{"ToTakeCoverAgainst"};
inline constexpr Message<Vec3> ToTakeDefenseCover{"ToTakeDefenseCover"};
// Carries the regrouper itself and not a position, so the receiver can ask it for details, but has
// to include its definition to do so.
inline constexpr Message<Ref<AIBaseRegrouper>> ToTakeCoverCloseTo{"ToTakeCoverCloseTo"};
inline constexpr Message<> ToSwitchCover{"ToSwitchCover"};
inline constexpr Message<> ToRunToCovers{"ToRunToCovers"};
inline constexpr Message<> ToWalkToCovers{"ToWalkToCovers"};
inline constexpr Message<> ToLeaveCover{"ToLeaveCover"};
inline constexpr Message<KeepCloseTo> ToKeepCloseTo{"ToKeepCloseTo"};

// Aim and fire orders: "At" takes a position, "To" a direction.
inline constexpr Message<ActorTarget> ToTarget{"ToTarget"};
// The last word decides how the vector is read, and both kinds compile with either. For a
// character at (2, 0, 0) that should face the point (2, 0, 10), the "At" orders take (2, 0, 10)
// and the "To" orders take (0, 0, 1).
inline constexpr Message<Vec3> ToAimAt{"ToAimAt"};
inline constexpr Message<Vec3> ToTurnAt{"ToTurnAt"};
inline constexpr Message<Vec3> ToAimTo{"ToAimTo"};
inline constexpr Message<Vec3> ToTurnTo{"ToTurnTo"};
inline constexpr Message<Vec3> ToSlowlyAimAt{"ToSlowlyAimAt"};
inline constexpr Message<Vec3> ToSlowlyAimTo{"ToSlowlyAimTo"};
inline constexpr Message<Vec3> ToSlowlyTurnAt{"ToSlowlyTurnAt"};
inline constexpr Message<Vec3> ToSlowlyTurnTo{"ToSlowlyTurnTo"};
inline constexpr Message<> ToFaceWalkDirection{"ToFaceWalkDirection"};
inline constexpr Message<> ToTurnToWalkDirection{"ToTurnToWalkDirection"};
inline constexpr Message<> ToScan{"ToScan"};
inline constexpr Message<> ToArm{"ToArm"};
inline constexpr Message<> ToDisarm{"ToDisarm"};
inline constexpr Message<> ToOpenFire{"ToOpenFire"};
inline constexpr Message<> ToCloseFire{"ToCloseFire"};
inline constexpr Message<> ToStartAiming{"ToStartAiming"};
inline constexpr Message<> ToStopAiming{"ToStopAiming"};

// Orders that start and stop a task.
inline constexpr Message<> ToSearch{"ToSearch"};
inline constexpr Message<SearchPoint> ToSearchAt{"ToSearchAt"};
inline constexpr Message<> ToStopSearch{"ToStopSearch"};
inline constexpr Message<> ToClearSearchHistory{"ToClearSearchHistory"};
inline constexpr Message<Vec3> ToMarkPointInspected{"ToMarkPointInspected"};
inline constexpr Message<Vec3> ToInvestigatePosition{"ToInvestigatePosition"};
inline constexpr Message<> ToStopInvestigation{"ToStopInvestigation"};
inline constexpr Message<Vec3> ToStartAssault{"ToStartAssault"};
inline constexpr Message<> ToStopAssault{"ToStopAssault"};
inline constexpr Message<Vec3> ToStartFleeing{"ToStartFleeing"};
inline constexpr Message<> ToStopFleeing{"ToStopFleeing"};
inline constexpr Message<> ToStartVisitingWaypoints{"ToStartVisitingWaypoints"};
inline constexpr Message<> ToStopVisitingWaypoints{"ToStopVisitingWaypoints"};
inline constexpr Message<> ToStartFollowing{"ToStartFollowing"};
inline constexpr Message<> ToStopFollowing{"ToStopFollowing"};
inline constexpr Message<> ToRegroupFormation{"ToRegroupFormation"};

// Orders for the tools that a character carries.
inline constexpr Message<> ToLight{"ToLight"};
inline constexpr Message<> ToUnlight{"ToUnlight"};
inline constexpr Message<> ToTurnOnLight{"ToTurnOnLight"};
inline constexpr Message<> ToTakeFlashlight{"ToTakeFlashlight"};
inline constexpr Message<> ToHideFlashlight{"ToHideFlashlight"};
inline constexpr Message<> ToTakeRadio{"ToTakeRadio"};
inline constexpr Message<> ToHideRadio{"ToHideRadio"};
inline constexpr Message<> ToRadioCall{"ToRadioCall"};
inline constexpr Message<> ToTakePhone{"ToTakePhone"};
inline constexpr Message<> ToHidePhone{"ToHidePhone"};
inline constexpr Message<> ToPhoneCall{"ToPhoneCall"};
inline constexpr Message<> ToStartFilming{"ToStartFilming"};
inline constexpr Message<> ToStopFilming{"ToStopFilming"};

// Orders to the brain.
inline constexpr Message<Threat> ToSetThreat{"ToSetThreat"};
// Names only the actor, whereas ToSetThreat also brings a position, which may differ from where
// that actor stands now.
inline constexpr Message<Ref<Actor>> ToAttack{"ToAttack"};
inline constexpr Message<Vec3> ToHoldPosition{"ToHoldPosition"};
inline constexpr Message<> ToFindCover{"ToFindCover"};
inline constexpr Message<Vec3> ToFindDefenseCover{"ToFindDefenseCover"};
inline constexpr Message<Ref<AIBaseRegrouper>> ToFindAndMaintainPosition{"ToFindAndMaintainPosition"};
/// Says whether the process is a fight.
inline constexpr Message<bool> ToEnterProcess{"ToEnterProcess"};
inline constexpr Message<> ToExitProcess{"ToExitProcess"};
inline constexpr Message<> ToExitProcessAndMaintainPosition{"ToExitProcessAndMaintainPosition"};
inline constexpr Message<Ref<AIBaseRegrouper>> ToRegroupAround{"ToRegroupAround"};
inline constexpr Message<> ToStopActions{"ToStopActions"};
inline constexpr Message<> ToForget{"ToForget"};
inline constexpr Message<> ToBecomeScared{"ToBecomeScared"};
inline constexpr Message<> ToMakeCall{"ToMakeCall"};

// Orders that steer the choice of a threat.
inline constexpr Message<Ref<Actor>> ToOverrideThreat{"ToOverrideThreat"};
inline constexpr Message<Ref<Actor>> ToSetThreatReference{"ToSetThreatReference"};

// Questions, each answered at once by the part that can do the job.
inline constexpr Message<Vec3> AssaultCheck{"AssaultCheck"};
// The answer arrives while the check is still being sent. An asker therefore clears its flag
// first, sends the check, sets the flag when the response comes in, and reads it on the next line.
// Clearing it after the send would wipe out the answer. When no part can do the job there is no
// negative reply, just a flag that stayed false.
inline constexpr Message<> AssaultResponse{"AssaultResponse"};
inline constexpr Message<> InvestigationCheck{"InvestigationCheck"};
inline constexpr Message<> InvestigationResponse{"InvestigationResponse"};
inline constexpr Message<> SearchCheck{"SearchCheck"};
inline constexpr Message<> SearchResponse{"SearchResponse"};
// A question in spite of its "To": CallResponse is its answer, in the same way as with the checks
// above.
inline constexpr Message<> ToCall{"ToCall"};
inline constexpr Message<> CallResponse{"CallResponse"};
inline constexpr Message<> OnWaypointsFound{"OnWaypointsFound"};

// Threats, sight and friends.
inline constexpr Message<Ref<Actor>> OnThreat{"OnThreat"};
inline constexpr Message<> OnNoThreat{"OnNoThreat"};
inline constexpr Message<Vec3> OnThreatPosition{"OnThreatPosition"};
inline constexpr Message<Ref<Actor>> OnSeeActor{"OnSeeActor"};
inline constexpr Message<Ref<Actor>> OnUnseeActor{"OnUnseeActor"};
inline constexpr Message<Ref<Actor>> OnSeeDeath{"OnSeeDeath"};
inline constexpr Message<Ref<Actor>> OnSeenByFriend{"OnSeenByFriend"};
inline constexpr Message<Ref<Actor>> OnUnseenByFriend{"OnUnseenByFriend"};
// AICommunication sends this after adding the friend to its list, so a handler that reads
// Friends() already finds the newcomer there. The other character gets a message of its own, which
// names this one.
inline constexpr Message<Ref<Actor>> OnFoundFriend{"OnFoundFriend"};
// Sent after the entry has been erased. A friend that was destroyed is removed from the list
// without this message, so a receiver that counts friends by pairing the two messages would drift;
// FriendCount() gives the current size.
inline constexpr Message<Ref<Actor>> OnLostFriend{"OnLostFriend"};
inline constexpr Message<Ref<Actor>> OnFriendFoundEnemy{"OnFriendFoundEnemy"};
inline constexpr Message<Ref<Actor>> OnFriendKnowsEnemy{"OnFriendKnowsEnemy"};
inline constexpr Message<Ref<Actor>> OnFriendHit{"OnFriendHit"};

// What the parts report.
inline constexpr Message<> OnFoundCover{"OnFoundCover"};
inline constexpr Message<> OnNoCover{"OnNoCover"};
inline constexpr Message<> OnInvalidCover{"OnInvalidCover"};
inline constexpr Message<> OnFinishTakeCover{"OnFinishTakeCover"};
inline constexpr Message<> OnCoverSearch{"OnCoverSearch"};
inline constexpr Message<Vec3> OnWalkDirection{"OnWalkDirection"};
inline constexpr Message<> OnCircleFail{"OnCircleFail"};
inline constexpr Message<> OnMoveFromFail{"OnMoveFromFail"};
inline constexpr Message<Vec3> OnPositionUnreachable{"OnPositionUnreachable"};
inline constexpr Message<> OnMoving{"OnMoving"};
inline constexpr Message<> OnStopMoving{"OnStopMoving"};
inline constexpr Message<Vec3> OnPointInvestigated{"OnPointInvestigated"};
inline constexpr Message<> OnFinishSearch{"OnFinishSearch"};
// AIAlerts answers this with a shout of its Assault range. OnAssaultStop makes no such noise.
inline constexpr Message<> OnAssaultStart{"OnAssaultStart"};
inline constexpr Message<> OnAssaultStop{"OnAssaultStop"};
inline constexpr Message<> OnInvestigationStart{"OnInvestigationStart"};
inline constexpr Message<> OnInvestigationStop{"OnInvestigationStop"};
inline constexpr Message<> OnNeedLight{"OnNeedLight"};
inline constexpr Message<> OnDontNeedLight{"OnDontNeedLight"};
inline constexpr Message<> OnCallMade{"OnCallMade"};
// This and OnCopCall are separate messages with separate shout ranges in AIAlerts, so sending both
// makes two noises.
inline constexpr Message<> OnBackupCall{"OnBackupCall"};
inline constexpr Message<> OnCopCall{"OnCopCall"};
inline constexpr Message<> OnFinishAction{"OnFinishAction"};
inline constexpr Message<> OnThrow{"OnThrow"};

// What the brain reports.
inline constexpr Message<> OnAlerted{"OnAlerted"};
inline constexpr Message<> OnAlarmed{"OnAlarmed"};
// Heard by AIAlerts, which shouts with its Fear range. OnAlarmed above has no shout there, so
// swapping the two would change what others hear.
inline constexpr Message<> OnScared{"OnScared"};
inline constexpr Message<> OnSearch{"OnSearch"};
inline constexpr Message<> OnRetreat{"OnRetreat"};
inline constexpr Message<> OnCoverSwitch{"OnCoverSwitch"};
inline constexpr Message<Vec3> OnHoldPosition{"OnHoldPosition"};
inline constexpr Message<> OnStopHoldingPosition{"OnStopHoldingPosition"};
inline constexpr Message<> OnNoMaxCoverPivotDistance{"OnNoMaxCoverPivotDistance"};
inline constexpr Message<float> OnMaxCoverPivotDistance{"OnMaxCoverPivotDistance"};

// From the level.
inline constexpr Message<> OnEnterDanger{"OnEnterDanger"};
inline constexpr Message<> OnLeaveDanger{"OnLeaveDanger"};
// The zone messages name the zone because zones can overlap. A character inside zones A and B that
// leaves A is still in B, so a receiver has to remove just the one named here, and not treat a
// single leave message as being out of them all.
inline constexpr Message<Ref<VisibilityZone>> OnEnterDarkness{"OnEnterDarkness"};
inline constexpr Message<Ref<VisibilityZone>> OnLeaveDarkness{"OnLeaveDarkness"};
inline constexpr Message<Ref<VisibilityZone>> OnEnterLight{"OnEnterLight"};
inline constexpr Message<Ref<VisibilityZone>> OnLeaveLight{"OnLeaveLight"};
inline constexpr Message<Ref<VisibilityZone>> OnEnterGrass{"OnEnterGrass"};
inline constexpr Message<Ref<VisibilityZone>> OnLeaveGrass{"OnLeaveGrass"};
inline constexpr Message<Ref<Actor>> OnSpawn{"OnSpawn"};

}  // namespace Msg
}  // namespace zv::Kelvro

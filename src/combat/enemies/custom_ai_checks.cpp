// The checks that keep an enemy to its profile.

#include "combat/enemies/custom_ai.h"
#include "engine/physics/rigid_body.h"
#include "foundation/data_holder.h"
#include "kit/actors/actor.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_cover.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/ai/search/ai_investigation.h"
#include "kit/ai/search/ai_search.h"
#include "kit/ai/search/zone.h"
#include "kit/motor/character_motor.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;

/// Within this a chaser leaves the moving to its brain, and a holder steps out of a cover that blocks its fire.
constexpr float kCloseRange = 7;
/// How far a holder may be pushed off its spot.
constexpr float kHoldSlack = 0.3f;
constexpr float kHolderSightDistance = 20;
constexpr float kHolderFieldOfView = 200;
/// Above a low cover.
constexpr float kHolderVerifyHeight = 1.2f;

}  // namespace

// Ends the set-up of a fixed enemy: the brain and sight that FixInPlace switched off come back,
// while movement stays off so that it fights from its spot.
void CustomAI::SetHoldPositionNPC() {
    if (aiSight_) aiSight_->SetEnabled(true);
    characterMovement_->SetEnabled(false);
    fighterBrain_->SetEnabled(true);
    huntPlayer();
    fighterBrain_->Hunt();
    if (aiSight_) {
        aiSight_->Distance = kHolderSightDistance;
        aiSight_->FieldOfView = kHolderFieldOfView;
    }
    if (const auto search = object().Get<AISearch>()) search->VerifyHeight = kHolderVerifyHeight;
    if (const auto investigation = object().Get<AIInvestigation>()) investigation->VerifyHeight = kHolderVerifyHeight;
}

void CustomAI::SetEnemyToAssault() {
    fighterBrain_->ForceState(FighterState::assault);
}

// Has three outcomes for a living holder: step out of a cover that blocks its fire at a near
// player, stay in the cover it has, or return to its spot and take cover again.
void CustomAI::CoverCheck() {
    CharacterMotor& motor = *characterMotor_;
    if (!motor.IsAlive) return;
    if (!motor.IsAimingThroughCoverPlane() && aiFire_ && aiFire_->IsFiring() && IsPlayerWithin(kCloseRange)) {
        motor.InputLeaveCover();
        // Keeps it out of cover until a later check finds the condition gone and switches this
        // back on.
        aiCover_->SetEnabled(false);
        return;
    }
    aiCover_->SetEnabled(true);
    if (motor.IsInCover()) return;
    const Vec3 drift = Flat(object().position() - initialPos_);
    // The drift is level, so subtracting it restores the starting spot but keeps the present
    // height. A push of 0.5 is undone; one of 0.2 is within the slack and stays.
    if (Length(drift) > kHoldSlack) object().SetPosition(object().position() - drift);
    aiCover_->ToTakeCoverWithoutValidityCheck();
}

void CustomAI::FreezeCharacterYPosition() {
    if (const Ref<RigidBody> body = object().Get<RigidBody>()) {
        // Locks the height on the ground and frees it in the air so that the body can fall; the
        // other lock bits are kept.
        body->locks = characterMotor_->IsGrounded() ? body->locks | kLockPositionY : body->locks & ~kLockPositionY;
    }
    // Books its own next run, so one call keeps it going. A second call from a profile would start
    // a second chain.
    CallAfter(1, &CustomAI::FreezeCharacterYPosition);
}

void CustomAI::MaintainEnemyDistance() {
    if (!IsPlayerWithin(distanceToMaintainFromEnemy)) return;
    // A croucher stands up to back away; huntPlayerWithProximityCheck makes it crouch again once
    // the player is beyond close range.
    if (IsCroucher()) characterMotor_->CancelCrouch();
    runAwayFromPlayer();
}

void CustomAI::huntPlayerWithProximityCheck() {
    // A missing player counts as distance 0 and ends the check here. For a croucher that keeps 5
    // away: at 4 it retreats, at 6 neither check acts, at 8 it crouches and hunts.
    if (PlayerDistance().value_or(0) <= kCloseRange) return;
    if (IsCroucher()) characterMotor_->InputCrouchAndMaintainState();
    huntPlayer();
}

void CustomAI::huntPlayer() {
    if (!FindPlayer()) return;
    characterMovement_->ToRunTo(player_->position());
    aiAim_->ToFaceWalkDirection();
}

void CustomAI::runAwayFromPlayer() {
    if (!FindPlayer()) return;
    characterMovement_->ToRunFrom(player_->position());
    aiAim_->ToFaceWalkDirection();
}

void CustomAI::AllowMovement() {
    characterMovement_->SetEnabled(DataHolder::IsAIMovementAllowed(object().Get<Actor>()));
}

bool CustomAI::FindPlayer() {
    // The search by tag runs only while no player is held, and the Actor is looked up along with
    // it.
    if (player_) return true;
    player_ = FindTagged("Player");
    if (player_) playerActor_ = player_->Get<Actor>();
    return static_cast<bool>(player_);
}

std::optional<float> CustomAI::PlayerDistance() {
    if (!FindPlayer()) return {};
    return Distance(object().position(), player_->position());
}

bool CustomAI::IsPlayerWithin(float distance) {
    // Without a player the distance is infinite, so the answer is no for any finite range.
    return PlayerDistance().value_or(kInfinity) < distance;
}

bool CustomAI::SeesPlayer() {
    // The order matters: FindPlayer fills playerActor_, which is then tested and dereferenced.
    return aiSight_ && FindPlayer() && playerActor_ && aiSight_->CheckVisibility(*playerActor_);
}

Vec3 CustomAI::getFarestSearchPoint() {
    const std::vector<Ref<SearchZone>> zones = FindAll<SearchZone>();
    // The maximum below needs at least one zone, and the distance needs a player.
    if (zones.empty() || !FindPlayer()) return Vec3(0);
    const auto distance = [&](Ref<SearchZone> zone) {
        return Distance(zone->object().position(), player_->position());
    };
    return std::ranges::max(zones, {}, distance)->object().position();
}

}  // namespace zv::Vantor

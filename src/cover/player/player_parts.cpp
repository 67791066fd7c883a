/*
 * Gets the player into a cover and keeps them there during a fight. AICoverForPlayer turns a told
 * cover into a place to stand, and makes one up if the cache has none. CoverChecker watches for a
 * player out of cover, blocks the input, nudges the body and has AICoverForPlayer search for the
 * last told cover again. Once the player is in, it undoes all this and lets a waiting run start.
 */
#include "cover/player/player_parts.h"

#include "cover/cover_messages.h"
#include "cover/level/cover_levels_necessities.h"
#include "cover/player/player_follower_vcam_manager.h"
#include "engine/physics/rigid_body.h"
#include "foundation/data_holder.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"

namespace zv::DrumelCoverSystem {
namespace {

using namespace Kelvro;

constexpr float kBackStep = 0.5f;
constexpr float kStandingRoom = 0.3f;

// If nothing slows the body, a push carries it about 0.3 * 1.5 = 0.45 units. It ends well before
// the next one may begin.
constexpr float kPushSpeed = 0.3f;
constexpr float kPushSeconds = 1.5f;
constexpr float kSecondsBetweenPushes = 3;

}  // namespace

void AICoverForPlayer::Receive(const Envelope& envelope) {
    ToldCoverTaker::Receive(envelope);
    ReceiveCoverOrders(envelope);
}

// A told cover and the flag are both used up by the search that reads them, whether or not it
// succeeds. The flag is only read in takeCoverAgainst mode, so another kind of search leaves it
// set.
void AICoverForPlayer::Search(TakeMode mode) {
    if (mode == TakeMode::takeCover && targetCoverForWayPoint_) {
        TakeToldCover(*std::exchange(targetCoverForWayPoint_, nullptr));
    } else if (mode == TakeMode::takeCoverAgainst && std::exchange(isTakeCoverAgainstCalledSpecifically, false)) {
        if (!covers_.Items.empty()) takeCover(covers_.Items.front());
    } else {
        CoverTaker::Search(mode);
    }
}

void AICoverForPlayer::TakeToldCover(Cover& cover) {
    // Running is off while the place is taken and comes back only if the cache had one at once;
    // after a fallback it stays off.
    const bool wasRunning = std::exchange(isRunning_, false);
    if (CheckCoverToTake(cover)) {
        noOfFailedAttemptsToTakeCover_ = 0;
        takeCover(lastToldCoverItemToTake_);
        isRunning_ = wasRunning;
        return;
    }
    // The first failure only searches again. From the second in a row the player first steps back,
    // so that the new search starts from another spot.
    if (noOfFailedAttemptsToTakeCover_ > 0) object().SetPosition(object().position() - object().forward() * kBackStep);
    Log::Info("No free place at {}", cover.object().path());
    takeCover(FindPlaceAgain(cover));
    if (!motor_->IsInCover()) ++noOfFailedAttemptsToTakeCover_;
}

/// Failing a free place, any place at that cover will do.
CoverItem AICoverForPlayer::FindPlaceAgain(Cover& cover) {
    const Vec3 position = object().position();
    // The cache may stem from an older position, so it is filled again from where the player
    // stands now.
    covers_.Reset(position, MaxCoverDistance);
    if (CheckCoverToTake(cover)) return lastToldCoverItemToTake_;

    CoverItem fallback{.Cover = cover, .Position = cover.ClosestPointTo(position, kStandingRoom, kStandingRoom)};
    // A tall cover with an open side is taken at its corner. With both sides open the right one
    // wins, as direction 1; the left is -1.
    if (cover.IsTall() && (cover.OpenLeft || cover.OpenRight)) {
        fallback.Direction = cover.OpenRight ? 1 : -1;
        fallback.Position = cover.OpenRight ? cover.RightCorner(position.y, -kStandingRoom)
                                            : cover.LeftCorner(position.y, -kStandingRoom);
    }
    covers_.consider(cover, fallback.Position, fallback.Direction, position, MaxCoverDistance);
    // If the cache turns the fallback down, it is used all the same, but the last told place stays
    // the earlier one.
    return CheckCoverToTake(cover) ? lastToldCoverItemToTake_ : fallback;
}

void CoverChecker::OnUpdate() {
    const CharacterMotor& motor = *object().Get<CharacterMotor>();
    if (!motor.IsAlive) return;
    if (!motor.IsInCover()) {
        if (!isCalledForCover_) PushBack();
    } else if (object().Get<AICoverForPlayer>()->enabled()) {
        Release();
    }
}

void CoverChecker::PushBack() {
    Object& disabler = *CoverLevelsNecessities::instance->inputDisabler;
    // Has to come before SetActive, whose OnEnable would otherwise start a run.
    disabler.Get<PlayerFollowerVCamManager>()->isEnabledByCoverChecker = true;
    disabler.SetActive(true);

    const Ref<RigidBody> body = object().Get<RigidBody>();
    body->velocity = object().forward() * kPushSpeed;
    CallAfter(kPushSeconds, [body] { body->velocity = {}; });
    isCalledForCover_ = true;
    CallAfter(kSecondsBetweenPushes, &CoverChecker::CheckIfIsInCoverAgain);

    if (DataHolder::IsAIMovementAllowed(object().Get<Actor>())) object().Get<AIMovement>()->SetEnabled(true);
    object().Get<AICoverForPlayer>()->SetEnabled(true);
    // The cover is told first, because the search that the second message asks for uses it up.
    Message(Msg::ToTakeLastToldCoverForWayPoint);
    Message(Msg::ToTakeCover);
}

void CoverChecker::Release() {
    CoverLevelsNecessities& level = *CoverLevelsNecessities::instance;
    level.inputDisabler->SetActive(false);
    // Cleared before StartPendingRun, or a run started there would be taken for a mere block.
    level.inputDisabler->Get<PlayerFollowerVCamManager>()->isEnabledByCoverChecker = false;
    object().Get<AIMovement>()->SetEnabled(false);
    object().Get<AICoverForPlayer>()->SetEnabled(false);
    level.StartPendingRun();
}

}  // namespace zv::DrumelCoverSystem

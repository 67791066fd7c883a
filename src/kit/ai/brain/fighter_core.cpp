/*
 * Makes the choices that the fighting states share: whether to shoot, charge, keep a distance,
 * make room for allies or go looking for a threat that has dropped out of sight. Receive routes
 * messages to the handlers once an actor exists. The check methods return true when they have
 * changed the state or the movement, and false otherwise. A lost threat goes through
 * checkInvestigationManageFireAndSetTheState, which may first guess at a cover nearby and then
 * tries to reach the last known position.
 */
#include "kit/ai/brain/fighter_core.h"

#include "foundation/modes/mode_manager.h"
#include "kit/actors/ai_util.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/common/scratch.h"
#include "kit/common/util.h"
#include "kit/health/hit.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/character_inventory.h"

namespace zv::Kelvro {
namespace {

using enum FighterState;

constexpr float kHuntScatter = 1.1f;
/// Seconds out of view after which a threat in the open is lost.
constexpr float kLostAfter = 1;
constexpr float kHidingPlaceRadius = 3;
constexpr float kEyeHeight = 2;
constexpr float kCrouchingHeight = 0.5f;
/// Seconds for which it keeps trying a position that it could not reach.
constexpr float kRetrySeconds = 5;

}  // namespace

void FighterCore::Receive(const Envelope& envelope) {
    StateBrain::Receive(envelope);
    if (!actor()) return;
    envelope.Deliver(Msg::ToAttack, this, &FighterCore::ToAttack);
    envelope.Deliver(Msg::ToSetThreat, this, &FighterCore::ToSetThreat);
    envelope.Deliver(Msg::ToBecomeScared, this, &FighterCore::ToBecomeScared);
    envelope.Deliver(Msg::ToEnterProcess, this, &FighterCore::ToEnterProcess);
    envelope.Deliver(Msg::ToExitProcess, this, &FighterCore::ToExitProcess);
    envelope.Deliver(Msg::OnHit, this, &FighterCore::OnHit);
    envelope.Deliver(Msg::OnFriendKnowsEnemy, this, &FighterCore::OnFriendKnowsEnemy);
    envelope.Deliver(Msg::OnFriendFoundEnemy, this, &FighterCore::OnFriendFoundEnemy);
}

void FighterCore::Hunt() {
    // The fields are written directly, not through setState, so no state is opened here;
    // investigate waits in futureSetState_.
    state_ = idle;
    previousState_ = none;
    ChooseHuntTarget();
    futureSetState_ = investigate;
}

void FighterCore::ChooseHuntTarget() {
    if (IsRunning(ModeKind::Story, ModeKind::Maze, ModeKind::Cover, ModeKind::RoofTop)) {
        Start.Position = RunningMode()->playerPosition() + HuntScatter();
    }
}

Vec3 FighterCore::HuntScatter() {
    return {Random().Range(0.0f, kHuntScatter), 0, Random().Range(0.0f, kHuntScatter)};
}

void FighterCore::ToEnterProcess(bool isFighting) {
    // Set before Restart, because OpenProcess reads it when the state is opened.
    isCombatProcess_ = isFighting;
    Restart(process);
}

void FighterCore::ToExitProcess() {
    if (State() == process) setState(idleButAlerted, false, true);
}

bool FighterCore::tryFire() const {
    if (motor_ && motor_->ActiveWeapon().Gun()) return true;
    const Ref<CharacterInventory> inventory = object().Get<CharacterInventory>();
    // A gun that is carried but not in hand is enough.
    return inventory && std::ranges::any_of(inventory->Weapons, [](const auto& weapon) { return !!weapon.Gun(); });
}

bool FighterCore::tryAssault() {
    return Ask(Envelope(Msg::AssaultCheck, LastKnownThreatPosition()), Msg::AssaultResponse);
}

void FighterCore::AssaultOr(FighterState otherwise) {
    setState(tryAssault() ? assault : otherwise);
}

void FighterCore::takeCoverOrAssault() {
    AssaultOr(takeCover);
}

void FighterCore::fightOrRunAway() {
    if (tryFire()) return setState(actor()->Cover() ? fightInCover : standAndFight);
    tryAssault() ? setState(assault) : GiveUpFight();
}

void FighterCore::turnAndAimAtTheThreat() {
    const Vec3 position = LastKnownThreatPosition();
    if (HasLiveThreat()) {
        // Aims at the remembered position even when the threat is alive, and takes only the body
        // heights from the actor itself.
        return Message(Msg::ToTarget,
                       {position, Threat()->RelativeTopPosition(), Threat()->RelativeStandingTopPosition()});
    }
    Message(Msg::ToTurnAt, position);
    Message(Msg::ToAimAt, position + kUp);
}

bool FighterCore::checkAvoidanceAndSetTheState() {
    if (!CanSeeTheThreat() || ThreatDistance() > AvoidDistance) return false;
    setState(avoidAndFight);
    return true;
}

bool FighterCore::checkAllySpacingAndMoveIfNeeded() {
    const Vec3 position = object().position();
    Scratch<Ref<Actor>> allies;
    AIUtil::FindActors(*allies, position, AllySpacing, actor());
    std::erase_if(*allies, [&](const Ref<Actor>& other) { return IsEnemy(other); });
    if (allies->empty()) {
        if (moveTargetBeforeAllySpacing_) Message(Msg::ToRunTo, Vec3(*moveTargetBeforeAllySpacing_));
        return false;
    }
    const Ref<Actor> nearest =
        std::ranges::min(*allies, {}, [&](const Ref<Actor>& ally) { return Distance(ally->position(), position); });
    moveTargetBeforeAllySpacing_ = moveTarget_;
    // The difference points from the nearest ally to the fighter, so it backs away from that one
    // alone.
    Message(Msg::ToWalkInDirection, position - nearest->position());
    return true;
}

bool FighterCore::checkInvestigationManageFireAndSetTheState(Patience patience) {
    if (!Threat()) {
        SetFireOpen(false);
        return false;
    }
    const bool isTimedOut = patience.checkTime && !IsThreatFresh();
    bool isLost = patience.checkVisibility && invisibleTime_ > kLostAfter && !ThreatCover();
    // The cover guess is made once until the flag is cleared. When time has run out the exchange
    // is not reached, so the guess is not used up.
    if (isLost && !isTimedOut && !std::exchange(hasCheckedIfTheLastKnownPositionIsNearCover_, true)) {
        isLost = !GuessThreatIsBehindCover();
    }
    // Darkness around the threat excuses only a lost view: one that has timed out is investigated
    // even there.
    if (isTimedOut || (isLost && !(sight_ && sight_->IsInDarkness(*Threat())))) return InvestigateIfReachable();

    unreachableSince_.reset();
    const bool isInRange = sight_ && sight_->enabled() && ThreatDistance() < sight_->Distance;
    // Out of range, fire is closed. In range it is opened for a live threat and left as it is
    // otherwise.
    if (!isInRange || HasLiveThreat()) SetFireOpen(isInRange);
    return false;
}

bool FighterCore::GuessThreatIsBehindCover() {
    Ref<Cover> cover;
    Vec3 spot;
    if (!Util::GetClosestCover(LastKnownThreatPosition(), kHidingPlaceRadius, cover, spot)) return false;
    // The guess holds only if the line from 2 m above the fighter's position to 0.5 m above the
    // spot is blocked; otherwise somebody crouching there would be in view.
    if (!AIUtil::IsObstructed(object().position() + kUp * kEyeHeight, spot + kUp * kCrouchingHeight)) return false;
    // Time 0, in place of the default of the present, keeps the guess from passing as a fresh
    // sighting; isActual stays false as well.
    setThreat({.actor = Threat(), .position = spot, .cover = cover, .time = 0});
    return true;
}

bool FighterCore::InvestigateIfReachable() {
    Vec3 spot = LastKnownThreatPosition();
    // After a failure stamped at 20 s it keeps trying through 25 s; later calls skip the path
    // search until the stamp is reset or renewed.
    const bool stillTries = !unreachableSince_ || Time::sinceSceneLoad() - *unreachableSince_ <= kRetrySeconds;
    if (stillTries && AIUtil::GetClosestStandablePosition(spot)) {
        AIUtil::Path(reachablePath_, object().position(), spot);
        if (reachablePath_.status == NavPath::Status::Complete && tryInvestigate()) {
            unreachableSince_.reset();
            Message(Msg::ToClearSearchHistory);
            setState(investigate);
            return true;
        }
    }
    // Only a failure while fire is open starts the retry period. With fire already closed the old
    // stamp stands, so repeated failures do not prolong it.
    if (hasOpenFire_) unreachableSince_ = Time::sinceSceneLoad();
    SetFireOpen(false);
    return false;
}

void FighterCore::SetFireOpen(bool open) {
    if (open != hasOpenFire_) Message(open ? Msg::ToOpenFire : Msg::ToCloseFire);
}

}  // namespace zv::Kelvro

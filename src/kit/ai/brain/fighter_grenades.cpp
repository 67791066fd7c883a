/*
 * Handles both sides of grenades: running from one and throwing one. findGrenades lets a reaction
 * time build up near a live grenade before it switches to avoidGrenade. checkAndThrowGrenade runs
 * the delays between throws and leaves the judging of a throw to TryThrow, which hands an accepted
 * path to the motor.
 */
#include <array>

#include "kit/actors/ai_util.h"
#include "kit/ai/brain/fighter_core.h"
#include "kit/common/scratch.h"
#include "kit/common/util.h"
#include "kit/grenades/grenade.h"
#include "kit/grenades/grenade_path.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

constexpr std::size_t kPathPoints = 128;

/// The first live grenade within that share of its blast radius of the position.
Ref<Grenade> GrenadeNear(Vec3 position, float share) {
    for (const Ref<Grenade>& grenade : GrenadeList::All()) {
        // A blast radius of 6 with a share of 0.5 matches positions nearer than 3.
        if (grenade && Distance(grenade->object().position(), position) < grenade->ExplosionRadius * share)
            return grenade;
    }
    return {};
}

}  // namespace

void FighterCore::findGrenades() {
    const Ref<Grenade> grenade = GrenadeNear(object().position(), 1);
    // Builds up while a grenade is near and falls back to 0 when none is.
    grenadeAvoidReaction_ = grenade ? grenadeAvoidReaction_ + Time::delta() : 0;
    if (!grenade || grenadeAvoidReaction_ < GrenadeAvoidance.ReactionTime) return;
    // Stored before setState, as opening avoidGrenade reads the position.
    avoidedGrenade_ = {grenade->object().position(), grenade->ExplosionRadius};
    setState(FighterState::avoidGrenade);
}

bool FighterCore::MayThrowGrenade() const {
    return Threat() && IsThreatFresh() && thrownGrenadeCount_ < Grenades.GrenadeCount &&
           (CanSeeTheThreat() || ThreatCover() || isInDarkness_);
}

void FighterCore::checkAndThrowGrenade() {
    if (!motor_ || !MayThrowGrenade()) return;
    // The delay counts only while a throw is allowed. It stays full after a refused throw, so the
    // next try waits for CheckInterval and not for Interval.
    if (grenadeTimer_ < (thrownGrenadeCount_ == 0 ? Grenades.FirstCheckDelay : Grenades.Interval)) {
        grenadeTimer_ += Time::delta();
        return;
    }
    const Ref<Grenade> grenade = motor_->PotentialGrenade();
    if (!grenade) {
        // With no grenade at hand the wait is dropped, so one that turns up can be tried at once.
        grenadeCheckTimer_ = 0;
    } else if (grenadeCheckTimer_ > 0) {
        grenadeCheckTimer_ -= Time::delta();
    } else if (GrenadeNear(LastKnownThreatPosition(), 0.5f) || !TryThrow(*grenade)) {
        grenadeCheckTimer_ = Grenades.CheckInterval;
    } else {
        grenadeTimer_ = 0;
        ++thrownGrenadeCount_;
        OnGrenadeThrown();
    }
}

bool FighterCore::TryThrow(const Grenade& grenade) {
    const Vec3 target = LastKnownThreatPosition();
    const GrenadeSettings& arm = motor_->Grenade;
    const Vec3 origin = GrenadePath::Origin(*motor_, Util::HorizontalAngle(target - object().position()));
    std::array<Vec3, kPathPoints> path;
    const int length = GrenadePath::Calculate(origin, target, arm.MaxVelocity,
                                              {arm.Gravity, grenade.Timer, grenade.Bounciness}, path, arm.Step);
    // A path may end short of the threat, so its last point is what is judged, here and for the
    // friends below.
    if (length == 0 || Distance(path[length - 1], target) >= Grenades.MaxRadius) return false;

    Scratch<Ref<Actor>> endangered;
    AIUtil::FindActors(*endangered, path[length - 1], Grenades.AvoidDistance);
    // True for an empty list as well; a single actor near the landing point who is no enemy stops
    // the throw.
    if (!std::ranges::all_of(*endangered, [&](const Ref<Actor>& other) { return IsEnemy(other); })) return false;
    motor_->InputThrowGrenade(path, length, arm.Step);
    return true;
}

}  // namespace zv::Kelvro

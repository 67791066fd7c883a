#include "engine/physics/rigid_body.h"
#include "kit/actors/actor.h"
#include "kit/actors/ai_util.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/common/scratch.h"
#include "kit/common/util.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

constexpr float kDodgeSeconds = 0.15f;
/// A movement or velocity shorter than this is standing.
constexpr float kStanding = 0.1f;
constexpr float kUnderWay = 0.25f;
// Cosines: of another's direction with its own, and with the way from the other to it.
constexpr float kOpposed = -0.5f;
constexpr float kHeadingHere = 0.7f;
constexpr float kLineLength = 100;
constexpr float kOnTheLine = 0.1f;

}  // namespace

/// Somebody who is about to be in the way.
struct Mover::Oncoming {
    /// From the least pressing to the most.
    enum class Kind { standing, dodging, walking };

    Kind kind;
    Vec3 position;
    Vec3 direction;
    float directness = 0;
};

void Mover::KeepDodging() {
    if (dodgeLeft_ <= 0) return;
    dodgeLeft_ -= Time::delta();
    move(dodgeDirection_, kRun, IfBlocked::Replan);
}

bool Mover::checkIncomingCollisions(Vec3 ownMovement, float speed) {
    if (!actor_) return false;
    Scratch<Ref<Actor>> others;
    AIUtil::FindActors(*others, object().position(), ObstructionRadius, actor_);
    std::optional<Oncoming> worst;
    for (const Ref<Actor>& other : *others) {
        const std::optional<Oncoming> oncoming = AsOncoming(*other, ownMovement);
        if (!oncoming) continue;
        if (!worst || std::pair(oncoming->kind, oncoming->directness) > std::pair(worst->kind, worst->directness)) {
            worst = oncoming;
        }
    }
    const std::optional<Vec3> way = worst ? WayRound(*worst, ownMovement) : std::nullopt;
    if (!way) return false;
    dodgeDirection_ = *way;
    dodgeLeft_ = kDodgeSeconds;
    move(*way, speed, IfBlocked::Swerve);
    return true;
}

std::optional<Mover::Oncoming> Mover::AsOncoming(const Actor& other, Vec3 ownMovement) const {
    if (other.Side != actor_->Side && other.IsAggressive && actor_->IsAggressive) return {};
    const bool isUnderWay = Length(ownMovement) > kUnderWay;
    Oncoming oncoming{Oncoming::Kind::walking, other.position()};

    const Ref<Mover> mover = other.object().Get<Mover>();
    if (mover && &mover->type() == &type() && mover->dodgeLeft_ > 0) {
        oncoming = {Oncoming::Kind::dodging, other.position(), mover->dodgeDirection_};
    } else if (other.Motor()) {
        oncoming.direction = other.Motor()->MovementDirection();
    }
    if (Length(oncoming.direction) < kStanding && other.Body()) oncoming.direction = Flat(other.Body()->velocity);
    if (Length(oncoming.direction) < kStanding) {
        if (!isUnderWay) return {};
        oncoming = {Oncoming::Kind::standing, other.position(), -ownMovement};
    }

    oncoming.direction = Normalized(oncoming.direction);
    if (isUnderWay && Dot(oncoming.direction, Normalized(ownMovement)) > kOpposed) return {};
    oncoming.directness = Dot(oncoming.direction, Normalized(object().position() - oncoming.position));
    return oncoming.directness >= kHeadingHere ? std::optional(oncoming) : std::nullopt;
}

std::optional<Vec3> Mover::WayRound(const Oncoming& other, Vec3 ownMovement) const {
    const Vec3 position = object().position();
    const bool isUnderWay = Length(ownMovement) > kUnderWay;
    const Vec3 aside = Cross(other.direction, kUp);
    // From the other's line out to where it stands.
    const Vec3 offLine =
        -Flat(Util::VectorToSegment(position, other.position, other.position + other.direction * kLineLength));
    // Square in the way it steps across the line, beside it it widens the gap; either way it keeps making headway if
    // it was going somewhere. (Stepping straight sideways from somebody standing in a passage would never get past.)
    Vec3 way = aside;
    if (Length(offLine) >= kOnTheLine) {
        way = Normalized(Normalized(offLine) + ownMovement);
    } else if (isUnderWay) {
        way = Normalized(ownMovement + aside);
    }
    if (canMoveInDirection(way)) return way;
    if (canMoveInDirection(aside)) return aside;
    return {};
}

}  // namespace zv::Kelvro

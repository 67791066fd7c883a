/*
 * Takes a grenade in hand, throws it or drops it. The hand's own grenade serves as a template:
 * copies are made at its pose, the one in the throwing hand is shown, and that copy is what flies.
 * A throw is reduced to an origin and a velocity, waits until the body has turned, triggers the
 * animation, and is released by a later input. The update removes unused copies and, once the
 * animation has ended, settles the stance in cover.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kit/common/util.h"
#include "kit/cover/cover.h"
#include "kit/grenades/grenade.h"
#include "kit/grenades/grenade_path.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

constexpr int kPathPoints = 64;
/// The arm swings once the body faces within this many degrees of the throw.
constexpr float kThrowFacing = 30;

Ref<Grenade> GrenadeOn(const Ref<Object>& item) {
    return item ? item->Get<Grenade>() : nullptr;
}

/// A copy of `source` where the hand's own grenade sits.
Ref<Object> CopyIntoHand(Ref<Object> own, Ref<Object> source, const Collider& thrower) {
    // An override is placed just in a hand that has a grenade of its own, since that one supplies
    // the parent and the pose.
    if (!own) return nullptr;
    const Ref<Object> copy = Instantiate(source ? source : own, own->parent());
    copy->SetLocalPose(own->localPosition(), own->localRotation());
    copy->SetLocalScale(own->localScale());
    if (const Ref<Collider> shell = copy->Get<Collider>()) {
        // The copy starts inside the thrower's reach, where contact with the capsule would knock
        // it off course.
        IgnoreCollision(*shell, thrower);
        if (const Ref<Collider> ownShell = own->Get<Collider>()) IgnoreCollision(*shell, *ownShell);
    }
    return copy;
}

}  // namespace

bool CharacterMotor::IsThrowingLeft() const {
    // The hand is fixed for the length of a throw, even if the stance in cover changes meanwhile.
    if (throw_.isRunning) return throw_.isLeft;
    if (IsStandingLeftInCover() && (Grenade.Left || throw_.leftCopy)) return true;
    // The right hand is the default; the left is used when the right has neither a grenade nor a
    // copy.
    return !Grenade.Right && !throw_.rightCopy;
}

Ref<Grenade> CharacterMotor::PotentialGrenade() const {
    return GrenadeOn(IsThrowingLeft() ? Grenade.Left : Grenade.Right);
}

Ref<Grenade> CharacterMotor::CurrentGrenade() const {
    for (const Ref<Object>& copy : {throw_.rightCopy, throw_.leftCopy}) {
        if (copy && copy->activeSelf()) return GrenadeOn(copy);
    }
    return nullptr;
}

void CharacterMotor::InputTakeGrenade(Ref<Object> grenadeOverride) {
    if (throw_.isRunning || throw_.isTakenOut) return;
    MakeGrenadeCopies(grenadeOverride);
    throw_.isTakenOut = true;
    animator_->SetTrigger("TakeGrenade");
}

void CharacterMotor::InputThrowGrenade(Vec3 target, Ref<Object> grenadeOverride) {
    const Ref<Kelvro::Grenade> grenade = grenadeOverride ? GrenadeOn(grenadeOverride) : PotentialGrenade();
    if (!grenade) return;
    const Vec3 origin = GrenadePath::Origin(*this, Yaw(target - object().position()));
    // The same gravity is later handed to the flight, so that it matches the predicted path.
    const GrenadeDescription flight{Grenade.Gravity, grenade->Timer, grenade->Bounciness};
    std::array<Vec3, kPathPoints> path;
    const int length = GrenadePath::Calculate(origin, target, Grenade.MaxVelocity, flight, path, Grenade.Step);
    InputThrowGrenade(path, length, Grenade.Step, grenadeOverride);
}

void CharacterMotor::InputThrowGrenade(std::span<const Vec3> predictedPath, int predictedPathLength, float step,
                                       Ref<Object> grenadeOverride) {
    // One point gives no direction, and the step is a divisor.
    if (predictedPathLength < 2 || step <= 0) return;
    // The first stretch gives the starting velocity: from (0, 0, 0) to (0, 0.5, 1) in a step of
    // 0.1 it is (0, 5, 10).
    InputThrowGrenade(predictedPath[0], (predictedPath[1] - predictedPath[0]) / step,
                      predictedPath[predictedPathLength - 1], grenadeOverride);
}

void CharacterMotor::InputThrowGrenade(Vec3 origin, Vec3 velocity, Vec3 target, Ref<Object> grenadeOverride) {
    if (throw_.isRunning) return;
    // Must come before isRunning is set, because IsThrowingLeft then returns this very field.
    throw_.isLeft = IsThrowingLeft();
    throw_.isRunning = true;
    throw_.isTakenOut = throw_.hasBegun = throw_.hasThrown = false;
    throw_.origin = origin;
    throw_.velocity = velocity;
    throw_.target = target;
    throw_.angle = Yaw(velocity);
    // A throw over the cover is made from behind it, without turning to face the wall.
    const bool isOverCover = IsInCover() && Cover()->IsFront(throw_.angle);
    throw_.bodyAngle = isOverCover ? cover_.state.FaceAngle(IsCrouching()) : throw_.angle;
    wishes_.turnImmediately = true;
    MakeGrenadeCopies(grenadeOverride);
}

void CharacterMotor::UpdateGrenade() {
    if (throw_.isRunning) {
        // The begun flag keeps the trigger from being set again in each update until the release.
        if (!throw_.hasBegun && std::abs(DeltaAngle(Heading(), throw_.bodyAngle)) <= kThrowFacing) {
            throw_.hasBegun = true;
            animator_->SetTrigger("ThrowGrenade");
        }
        return;
    }
    if (throw_.isTakenOut) {
        // Repeated in each update because the throwing hand can change with the stance while the
        // grenade is merely held.
        ShowThrowingHand();
    } else {
        RemoveGrenadeCopies();
    }
    // The flag is consumed once the animation is over, in or out of cover, so the stance is set at
    // most once per throw.
    if (!internalIsGrenadeAnimation && std::exchange(throw_.hasThrown, false) && IsInCover()) {
        // Neither holds for a throw made with the back to a tall wall, which keeps the side it had.
        if (Cover()->IsLeft(throw_.bodyAngle, 1)) cover_.state.StandLeft();
        if (Cover()->IsRight(throw_.bodyAngle, 1)) cover_.state.StandRight();
    }
}

void CharacterMotor::MakeGrenadeCopies(Ref<Object> grenadeOverride) {
    // Copies from an earlier take are destroyed first, or they would be lost when the fields are
    // overwritten.
    RemoveGrenadeCopies();
    throw_.leftCopy = CopyIntoHand(Grenade.Left, grenadeOverride, *capsule_);
    throw_.rightCopy = CopyIntoHand(Grenade.Right, grenadeOverride, *capsule_);
    ShowThrowingHand();
}

void CharacterMotor::RemoveGrenadeCopies() {
    if (throw_.leftCopy) Destroy(std::exchange(throw_.leftCopy, nullptr));
    if (throw_.rightCopy) Destroy(std::exchange(throw_.rightCopy, nullptr));
    // The hand's own grenades stay hidden; the copies are shown in their place.
    for (const Ref<Object>& own : {Grenade.Left, Grenade.Right}) {
        if (own && own->activeSelf()) own->SetActive(false);
    }
}

void CharacterMotor::ShowThrowingHand() {
    const bool isLeft = IsThrowingLeft();
    if (throw_.leftCopy) throw_.leftCopy->SetActive(isLeft);
    if (throw_.rightCopy) throw_.rightCopy->SetActive(!isLeft);
}

void CharacterMotor::InputThrow() {
    if (!throw_.isRunning) return;
    // Equal parts forwards and up make a push at 45 degrees: facing (0, 0, 1) with a MaxVelocity
    // of 10 it is about (0, 7.1, 7.1).
    ReleaseGrenade(Normalized(Util::HorizontalVector(throw_.bodyAngle) + kUp) * Grenade.MaxVelocity);
}

void CharacterMotor::DropGrenade() {
    throw_.velocity = {};
    // A trigger not yet consumed would play the throw after the grenade has been dropped.
    animator_->ResetTrigger("ThrowGrenade");
    ReleaseGrenade({});
}

void CharacterMotor::ReleaseGrenade(Vec3 push) {
    throw_.isRunning = false;
    throw_.hasThrown = true;
    // Taking the copy out of its field hands it over to the flight; left there, the next clean-up
    // would destroy it.
    const Ref<Object> copy = std::exchange(throw_.isLeft ? throw_.leftCopy : throw_.rightCopy, nullptr);
    if (!copy) return;

    copy->SetParent(nullptr);
    if (const Ref<RigidBody> body = copy->Get<RigidBody>()) {
        // A kinematic body ignores velocity, so this comes before the push.
        body->isKinematic = false;
        body->velocity += push;
    }
    if (const Ref<Kelvro::Grenade> grenade = GrenadeOn(copy)) {
        grenade->Activate(actor_, 0);
        grenade->Fly(throw_.origin, throw_.velocity, Grenade.Gravity);
    }
}

}  // namespace zv::Kelvro

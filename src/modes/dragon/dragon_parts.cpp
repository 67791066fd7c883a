/*
 * Holds the dragon's fire, its warning sign and a walking model. LevelDragon is the way from the
 * scene to the boss, and collision planes reach the boss's fire through it. DragonFire breathes
 * while isDragonAlive allows it, a flag that other code here clears and sets. DragonMovement is
 * separate: one endless coroutine that walks, rests and turns.
 */
#include "modes/dragon/dragon_parts.h"

#include "cover/level/cover_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/effects/particle_emitter.h"
#include "engine/render/model.h"

namespace zv::DragonMode {
namespace {

constexpr float kImplodeDelay = 0.3f;
constexpr int kImplodeFrames = 10;
constexpr float kPlanesDelay = 0.2f;

constexpr float kFirstRest = 4;
constexpr float kRest = 2;
constexpr float kWalkRate = 0.3f;
constexpr float kTurnRate = 0.1f;

}  // namespace

// Empty too while there is no cover manager, so callers must check the result.
Ref<Object> LevelDragon() {
    const auto level = DrumelCoverSystem::CoverManager::instance;
    return level ? level->dragon : nullptr;
}

void DragonFire::OnStart() {
    for (const Ref<Object>& plane : collisionPlanes) AddParticlesCollicionPlane(plane);
}

void DragonFire::StartFire() {
    if (isDragonAlive) fire->Play();
}

// The point is stored even when fire is not allowed. It does not steer the flames until Implode
// runs.
void DragonFire::StartFire(Vec3 point) {
    veloctiy = point;
    StartFire();
}

void DragonFire::StopFire() {
    if (!fire) return;
    fire->Clear();
    fire->Stop();
}

void DragonFire::AddParticlesCollicionPlane(Ref<Object> plane) {
    fire->collisions.planes.push_back(plane);
}

// Without a level dragon at this moment the plane is dropped, not kept for later.
void DragonFire::AddPlaneToLevel(Ref<Object> plane) {
    if (const Ref<Object> dragon = LevelDragon()) dragon->Get<DragonFire>()->AddParticlesCollicionPlane(plane);
}

Sequence DragonFire::Implode() {
    co_await Seconds(kImplodeDelay);
    for (int frame = 0; frame < kImplodeFrames; ++frame) {
        const float share = static_cast<float>(frame) / kImplodeFrames;
        for (Particle& flame : fire->particles()) flame.position = Lerp(flame.position, veloctiy, share);
        co_await NextFrame();
    }
}

void DragonFireCollisionPlanesManager::OnStart() {
    CallAfter(kPlanesDelay, [this] { std::ranges::for_each(collisionPlanes, DragonFire::AddPlaneToLevel); });
}

void AttackIndicatorController::Show(bool shown) const {
    if (indicator) indicator->SetActive(shown);
}

void AttackIndicatorController::Wear(const MaterialPtr& material) const {
    const Ref<Model> model = indicator ? indicator->Get<Model>() : nullptr;
    if (model && material) model->material = material;
}

// currentIndex starts at 1, so by default it takes two points to walk. The check also keeps Roam
// from dividing by zero.
void DragonMovement::OnStart() {
    if (currentIndex < std::ssize(positions)) StartSequence(Roam());
}

Sequence DragonMovement::Roam() {
    co_await Seconds(kFirstRest);
    while (true) {
        co_await Walk();
        // Moved on between the walk and the turn, so that the turn already faces the next point.
        // After the last point comes 0.
        currentIndex = (currentIndex + 1) % static_cast<int>(positions.size());
        co_await Seconds(kRest);
        co_await Turn();
        co_await Seconds(kRest);
    }
}

// Takes about 3.3 seconds however far the point is, so a longer way means a faster walk.
Sequence DragonMovement::Walk() {
    const Vec3 startPosition = object().position();
    SetWalking(true);
    for (float lerpTime = 0; lerpTime < 1;) {
        co_await NextFrame();
        lerpTime += Time::delta() * kWalkRate;
        object().SetPosition(Lerp(startPosition, positions[currentIndex], lerpTime));
    }
    SetWalking(false);
}

// The growing share applies to the rotation left, so the turn usually ends by being nearly equal,
// well before the 10 seconds that the rate alone would take.
Sequence DragonMovement::Turn() {
    const Quat targetRotation = LookRotation(positions[currentIndex] - object().position());
    SetWalking(true);
    for (float lerpTime = 0; lerpTime < 1 && !NearlyEqual(object().rotation(), targetRotation);) {
        co_await NextFrame();
        lerpTime += Time::delta() * kTurnRate;
        object().SetRotation(Slerp(object().rotation(), targetRotation, lerpTime));
    }
    // Equal to within rounding: it must end facing the point exactly, or each lap would add its error to the next.
    object().SetRotation(targetRotation);
    SetWalking(false);
}

void DragonMovement::SetWalking(bool walking) const {
    if (animator) animator->SetBool("isWalking", walking);
}

}  // namespace zv::DragonMode

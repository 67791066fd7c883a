/*
 * Notices a walking enemy that has stopped getting ahead and gives it somewhere else to go.
 * Physics steps measure the ground covered, a short one starts a single delayed check, and the
 * check calls `Unstick` if the fighter has hardly moved since. `WallStopper` answers by sending
 * the mover to a random zone or, with no zones, by setting the brain hunting.
 */
#include "combat/enemies/wall_stopper.h"

#include "kit/ai/brain/fighter_core.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/search/zone.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;

/// Metres since the last physics step.
constexpr float kSuspectStep = 0.5f;
/// Metres from where it stood when the check began. Any walker gets farther in the time.
constexpr float kStuckDistance = 0.2f;
constexpr float kSecondLookAfter = 3;

}  // namespace

void StuckWatcher::OnEnable() {
    mover_ = object().Get<Mover>();
    oldPosition_ = object().position();
}

void StuckWatcher::OnPhysicsStep() {
    const float step = Distance(object().position(), std::exchange(oldPosition_, object().position()));
    const bool isOnItsWay =
        mover_ && mover_->enabled() && mover_->IsMoving() && mover_->mode() == Mover::Mode::toPosition;
    // The flag is set last, so only a step that passes the other tests starts a check, and later
    // short steps cannot move `suspectedAt_` while it waits.
    if (isOnItsWay && step < kSuspectStep && !std::exchange(ischecking_, true)) {
        suspectedAt_ = object().position();
        CallAfter(kSecondLookAfter, &StuckWatcher::check);
    }
}

void StuckWatcher::check() {
    ischecking_ = false;
    if (mover_ && Distance(object().position(), suspectedAt_) < kStuckDistance) Unstick(*mover_);
}

void WallStopper::Unstick(Mover& mover) {
    const std::vector<Ref<SearchZone>> zones = FindAll<SearchZone>();
    if (!zones.empty()) {
        mover.ToRunTo(Random().Pick(zones)->object().position());
        if (const Ref<AIAim> aim = object().Get<AIAim>()) aim->ToFaceWalkDirection();
    } else if (const Ref<FighterCore> brain = object().Get<FighterCore>()) {
        brain->Hunt();
    }
}

}  // namespace zv::Vantor

#pragma once

#include "cover/cover_route.h"
#include "cover/told_cover_taker.h"
#include "kit/ai/brain/fighter_core.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/ai/parts/ai_movement.h"

// The AI of a cover level's rivals. Each part is a sibling of the kit's, so that look-ups by type tell them apart.
namespace zv::DrumelCoverSystem {

/// Aims, fires and throws like any fighter's brain, but its orders to move and take cover go unheeded.
class FighterBrainForEnemy : public Behaviour<FighterBrainForEnemy, Kelvro::FighterCore> {
public:
    /// Throws by the clock alone, seen or unseen and without limit. Any other rival is spawned without grenades.
    bool shouldThrowGrenades = false;

private:
    void StepState() override;
    void OnHit(const Kelvro::Hit& hit) override;
    void OnFreshLead() override { Restart(Kelvro::FighterState::investigate); }
    bool MayThrowGrenade() const override { return shouldThrowGrenades || FighterCore::MayThrowGrenade(); }
    void OnGrenadeThrown() override;
    void KeepAvoidingGrenade() override;
    void AfterHitEffect();
    void AfterThrowingGrenade();
};

/// Switched off until its batch opens fire.
class AIFireForEnemy : public Behaviour<AIFireForEnemy, Kelvro::Shooter> {};

/// Moves on the orders that end in "Specifically" alone.
class AIMovementForEnemy : public Behaviour<AIMovementForEnemy, Kelvro::Mover> {
private:
    void OnCreate() override;
    void Receive(const Envelope& envelope) override;
};

/// Takes only the cover of its route, and goes in and out of it as the motor's fire cycle says.
class AICoverForEnemy : public Behaviour<AICoverForEnemy, ToldCoverTaker>, public Kelvro::AICoverOrders {
public:
    void ToTakeLastToldCoverForWayPoint() override { RetellLastCover(); }
    void ToTakeCoverSpecificallyTold() override { ToTakeCover(); }
    void ToLeaveCoverSpecifically() override { ToLeaveCover(); }
    void ToMoveToSpecificpoint(Vec3 position) override { Go(position, false); }

private:
    void Receive(const Envelope& envelope) override;
    void Search(TakeMode mode) override;
    void SendTo(Vec3 position) override { Go(position, isRunning_); }
    void Go(Vec3 position, bool run);
};

/// Leads a rival to its cover, whatever its brain is up to, and there turns it on the player. On a level's template it
/// only holds the route.
class AIWaypointsForEnemy : public Behaviour<AIWaypointsForEnemy, CoverRoute> {
public:
    void SetEnemyToHunt();
    void SetLastCoverActive() { ShowLastCover(true); }
    static void SendAlert();

private:
    void OrderMove(const Kelvro::Waypoint& point) override;
    void Arrive(const Kelvro::Waypoint& point) override;
    void SetOff() override;
};

}  // namespace zv::DrumelCoverSystem

#pragma once

#include "engine/core/math.h"

// What the components of a character hear from its motor. The motor collects its listeners once, when it is
// created, and calls them in component order.
namespace zv::Kelvro {

class Cover;
struct Hit;

class ICharacterPhysicsListener {
public:
    virtual void OnLand() = 0;
    virtual void OnFootstep(Vec3 position) = 0;
    virtual void OnJump() = 0;
};

class ICharacterWalkListener {
public:
    virtual void OnStop() = 0;
    virtual void OnWalk() = 0;
    virtual void OnRun() = 0;
    virtual void OnSprint() = 0;
};

class ICharacterHeightListener {
public:
    virtual void OnStandingHeight(float value) = 0;
    virtual void OnCurrentHeight(float value) = 0;
};

class ICharacterCoverListener {
public:
    virtual void OnEnterCover(Cover& cover) = 0;
    virtual void OnLeaveCover() = 0;
};

class ICharacterHealthListener {
public:
    virtual void OnDead() = 0;
    virtual void OnResurrect() = 0;
};

class ICharacterWeaponChangeListener {
public:
    virtual void OnWeaponChangeStart() = 0;
    virtual void OnWeaponChange() = 0;
};

class ICharacterZoomListener {
public:
    virtual void OnZoom() = 0;
    virtual void OnUnzoom() = 0;
    virtual void OnScope() = 0;
    virtual void OnUnscope() = 0;
};

class ICharacterGunListener {
public:
    virtual void OnStartGunFire() = 0;
    virtual void OnStopGunFire() = 0;
};

class ICharacterSuccessfulHitListener {
public:
    virtual void OnSuccessfulHit(const Hit& hit) = 0;
};

class ICharacterToolListener {
public:
    virtual void OnToolUsed(bool isAlternateMode) = 0;
};

/// What the motor asks of a cover-level enemy's AI, which ducks to reload and steps out to fire.
class AICoverOrders {
public:
    virtual void ToTakeLastToldCoverForWayPoint() = 0;
    virtual void ToTakeCoverSpecificallyTold() = 0;
    virtual void ToLeaveCoverSpecifically() = 0;
    virtual void ToMoveToSpecificpoint(Vec3 position) = 0;
};

}  // namespace zv::Kelvro

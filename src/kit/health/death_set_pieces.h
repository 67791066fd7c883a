#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zv {
class Object;
}

// What a dying fighter asks of the level.
namespace zv::Kelvro {

/// Lays beaten rivals down as ragdolls. Any component of the scene may be it.
class Ragdolls {
public:
    /// Parks the body and returns the figure that lies in its place, pushed along the unit `away`; empty when there is
    /// no figure to give.
    virtual Ref<Object> LayDown(Object& character, Vec3 away) = 0;
};

/// Floats beaten rivals away. Any component of the scene may be it.
class BalloonEscapes {
public:
    /// Swaps the body for a prepared balloon figure; does nothing when all of those are in the air.
    virtual void FloatAway(Object& character) = 0;
};

/// The running mode of a cover or dragon level is this too.
class CoverLevelDeaths {
public:
    // Asked before the death is reported.
    virtual bool IsLastEnemyDying() const = 0;
    virtual bool IsLastOfBatchDying() const = 0;
    virtual bool IsPlayerOnLastCover() const = 0;

    /// False while the snake is busy with another rival.
    virtual bool ClaimSnake() = 0;
    virtual void FeedSnake(Object& character) = 0;
    /// The next balloon escape is to be watched by the camera.
    virtual void AskForBalloonTransition() = 0;
    /// Counts every enemy as dead and ends the level. May be called more than once.
    virtual void OnDragonDefeated() = 0;
};

/// The component that flies the dragon.
class DragonFlight {
public:
    /// Moves on to the next waypoint.
    virtual void StartMovement() = 0;
    /// Stops the flying and the fire for good.
    virtual void Ground() = 0;
};

}  // namespace zv::Kelvro

#pragma once

#include <optional>

#include "kit/actors/ai_base.h"
#include "kit/actors/ai_messages.h"

namespace zv::Kelvro {

class CharacterMotor;

/// The heights aimed at on an actor, as fractions of its height.
struct AITargetSettings {
    float Min = 0.5f;
    float Max = 0.8f;
};

/// Turns the body and points the weapon. Whether the weapon is raised is up to the part that uses it.
class AIAim : public Behaviour<AIAim, AIBase> {
public:
    /// What the body, or the weapon, follows.
    enum class Mode { none, actor, position, direction, walk, scan };

    float Speed = 6;
    float SlowSpeed = 2;
    float MinScanDuration = 3.5f;
    float MaxScanDuration = 5;
    /// It would rather not scan towards a wall nearer than this.
    float MinScanDistance = 6;
    float MinSweepDuration = 4;
    float MaxSweepDuration = 6;
    /// Degrees that the weapon sweeps across while scanning.
    float SweepFOV = 30;
    /// Degrees added to the gun's spread.
    float AccuracyError = 2;
    AITargetSettings Target;
    bool DebugAim = false;

    // "At" takes a position and "To" a direction.
    void ToTurnAt(Vec3 position) { Turn({Mode::position, position}); }
    void ToTurnTo(Vec3 direction) { Turn({Mode::direction, direction}); }
    void ToSlowlyTurnAt(Vec3 position) { Turn({Mode::position, position, true}); }
    void ToSlowlyTurnTo(Vec3 direction) { Turn({Mode::direction, direction, true}); }
    void ToAimAt(Vec3 position) { Aim({Mode::position, position}); }
    void ToAimTo(Vec3 direction) { Aim({Mode::direction, direction}); }
    void ToSlowlyAimAt(Vec3 position) { Aim({Mode::position, position, true}); }
    void ToSlowlyAimTo(Vec3 direction) { Aim({Mode::direction, direction, true}); }
    void ToTarget(const ActorTarget& target);
    void ToFaceWalkDirection();
    void ToTurnToWalkDirection() { body_ = {Mode::walk}; }
    void ToScan();

private:
    struct Focus {
        Mode mode = Mode::none;
        /// The position or the direction, in those modes.
        Vec3 value;
        bool isSlow = false;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;

    void Turn(const Focus& focus);
    void Aim(const Focus& focus);
    void OnWalkDirection(Vec3 direction);
    void VaryHeight();
    void TurnBody();
    void TurnAim();
    void ChooseScanAngle();
    void Sweep();
    Vec3 PointOf(const Focus& focus) const;
    Vec3 KeptLow(Vec3 point, const Focus& focus) const;
    Vec3 Eye() const;

    Ref<Actor> actor_;
    Ref<CharacterMotor> motor_;
    Focus body_;
    Focus aim_;
    ActorTarget target_;
    /// Where the weapon points, from the eye. Empty: it jumps to its focus.
    std::optional<Vec3> currentAim_;
    float aimDelay_ = 0;
    Vec3 walkDirection_;

    float height_ = 0;
    float wantedHeight_ = 0;
    float heightLeft_ = 0;

    float scanAngle_ = 0;
    float scanLeft_ = 0;
    Vec3 lastScanPosition_;
    /// From -1 to 1 across the sweep.
    float sweep_ = 0;
    float sweepDirection_ = 1;
    float sweepDuration_ = 1;
};

}  // namespace zv::Kelvro

#pragma once

#include <optional>

#include "engine/navigation/navigation.h"
#include "kit/actors/ai_base.h"

namespace zv {
class NavObstacle;
}

namespace zv::Kelvro {

class Actor;
class CharacterMotor;

/// Turns movement orders into the motor's input: it follows paths, backs away, circles, and steps aside for others. A
/// leaf decides which messages carry those orders.
class Mover : public AIBase {
public:
    enum class Mode { none, inDirection, toPosition, fromPosition, circle };

    static constexpr float kWalk = 0.5f;
    static constexpr float kRun = 1;
    static constexpr float kSprint = 2;

    /// Sprinting from a point nearer than this starts with a roll.
    float RollTriggerDistance = 2;
    /// Seconds that a circler keeps on along a blocked side, swerving where it must, before it turns round.
    float CircleDelay = 2;
    /// Others within this distance are stepped round.
    float ObstructionRadius = 1.5f;
    bool DebugDestination = false;
    bool DebugPath = false;

    Mode mode() const { return mode_; }
    bool IsMoving() const { return isMoving_; }
    /// Where it stands, unless it is going to a position.
    Vec3 Destination() const { return mode_ == Mode::toPosition ? target_ : object().position(); }

    void ToWalkTo(Vec3 position) { MoveTo(position, kWalk); }
    void ToRunTo(Vec3 position) { MoveTo(position, kRun); }
    void ToSprintTo(Vec3 position) { MoveTo(position, kSprint); }
    // These three last a moment only.
    void ToWalkInDirection(Vec3 direction) { MoveInDirection(direction, kWalk); }
    void ToRunInDirection(Vec3 direction) { MoveInDirection(direction, kRun); }
    void ToSprintInDirection(Vec3 direction) { MoveInDirection(direction, kSprint); }
    /// Fleeing has one pace, whatever the order calls it.
    void ToRunFrom(Vec3 position) { MoveAbout(Mode::fromPosition, position); }
    void ToSprintFrom(Vec3 position);
    void ToCircle(Vec3 threat);
    void ToStopMoving() { mode_ = Mode::none; }
    void ToCrouch() { isCrouching_ = true; }
    void ToStopCrouching() { isCrouching_ = false; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;

    Ref<CharacterMotor> motor_;

private:
    /// What it does about a wall just ahead.
    enum class IfBlocked { Swerve, Replan };
    struct Oncoming;

    // ai_movement.cpp
    void MoveTo(Vec3 position, float speed);
    void MoveInDirection(Vec3 direction, float speed);
    void MoveAbout(Mode mode, Vec3 position);
    void OnThreatPosition(Vec3 position);
    void StepMode();
    void StepInDirection();
    void StepAway(Vec3 away);
    void StepCircle(Vec3 sideways);
    void move(Vec3 direction, float speed, IfBlocked ifBlocked);
    void Drive(Vec3 direction, float speed);
    bool canMoveInDirection(Vec3 direction) const;
    void updateDirection(Vec3 direction, bool force = false);

    // ai_movement_path.cpp
    void updatePath();
    void StepToPosition();
    void ReportIfUnreachable();
    void FollowPath();
    void CloseIn();
    Vec3 Corner(std::size_t index) const;
    Vec3 ToCurrentLeg() const;
    void DrawDebug() const;

    // ai_movement_dodge.cpp
    /// True when it has taken over this frame's movement.
    bool checkIncomingCollisions(Vec3 ownMovement, float speed);
    std::optional<Oncoming> AsOncoming(const Actor& other, Vec3 ownMovement) const;
    std::optional<Vec3> WayRound(const Oncoming& other, Vec3 ownMovement) const;
    void KeepDodging();

    Ref<Actor> actor_;
    Ref<NavObstacle> obstacle_;
    Mode mode_ = Mode::none;
    /// A position; in `inDirection` a direction.
    Vec3 target_;
    /// The last position asked for, which may differ a little from the target that was kept.
    Vec3 ordered_;
    float speed_ = kRun;
    float inDirectionLeft_ = 0;
    Vec3 announcedDirection_;
    bool isCrouching_ = false;
    bool isMoving_ = false;

    NavPath path_;
    /// The corner that the current leg starts from.
    std::size_t leg_ = 0;
    bool hasCheckedIfReachable_ = false;

    /// -1 or 1 once a way round has been chosen.
    int side_ = 0;
    std::optional<float> reversalIn_;
    float dodgeLeft_ = 0;
    Vec3 dodgeDirection_;
};

/// The mover that obeys the brain.
class AIMovement : public Behaviour<AIMovement, Mover> {
private:
    void Receive(const Envelope& envelope) override;
};

}  // namespace zv::Kelvro

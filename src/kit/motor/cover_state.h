#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zv::Kelvro {

class Cover;
class CoverSearch;

// The two ways along a cover, as seen facing it.
inline constexpr int kCoverLeft = -1;
inline constexpr int kCoverRight = 1;

Vec3 SideOf(const Cover& cover, int side);
/// Whether a heading points to that side of a cover, by at least `margin` degrees.
bool IsToSide(const Cover& cover, int side, float angle, float margin = 0);

/// The cover a character is using, its neighbours, and the way the character faces along it.
struct CoverState {
    /// The height from which a neighbouring cover counts as tall.
    static constexpr float TallThreshold = 1.1f;

    Ref<Cover> Main;
    Ref<Cover> LeftAdjacent;
    Ref<Cover> RightAdjacent;
    Vec3 Observer{0};   ///< Where the cover was last judged from.
    int Direction = 1;  ///< -1 facing left along the cover, +1 facing right.

    Ref<Cover> Adjacent(int side) const { return side == kCoverLeft ? LeftAdjacent : RightAdjacent; }
    bool In() const;
    bool IsTall() const;
    bool IsLeftAdjacentTall() const;
    bool IsRightAdjacentTall() const;
    bool HasLeftAdjacent() const;
    bool HasRightAdjacent() const;
    bool HasLeftCorner() const;
    bool HasRightCorner() const;
    bool IsStandingLeft() const { return Direction < 0; }
    bool IsStandingRight() const { return Direction > 0; }

    float ForwardAngle() const;
    Vec3 ForwardDirection() const;
    /// The yaw of a resting character: back against a tall wall, else along the cover.
    float FaceAngle(bool isCrouching) const;
    float MovementAngle() const { return ForwardAngle() + static_cast<float>(Direction) * 90; }
    float Width() const;
    float LeftAdjacentAngle() const;
    float RightAngleDiff() const;

    /// Takes the search's closest cover; true when that newly put the character in a cover.
    bool Take(CoverSearch& search, Vec3 observer);
    /// Keeps the cover for as long as the search still finds it or one of its neighbours.
    void Maintain(CoverSearch& search, Vec3 observer);
    void Clear();
    void StandLeft() { Direction = -1; }
    void StandRight() { Direction = 1; }
    void MoveToLeftAdjacent();
    void MoveToRightAdjacent();
    void MoveToAdjacent(int side) { side == kCoverLeft ? MoveToLeftAdjacent() : MoveToRightAdjacent(); }

private:
    void CopyAdjacent();
};

enum class AimStep { None, Enter, Aiming };

/// Raising the gun from a cover takes a moment, and so does lowering it.
struct CoverAimState {
    static constexpr float TimeEnterToAim = 0.2f;
    static constexpr float TimeAimToLeave = 0.15f;

    AimStep Step = AimStep::None;
    float Angle = 0;
    bool IsZoomed = false;
    float TimeLeftForNextStep = 0;
    bool LeaveAfterAiming = false;

    bool IsAiming() const { return Step != AimStep::None; }

    void Update();
    void CoverAim(float angle);
    /// Like `CoverAim`, but stays in `Enter` until the character has stepped clear of the wall.
    void WaitAim(float angle);
    /// Cuts a `WaitAim` down to the usual wait, once there is no step left to wait for.
    void StopWaiting();
    void FreeAim(float angle);
    void Leave();
    void ImmediateEnter();
    void ImmediateLeave();

private:
    void Enter(float angle, float seconds);
};

enum class CoverOffsetState { None, Entering, Using, Exiting };

/// One of the two steps that take a character clear of its cover to aim: sideways past a corner, or back.
struct CoverStep {
    CoverOffsetState state = CoverOffsetState::None;
    Vec3 offset{0};
    Vec3 target{0};

    bool IsUsed() const { return state == CoverOffsetState::Using; }
    bool IsEntering() const { return state == CoverOffsetState::Entering; }
    bool IsExiting() const { return state == CoverOffsetState::Exiting; }
    bool IsMoving() const { return IsEntering() || IsExiting(); }
    bool IsHeld() const { return IsEntering() || IsUsed(); }
    bool IsDueIn(bool wanted) const { return wanted && state == CoverOffsetState::None; }
    bool IsDueOut(bool wanted) const { return !wanted && IsUsed(); }

    /// Takes the step, or takes it back, with no animation.
    void Snap(bool wanted, Vec3 vector);
    /// Starts the animated change, when one is due.
    void Begin(bool wanted, Vec3 vector);
    /// Completes an animated change.
    void Finish();
};

}  // namespace zv::Kelvro

#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

class Actor;

enum class CoverClimb { No, Climb, Vault };

struct CoverUser {
    Ref<Kelvro::Actor> Actor;
    Vec3 Position{0};
};

/// One face of a wall to hide behind: a thin trigger, a unit box scaled by its object, looking into the wall. Its front
/// line is the face on the fighters' side.
class Cover : public Behaviour<Cover> {
public:
    static constexpr float TallThreshold = 1.2f;

    /// Whether that end is a corner to shoot around.
    bool OpenLeft = true;
    bool OpenRight = true;
    /// How near another cover's corner must be to continue this one.
    float AdjacentDistance = 1;
    /// Found when the level starts, unless set.
    Ref<Cover> LeftAdjacent;
    Ref<Cover> RightAdjacent;

    float Top() const { return object().position().y + Height() / 2; }
    float Bottom() const { return object().position().y - Height() / 2; }
    float Height() const { return object().scale().y; }
    float Width() const { return object().scale().x; }
    float Depth() const { return object().scale().z; }
    bool IsTall() const { return Height() > TallThreshold + kRoundingSlack; }
    /// Tall for somebody whose feet are at that height.
    bool CheckTall(float observer) const { return Top() - observer > TallThreshold; }

    /// The heading of `Forward`, in [0, 360).
    float Angle() const;
    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Left() const { return -Right(); }

    /// An end of the front line at height `y`; a positive offset goes on past it.
    Vec3 LeftCorner(float y, float offset = 0) const;
    Vec3 RightCorner(float y, float offset = 0) const;
    /// The nearest point of the front line, kept in from its ends and moved out from the wall, at the point's height.
    Vec3 ClosestPointTo(Vec3 point, float sideRadius, float frontRadius) const;
    Vec3 ClosestPointTo(Vec3 point, float leftSideRadius, float rightSideRadius, float frontRadius) const;
    /// `isOld` is more lenient, for the cover already in use.
    bool IsInFront(Vec3 observer, bool isOld) const;
    bool IsByLeftCorner(Vec3 position, float distance) const;
    bool IsByRightCorner(Vec3 position, float distance) const;
    // -1 for the left corner, 1 for the right.
    int ClosestCornerTo(Vec3 point, float radius, Vec3& position) const;
    int ClosestCornerToSegment(Vec3 a, Vec3 b, float radius, Vec3& position) const;

    bool IsLeftAdjacent(const Cover& other, Vec3 position) const;
    bool IsRightAdjacent(const Cover& other, Vec3 position) const;
    /// Near that position, and turned from this cover by an angle within the range.
    bool isAdjacent(const Cover& other, Vec3 position, float minAngle, float maxAngle) const;

    // Whether a heading points into, away from or along the cover. A margin narrows the half circle on both sides.
    bool IsFront(float angle, float margin = 0) const;
    bool IsBack(float angle, float margin = 0) const;
    bool IsLeft(float angle, float margin = 0) const;
    bool IsRight(float angle, float margin = 0) const;
    bool IsFrontField(float angle, float field) const { return IsFront(angle, (180 - field) / 2); }
    bool IsLeftField(float angle, float field) const { return IsLeft(angle, (180 - field) / 2); }
    bool IsRightField(float angle, float field) const { return IsRight(angle, (180 - field) / 2); }

    CoverClimb GetClimbAt(Vec3 position, float radius, float maxClimbHeight, float maxVaultHeight,
                          float maxVaultDistance) const;

    /// An entry's actor may have been destroyed.
    const std::vector<CoverUser>& Users() const { return users_; }
    void RegisterUser(Ref<Actor> actor, Vec3 position);
    void UnregisterUser(Ref<Actor> actor);

private:
    /// A height that has been through a parent's scale is no longer exact.
    static constexpr float kRoundingSlack = 1e-4f;

    void OnStart() override;
    bool IsTurnedBy(const Cover& other, float minAngle, float maxAngle) const;
    Ref<Cover> FindNeighbour(int side) const;

    std::vector<CoverUser> users_;
};

}  // namespace zv::Kelvro

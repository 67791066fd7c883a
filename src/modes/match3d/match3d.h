#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum_names.h"

// A small matching game: toys fall into a box, and two alike that are dragged onto the platform vanish. It has no
// score and no end, and only `--scene MATCH3D` opens it.
namespace zv::Match3D {

NAMED_ENUM(MatchObjectID, Cube_1, Cube_2, Cube_3, Cube_4, Cube_5, Cube_6, Sphere_1, Sphere_2, Sphere_3, Sphere_4,
           Sphere_5, Sphere_6, Capsule_1, Capsule_2, Capsule_3, Capsule_4, Capsule_5, Capsule_6, Cylinder_1, Cylinder_2,
           Cylinder_3, Cylinder_4, Cylinder_5, Cylinder_6)

/// On each toy, beside its `RigidBody`.
class MatchObjectIdentifier : public Behaviour<MatchObjectIdentifier> {
public:
    MatchObjectID objectID = MatchObjectID::Capsule_1;
};

/// A rectangle of the floor.
struct Limits {
    float xAxisMinValue = 0;
    float xAxisMaxValue = 0;
    float zAxisMinValue = 0;
    float zAxisMaxValue = 0;
};

/// Drops two of each toy into the upper part of the box, then opens the rest and lets the player drag.
class Match3DLevelManager : public Behaviour<Match3DLevelManager> {
public:
    Ref<Object> leftBoundary;
    Ref<Object> rightBoundary;
    Ref<Object> upsideBoundary;
    Ref<Object> downsideBoundary;
    /// Keeps the falling toys off the platform.
    Ref<Object> downsideBoundaryForObjectsInstantiating;
    std::vector<Ref<Object>> matchObjects;

    Sequence StartObjectInstantiation();

private:
    void OnEnable() override { StartSequence(StartObjectInstantiation()); }
    /// From the top of the box down to that wall, less a margin all round.
    Limits AreaAbove(const Object& lowerWall) const;
};

/// Lets the first finger lift a toy and carry it about.
class Dragging : public Behaviour<Dragging> {
public:
    bool isDraggingAllowed = false;
    /// Empty while nothing is held.
    Ref<Object> objectToDrag;

    bool isDragging() const { return static_cast<bool>(objectToDrag); }
    /// Allows dragging.
    void SetDragLimits(Limits limits);

private:
    void OnUpdate() override;
    void Grab(Vec2 pixel);
    void Carry(Vec2 pixel);
    void HoldAt(Vec3 position);
    void Release();

    Limits limits_;
};

/// One of the platform's two slots.
struct MatchPlatformObjectInfo {
    Ref<Object> placementHolderObj;
    bool isEmpty = true;
    MatchObjectID objectID = MatchObjectID::Capsule_1;
    Ref<Object> objectPlaced{};
};

/// A trigger that takes any first toy, then only its twin.
class MatchObjectPlatform : public Behaviour<MatchObjectPlatform> {
public:
    MatchPlatformObjectInfo firstObject;
    MatchPlatformObjectInfo secondObject;
    /// The mass of the toy placed last, which is immovable while it is here.
    float colliderOldMassValue = 1;
    // For sounds and sparkle.
    Event<> placed, refused, matched;

    Sequence StartObjectsMatching(float wait, Ref<Object> first, Ref<Object> second);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Put(MatchPlatformObjectInfo& slot, const MatchObjectIdentifier& toy);
};

}  // namespace zv::Match3D

#pragma once

#include "engine/core/object.h"

namespace zv {

/// What a bake takes in, and who is to walk on the result.
struct NavSettings {
    /// Solid colliders on these layers count, wherever they are in the world, unless physics moves them.
    LayerMask layers = kAllLayers;
    /// The part of the world to cover. Empty: all of it. A smaller one bakes faster.
    Bounds area;
    /// How far the mesh stays from walls and drops.
    float clearance = 0.375f;
    float headroom = 1.9f;
    float stepHeight = 0.2f;
    float maxSlope = 45;
    /// The finest detail; it is coarsened for an area much over 100 by 100 metres.
    float cellSize = 0.125f;
};

/// Bakes the world's navigation mesh, which lasts until this component goes or another one bakes.
class NavSurface : public Behaviour<NavSurface> {
public:
    NavSettings settings;
    /// Bakes in `OnStart` unless `Bake` was called before.
    bool bakeOnStart = false;

    /// Takes the colliders as they stand at this instant. Logs a warning, and leaves no mesh, if nothing is walkable.
    void Bake();

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// A box that the mesh leaves out although no collider is there. It stays where the bake found it; switching it off or
/// on afterwards costs another bake at the next query.
class NavObstacle : public Behaviour<NavObstacle> {
public:
    Vec3 center;
    Vec3 size{1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zv

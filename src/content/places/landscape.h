#pragma once

#include <functional>
#include <string>

#include "content/modelling/shape.h"
#include "engine/core/ref.h"
#include "engine/render/resources.h"

namespace zv {
class Generator;
class Object;
}  // namespace zv

// What stands round an arena. The shapes are cheap, meant to be seen from afar, and stand on the origin.
namespace zv::content {

Shape RoundTree(float height, Color leaves);
Shape PineTree(float height, Color needles, bool snowy = false);
Shape PalmTree(float height);
Shape Hill(float radius, float height, Color color);
Shape Mountain(float radius, float height, Color rock, Color cap);
Shape CastleTower(float height, Color stone, Color roof);
Shape Windmill(float height);
Shape FerrisWheel(float height);
Shape HotAirBalloon(float radius, Color stripe, Color otherStripe);
Shape Lollipop(float height, Color swirl);
Shape IceSpire(float height);
Shape SteppedPyramid(float height, Color stone);
Shape BlockTower(float height, int seed);
/// Flat land to the horizon round a hole, so that none is drawn underneath the arena's own floor.
Shape LandAround(Vec2 hole);

/// `count` shapes scattered on a ring, each turned to face its middle. The same arguments give the same ring.
std::vector<Shape> Ring(int count, float innerRadius, float outerRadius, const std::function<Shape(Generator&)>& make);

/// Merges far scenery into a few meshes by its bearing from the origin, so that what is behind the camera is culled.
/// Given the room where every camera of the place stays, what faces away from all of it is left out.
std::vector<MeshPtr> MergeByBearing(const std::vector<Shape>& shapes, const Bounds& eyes = {});
/// Shows them under a new child, without shadows or paint.
Ref<Object> AddBackdrop(Ref<Object> parent, const std::vector<MeshPtr>& meshes, MaterialPtr material = {});

}  // namespace zv::content

#pragma once

#include "content/modelling/shape.h"

// The shapes that models are made of. They are white, centred on the origin and stand along y unless they say
// otherwise. On round ones the left half of a picture lies on the back (-z) and the right half on the front.
namespace zv::content {

/// While one is alive, round shapes get about half their sides, which makes a lighter copy of a model to be seen from
/// far away. Not for use from two threads.
class CoarseDetail {
public:
    CoarseDetail();
    ~CoarseDetail();
    CoarseDetail(const CoarseDetail&) = delete;
    CoarseDetail& operator=(const CoarseDetail&) = delete;
};

/// `columns` by `rows` quads through `point(u, v)`. Seen from its front, u runs right and v down, both from 0 to 1.
Shape Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point, float creaseDegrees = 180);
/// A flat picture that faces -z, towards a camera that looks forward.
Shape Card(Vec2 size);
/// A flat rectangle that faces up, in `cells` squares each way.
Shape Floor(Vec2 size, int cells = 1);

/// 12 triangles; each face shows the whole picture.
Shape Box(Vec3 size);
/// 44 triangles with one step in each corner, 108 with two, 204 with three.
Shape RoundedBox(Vec3 size, float radius, int steps = 1);
/// About `sides` squared triangles.
Shape Ball(float radius, int sides = 12);
Shape Egg(Vec3 radii, int sides = 12);
/// The upper half of an egg, open underneath, with its rim at y = 0.
Shape Dome(Vec3 radii, int sides = 12);
/// An inflated box: an egg at `squareness` 0, nearly a box at 1.
Shape Pillow(Vec3 size, float squareness = 0.5f, int sides = 16);
/// With edges rounded off by `bevel`.
Shape Cylinder(float radius, float height, int sides = 12, float bevel = 0);
/// With its base at y = 0.
Shape Cone(float radius, float height, int sides = 12);
/// A ring lying flat.
Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);
/// Two balls and the skin between them.
Shape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
/// A cylinder between two points.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6);

/// Spins a profile of (radius, height) points, listed from the bottom up. Radius 0 closes an end.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 12, float creaseDegrees = 50);

/// A slice through a lofted body.
struct Section {
    float y = 0;
    float halfWidth = 0;
    float halfDepth = 0;
    float z = 0;
};
/// A smooth skin over sections listed from the bottom up; a picture is spread evenly over its height.
Shape Loft(const std::vector<Section>& sections, int sides = 12, float squareness = 0);

/// A point of a tube's path.
struct Knot {
    Vec3 position;
    float radius = 0;
};
/// A round tube on a smooth curve through the knots, `steps` rings from one to the next. Radius 0 closes an end.
Shape Tube(const std::vector<Knot>& knots, int sides = 6, int steps = 1);

/// Gives an outline in the xy plane a thickness along z. It may be concave and run either way round.
Shape Extrude(std::vector<Vec2> outline, float depth, float bevel = 0);
/// The same for a side view, as (z, y) points, with its thickness along x: fins, stocks and crests.
Shape ExtrudeSide(std::vector<Vec2> outline, float width, float bevel = 0);
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

}  // namespace zv::content

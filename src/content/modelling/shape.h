#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace zv::content {

struct ShapeVertex {
    Vec3 position;
    Vec3 normal;
    /// (0, 0) is a picture's top left.
    Vec2 uv;
    Color color = kWhite;
    /// The vertex follows `bone`, and `nextBone` by the fraction `blend`.
    int bone = 0;
    int nextBone = 0;
    float blend = 0;
};

/// Where along a limb `bone` takes over from the bone before it, and over what length it does.
struct LimbJoint {
    int bone = 0;
    float at = 0;
    float softness = 0;
};

/// Triangles being modelled. Every operation returns a changed copy, so a part is one expression and can be used again:
///
///     const Shape wheel = Cylinder(0.3f, 0.2f).Turned({0, 0, 90}).Painted(0x303040);
///     Shape cart = RoundedBox({1, 0.5f, 2}, 0.1f).At({0, 0.6f, 0}).Painted(0xE04040);
///     cart += wheel.At({0.6f, 0.3f, 0}).Paired();
///
/// A triangle (a, b, c) faces along `Cross(b - a, c - a)`.
class Shape {
public:
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Out of line, because a model is thousands of temporaries.
    Shape();
    Shape(const Shape&);
    Shape(Shape&&) noexcept;
    Shape& operator=(const Shape&);
    Shape& operator=(Shape&&) noexcept;
    ~Shape();

    Shape& operator+=(const Shape& other);
    Shape operator+(const Shape& other) const;
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    Bounds bounds() const;

    // Placing.
    Shape At(Vec3 offset) const;
    /// About the origin, by pitch, yaw and roll.
    Shape Turned(Vec3 degrees) const;
    Shape Rotated(Quat rotation) const;
    /// Turned so that what pointed up points along `direction`.
    Shape Along(Vec3 direction) const;
    /// A negative factor mirrors.
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float factor) const;
    Shape Transformed(const Mat4& matrix) const;
    /// Its mirror image across x = 0.
    Shape Mirrored() const;
    /// The shape and its mirror image.
    Shape Paired() const;
    /// `count` copies, each one `step` further.
    Shape Repeated(int count, Vec3 step) const;
    /// `count` copies spread evenly round an axis through the origin.
    Shape Around(int count, Vec3 axis = kUp) const;

    // Forming.
    /// Moves every point, then smooths.
    Shape Warped(const std::function<Vec3(Vec3)>& move, float creaseDegrees = 180) const;
    /// Narrows or widens from full size at the bottom to `topScale` at the top.
    Shape Tapered(float topScale) const;
    /// Dents and bulges by up to `depth`, in lumps about `size` across: rocks, bushes, clouds.
    Shape Lumpy(float depth, float size, int seed = 0) const;
    /// Recomputes normals; edges sharper than `creaseDegrees` stay sharp.
    Shape Smoothed(float creaseDegrees = 180) const;
    /// Welds the corners that lie in one cube of `cell` metres, follow the same bones, show about the same spot of a
    /// picture and face about the same way, and drops the triangles that this flattens: a lighter copy to be seen from
    /// far away. Corners welded apart all move to the middle of their cube, so no gap opens between them.
    Shape Welded(float cell) const;
    /// Seen from the other side.
    Shape Inverted() const;
    Shape TwoSided() const;
    /// Only what lies on the side of the plane through `point` that `direction` points to. The cut is left open.
    Shape Clipped(Vec3 point, Vec3 direction) const;
    /// Only the triangles whose front some point of `eyes` sees: for scenery whose cameras all stay in `eyes`, and
    /// which is drawn one-sided, what is left looks the same from there and costs less.
    Shape SeenFrom(const Bounds& eyes) const;

    // Colouring. A vertex colour multiplies the material's colour and texture.
    Shape Painted(Color color) const;
    Shape Painted(unsigned hex) const;
    Shape PaintedBy(const std::function<Color(const ShapeVertex&)>& color) const;
    /// Blends from one colour at the bottom to another at the top.
    Shape Graded(Color bottom, Color top) const;
    /// Paints what lies between two distances along `axis`, cutting triangles so that the edges are crisp.
    Shape Banded(Vec3 axis, float from, float to, Color color) const;
    /// Bakes shading: darker underneath, and in folds and corners about `reach` across. Do it last, on the whole model.
    Shape Shaded(float reach, float strength = 0.4f) const;
    /// Darkens towards y = 0, up to `height`, so that it sits on the ground.
    Shape Grounded(float height, float strength = 0.3f) const;

    // Texturing.
    /// Squeezes the shape's own 0..1 coordinates into a region of a texture; a region without size is one flat swatch.
    Shape Mapped(Rect region) const;
    /// Projects a picture that covers the shape's bounds, with its top towards `up` and its right towards `right`.
    Shape Projected(Vec3 right, Vec3 up = kUp) const;
    /// Repeats a texture every `metres`, projected on each face from its nearest axis.
    Shape Tiled(float metres) const;

    // Skinning.
    Shape BoundTo(int bone) const;
    /// Hands the shape from `firstBone` on from bone to bone at distances along `axis`, which must ascend.
    Shape BoundAlong(Vec3 axis, int firstBone, std::initializer_list<LimbJoint> joints) const;
};

}  // namespace zv::content

#pragma once

#include <array>

#include "engine/core/object.h"

namespace zv {

/// The volume that a camera or a light sees.
class Frustum {
public:
    /// Sees everything.
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// May say yes to a box just beyond a corner; never says no to one in view.
    bool Sees(const Bounds& bounds) const;
    bool Sees(Vec3 centre, float radius) const;
    /// Whether any place the box passes through on its way along `along` may be in view, as for a shadow.
    bool SeesSwept(const Bounds& bounds, Vec3 along) const;
    /// The same volume in the space of an object; good for boxes only, as its planes may be scaled.
    Frustum SeenFrom(const Mat4& toWorld) const;

private:
    std::array<Vec4, 6> planes_{};
};

struct Lens {
    /// Half the width and height of what is seen at that distance.
    Vec2 HalfExtentAt(float distance, float aspect) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// On a screen narrower than this width to height, the view keeps the width it has at this shape and shows more
    /// above and below instead, so that nothing framed for a wide screen falls off the sides. 0: the height is kept.
    float narrowestAspect = 0;
    /// Above 0, the view is parallel and this many metres high.
    float parallelHeight = 0;
    float nearPlane = 0.1f;
    float farPlane = 600;
};

/// Where a picture is taken from.
struct View {
    View() = default;
    View(Vec3 eye, Quat rotation, const Lens& lens, float aspect, LayerMask layers = kAllLayers);

    bool Shows(int layer) const { return (layers & MaskOf(layer)) != 0; }

    Vec3 eye;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    Mat4 worldToClip;
    Frustum frustum;
    LayerMask layers = kAllLayers;
    /// Seen along `forward` from afar, as the sun sees, rather than from `eye`.
    bool parallel = false;
};

}  // namespace zv

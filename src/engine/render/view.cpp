/*
 * Turns a lens and a pose into a clip matrix, and that matrix into six planes that boxes and
 * spheres are tested against. A plane's normal points inwards, so a shape is out of view once it
 * lies wholly on the negative side of one plane.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zv {
namespace {

Mat4 Projection(const Lens& lens, float aspect) {
    if (lens.parallelHeight > 0) {
        const Vec2 half = lens.HalfExtentAt(0, aspect);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearPlane, lens.farPlane);
    }
    // At distance 1 the half height is the tangent of half the angle. Going through it, not
    // through fieldOfView, brings in the clamping and the widening for narrow screens.
    const float angle = 2 * std::atan(lens.HalfExtentAt(1, aspect).y);
    return glm::perspectiveLH_NO(angle, aspect, lens.nearPlane, lens.farPlane);
}

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // In clip space a visible point has -w <= x <= w, which gives the planes w + x >= 0 and w
        // - x >= 0; likewise for y and z.
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
    for (Vec4& plane : planes_) plane /= Length(Vec3(plane));
}

bool Frustum::Sees(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    const Vec3 centre = bounds.centre();
    const Vec3 half = bounds.max - centre;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // The absolute normal picks the corner farthest inside. Both sides of the sum scale with
        // the plane, so its length does not matter here, as it does for a sphere's radius.
        return Dot(Vec3(plane), centre) + plane.w + Dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

// The swept box is out of view only if both of its ends are beyond the same plane.
bool Frustum::SeesSwept(const Bounds& bounds, Vec3 along) const {
    if (bounds.empty()) return false;
    const Vec3 centre = bounds.centre();
    const Vec3 half = bounds.max - centre;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        const float nearest = Dot(Vec3(plane), centre) + plane.w + Dot(glm::abs(Vec3(plane)), half);
        // With that corner 2 outside and a path leading 3 inwards, the end is 1 inside, so the
        // plane does not rule the box out.
        return std::max(nearest, nearest + Dot(Vec3(plane), along)) >= 0;
    });
}

bool Frustum::Sees(Vec3 centre, float radius) const {
    return std::ranges::all_of(planes_,
                               [&](const Vec4& plane) { return Dot(Vec3(plane), centre) + plane.w >= -radius; });
}

Frustum Frustum::SeenFrom(const Mat4& toWorld) const {
    Frustum local = *this;
    // A row vector times the matrix carries a plane from world to object space without an inverse.
    for (Vec4& plane : local.planes_) plane = plane * toWorld;
    return local;
}

Vec2 Lens::HalfExtentAt(float distance, float aspect) const {
    // A field of view that is not a number sees as much as a new camera does.
    const float degrees = std::isnan(fieldOfView) ? Lens().fieldOfView : std::clamp(fieldOfView, 0.1f, 179.0f);
    const float framed = parallelHeight > 0 ? parallelHeight / 2 : distance * std::tan(Radians(degrees) / 2);
    // With narrowestAspect 1.5, an aspect of 0.75 doubles a framed half height of 1 to 2, and the
    // half width stays 1.5.
    const float halfHeight = aspect > 0 && aspect < narrowestAspect ? framed * narrowestAspect / aspect : framed;
    return {halfHeight * aspect, halfHeight};
}

// The frustum is built from worldToClip, which must therefore stay declared before it.
View::View(Vec3 eye, Quat rotation, const Lens& lens, float aspect, LayerMask layers)
    : eye(eye),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      worldToClip(Projection(lens, aspect) * glm::translate(glm::mat4_cast(Inverse(rotation)), -eye)),
      frustum(worldToClip),
      layers(layers),
      parallel(lens.parallelHeight > 0) {}

}  // namespace zv

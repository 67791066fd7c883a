/*
 * Turns a flat outline into a solid with bevelled edges, centred on z = 0. The outline is first
 * brought to positive area, on which both the triangulation and the inset rely. A rim of four
 * levels joins the two faces, and one triangulated cap closes the front and, mirrored, the back.
 */
#include <algorithm>
#include <numeric>

#include "content/modelling/primitives.h"

namespace zv::content {
namespace {

constexpr float kCreaseDegrees = 50;

// Twice the signed area of the triangle, positive when a, b, c turn from +x towards +y.
float Turning(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turning(outline[0], outline[i - 1], outline[i]);
    return area / 2;
}

/// Fills an outline of positive area by cutting off one corner after another.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    // `left` holds numbers of points in `outline`, so the triangles keep the original numbering
    // while corners disappear.
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    const auto at = [&](std::size_t i) { return left[i % left.size()]; };
    // A corner can go if it bulges outwards and no remaining point lies in or on its triangle.
    // Points at the same place as one of its three corners do not count, so an outline may touch
    // itself there.
    const auto canCut = [&](std::size_t i) {
        const Vec2 a = outline[at(i)], b = outline[at(i + 1)], c = outline[at(i + 2)];
        return Turning(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && Turning(a, b, p) >= 0 && Turning(b, c, p) >= 0 &&
                          Turning(c, a, p) >= 0;
               });
    };
    // Each round removes one point, so n points give n - 2 triangles. If no corner passes the
    // test, `i` stops at the last one and that is cut regardless, which keeps the loop finite.
    while (left.size() >= 3) {
        std::size_t i = 0;
        while (i + 1 < left.size() && !canCut(i)) ++i;
        triangles.insert(triangles.end(), {at(i), at(i + 1), at(i + 2)});
        left.erase(left.begin() + (i + 1) % left.size());
    }
    return triangles;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    const std::size_t count = outline.size();
    const auto inward = [&](std::size_t edge) {
        const Vec2 along = Normalized(outline[(edge + 1) % count] - outline[edge % count]);
        return Vec2(-along.y, along.x);
    };
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = inward(i + count - 1), after = inward(i);
        // Moves both edges at the point inwards by `distance`: at a right angle the normals (1, 0)
        // and (0, 1) give a shift of (distance, distance). The lower limit of 0.5 keeps the shift
        // at sharp tips within twice the distance.
        inset.push_back(outline[i] + (before + after) * distance / std::max(0.5f, 1 + glm::dot(before, after)));
    }
    return inset;
}

/// The flat face towards +z.
Shape Cap(const std::vector<Vec2>& outline, const std::vector<std::uint32_t>& triangles, float z) {
    Shape cap;
    for (const Vec2& point : outline) {
        ShapeVertex& vertex = cap.vertices.emplace_back();
        vertex.position = Vec3(point, z);
        vertex.normal = kForward;
    }
    cap.indices = triangles;
    return cap;
}

}  // namespace

Shape Extrude(std::vector<Vec2> outline, float depth, float bevel) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const std::vector<Vec2> face = Inset(outline, bevel);
    const float z = depth / 2;
    const int count = static_cast<int>(outline.size());
    const float levels[] = {z, z - bevel, bevel - z, -z};
    Shape rim = Surface(
        count, 3,
        [&](float u, float v) {
            const int level = std::clamp(RoundToInt(v * 3), 0, 3);
            // Levels 0 and 3 take the inset face, 1 and 2 the full outline. Both u = 0 and u = 1
            // land on point 0, which closes the ring.
            return Vec3((level % 3 == 0 ? face : outline)[RoundToInt((1 - u) * count) % count], levels[level]);
        },
        kCreaseDegrees);
    // Rounds the bevel into the faces, which stay flat.
    for (ShapeVertex& vertex : rim.vertices)
        if (bevel > 0 && std::abs(vertex.position.z) == z) vertex.normal = kForward * Sign(vertex.position.z);

    // The triangles come from the outline but fit the face, because `Inset` returns one point for
    // each outline point in the same order.
    const Shape cap = Cap(face, Triangulate(outline), z);
    return (rim + cap + cap.Scaled({1, 1, -1})).Projected(kRight);
}

Shape ExtrudeSide(std::vector<Vec2> outline, float width, float bevel) {
    return Extrude(std::move(outline), width, bevel).Turned({0, -90, 0});
}

// Starts with an outer tip on +y and alternates between the radii: five points give ten corners,
// 36 degrees apart.
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = kPi * i / points;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

}  // namespace zv::content

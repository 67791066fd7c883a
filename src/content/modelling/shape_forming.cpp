/*
 * Reshapes triangle meshes and hands back new ones, leaving the source as it was. Cuts and bands
 * go through Beyond, which keeps what lies on one side of a plane. Bending goes through Warped,
 * which moves the vertices and then has Smoothed work out fresh normals, as the old ones no longer
 * fit. Smoothed sorts the corners by place first, so that it can handle those that meet as one
 * group.
 */
#include <numeric>
#include <tuple>

#include "content/modelling/noise.h"
#include "content/modelling/shape.h"

namespace zv::content {
namespace {

/// Points closer than this are one point.
constexpr float kWeldDistance = 1e-4f;

/// The indices' own positions in their list, ordered so that corners that meet lie together, and where each lies.
struct SortedCorners {
    std::vector<std::uint32_t> order;
    std::vector<std::tuple<int, int, int>> places;
};

SortedCorners SortCorners(const Shape& shape) {
    SortedCorners corners;
    for (const std::uint32_t index : shape.indices) {
        // The odd offset keeps round numbers, which models are full of, away from the cells' borders.
        const glm::ivec3 cell(glm::floor(shape.vertices[index].position / kWeldDistance + 0.4137f));
        corners.places.emplace_back(cell.x, cell.y, cell.z);
    }
    corners.order.resize(shape.indices.size());
    std::iota(corners.order.begin(), corners.order.end(), 0u);
    // Stable, so that corners in one cell keep the order of the index list and a shape gives the
    // same vertices each time.
    std::ranges::stable_sort(corners.order, {}, [&](std::uint32_t corner) { return corners.places[corner]; });
    return corners;
}

/// The face's normal, and its angle at the corner as the say it has in a smooth normal.
Vec4 CornerNormal(const Shape& shape, std::size_t corner) {
    // For corner 7 this is 6, and steps 0, 1 and 2 reach corners 7, 8 and 6. Going round in the
    // triangle's own order gives the same normal from each of its corners.
    const std::size_t first = corner - corner % 3;
    const auto point = [&](std::size_t step) {
        return shape.vertices[shape.indices[first + (corner + step) % 3]].position;
    };
    const Vec3 a = Normalized(point(1) - point(0));
    const Vec3 b = Normalized(point(2) - point(0));
    // Rounding can push the dot product just past 1, where acos gives NaN. Weighing by angle keeps
    // a square fair: its corner counts 90 degrees whether one triangle fills it or two share it at
    // 45 each.
    return {Normalized(Cross(a, b)), std::acos(std::clamp(Dot(a, b), -1.0f, 1.0f))};
}

ShapeVertex Between(const ShapeVertex& a, const ShapeVertex& b, float t) {
    ShapeVertex mixed = t < 0.5f ? a : b;
    mixed.position = Lerp(a.position, b.position, t);
    mixed.normal = Normalized(Lerp(a.normal, b.normal, t));
    mixed.uv = Lerp(a.uv, b.uv, t);
    mixed.color = Lerp(a.color, b.color, t);
    return mixed;
}

/// What lies beyond `distance` along `axis`. A face in the plane itself is kept only if `keepFlush`.
Shape Beyond(const Shape& shape, Vec3 axis, float distance, bool keepFlush) {
    constexpr std::uint32_t kUnmade = ~0u;
    Shape kept;
    std::vector<std::uint32_t> copies(shape.vertices.size(), kUnmade);
    const auto add = [&](const ShapeVertex& vertex) {
        kept.vertices.push_back(vertex);
        return static_cast<std::uint32_t>(kept.vertices.size() - 1);
    };
    const auto height = [&](std::uint32_t index) {
        const float above = Dot(shape.vertices[index].position, axis) - distance;
        // Snapping to exactly 0 lets the tests below compare with 0, and spares a corner that is
        // on the plane from being cut into a sliver.
        return std::abs(above) < kWeldDistance ? 0 : above;
    };
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        const std::uint32_t* corner = &shape.indices[first];
        const float heights[] = {height(corner[0]), height(corner[1]), height(corner[2])};
        const bool flush = heights[0] == 0 && heights[1] == 0 && heights[2] == 0;
        if (flush ? !keepFlush : std::ranges::max(heights) <= 0) continue;

        std::uint32_t polygon[4];
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const int next = (i + 1) % 3;
            if (heights[i] >= 0) {
                if (copies[corner[i]] == kUnmade) copies[corner[i]] = add(shape.vertices[corner[i]]);
                polygon[count++] = copies[corner[i]];
            }
            // A corner at 0 gives a product of 0, so it serves as it is and no cut is added.
            // Heights 2, 1 and -1 keep two corners and cut at t = 1/2 and t = 1/3, which makes
            // four points and two triangles. Heights 2, -1 and -1 make one. The cut is left open,
            // without a lid.
            if (heights[i] * heights[next] < 0) {
                const float t = heights[i] / (heights[i] - heights[next]);
                polygon[count++] = add(Between(shape.vertices[corner[i]], shape.vertices[corner[next]], t));
            }
        }
        for (int i = 2; i < count; ++i)
            kept.indices.insert(kept.indices.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    return kept;
}

}  // namespace

Shape Shape::Smoothed(float creaseDegrees) const {
    // A cosine is at least -1, so -2 lets all faces join. Otherwise the small margin lets in faces
    // that meet at just the crease angle, despite rounding.
    const float creaseCosine = creaseDegrees >= 180 ? -2 : std::cos(Radians(creaseDegrees)) - 1e-4f;
    const SortedCorners corners = SortCorners(*this);
    Shape smooth;
    smooth.indices.resize(indices.size());
    std::vector<Vec4> faces;
    // The step is the size of the group just done. That is at least 1, since a group's first
    // corner matches itself, so the loop moves on.
    for (std::size_t begin = 0; begin < indices.size(); begin += faces.size()) {
        const std::uint32_t* meeting = &corners.order[begin];
        faces.clear();
        for (std::size_t i = 0; begin + i < indices.size() && corners.places[meeting[i]] == corners.places[*meeting];
             ++i)
            faces.push_back(CornerNormal(*this, meeting[i]));

        for (std::size_t i = 0; i < faces.size(); ++i) {
            Vec3 sum(0);
            // Each face is compared with the corner's own, not along a chain. With faces at 0, 40
            // and 80 degrees and a crease of 50, the middle one blends all three and the outer
            // ones two.
            for (const Vec4& face : faces)
                if (Dot(Vec3(face), Vec3(faces[i])) >= creaseCosine) sum += Vec3(face) * face.w;
            const Vec3 normal = Normalized(sum);

            // Corners share a vertex only if they shared one before and got the same normal, so
            // seams in uv or colour stay split. Only earlier corners of the group are searched, as
            // their new indices are already set.
            const std::uint32_t* twin = std::find_if(meeting, meeting + i, [&](std::uint32_t earlier) {
                return indices[earlier] == indices[meeting[i]] &&
                       smooth.vertices[smooth.indices[earlier]].normal == normal;
            });
            if (twin != meeting + i) {
                smooth.indices[meeting[i]] = smooth.indices[*twin];
            } else {
                smooth.indices[meeting[i]] = static_cast<std::uint32_t>(smooth.vertices.size());
                smooth.vertices.emplace_back(vertices[indices[meeting[i]]]).normal = normal;
            }
        }
    }
    return smooth;
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& move, float creaseDegrees) const {
    Shape warped = *this;
    for (ShapeVertex& vertex : warped.vertices) vertex.position = move(vertex.position);
    return warped.Smoothed(creaseDegrees);
}

Shape Shape::Tapered(float topScale) const {
    const Bounds box = bounds();
    const Vec3 centre = box.centre();
    Shape tapered = *this;
    const float slope = (topScale - 1) / std::max(box.size().y, kWeldDistance);
    for (ShapeVertex& vertex : tapered.vertices) {
        const float scale = 1 + slope * (vertex.position.y - box.min.y);
        const Vec3 outward = Flat(vertex.position - centre);
        vertex.position += outward * (scale - 1);
        // Slanted sides tilt the normals too. With a height of 2 and a top scale of 0.5 the slope
        // is -0.25, so a normal of (1, 0, 0) at 1 outward becomes (1, 0.25, 0) before it is
        // normalized.
        vertex.normal.y = vertex.normal.y * std::max(scale, kWeldDistance) - slope * Dot(vertex.normal, outward);
        vertex.normal = Normalized(vertex.normal);
    }
    return tapered;
}

Shape Shape::Lumpy(float depth, float size, int seed) const {
    return Warped([=](Vec3 p) {
        return p + depth * Vec3(Noise(p / size, seed), Noise(p / size, seed + 101), Noise(p / size, seed + 202));
    });
}

Shape Shape::Clipped(Vec3 point, Vec3 direction) const {
    const Vec3 axis = Normalized(direction);
    return Beyond(*this, axis, Dot(point, axis), true);
}

// A triangle faces an eye when the eye is in front of its plane. That is linear in the eye, so the corners of the box
// are the only eyes to try.
Shape Shape::SeenFrom(const Bounds& eyes) const {
    constexpr std::uint32_t kUnmade = ~0u;
    Shape kept;
    std::vector<std::uint32_t> copies(vertices.size(), kUnmade);
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::uint32_t* corner = &indices[first];
        const Vec3 a = vertices[corner[0]].position;
        const Vec3 front = Cross(vertices[corner[1]].position - a, vertices[corner[2]].position - a);
        bool seen = false;
        for (int i = 0; i < 8 && !seen; ++i) {
            const Vec3 eye{i & 1 ? eyes.max.x : eyes.min.x, i & 2 ? eyes.max.y : eyes.min.y,
                           i & 4 ? eyes.max.z : eyes.min.z};
            // Only the sign counts, so `front` need not be normalized. Triangles seen edge-on or
            // without area give 0 and are kept.
            seen = Dot(front, eye - a) >= 0;
        }
        if (!seen) continue;
        for (int i = 0; i < 3; ++i) {
            if (copies[corner[i]] == kUnmade) {
                copies[corner[i]] = static_cast<std::uint32_t>(kept.vertices.size());
                kept.vertices.push_back(vertices[corner[i]]);
            }
            kept.indices.push_back(copies[corner[i]]);
        }
    }
    return kept;
}

Shape Shape::Banded(Vec3 axis, float from, float to, Color color) const {
    axis = Normalized(axis);
    const Shape band = Beyond(Beyond(*this, axis, from, true), -axis, -to, true);
    // The outer pieces leave out faces that lie in the two planes, as the band already holds them.
    // `from` must not exceed `to`, or the outer pieces would overlap.
    return Beyond(*this, -axis, -from, false) + band.Painted(color) + Beyond(*this, axis, to, false);
}

}  // namespace zv::content

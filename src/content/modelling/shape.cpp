/*
 * Implements the operations that turn one mesh into another. Apart from `+=` and assignment, they
 * leave the source alone and return a new Shape. Turning, scaling and mirroring all end in
 * Transformed, which keeps normals and winding in step with the positions. Colouring, mapping and
 * skinning rewrite vertex fields through WithEachVertex and leave the triangles alone, whereas
 * Tiled and Welded build new vertex and index lists.
 */
#include "content/modelling/shape.h"

#include <array>
#include <set>
#include <unordered_map>

namespace zv::content {

Shape::Shape() = default;
Shape::Shape(const Shape&) = default;
Shape::Shape(Shape&&) noexcept = default;
Shape& Shape::operator=(const Shape&) = default;
Shape& Shape::operator=(Shape&&) noexcept = default;
Shape::~Shape() = default;

namespace {

// Taking the shape by value makes the copy that the caller returns; a caller that is done with its
// shape can move it in and save that copy.
template <class Change>
Shape WithEachVertex(Shape shape, Change change) {
    for (ShapeVertex& vertex : shape.vertices) change(vertex);
    return shape;
}

void ReverseWinding(Shape& shape) {
    // Exchanging b and c negates Cross(b - a, c - a), so each triangle faces the other way.
    // Indices must come in threes.
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) std::swap(shape.indices[i + 1], shape.indices[i + 2]);
}

}  // namespace

Shape& Shape::operator+=(const Shape& other) {
    // Appending a vector's own range to itself is not allowed, and the index loop would be reading
    // a list that it grows, so a copy is added instead.
    if (&other == this) return *this += Shape(other);
    // Taken before the insertion, because it is where the other shape's vertices will start: after
    // 4 vertices, its index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(base + index);
    return *this;
}

Shape Shape::operator+(const Shape& other) const {
    Shape sum = *this;
    sum += other;
    return sum;
}

Bounds Shape::bounds() const {
    Bounds bounds;
    for (const ShapeVertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

Shape Shape::At(Vec3 offset) const {
    return WithEachVertex(*this, [&](ShapeVertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turned(Vec3 degrees) const {
    return Rotated(Euler(degrees));
}
Shape Shape::Rotated(Quat rotation) const {
    return Transformed(glm::mat4_cast(rotation));
}
Shape Shape::Along(Vec3 direction) const {
    return Rotated(RotationBetween(kUp, Normalized(direction)));
}
Shape Shape::Scaled(Vec3 factors) const {
    return Transformed(ComposeMatrix({}, Euler(0, 0, 0), factors));
}
Shape Shape::Scaled(float factor) const {
    return Scaled(Vec3(factor));
}
Shape Shape::Mirrored() const {
    return Scaled({-1, 1, 1});
}
Shape Shape::Paired() const {
    return *this + Mirrored();
}

Shape Shape::Transformed(const Mat4& matrix) const {
    const glm::mat3 linear(matrix);
    // Normals need the inverse transpose to stay perpendicular when the scale is uneven: halving y
    // turns (1, 1, 0) towards (1, 2, 0), not (1, 0.5, 0). The matrix must have an inverse, so no
    // scale factor may be zero.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    Shape moved = WithEachVertex(*this, [&](ShapeVertex& vertex) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = Normalized(forNormals * vertex.normal);
    });
    // A mirroring matrix turns triangles inside out, so their winding is reversed to match the
    // normals again. Mirrored and Paired rely on this.
    if (glm::determinant(linear) < 0) ReverseWinding(moved);
    return moved;
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape row;
    // The first copy stays in place, and a count of 0 gives an empty shape.
    for (int i = 0; i < count; ++i) row += At(step * static_cast<float>(i));
    return row;
}

Shape Shape::Around(int count, Vec3 axis) const {
    Shape ring;
    // The last copy stops one step short of a full turn, where it would cover the first: 4 copies
    // stand at 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) ring += Rotated(AngleAxis(360.0f * i / count, axis));
    return ring;
}

Shape Shape::Inverted() const {
    // Normals and winding have to flip together, or lighting and visible side would disagree.
    Shape inside = WithEachVertex(*this, [](ShapeVertex& vertex) { vertex.normal = -vertex.normal; });
    ReverseWinding(inside);
    return inside;
}

Shape Shape::TwoSided() const {
    return *this + Inverted();
}

Shape Shape::Painted(Color color) const {
    return WithEachVertex(*this, [&](ShapeVertex& vertex) { vertex.color = color; });
}

Shape Shape::Painted(unsigned hex) const {
    return Painted(Rgb(hex));
}

Shape Shape::PaintedBy(const std::function<Color(const ShapeVertex&)>& color) const {
    // The callback sees the vertex with its old colour, so it can build on that.
    return WithEachVertex(*this, [&](ShapeVertex& vertex) { vertex.color = color(vertex); });
}

Shape Shape::Graded(Color bottom, Color top) const {
    const Bounds box = bounds();
    return WithEachVertex(*this, [&](ShapeVertex& vertex) {
        vertex.color = Lerp(bottom, top, InverseLerp(box.min.y, box.max.y, vertex.position.y));
    });
}

Shape Shape::Mapped(Rect region) const {
    // With a region from 0.5 to 0.75 across, u = 0.5 lands at 0.625.
    return WithEachVertex(*this, [&](ShapeVertex& vertex) { vertex.uv = region.min + vertex.uv * region.size(); });
}

Shape Shape::Projected(Vec3 right, Vec3 up) const {
    Vec2 min(kInfinity), max(-kInfinity);
    Shape flat = WithEachVertex(*this, [&](ShapeVertex& vertex) {
        // Up is negated because v grows downwards. The extent is known only after every vertex is
        // seen, hence the second pass.
        vertex.uv = {Dot(vertex.position, right), -Dot(vertex.position, up)};
        min = glm::min(min, vertex.uv);
        max = glm::max(max, vertex.uv);
    });
    // The floor avoids dividing by zero when the shape has no extent in one direction.
    const Vec2 size = glm::max(max - min, Vec2(1e-6f));
    return WithEachVertex(std::move(flat), [&](ShapeVertex& vertex) { vertex.uv = (vertex.uv - min) / size; });
}

Shape Shape::Tiled(float metres) const {
    constexpr std::uint32_t kUnmade = ~0u;
    Shape tiled;
    // Each old vertex has three slots, one per axis, because faces that project along different
    // axes need different coordinates for it. Vertex 5 on axis 2 uses slot 17. Faces that agree on
    // the axis go on sharing a vertex.
    std::vector<std::uint32_t> copies(vertices.size() * 3, kUnmade);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // The first corner of the triangle that index i belongs to: i = 7 gives 6. All three
        // corners therefore choose the same axis.
        const std::uint32_t* corner = &indices[i - i % 3];
        const Vec3 origin = vertices[corner[0]].position;
        const Vec3 facing =
            glm::abs(Cross(vertices[corner[1]].position - origin, vertices[corner[2]].position - origin));
        // A bevel lies halfway between two axes, and goes with the upright face rather than with rounding error.
        const Vec3 pull = facing * Vec3(1.02f, 1, 1.04f);
        const int axis = pull.y > pull.x && pull.y > pull.z ? 1 : pull.x > pull.z ? 0 : 2;
        std::uint32_t& copy = copies[indices[i] * 3 + axis];
        if (copy == kUnmade) {
            copy = static_cast<std::uint32_t>(tiled.vertices.size());
            ShapeVertex& vertex = tiled.vertices.emplace_back(vertices[indices[i]]);
            const Vec3 p = vertex.position / metres;
            // Coordinates come from the position and may go beyond 0..1, so the texture has to
            // repeat. With 2 metres per repeat, x = 3 gives u = 1.5.
            vertex.uv = {axis == 0 ? p.z : p.x, axis == 1 ? -p.z : -p.y};
        }
        tiled.indices.push_back(copy);
    }
    return tiled;
}

Shape Shape::BoundTo(int bone) const {
    // Without joints the axis does not matter, and every vertex follows the one bone with blend 0.
    return BoundAlong(kUp, bone, {});
}

Shape Shape::BoundAlong(Vec3 axis, int firstBone, std::initializer_list<LimbJoint> joints) const {
    return WithEachVertex(*this, [&](ShapeVertex& vertex) {
        const float distance = Dot(vertex.position, axis);
        vertex.bone = vertex.nextBone = firstBone;
        vertex.blend = 0;
        // Each joint passed moves the pair of bones on by one. From bone 1 with a joint to bone 2
        // at 0.5 and softness 0.2, the blend starts at 0.4, is half at 0.5 and complete from 0.6.
        // The loop stops at the first joint not reached, which is why they must ascend.
        for (const LimbJoint& joint : joints) {
            const float start = joint.at - joint.softness / 2;
            if (distance <= start) break;
            vertex.bone = vertex.nextBone;
            vertex.nextBone = joint.bone;
            // Zero softness switches bones at once and avoids the division.
            vertex.blend = joint.softness > 0 ? SmoothStep(Clamp01((distance - start) / joint.softness)) : 1;
        }
    });
}

Shape Shape::Welded(float cell) const {
    using Cube = std::int64_t;
    const auto cubeOf = [cell](Vec3 point) {
        // Rounding down rather than towards zero keeps the cubes on both sides of zero the same
        // size. Each axis keeps 20 bits, so keys repeat only after 1048576 cubes along an axis.
        const glm::ivec3 at(glm::floor(point / cell));
        return (Cube{at.x & 0xfffff} << 40) | (Cube{at.y & 0xfffff} << 20) | Cube{at.z & 0xfffff};
    };
    // Sums over everything in a cube, whatever its bone, normal or picture, because all its groups
    // must end at one position.
    std::unordered_map<Cube, std::pair<Vec3, int>> middles;
    for (const ShapeVertex& vertex : vertices) {
        auto& [sum, count] = middles[cubeOf(vertex.position)];
        sum += vertex.position;
        ++count;
    }

    // The corners of a cube, in the groups that become one corner each.
    struct Weld {
        ShapeVertex first;
        Vec3 normal{0};
        Vec2 uv{0};
        Color color = kClear;
        float blend = 0;
        int count = 0;
        std::uint32_t index = 0;
    };
    std::unordered_map<Cube, std::vector<Weld>> welds;
    std::vector<std::pair<Cube, std::size_t>> weldOf;
    for (const ShapeVertex& vertex : vertices) {
        const Cube cube = cubeOf(vertex.position);
        std::vector<Weld>& group = welds[cube];
        const auto fits = [&](const Weld& weld) {
            // The comparison is with the group's running average, so the order of vertices can
            // affect the grouping. A dot product of 0.3 allows about 72 degrees between normals.
            return weld.first.bone == vertex.bone && weld.first.nextBone == vertex.nextBone &&
                   Dot(Normalized(weld.normal), vertex.normal) > 0.3f &&
                   Length(weld.uv / static_cast<float>(weld.count) - vertex.uv) < 0.12f;
        };
        auto found = std::ranges::find_if(group, fits);
        if (found == group.end()) found = group.insert(group.end(), Weld{.first = vertex});
        found->normal += vertex.normal;
        found->uv += vertex.uv;
        found->color = found->color + vertex.color;
        found->blend += vertex.blend;
        ++found->count;
        // Holds a position in the group rather than a pointer, since the group may still grow and
        // move. Entries follow the order of `vertices`, so old indices look them up directly.
        weldOf.emplace_back(cube, static_cast<std::size_t>(found - group.begin()));
    }

    Shape welded;
    for (auto& [cube, group] : welds) {
        const auto& [sum, count] = middles[cube];
        for (Weld& weld : group) {
            const float share = 1.0f / static_cast<float>(weld.count);
            ShapeVertex vertex = weld.first;
            vertex.position = sum / static_cast<float>(count);
            vertex.normal = Normalized(weld.normal);
            vertex.uv = weld.uv * share;
            vertex.color = weld.color * share;
            vertex.blend = weld.blend * share;
            // The map's order is unspecified, so each weld records its new index for the triangles
            // below.
            weld.index = static_cast<std::uint32_t>(welded.vertices.size());
            welded.vertices.push_back(vertex);
        }
    }
    std::set<std::array<std::uint32_t, 3>> kept;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array<std::uint32_t, 3> corners;
        for (int k = 0; k < 3; ++k) {
            const auto& [cube, weld] = weldOf[indices[i + k]];
            corners[k] = welds[cube][weld].index;
        }
        const Vec3 a = welded.vertices[corners[0]].position, b = welded.vertices[corners[1]].position,
                   c = welded.vertices[corners[2]].position;
        // Corners from one cube share a position even in different groups, so the test is on area
        // and not on equal indices.
        if (SquaredLength(Cross(b - a, c - a)) < 1e-12f) continue;
        // The same triangle, welded from two, is drawn once.
        std::array<std::uint32_t, 3> turned = corners;
        // Starting from the smallest index makes (7, 3, 5) and (5, 7, 3) both (3, 5, 7). The
        // reverse (3, 7, 5) stays different, so the back of a two-sided shape is kept.
        std::rotate(turned.begin(), std::ranges::min_element(turned), turned.end());
        if (kept.insert(turned).second) welded.indices.insert(welded.indices.end(), corners.begin(), corners.end());
    }
    return welded;
}

}  // namespace zv::content

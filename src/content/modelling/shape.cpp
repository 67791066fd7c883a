#include "content/modelling/shape.h"

namespace zv::content {

Shape::Shape() = default;
Shape::Shape(const Shape&) = default;
Shape::Shape(Shape&&) noexcept = default;
Shape& Shape::operator=(const Shape&) = default;
Shape& Shape::operator=(Shape&&) noexcept = default;
Shape::~Shape() = default;

namespace {

template <class Change>
Shape WithEachVertex(Shape shape, Change change) {
    for (ShapeVertex& vertex : shape.vertices) change(vertex);
    return shape;
}

void ReverseWinding(Shape& shape) {
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) std::swap(shape.indices[i + 1], shape.indices[i + 2]);
}

}  // namespace

Shape& Shape::operator+=(const Shape& other) {
    if (&other == this) return *this += Shape(other);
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
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    Shape moved = WithEachVertex(*this, [&](ShapeVertex& vertex) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = Normalized(forNormals * vertex.normal);
    });
    if (glm::determinant(linear) < 0) ReverseWinding(moved);
    return moved;
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape row;
    for (int i = 0; i < count; ++i) row += At(step * static_cast<float>(i));
    return row;
}

Shape Shape::Around(int count, Vec3 axis) const {
    Shape ring;
    for (int i = 0; i < count; ++i) ring += Rotated(AngleAxis(360.0f * i / count, axis));
    return ring;
}

Shape Shape::Inverted() const {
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
    return WithEachVertex(*this, [&](ShapeVertex& vertex) { vertex.color = color(vertex); });
}

Shape Shape::Graded(Color bottom, Color top) const {
    const Bounds box = bounds();
    return WithEachVertex(*this, [&](ShapeVertex& vertex) {
        vertex.color = Lerp(bottom, top, InverseLerp(box.min.y, box.max.y, vertex.position.y));
    });
}

Shape Shape::Mapped(Rect region) const {
    return WithEachVertex(*this, [&](ShapeVertex& vertex) { vertex.uv = region.min + vertex.uv * region.size(); });
}

Shape Shape::Projected(Vec3 right, Vec3 up) const {
    Vec2 min(kInfinity), max(-kInfinity);
    Shape flat = WithEachVertex(*this, [&](ShapeVertex& vertex) {
        vertex.uv = {Dot(vertex.position, right), -Dot(vertex.position, up)};
        min = glm::min(min, vertex.uv);
        max = glm::max(max, vertex.uv);
    });
    const Vec2 size = glm::max(max - min, Vec2(1e-6f));
    return WithEachVertex(std::move(flat), [&](ShapeVertex& vertex) { vertex.uv = (vertex.uv - min) / size; });
}

Shape Shape::Tiled(float metres) const {
    constexpr std::uint32_t kUnmade = ~0u;
    Shape tiled;
    std::vector<std::uint32_t> copies(vertices.size() * 3, kUnmade);
    for (std::size_t i = 0; i < indices.size(); ++i) {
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
            vertex.uv = {axis == 0 ? p.z : p.x, axis == 1 ? -p.z : -p.y};
        }
        tiled.indices.push_back(copy);
    }
    return tiled;
}

Shape Shape::BoundTo(int bone) const {
    return BoundAlong(kUp, bone, {});
}

Shape Shape::BoundAlong(Vec3 axis, int firstBone, std::initializer_list<LimbJoint> joints) const {
    return WithEachVertex(*this, [&](ShapeVertex& vertex) {
        const float distance = Dot(vertex.position, axis);
        vertex.bone = vertex.nextBone = firstBone;
        vertex.blend = 0;
        for (const LimbJoint& joint : joints) {
            const float start = joint.at - joint.softness / 2;
            if (distance <= start) break;
            vertex.bone = vertex.nextBone;
            vertex.nextBone = joint.bone;
            vertex.blend = joint.softness > 0 ? SmoothStep(Clamp01((distance - start) / joint.softness)) : 1;
        }
    });
}

}  // namespace zv::content

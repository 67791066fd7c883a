/*
 * Darkens vertex colours to bake soft shadows into a shape. Shaded first adds up all the surface
 * in a coarse grid, then asks the grid how much of it lies in front of each vertex. Parts shade
 * one another only if they are joined into one shape beforehand. Grounded needs no grid and goes
 * by height alone.
 */
#include "content/modelling/shape.h"

namespace zv::content {
namespace {

// Bounds memory and time: with the margin a grid has at most 68 cells along an axis.
constexpr float kMaxCellsAcross = 64;
/// Shadows lean to blue, as under a clear sky.
constexpr Vec3 kShadowLoss{1, 0.95f, 0.75f};
constexpr float kUndersideShade = 0.45f;

/// How much surface lies in each cell of a coarse grid: a blurred picture of a shape that is quick to ask.
class SurfaceDensity {
public:
    SurfaceDensity(const Shape& shape, float cellSize) {
        const Bounds box = shape.bounds();
        const Vec3 size = box.size();
        cellSize_ = std::max(cellSize, std::max({size.x, size.y, size.z}) / kMaxCellsAcross);
        // One spare cell below and the extra counts above leave room for the eight cells that each
        // point inside the box touches.
        origin_ = box.min - cellSize_;
        counts_ = glm::ivec3(size / cellSize_) + 4;
        cells_.resize(static_cast<std::size_t>(counts_.x) * counts_.y * counts_.z);
        for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
            const auto point = [&](int corner) { return shape.vertices[shape.indices[i + corner]].position; };
            Spread(point(0), point(1), point(2));
        }
    }

    float cellSize() const { return cellSize_; }

    /// About 1 on a flat sheet.
    float At(Vec3 point) {
        float sum = 0;
        ForCellsAround(point, [&](float& cell, float share) { sum += cell * share; });
        return sum;
    }

private:
    /// Halves a triangle's longest side until the pieces are no larger than cells.
    void Spread(Vec3 a, Vec3 b, Vec3 c) {
        const float ab = SquaredLength(b - a), bc = SquaredLength(c - b), ca = SquaredLength(a - c);
        // The corners are passed on in turn until ab is the longest side. Ties stay put, so this
        // cannot go round for ever.
        if (bc > ab && bc >= ca) return Spread(b, c, a);
        if (ca > ab) return Spread(c, a, b);
        // Splits while the longest side exceeds two cells: a side of 5 cells becomes 2.5, then
        // 1.25.
        if (ab > 4 * cellSize_ * cellSize_) {
            Spread(a, (a + b) / 2.0f, c);
            return Spread((a + b) / 2.0f, b, c);
        }
        const float area = Length(Cross(b - a, c - a)) / (2 * cellSize_ * cellSize_);
        ForCellsAround((a + b + c) / 3.0f, [&](float& cell, float share) { cell += area * share; });
    }

    template <class Visit>
    void ForCellsAround(Vec3 point, Visit visit) {
        const Vec3 place = (point - origin_) / cellSize_;
        const glm::ivec3 low(glm::floor(place));
        // Outside the grid nothing is visited, so a probe out there reads 0.
        if (glm::any(glm::lessThan(low, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(low + 1, counts_))) return;
        const Vec3 inside = place - Vec3(low);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
            const glm::ivec3 cell = low + step;
            // The eight shares add up to 1. A point a quarter of the way along x gives 0.75 to the
            // low cells and 0.25 to the next.
            const Vec3 share = glm::mix(1.0f - inside, inside, Vec3(step));
            visit(cells_[(cell.z * counts_.y + cell.y) * counts_.x + cell.x], share.x * share.y * share.z);
        }
    }

    float cellSize_;
    Vec3 origin_;
    glm::ivec3 counts_;
    std::vector<float> cells_;
};

Color Darkened(Color color, float amount) {
    // An amount of 0.4 leaves 0.6 of red, 0.62 of green and 0.7 of blue. Alpha is kept.
    return color * Color(1.0f - kShadowLoss * amount, 1);
}

}  // namespace

Shape Shape::Shaded(float reach, float strength) const {
    if (indices.empty()) return *this;
    SurfaceDensity density(*this, reach / 2);
    return PaintedBy([&](const ShapeVertex& vertex) {
        // The probes start far enough out that a surface does not shade itself.
        const auto probe = [&](float cells) {
            return density.At(vertex.position + vertex.normal * cells * density.cellSize());
        };
        const float enclosed = 0.7f * probe(1.7f) + 0.4f * probe(2.8f);
        // Faces that look straight up get 0, upright ones about 0.16 and those that look straight
        // down the full 0.45.
        const float underside = kUndersideShade * Clamp01(0.35f - 0.65f * vertex.normal.y);
        return Darkened(vertex.color, strength * Clamp01(enclosed + underside));
    });
}

Shape Shape::Grounded(float height, float strength) const {
    return PaintedBy([&](const ShapeVertex& vertex) {
        // Full strength at y = 0 and below, fading to none at `height`, which must be above 0.
        return Darkened(vertex.color, strength * Clamp01(1 - vertex.position.y / height));
    });
}

}  // namespace zv::content

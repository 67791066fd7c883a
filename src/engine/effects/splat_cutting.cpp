/*
 * Cuts the shape of a splat out of the triangles of a model. TrianglesNear collects candidates in
 * world space, and Cut moves each into the splat's frame, clips it to an octagonal slab and stores
 * what remains. Corners are kept as weights on the mesh's vertices, not as positions, so they can
 * be placed again after those vertices move. The corners of all pieces lie in one list in the
 * order of the pieces, and the search for shared corners relies on that.
 */
#include "engine/effects/splat_cutting.h"

#include <map>

#include "engine/render/model.h"

namespace zv {
namespace {

/// Steeper faces than this would only smear the picture.
constexpr float kLeastFacing = 0.12f;
/// How far paint reaches in front of its surface and behind it, in radii.
constexpr float kDepth = 0.9f;

/// In the splat's frame, in radii.
struct ClipCorner {
    Vec3 position;
    // Shares of the source triangle's three vertices. They are interpolated along with the
    // position, so they go on describing the same point after each cut.
    Vec3 weights;
};

struct Polygon {
    std::array<ClipCorner, kMostPieceCorners> corners;
    int count = 0;

    void Add(const ClipCorner& corner) {
        // Corners beyond the capacity are dropped, which keeps the write inside the array.
        if (count < kMostPieceCorners) corners[count++] = corner;
    }
};

/// Keeps the part where dot(position, outward) is at most 1.
void Clip(Polygon& polygon, Vec3 outward) {
    const auto excess = [&](const ClipCorner& corner) { return Dot(corner.position, outward) - 1; };
    const std::span corners(polygon.corners.data(), polygon.count);
    if (std::ranges::none_of(corners, [&](const ClipCorner& corner) { return excess(corner) > 0; })) return;

    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const ClipCorner& a = corners[i];
        const ClipCorner& b = corners[(i + 1) % polygon.count];
        if (excess(a) <= 0) kept.Add(a);
        if ((excess(a) <= 0) == (excess(b) <= 0)) continue;
        // The two excesses lie on different sides of the limit, so their difference is not 0. With
        // 0.5 at a and -1.5 at b, t is 0.5 / 2, a quarter of the way from a.
        const float t = excess(a) / (excess(a) - excess(b));
        kept.Add({Lerp(a.position, b.position, t), Lerp(a.weights, b.weights, t)});
    }
    polygon = kept;
}

// An octagon wastes a sixth fewer pixels than the picture's square.
constexpr float kDiagonal = 0.70711f;
// Each entry serves for two opposite sides. The last is longer than 1, so its product reaches 1 at
// a depth of 0.9 radii.
constexpr Vec3 kSides[] = {
    {1, 0, 0}, {0, 1, 0}, {kDiagonal, kDiagonal, 0}, {kDiagonal, -kDiagonal, 0}, {0, 0, 1 / kDepth}};

void ClipToSplat(Polygon& polygon) {
    for (const Vec3& side : kSides) {
        Clip(polygon, side);
        Clip(polygon, -side);
    }
}

/// One bit for each side of the splat that the point is beyond.
unsigned Outside(Vec3 position) {
    // Side i owns bits 2i and 2i + 1: an x of 1.2 sets bit 0, and an x of -1.2 sets bit 1.
    unsigned bits = 0;
    for (int i = 0; i < std::ssize(kSides); ++i) {
        const float along = Dot(position, kSides[i]);
        if (along > 1) bits |= 1u << (2 * i);
        if (along < -1) bits |= 2u << (2 * i);
    }
    return bits;
}

Vec3 NearestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    return Lerp(a, b, Dot(point - a, b - a) / std::max(SquaredLength(b - a), 1e-12f));
}

Bounds BoundsOf(const std::array<Vec3, 3>& corners) {
    return {glm::min(corners[0], glm::min(corners[1], corners[2])),
            glm::max(corners[0], glm::max(corners[1], corners[2]))};
}

/// Corners on a vertex or an edge of the mesh are cut from each triangle there, and come out a rounding error apart.
void FindSharedCorners(SplatPieces& cut) {
    // Weights are rounded to steps of 1/65536 so that corners a rounding error apart usually get
    // the same key.
    constexpr float kWeightSteps = 1 << 16;
    std::map<std::array<std::uint32_t, 3>, std::uint32_t> first;
    cut.shared.resize(cut.corners.size());
    std::uint32_t index = 0;
    for (const SplatPieces::Piece& piece : cut.pieces) {
        for (std::uint32_t c = 0; c < piece.cornerCount; ++c, ++index) {
            cut.shared[index] = index;
            std::array<std::pair<std::uint32_t, float>, 3> shares;
            int count = 0;
            for (int i = 0; i < 3; ++i) {
                const float weight = cut.corners[index].weights[i];
                // The exact test works because a cut along an edge mixes 0 with 0 for the vertex
                // opposite, which stays exactly 0.
                if (weight != 0) shares[count++] = {piece.vertices[i], weight};
            }
            // Inside a triangle, a corner is its piece's own.
            if (count == 0 || count == 3) continue;
            // Neighbouring triangles may list an edge's ends in either order; sorting gives both
            // the same key. A quarter of vertex 7 and the rest of vertex 12 become {7, 12, 16384},
            // and a corner on vertex 7 itself {7, 7, 65536}.
            std::sort(shares.begin(), shares.begin() + count);
            const std::array key{shares[0].first, shares[count - 1].first,
                                 static_cast<std::uint32_t>(std::lround(shares[0].second * kWeightSteps))};
            // The first corner with a key enters its own index, and later ones receive that index.
            cut.shared[index] = first.try_emplace(key, index).first->second;
        }
    }
}

}  // namespace

std::vector<PaintableTriangle> TrianglesNear(const Model& model, Vec3 point, float reach) {
    std::vector<PaintableTriangle> near;
    const auto [vertices, toWorld] = model.surface();
    const float handedness = glm::determinant(toWorld);
    // A model scaled flat has no inverse transform, which the next step needs.
    if (handedness == 0) return near;
    // Taking the box into the model's space means that only triangles which pass the test have to
    // be transformed.
    const Bounds local = Bounds::Around(point, Vec3(2 * reach)).Transformed(glm::inverse(toWorld));
    const std::vector<std::uint32_t>& indices = model.mesh->data().indices;

    for (const Mesh::Cluster& cluster : model.mesh->clusters()) {
        // The vertices of a deforming model may leave the mesh's stored bounds, so its triangles
        // are tested one by one.
        if (!model.deforms() && !cluster.bounds.Overlaps(local)) continue;
        for (std::uint32_t i = cluster.firstIndex; i < cluster.firstIndex + cluster.indexCount; i += 3) {
            PaintableTriangle triangle{{indices[i], indices[i + 1], indices[i + 2]}};
            auto& corners = triangle.corners;
            for (int c = 0; c < 3; ++c) corners[c] = vertices[triangle.vertices[c]].position;
            if (!BoundsOf(corners).Overlaps(local)) continue;
            for (Vec3& corner : corners) corner = Vec3(toWorld * Vec4(corner, 1));
            const Vec3 area = Cross(corners[1] - corners[0], corners[2] - corners[0]);
            // Slivers have no dependable normal, and normalizing a zero vector would give NaN.
            if (SquaredLength(area) < 1e-16f) continue;
            // A mirroring transform has a negative determinant and reverses the winding; the sign
            // turns the normal back.
            triangle.normal = glm::normalize(area) * Sign(handedness);
            near.push_back(triangle);
        }
    }
    return near;
}

float SplatReach(float radius) {
    // The octagon's corners, at the greatest depth.
    constexpr float kCornerAcross = 1 / kDiagonal - 1;
    // For a radius of 1 the farthest corner is at 1 across, 0.414 along and 0.9 deep, about 1.41
    // from the centre.
    return radius * std::sqrt(1 + kCornerAcross * kCornerAcross + kDepth * kDepth);
}

Vec3 NearestPoint(const PaintableTriangle& triangle, Vec3 point) {
    const auto& corners = triangle.corners;
    const Vec3 winding = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    Vec3 nearest = point - triangle.normal * Dot(point - corners[0], triangle.normal);
    float least = kInfinity;
    for (int i = 0; i < 3; ++i) {
        const Vec3 a = corners[i];
        const Vec3 b = corners[(i + 1) % 3];
        // The side is judged by the corners' own winding, because triangle.normal is flipped on
        // mirrored models and would swap inside and outside there.
        if (Dot(Cross(b - a, point - a), winding) >= 0) continue;
        const Vec3 onEdge = NearestOnSegment(a, b, point);
        if (SquaredLength(onEdge - point) >= least) continue;
        least = SquaredLength(onEdge - point);
        nearest = onEdge;
    }
    return nearest;
}

SplatPieces Cut(const std::vector<PaintableTriangle>& triangles, const SplatFrame& frame) {
    SplatPieces cut;
    // The transpose undoes the rotation only if the frame's axes are unit length and at right
    // angles. The division makes the splat reach from -1 to 1.
    const glm::mat3 toFrame = glm::transpose(glm::mat3(frame.right, frame.up, frame.normal)) / frame.radius;
    for (const PaintableTriangle& triangle : triangles) {
        // 0.12 is the cosine of about 83 degrees; faces turned away give negative values and go
        // too.
        if (Dot(triangle.normal, frame.normal) < kLeastFacing) continue;
        Polygon polygon;
        // A bit survives only if all three corners are beyond that side. With x at 1.5, 2 and 0.5,
        // the third corner clears the bit, and the triangle goes on to be clipped.
        unsigned beyond = ~0u;
        for (int c = 0; c < 3; ++c) {
            // Column c of the identity gives this corner the full weight of its own vertex.
            polygon.Add({toFrame * (triangle.corners[c] - frame.centre), glm::mat3(1)[c]});
            beyond &= Outside(polygon.corners[c].position);
        }
        // All of it beyond one side.
        if (beyond != 0) continue;
        ClipToSplat(polygon);
        if (polygon.count < 3) continue;

        cut.pieces.push_back({triangle.vertices, static_cast<std::uint32_t>(polygon.count)});
        for (int c = 0; c < polygon.count; ++c) {
            const auto& [position, weights] = polygon.corners[c];
            // Maps -1 to 1 onto 0 to 1 with y turned over, so the upper left corner (-1, 1)
            // becomes (0, 0).
            cut.corners.push_back({weights, Vec2(position.x, -position.y) * 0.5f + 0.5f});
        }
    }
    FindSharedCorners(cut);
    return cut;
}

}  // namespace zv

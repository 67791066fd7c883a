#include "engine/effects/splat_cutting.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

/// A flat square of cells facing -z, two triangles to a cell, whose vertices are shared as a smooth mesh's are.
std::vector<PaintableTriangle> Grid(int cells, float size) {
    const auto vertex = [&](int x, int y) { return static_cast<std::uint32_t>(y * (cells + 1) + x); };
    const auto place = [&](std::uint32_t v) {
        const int x = static_cast<int>(v) % (cells + 1);
        const int y = static_cast<int>(v) / (cells + 1);
        return Vec3((static_cast<float>(x) / cells - 0.5f) * size, (static_cast<float>(y) / cells - 0.5f) * size, 0);
    };
    std::vector<PaintableTriangle> triangles;
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            const std::array<std::uint32_t, 4> quad{vertex(x, y), vertex(x + 1, y), vertex(x + 1, y + 1),
                                                    vertex(x, y + 1)};
            for (const std::array<std::uint32_t, 3>& corners :
                 {std::array{quad[0], quad[1], quad[2]}, std::array{quad[0], quad[2], quad[3]}}) {
                triangles.push_back({corners, {place(corners[0]), place(corners[1]), place(corners[2])}, -kForward});
            }
        }
    }
    return triangles;
}

// Neighbouring pieces meet at the mesh's vertices and along its edges. There each is cut from its own triangle, and
// the corners must still be found to be one, or the rasteriser transforms every one of them.
TEST(SplatCuttingTest, PiecesShareTheCornersWhereTheyMeet) {
    const std::vector<PaintableTriangle> grid = Grid(8, 2);
    const Vec3 right = Normalized(Vec3(1, 0.3f, 0));
    const SplatFrame frame{{0.05f, -0.1f, 0}, -kForward, right, Cross(-kForward, right), 0.7f};
    const SplatPieces cut = Cut(grid, frame);
    ASSERT_EQ(cut.shared.size(), cut.corners.size());

    // Where each corner is, from the triangle of its own piece.
    std::vector<Vec3> places;
    for (const SplatPieces::Piece& piece : cut.pieces) {
        const auto triangle = std::ranges::find(grid, piece.vertices, &PaintableTriangle::vertices);
        for (std::uint32_t c = 0; c < piece.cornerCount; ++c) {
            const Vec3 weights = cut.corners[places.size()].weights;
            places.push_back(triangle->corners[0] * weights.x + triangle->corners[1] * weights.y +
                             triangle->corners[2] * weights.z);
        }
    }
    std::vector<Vec3> drawn;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::uint32_t same = cut.shared[i];
        ASSERT_LE(same, i);
        EXPECT_LT(Distance(places[i], places[same]), 1e-5f) << i;
        EXPECT_EQ(cut.shared[same], same) << i;
        if (same == i) drawn.push_back(places[i]);
    }
    // No two corners drawn are one place, and sharing spares most of them.
    int twice = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) twice += Distance(drawn[i], drawn[j]) < 1e-4f;
    }
    EXPECT_EQ(twice, 0);
    EXPECT_GT(cut.pieces.size(), 20u);
    EXPECT_LT(drawn.size() * 2, places.size());
}

}  // namespace
}  // namespace zv

/*
 * Measures shapes and painted bitmaps against known volumes, counts and shades. The helpers read a
 * shape as triples of indices into its vertices, wound so that the cross product of two edges
 * points outward. A shape passes as solid when its volume is right and survives a move, and its
 * normals agree with its faces. The painter tests read the finished pixels instead.
 */
#include <gtest/gtest.h>

#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"

namespace zv::content {
namespace {

/// Positive only when the faces look outward, and the same wherever the shape lies only when it is closed.
float Volume(const Shape& shape) {
    float volume = 0;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto point = [&](int corner) { return shape.vertices[shape.indices[i + corner]].position; };
        // The signed volume of the tetrahedron between the triangle and the origin. Faces turned
        // away from the origin add, faces turned towards it subtract, and in a closed shape the
        // space outside cancels out.
        volume += Dot(point(0), Cross(point(1), point(2))) / 6;
    }
    return volume;
}

bool NormalsFollowFaces(const Shape& shape) {
    for (std::size_t i = 0; i < shape.indices.size(); ++i) {
        const auto point = [&](int corner) { return shape.vertices[shape.indices[i - i % 3 + corner]].position; };
        const Vec3 normal = shape.vertices[shape.indices[i]].normal;
        // Edges of 0.01 at right angles have a cross product only 1e-4 long; the factor brings it
        // to 1 before it is normalised and leaves its direction alone.
        const Vec3 face = Normalized(Cross(point(1) - point(0), point(2) - point(0)) * 1e4f);
        if (std::abs(Length(normal) - 1) > 1e-3f || Dot(normal, face) < 0.05f) return false;
    }
    return true;
}

TEST(Modelling, ACoarseWeldedCopyIsLighterAndStillClosedWithBonesAndSidesKeptApart) {
    const Shape fine = Ball(0.5f, 40);
    const Shape coarse = [] {
        // A local of the lambda, so coarse detail ends when the lambda returns.
        const CoarseDetail coarse;
        return Ball(0.5f, 40);
    }();
    EXPECT_LT(coarse.triangleCount(), fine.triangleCount() / 3);
    EXPECT_EQ(Ball(0.5f, 40).triangleCount(), fine.triangleCount()) << "only while it lives";

    const Shape welded = fine.Welded(0.12f);
    EXPECT_LT(welded.triangleCount(), fine.triangleCount() / 2);
    EXPECT_NEAR(Volume(welded), Volume(fine), 0.1f * Volume(fine));
    // A move adds a third of its dot product with the summed area vectors of the faces, and that
    // sum is zero for a closed surface.
    EXPECT_NEAR(Volume(welded.At({3, 4, 5})), Volume(welded), 0.01f) << "no gap opened";
    EXPECT_TRUE(NormalsFollowFaces(welded));

    // A thin plate keeps both faces, and two bones that meet keep their own corners.
    const Shape plate = Floor({1, 1}, 10).TwoSided().Welded(0.12f);
    int front = 0, back = 0;
    for (std::size_t i = 0; i < plate.indices.size(); i += 3) {
        const Vec3 normal = plate.vertices[plate.indices[i]].normal;
        front += normal.y > 0.9f;
        back += normal.y < -0.9f;
    }
    EXPECT_GT(front, 0);
    EXPECT_GT(back, 0);
    const Shape joint = (Ball(0.3f).BoundTo(1) + Ball(0.3f).At({0.2f, 0, 0}).BoundTo(2)).Welded(0.12f);
    for (std::size_t i = 0; i < joint.indices.size(); i += 3) {
        const int bone = joint.vertices[joint.indices[i]].bone;
        EXPECT_EQ(joint.vertices[joint.indices[i + 1]].bone, bone);
        EXPECT_EQ(joint.vertices[joint.indices[i + 2]].bone, bone);
    }
}

/// How many of the shape's triangles show their front to `eye`.
int FacingCount(const Shape& shape, Vec3 eye) {
    int count = 0;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto point = [&](int corner) { return shape.vertices[shape.indices[i + corner]].position; };
        count += Dot(Cross(point(1) - point(0), point(2) - point(0)), eye - point(0)) > 0;
    }
    return count;
}

TEST(Modelling, SceneryKeepsOnlyWhatFacesItsCameras) {
    const Shape hill = Ball(4, 16).At({0, 0, 30}) + Box({6, 2, 1}).At({12, 1, -20});
    const Bounds eyes{{-3, 0, -3}, {3, 5, 3}};
    const Shape seen = hill.SeenFrom(eyes);
    EXPECT_LT(seen.triangleCount(), hill.triangleCount() * 2 / 3);
    // Three corners of the box, its centre and a point on one edge. Equal counts show that no
    // triangle facing one of these eyes was dropped.
    for (const Vec3 eye : {eyes.min, eyes.max, eyes.centre(), Vec3(3, 0, -3), Vec3(-3, 5, 1.5f)}) {
        EXPECT_EQ(FacingCount(seen, eye), FacingCount(hill, eye)) << "from " << eye.x << ", " << eye.y << ", " << eye.z;
    }
    std::vector<bool> used(seen.vertices.size());
    for (const std::uint32_t index : seen.indices) used[index] = true;
    EXPECT_EQ(std::ranges::count(used, false), 0) << "corners of dropped triangles go with them";
}

TEST(Modelling, SolidsAreClosedAndFaceOutward) {
    // An L of area 3 with an inward corner at {1, 1}; extruded by 2 it encloses 6.
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const struct {
        const char* name;
        Shape shape;
        // The volume of the ideal solid. The pill's radius of 5 cannot fit a box 2 wide and acts
        // as 1: a ball of 4/3 pi and a cylinder of 2 pi make 10/3 pi. The taper halves the sides
        // of one end: (9 + 4.5 + 2.25) / 3 = 5.25.
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.05f, 2), 6},
        {"box rounded to a pill", RoundedBox({2, 2, 4}, 5, 8), kPi * 10 / 3},
        {"ball", Ball(1, 40), kPi * 4 / 3},
        {"pillow", Pillow({2, 2, 2}, 0, 40), kPi * 4 / 3},
        {"cylinder", Cylinder(1, 2, 40, 0.05f), 2 * kPi},
        {"cone", Cone(1, 3, 40), kPi},
        {"torus", Torus(2, 0.5f, 40, 30), kPi * kPi},
        {"capsule pointing down", Capsule({0, 2, 0}, {0, 0, 0}, 1, 1, 40), kPi * 10 / 3},
        {"tube", Tube({{{0, 0, 0}, 0}, {{0, 0, 1}, 1}, {{0, 0, 2}, 0}}, 40), kPi * 2 / 3},
        {"concave extrusion", Extrude(ell, 2), 6},
        {"the other way round, bevelled", Extrude({ell.rbegin(), ell.rend()}, 2, 0.03f), 6},
        {"mirrored", Box({1, 2, 3}).Turned({20, 30, 40}).Mirrored(), 6},
        {"tapered", Box({3, 1, 3}).Tapered(0.5f), 5.25f},
        {"banded", Ball(1, 40).Banded({1, 1, 0}, -0.3f, 0.4f, kBlack), kPi * 4 / 3},
        {"banded flush with its faces", Box({1, 2, 3}).Banded(kUp, -1, 1, kBlack), 6},
        {"tiled", RoundedBox({1, 2, 3}, 0.05f).Tiled(1), 6},
    };
    for (const auto& [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        // Flat facets cut inside the curve: 40 sides inscribed in a unit circle cover 3.129
        // instead of 3.142, well within the 3 percent.
        EXPECT_NEAR(Volume(shape), volume, volume * 0.03f);
        EXPECT_NEAR(Volume(shape.At({3, 4, 5})), Volume(shape), 0.01f);
        EXPECT_TRUE(NormalsFollowFaces(shape));
    }
}

TEST(Modelling, SmoothingHidesTheSeamAndKeepsCreases) {
    for (const ShapeVertex& vertex : Cylinder(1, 2, 12).vertices) {
        const bool onCap = std::abs(vertex.normal.y) > 0.999f;
        EXPECT_TRUE(onCap || Distance(vertex.normal, Flat(vertex.position)) < 1e-3f);
    }
}

TEST(Modelling, ShadingDarkensCornersAndLeavesOpenFacesAlone) {
    const Shape floor = Floor({4, 4}, 20);
    // The box spans x from 0.05 to 0.25 and stands on the floor, so the origin is 0.05 from its
    // wall and x = -1.6 is 1.65 away.
    const Shape shaded = (floor + Box({0.2f, 2, 4}).At({0.15f, 1, 0})).Shaded(0.4f);
    const auto brightnessAt = [&](Vec3 point) {
        return std::ranges::min(shaded.vertices, {}, [&](const ShapeVertex& v) { return Distance(v.position, point); })
            .color.r;
    };
    EXPECT_GT(brightnessAt({-1.6f, 0, 0}), 0.97f);
    EXPECT_LT(brightnessAt({0, 0, 0}), 0.8f);
}

TEST(Modelling, ALimbPassesFromBoneToBone) {
    // Columns 0 to 4 lie at x = -2 to 2. Bone 5 gives way to 6 around x = -1, where column 1 is
    // shared half and half, and 6 to 7 at 1.5, between columns 3 and 4.
    const Shape limb = Floor({4, 1}, 4).BoundAlong(kRight, 5, {{6, -1, 1}, {7, 1.5f, 0}});
    const auto shareOf = [&](int bone, int column) {
        const auto at =
            std::ranges::find(limb.vertices, column - 2.0f, [](const ShapeVertex& v) { return v.position.x; });
        return (at->bone == bone ? 1 - at->blend : 0) + (at->nextBone == bone ? at->blend : 0);
    };
    EXPECT_FLOAT_EQ(shareOf(5, 0), 1);
    EXPECT_FLOAT_EQ(shareOf(5, 1), 0.5f);
    EXPECT_FLOAT_EQ(shareOf(6, 1), 0.5f);
    EXPECT_FLOAT_EQ(shareOf(6, 3), 1);
    EXPECT_FLOAT_EQ(shareOf(7, 4), 1);
}

TEST(Painter, StaysInsideItsRegionAtAnySharpness) {
    Painter painter({16, 16}, kBlack, 2);
    // At sharpness 2 the region from 4 to 8 covers pixels 8 to 15 each way, 8 x 8 = 64; pixel 16
    // is the first outside.
    painter.Within({{4, 4}, {8, 8}});
    painter.Ellipse({0, 0}, {100, 100}, kWhite);
    const Bitmap& bitmap = painter.bitmap();
    EXPECT_EQ(std::ranges::count(bitmap.pixels, Color32(kWhite)), 64);
    EXPECT_EQ(bitmap.at(8, 8), Color32(kWhite));
    EXPECT_EQ(bitmap.at(16, 15), Color32(kBlack));
}

TEST(Painter, MottleRepeatsWithoutASeam) {
    Painter painter({128, 128}, kBlack);
    painter.Mottle(kWhite, 4, 3);
    const Bitmap& bitmap = painter.bitmap();
    for (int i = 0; i < 128; ++i) {
        // Pixels 0 and 127 become neighbours when the bitmap is tiled, so opposite edges must
        // nearly match, both across and down.
        EXPECT_NEAR(bitmap.at(0, i).r, bitmap.at(127, i).r, 3);
        EXPECT_NEAR(bitmap.at(i, 0).r, bitmap.at(i, 127).r, 3);
    }
}

}  // namespace
}  // namespace zv::content

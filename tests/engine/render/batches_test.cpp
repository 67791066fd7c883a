#include "engine/render/gl/batches.h"

#include <algorithm>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "support/engine/engine_test.h"
#include "support/engine/meshes.h"

namespace zv::gl {
namespace {

using BatchesTest = EngineTest;

/// The corners that indices point at, in a form that sorts.
std::vector<std::array<float, 3>> Corners(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
    std::vector<std::array<float, 3>> corners;
    for (const std::uint32_t index : indices) {
        const Vec3 p = vertices.at(index).position;
        corners.push_back({p.x, p.y, p.z});
    }
    return corners;
}

int DrawnIndices(const std::vector<Batches::Batch>& batches) {
    int total = 0;
    for (const Batches::Batch& batch : batches) total += static_cast<int>(batch.item.indexCount) * batch.instanceCount;
    return total;
}

// A fighter's pieces differ in suit but not in shape, and so do copies of a prop: a shadow needs one call for each.
TEST_F(BatchesTest, DepthOnlyCallsIgnoreColourButKeepWhichFacesAreDrawn) {
    const Material red{.color = {1, 0, 0, 1}};
    const Material blue{.color = {0, 0, 1, 1}};
    const Material twoSided{.twoSided = true};
    const Material paint{.shading = Shading::Paint};
    const MeshPtr box = BoxMesh();

    DrawList list;
    list.Reset(NewObject("Camera")->Add<Camera>()->view());
    const auto addPiece = [&](const Material& material, float x, Color tint = kWhite) {
        list.Begin(&material, {x, 0, 5}, tint);
        list.AddQuad({x, 0, 5}, kRight / 4.0f, kUp / 4.0f, {}, kWhite);
    };
    addPiece(red, -1);
    addPiece(blue, -0.5f, {0.5f, 0.5f, 0.5f, 1});
    addPiece(twoSided, 0);
    addPiece(red, 0.5f);
    addPiece(paint, 1);
    for (const auto* material : {&red, &blue, &red})
        list.AddMesh(*box, material, ComposeMatrix({0, 1, 6}, {}, Vec3(1)), kWhite);

    Batches colour;
    colour.Build(list);
    Batches depth;
    depth.BuildDepth(list);

    // The one-sided pieces join wherever they lie, the two-sided one keeps its own call, paint casts nothing, and the
    // three boxes are one call.
    ASSERT_EQ(depth.solid.size(), 3u);
    EXPECT_FALSE(depth.solid[0].item.material->twoSided);
    EXPECT_EQ(depth.solid[0].item.indexCount, 18u);
    EXPECT_TRUE(depth.solid[1].item.material->twoSided);
    EXPECT_EQ(depth.solid[2].item.mesh, box.get());
    EXPECT_EQ(depth.solid[2].instanceCount, 3);
    // A joined call draws the pieces' own triangles.
    const auto drawn =
        Corners(depth.looseVertices, std::span(depth.looseIndices).subspan(depth.solid[0].item.firstIndex, 18));
    const std::span all(list.indices());
    std::vector expected = Corners(list.vertices(), all.subspan(0, 12));
    std::ranges::copy(Corners(list.vertices(), all.subspan(18, 6)), std::back_inserter(expected));
    EXPECT_EQ(drawn, expected);
    EXPECT_TRUE(depth.paint.empty() && depth.blended.empty());

    // Nothing that casts is lost, and colour still tells the same items apart.
    EXPECT_EQ(DrawnIndices(depth.solid), 4 * 6 + 3 * box->triangleCount() * 3);
    EXPECT_EQ(DrawnIndices(colour.solid), DrawnIndices(depth.solid));
    EXPECT_GT(colour.solid.size(), depth.solid.size() + 1);
}

// A fighter's pieces and their outlines are laid down in turn; a prop standing among them must not part them either.
TEST_F(BatchesTest, LooseTrianglesOfOneMaterialAndTintAreOneCallWhereverTheyLie) {
    const Material suit;
    const Material ink{.shading = Shading::Unlit};
    const Material other{.color = {0, 1, 0, 1}};
    struct Piece {
        const Material* material;
        float z;
        Color tint = kWhite;
    };
    const Piece pieces[] = {{&suit, 5}, {&ink, 5}, {&suit, 9}, {&ink, 9}, {&other, 7}, {&suit, 6, {1, 0, 0, 1}}};
    DrawList list;
    list.Reset(NewObject("Camera")->Add<Camera>()->view());
    for (const Piece& piece : pieces) {
        list.Begin(piece.material, {0, 0, piece.z}, piece.tint);
        list.AddQuad({0, 0, piece.z}, kRight / 4.0f, kUp / 4.0f, {}, kWhite);
    }

    Batches batches;
    batches.Build(list);
    // Suit, ink, the red suit (its tint is its own) and the other.
    ASSERT_EQ(batches.solid.size(), 4u);
    std::vector<std::array<float, 3>> drawn;
    for (const Batches::Batch& batch : batches.solid) {
        const auto own = std::span(batches.looseIndices).subspan(batch.item.firstIndex, batch.item.indexCount);
        std::ranges::copy(Corners(batches.looseVertices, own), std::back_inserter(drawn));
        const bool joined = batch.item.material == &ink || (batch.item.material == &suit && batch.item.tint == kWhite);
        EXPECT_EQ(batch.item.indexCount, joined ? 12u : 6u);
    }
    // Every triangle is drawn once.
    std::ranges::sort(drawn);
    std::vector all = Corners(list.vertices(), list.indices());
    std::ranges::sort(all);
    EXPECT_EQ(drawn, all);
}

// Loose triangles are a skinned figure's whole body, and its paint: those seen from behind are dropped before the
// rasteriser transforms them, and so are the vertices that only they use.
TEST_F(BatchesTest, LooseTrianglesSeenFromBehindAreLeftOutWithTheirVertices) {
    const Material oneSided;
    const Material twoSided{.twoSided = true};
    const View eye = NewObject("Camera")->Add<Camera>()->view();
    const View sun({}, Quat(), {.parallelHeight = 20}, 1);
    struct Case {
        const char* name;
        const View& view;
        const Material& material;
        Vec3 place;
        Vec3 front;
        bool drawn;
    };
    // The view looks along +z from the origin.
    const Case cases[] = {
        {"facing the eye", eye, oneSided, {0, 0, 5}, -kForward, true},
        {"facing away", eye, oneSided, {0, 0, 5}, kForward, false},
        {"facing away, two-sided", eye, twoSided, {0, 0, 5}, kForward, true},
        {"edge-on", eye, oneSided, {0, 0, 5}, kRight, true},
        // Off to the side, it faces the eye while facing the way the view looks; seen in parallel, only that counts.
        {"aside, seen from the eye", eye, oneSided, {10, 0, 5}, Normalized(Vec3(-1, 0, 0.2f)), true},
        {"aside, seen in parallel", sun, oneSided, {10, 0, 5}, Normalized(Vec3(-1, 0, 0.2f)), false},
    };
    const auto triangle = [](Vec3 place, Vec3 front) {
        const Vec3 along = Normalized(Cross(front, std::abs(front.y) < 0.9f ? kUp : kRight));
        const std::array<Vertex, 3> corners{{{place}, {place + along}, {place + Cross(front, along)}}};
        return corners;
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Reset(test.view);
        const std::array<std::uint32_t, 3> corners{0, 1, 2};
        // Each case shares its call with a triangle that is always drawn.
        list.Begin(&test.material, {0, 0, 5});
        list.AddTriangles(triangle({0, 1, 5}, -kForward), corners);
        list.AddTriangles(triangle(test.place, test.front), corners);
        for (const bool depthOnly : {false, true}) {
            Batches batches;
            depthOnly ? batches.BuildDepth(list) : batches.Build(list);
            const std::size_t expected = test.drawn ? 6 : 3;
            EXPECT_EQ(DrawnIndices(batches.solid), static_cast<int>(expected)) << test.name << depthOnly;
            EXPECT_EQ(batches.looseVertices.size(), expected) << test.name << depthOnly;
        }
    }
}

// A floor hides nothing. Drawn last, what stands on it spares its pixels; a software rasteriser takes it first, so that
// its many pixels are shaded while the rest is still being sent.
TEST_F(BatchesTest, TheFloorGoesLastOrFirstButNeverAmongTheRest) {
    const Material ground;
    const Material near{.color = {1, 0, 0, 1}};
    const Material far{.color = {0, 0, 1, 1}};
    const MeshPtr box = BoxMesh();
    DrawList list;
    list.Reset(NewObject("Camera")->Add<Camera>()->view());
    list.AddMesh(*box, &far, ComposeMatrix({0, 0, 20}, {}, Vec3(1)), kWhite);
    list.AddMesh(*box, &ground, ComposeMatrix({0, -1, 10}, {}, {40, 0.2f, 40}), kWhite);
    list.AddMesh(*box, &near, ComposeMatrix({1, 0, 5}, {}, Vec3(3)), kWhite);

    for (const bool floorsFirst : {false, true}) {
        Batches batches;
        batches.Build(list, floorsFirst);
        std::vector<const Material*> order;
        for (const Batches::Batch& batch : batches.solid) order.push_back(batch.item.material);
        const std::vector<const Material*> expected =
            floorsFirst ? std::vector{&ground, &near, &far} : std::vector{&near, &far, &ground};
        EXPECT_EQ(order, expected) << floorsFirst;
    }
}

}  // namespace
}  // namespace zv::gl

#include "engine/render/gl/batches.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "support/engine/engine_test.h"
#include "support/engine/meshes.h"

namespace zv::gl {
namespace {

using BatchesTest = EngineTest;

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

    // Head and trunk join; the two-sided piece breaks the run; paint casts nothing; the three boxes are one call.
    ASSERT_EQ(depth.solid.size(), 4u);
    EXPECT_EQ(depth.solid[0].item.indexCount, 12u);
    EXPECT_TRUE(depth.solid[1].item.material->twoSided);
    EXPECT_EQ(depth.solid[2].item.indexCount, 6u);
    EXPECT_EQ(depth.solid[3].item.mesh, box.get());
    EXPECT_EQ(depth.solid[3].instanceCount, 3);
    EXPECT_TRUE(depth.paint.empty() && depth.blended.empty());

    // Nothing that casts is lost, and colour still tells the same items apart.
    EXPECT_EQ(DrawnIndices(depth.solid), 4 * 6 + 3 * box->triangleCount() * 3);
    EXPECT_EQ(DrawnIndices(colour.solid), DrawnIndices(depth.solid));
    EXPECT_GT(colour.solid.size(), depth.solid.size() + 1);
}

// The pieces of one figure are laid down in a row; a prop standing among them must not part them into several calls.
TEST_F(BatchesTest, PiecesOfOneSuitJoinWhateverStandsBetweenThem) {
    const Material suit;
    const Material other{.color = {0, 1, 0, 1}};
    DrawList list;
    list.Reset(NewObject("Camera")->Add<Camera>()->view());
    for (const float z : {5.0f, 9.0f, 7.0f}) {
        list.Begin(z == 7 ? &other : &suit, {0, 0, z});
        list.AddQuad({0, 0, z}, kRight / 4.0f, kUp / 4.0f, {}, kWhite);
    }

    Batches batches;
    batches.Build(list);
    ASSERT_EQ(batches.solid.size(), 2u);
    EXPECT_EQ(batches.solid[0].item.material, &suit);
    EXPECT_EQ(batches.solid[0].item.firstIndex, 0u);
    EXPECT_EQ(batches.solid[0].item.indexCount, 12u);
}

}  // namespace
}  // namespace zv::gl

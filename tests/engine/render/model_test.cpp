/*
 * Checks what a model hands on for drawing, without drawing it: its posed surface, its bounds,
 * whether a camera sees it, and what it submits to a draw list. The tests change a mesh, bone,
 * morph or outline and ask again at once, so a result kept from before the change would show up as
 * a wrong number. The box used throughout reaches 0.5 from its centre, which is where most
 * expected values start.
 */
#include "engine/render/model.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "support/engine/engine_test.h"
#include "support/engine/meshes.h"
#include "support/engine/near.h"

namespace zv {
namespace {

using ModelTest = EngineTest;

// Measures the posed vertices themselves, taken through the surface's own matrix, so that it can
// be held against what `WorldBounds` claims.
Bounds DrawnBounds(const Model& model) {
    Bounds bounds;
    const auto [vertices, toWorld] = model.surface();
    for (const Vertex& vertex : vertices) bounds.Include(Vec3(toWorld * Vec4(vertex.position, 1)));
    return bounds;
}

// The order of the bones matters, since the mesh's skin names them by index: 0 is the lower and 1
// the upper. Both start at the root's place, so the box begins unbent.
Ref<SkinnedModel> NewJointedBox(MeshData data = JointedBoxMeshData()) {
    const Ref<Object> root = NewObject("Box");
    return root->Add<SkinnedModel>(Mesh::Create(std::move(data)), nullptr,
                                   std::vector{NewObject("Lower", root), NewObject("Upper", root)});
}

TEST_F(ModelTest, BadResourcesAreRefusedWithAReason) {
    // Each fault spoils one thing in otherwise good data: a last triangle short of a corner, an
    // index past the vertices, a coordinate that is not a number, fewer skin entries than
    // vertices, a bone that is not there, and a morph that moves a vertex past the end.
    const std::function<void(MeshData&)> faults[] = {
        [](MeshData& mesh) { mesh.indices.pop_back(); },
        [](MeshData& mesh) { mesh.indices[4] = 24; },
        [](MeshData& mesh) { mesh.vertices[2].position.y = std::nanf(""); },
        [](MeshData& mesh) { mesh.skin.pop_back(); },
        [](MeshData& mesh) { mesh.skin[0].bones[3] = 2; },
        [](MeshData& mesh) {
            mesh.morphs = {{"Smile", {{24, kUp}}}};
        },
    };
    for (const auto& spoil : faults) {
        MeshData data = JointedBoxMeshData();
        spoil(data);
        EXPECT_THROW(Mesh::Create(data), std::invalid_argument);
    }
    EXPECT_THROW(Texture::FromPixels({}), std::invalid_argument);
    EXPECT_THROW(Texture::Load("no such picture"), std::runtime_error);
    // Two bytes are right for two pixels, so the place alone is at fault: column 3 plus a width of
    // 2 overhangs the 4 columns.
    EXPECT_THROW(Texture::Blank({4, 4})->Update({3, 3}, {2, 1}, std::vector<std::uint8_t>(2)), std::invalid_argument);
    // An unknown shader still gives a material to draw with, and the error names it.
    EXPECT_TRUE(NewMaterialOfShader("No/Such"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No/Such")));
}

TEST_F(ModelTest, VisibilityNeedsNoRenderer) {
    const Ref<Model> box = AddModel({}, "Box", BoxMesh(), {}, {0, 0, 5});
    EXPECT_FALSE(box->IsVisible());
    const Ref<Camera> camera = NewObject("Camera")->Add<Camera>();

    // At y 3.4 the box's lower edge is at 2.9, and its far side, at z 5.5, is where the view
    // reaches 5.5 * tan 30 = 3.18, so a sliver shows. At y 4 the edge is at 3.5 and out of view.
    // The last place puts the camera inside the box.
    const std::pair<Vec3, bool> places[] = {
        {{0, 0, -2}, false}, {{0, 3.4f, 5}, true}, {{0, 4, 5}, false}, {{0, 0, 700}, false}, {{0, 0, 0}, true}};
    for (const auto& [position, visible] : places) {
        box->object().SetPosition(position);
        EXPECT_EQ(box->IsVisible(), visible) << position.y << " " << position.z;
    }
    camera->layers = ~MaskOf(0);
    EXPECT_FALSE(box->IsVisible());
    camera->layers = kAllLayers;
    // A view that cannot be worked out must not hide things: comparisons with NaN fail, so the
    // test has to be one that rejects and not one that accepts.
    camera->fieldOfView = std::nanf("");
    EXPECT_TRUE(box->IsVisible());
    box->mesh = Mesh::Create({});
    EXPECT_FALSE(box->IsVisible());
}

TEST_F(ModelTest, ASkinFollowsItsBonesWithinAFrameAndACopyFollowsItsOwn) {
    const Ref<SkinnedModel> box = NewJointedBox();
    EXPECT_TRUE(IsNear(DrawnBounds(*box).max, Vec3(0.5f)));
    const Ref<SkinnedModel> copy = Instantiate(box->object())->Get<SkinnedModel>();

    box->bones[1]->SetPosition({0, 4, 0});
    box->bones[1]->SetLocalScale(Vec3(2));
    // A corner 0.5 out is doubled by the bone's scale and lifted by its place: 4 + 2 * 0.5 = 5 up,
    // and 1 to the side.
    EXPECT_TRUE(IsNear(DrawnBounds(*box).max, {1, 5, 1}));
    EXPECT_TRUE(box->WorldBounds().Contains({1, 5, 1}));
    EXPECT_TRUE(IsNear(DrawnBounds(*copy).max, Vec3(0.5f)));

    // Vertices of a destroyed bone go back to where they rest and do not collapse or keep the last
    // pose.
    DestroyNow(box->bones[1]);
    EXPECT_TRUE(IsNear(DrawnBounds(*box).max, Vec3(0.5f)));
}

TEST_F(ModelTest, WeightsAreSharedOutAndMorphsAddToTheSkin) {
    MeshData data = JointedBoxMeshData();
    // Weights need not add up to one. Here 3 and 1 make 4, so the upper bone has a quarter of the
    // say and its rise of 4 lifts the vertex by 1.
    data.skin[0] = {{0, 1}, {3, 1}};
    // With no weight at all there is nothing to divide by, and the vertex stays at rest.
    data.skin[1] = {{0, 1}, {0, 0}};
    data.morphs = {{"Smile", {{0, kRight}}}};
    const Ref<SkinnedModel> box = NewJointedBox(data);
    box->bones[1]->SetPosition({0, 4, 0});
    EXPECT_TRUE(IsNear(box->surface().vertices[0].position, data.vertices[0].position + kUp));
    EXPECT_TRUE(IsNear(box->surface().vertices[1].position, data.vertices[1].position));

    box->SetMorph("Smile", 0.5f);
    // The mesh has no such morph, and setting it changes nothing.
    box->SetMorph("Wink", 1);
    EXPECT_TRUE(IsNear(box->surface().vertices[0].position, data.vertices[0].position + Vec3(0.5f, 1, 0)));
}

/// The loose triangles that `Submit` adds for an outline: the widest reach of the swollen copy from the origin.
float OutlineReach(const Model& model, const View& view, bool forShadows = false) {
    DrawList list;
    list.Reset(view, forShadows);
    model.Submit(list);
    float reach = 0;
    // Height alone is measured, so a box reaches its centre's height plus 0.5 plus the outline's
    // width. An empty list gives 0, which stands for no outline.
    for (const Vertex& vertex : list.vertices()) reach = std::max(reach, std::abs(vertex.position.y));
    return reach;
}

// The swollen copy is kept from frame to frame, so it must follow every change to the model and its pose.
TEST_F(ModelTest, AnOutlineFollowsItsModelAndIsLeftOutOfShadows) {
    const View view = NewObject("Camera", {}, {0, 0, -6})->Add<Camera>()->view();
    const Ref<SkinnedModel> box = NewJointedBox();
    box->outline = {kBlack, 0.1f};
    EXPECT_NEAR(OutlineReach(*box, view), 0.6f, 0.01f);

    box->bones[1]->SetPosition({0, 4, 0});
    EXPECT_NEAR(OutlineReach(*box, view), 4.6f, 0.01f);
    box->outline.width = 0.3f;
    EXPECT_NEAR(OutlineReach(*box, view), 4.8f, 0.01f);
    // The new mesh has no skin, so the raised bone no longer counts: 0.5 + 0.3 = 0.8.
    box->mesh = BoxMesh();
    EXPECT_NEAR(OutlineReach(*box, view), 0.8f, 0.01f);

    const Ref<Model> still = AddModel({}, "Still", BoxMesh());
    still->outline = {kBlack, 0.1f};
    EXPECT_NEAR(OutlineReach(*still, view), 0.6f, 0.01f);
    still->object().SetPosition({0, 1, 0});
    EXPECT_NEAR(OutlineReach(*still, view), 1.6f, 0.01f);

    EXPECT_EQ(OutlineReach(*still, view, true), 0);
}

TEST_F(ModelTest, AFarOutlineKeepsItsLeastShareOfTheScreenAndANearOneItsWidth) {
    const Ref<Camera> camera = NewObject("Camera")->Add<Camera>();
    camera->fieldOfView = 90;
    const Ref<Model> box = AddModel({}, "Box", BoxMesh());
    // The last number is the least width as a share of the view's height. At 2 m that is 0.01 * 4
    // = 0.04, so the 0.05 wins; at 20 m it is 0.01 * 40 = 0.4.
    box->outline = {kBlack, 0.05f, 0.01f};
    // At 90 degrees the view is twice as high as it is far.
    for (const auto& [distance, width] : {std::pair{2.0f, 0.05f}, {20.0f, 0.4f}, {200.0f, 4.0f}}) {
        box->object().SetPosition({0, 0, distance});
        EXPECT_NEAR(OutlineReach(*box, camera->view()), 0.5f + width, 0.01f) << distance << " m away";
    }
    box->outline.thinnest = 0;
    EXPECT_EQ(OutlineReach(*box, camera->view()), 0) << "too thin to see at 200 m";
}

TEST_F(ModelTest, MergedSceneryIsDrawnOnlyWhereItIsInView) {
    DrawList row;
    row.Begin(nullptr, {});
    // Two thousand quads, one to a metre. The fence stands at x 300, so the one straight ahead of
    // the camera is at -300 in the mesh, which is quad 700.
    for (int i = -1000; i < 1000; ++i) row.AddQuad({i, 0, 0}, kRight / 2.0f, kUp, {}, kWhite);
    const Ref<Model> fence = AddModel({}, "Fence", Mesh::Create({row.vertices(), row.indices()}), {}, {300, 0, 10});

    DrawList list;
    list.Reset(NewObject("Camera")->Add<Camera>()->view());
    fence->Submit(list);

    ASSERT_EQ(list.items().size(), 1u);
    const DrawList::Item& run = list.items()[0];
    // The view is about 20 m wide at that distance, so the run must cover quads 690 to 710 but may
    // be somewhat generous, up to 150 quads.
    EXPECT_LT(run.indexCount, 6 * 150u);
    EXPECT_LE(run.firstIndex, 6 * 690u);
    EXPECT_GE(run.firstIndex + run.indexCount, 6 * 710u);
}

}  // namespace
}  // namespace zv

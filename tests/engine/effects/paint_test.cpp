/*
 * Throws splats at models and checks which of them take paint, where the painted vertices lie and
 * how many splats are kept. Shots go to the shared Paint through Splash, whose result tells
 * whether anything was painted. What is kept is then submitted to a fresh draw list and measured,
 * so the checks see the paint as it would be drawn after models move, fade, hide or go.
 */
#include "engine/effects/paint.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "support/engine/engine_test.h"
#include "support/engine/meshes.h"
#include "support/engine/near.h"

namespace zv {
namespace {

class PaintTest : public EngineTest {
protected:
    /// Its front is the plane z = 0.
    static Ref<Object> NewWall(Vec2 centre = {}, Vec2 size = {4, 4}) {
        // The box is 0.2 thick and centred at z = 0.1, so it reaches from 0 to 0.2.
        return AddModel({}, "Wall", BoxMesh({size, 0.2f}), {}, {centre, 0.1f})->object();
    }

    // The direction is always forward, so shots meet the face of a wall that looks towards -z.
    bool Shoot(Vec3 point, float size = 1) { return Use<Paint>().Splash(splat, point, kForward, size); }

    // Measures the paint on all models together and is empty when none is drawn, so a test that
    // checks a centre must know which splats are left.
    static Bounds Drawn() {
        DrawList list;
        Use<Paint>().Submit(list);
        Bounds bounds;
        for (const Vertex& vertex : list.vertices()) bounds.Include(vertex.position);
        return bounds;
    }

    Splat splat{NewMaterial({.shading = Shading::Paint, .blend = Blend::Alpha})};
};

TEST_F(PaintTest, ASplatLiesOnTheNearFaceAndSpansNeighbours) {
    const Ref<Object> left = NewWall({-2, 0});
    const Ref<Object> right = NewWall({2, 0});
    // Mirrored in x and stretched threefold in y, this wall would flip or distort a splat that was
    // laid out in the model's own space.
    right->SetLocalScale({-1, 3, 1});
    ASSERT_TRUE(Shoot({0.1f, 0.5f, -0.2f}));

    EXPECT_TRUE(IsNear(Drawn().centre(), {0.1f, 0.5f, 0}));
    EXPECT_TRUE(IsNear(Drawn().size(), {1.04f, 1.04f, 0}, 0.07f));
    // The walls meet at x = 0 and the splat reaches from about -0.4 to 0.6, so both take a part,
    // yet it counts as one splat in all.
    EXPECT_EQ(Use<Paint>().CountOn(*left), 1);
    EXPECT_EQ(Use<Paint>().CountOn(*right), 1);
    EXPECT_EQ(Use<Paint>().splatCount(), 1);
}

// A stand-in that no camera draws takes the paint that lands where it is, but paint does not land on it alone: a shot
// that passes it by a hair and misses what is drawn leaves no paint. A camera far off, as the menus' is, draws nothing
// here whatever its layers.
TEST_F(PaintTest, PaintLandsOnWhatTheCamerasDrawAndCoatsStandInsAsWell) {
    constexpr int kStandInLayer = 7;
    const struct {
        bool camera;
        LayerMask layers;
        bool farCameraOfAllLayers;
        bool landsOnStandInAlone;
    } kCases[] = {{false, kAllLayers, false, true},
                  {true, kAllLayers, false, true},
                  {true, ~MaskOf(kStandInLayer), false, false},
                  {true, ~MaskOf(kStandInLayer), true, false}};
    for (const auto& with : kCases) {
        SCOPED_TRACE(testing::Message() << with.layers << (with.farCameraOfAllLayers ? " and a far camera" : ""));
        const Ref<Object> eye = NewObject("Eye", {}, {0, 0, -10});
        if (with.camera) eye->Add<Camera>()->layers = with.layers;
        // Its far plane of 30 ends well short of the models around z = 0, so its drawing all
        // layers must make no difference.
        if (with.farCameraOfAllLayers) NewObject("Far eye", eye, {0, 0, -50})->Add<Camera>()->farPlane = 30;
        const auto standIn = [](float z) {
            const Ref<Object> model = AddModel({}, "Stand-in", BoxMesh({4, 4, 0.2f}), {}, {0, 0, z})->object();
            model->SetLayer(kStandInLayer);
            return model;
        };

        const Ref<Object> wall = NewWall();
        // It fills the same space as the wall, so the shot that lands on the wall coats it too.
        const Ref<Object> inside = standIn(0.1f);
        ASSERT_TRUE(Shoot({0, 0.5f, -0.2f}));
        EXPECT_EQ(Use<Paint>().CountOn(*wall), 1);
        EXPECT_EQ(Use<Paint>().CountOn(*inside), 1);
        DestroyNow(wall);
        DestroyNow(inside);

        const Ref<Object> alone = standIn(-0.5f);
        EXPECT_EQ(Shoot({0, 0.5f, -0.7f}), with.landsOnStandInAlone);
        EXPECT_EQ(Use<Paint>().CountOn(*alone), with.landsOnStandInAlone ? 1 : 0);
        DestroyNow(alone);
        // The far camera is a child of the eye and goes with it, so no camera is left over for the
        // next case.
        DestroyNow(eye);
    }
}

TEST_F(PaintTest, PaintMovesBendsHidesAndGoesWithItsModel) {
    const Ref<Object> fighter = NewObject("Fighter");
    const Ref<Object> upper = NewObject("Upper", fighter);
    NewObject("Body", fighter)
        ->Add<SkinnedModel>(Mesh::Create(JointedBoxMeshData()), nullptr, std::vector{fighter, upper});
    ASSERT_TRUE(Shoot({0, 0, -0.5f}, 0.4f));

    fighter->SetPosition({3, 0, 0});
    upper->SetLocalPosition({0, 2, 0});
    // Paint tied to the fighter alone would stay at height 0, and paint tied to the upper bone
    // alone would rise to 2; bending with both puts the middle at 1.
    EXPECT_TRUE(IsNear(Drawn().centre(), {3, 1, -0.5f}));

    fighter->SetActive(false);
    Step();
    EXPECT_TRUE(Drawn().empty());
    // Hiding keeps the splat, so it shows again without another shot; destroying the model below
    // drops it for good.
    fighter->SetActive(true);
    EXPECT_FALSE(Drawn().empty());
    DestroyNow(fighter);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(Use<Paint>().splatCount(), 0);
}

// Paint on a model that does not bend is laid once and drawn again as it was, until the model moves or fades.
TEST_F(PaintTest, PaintOnAStillModelIsRedoneWhenItMovesOrFades) {
    const Ref<Object> wall = NewWall();
    ASSERT_TRUE(Shoot({0, 0, -0.2f}));
    const auto drawn = [] {
        DrawList list;
        Use<Paint>().Submit(list);
        return list.vertices();
    };
    const std::vector<Vertex> first = drawn();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(drawn().size(), first.size());

    // The wall already stands at z = 0.1, so this lifts it by 2 and does nothing else.
    wall->SetPosition({0, 2, 0.1f});
    const std::vector<Vertex> moved = drawn();
    // The vertices must keep their number and order for the comparison one by one below.
    ASSERT_EQ(moved.size(), first.size());
    for (std::size_t i = 0; i < moved.size(); ++i)
        EXPECT_TRUE(IsNear(moved[i].position, first[i].position + Vec3(0, 2, 0))) << i;

    wall->Get<Model>()->opacity = 0.5f;
    // Alpha is a whole number, so halving it may be off by one through rounding.
    for (const Vertex& vertex : drawn()) EXPECT_NEAR(vertex.color.a, first.front().color.a / 2, 1);
}

TEST_F(PaintTest, ClearingOneTreeLeavesTheRest) {
    const Ref<Object> player = NewObject("Player");
    NewWall({-3, 0})->SetParent(player);
    NewWall({3, 0});
    Shoot({-3, 0, 0});
    Shoot({3, 0, 0});
    // The clearer sits on the player and reaches the wall parented to it, which leaves the paint
    // centred at x = 3.
    player->Add<PaintClearer>()->ClearAll();
    EXPECT_TRUE(IsNear(Drawn().centre(), {3, 0, 0}));
}

TEST_F(PaintTest, TheOldestGoWhenThereAreTooManyInAllOrOnOneSpot) {
    // The width leaves room for the long row of shots below, which moves 0.4 to the right each
    // time.
    NewWall({}, {900, 4});
    for (int i = 0; i < 50; ++i) Shoot({-5, 0, 0});
    EXPECT_LE(Use<Paint>().splatCount(), 4);

    // Splats 0.6 wide and 0.4 apart overlap just their neighbours, so the limit for one spot stays
    // out of play and the limit in all decides.
    for (int i = 0; i < Paint::kMaxSplats + 20; ++i) Shoot({i * 0.4f, 0, 0}, 0.6f);
    EXPECT_EQ(Use<Paint>().splatCount(), Paint::kMaxSplats);
    // The spot at -5 and the first 20 of the row are the oldest and go first. The leftmost one
    // left is number 20, centred at 8, with its edge at 7.7.
    EXPECT_NEAR(Drawn().min.x, 20 * 0.4f - 0.3f, 0.05f);
}

TEST_F(PaintTest, APainterPaintsOncePerSwitchWithTheDecalChosenThatFrame) {
    const Ref<Object> wall = NewWall();
    const Ref<Object> bullet = AddModel({}, "Bullet", BoxMesh(Vec3(0.1f)))->object();
    const Ref<SurfacePainter> painter = bullet->Add<SurfacePainter>();
    // The decal comes after the painter, so the painter must not paint while it is being added.
    bullet->Add<PaintDecal>()->splat = splat;
    Step(3);
    EXPECT_EQ(Use<Paint>().CountOn(*wall), 1);
    EXPECT_EQ(Use<Paint>().CountOn(*bullet), 0);

    // A bullet goes back to its pool in the frame in which it lands.
    painter->SetEnabled(false);
    bullet->SetPosition({1, 0, 0});
    painter->SetEnabled(true);
    // No frame is stepped between switching on and off, so the paint still owed has to be laid by
    // the time this call returns.
    bullet->SetActive(false);
    EXPECT_EQ(Use<Paint>().CountOn(*wall), 2);
}

TEST_F(PaintTest, NothingToPaintOrWithLeavesNoPaint) {
    const Ref<Model> wall = NewWall()->Get<Model>();
    AddModel({}, "Empty", Mesh::Create({}));
    // A scale of zero has no inverse, so a shot near this model must pass it over rather than
    // compute with it.
    AddModel({}, "Squashed", BoxMesh())->object().SetLocalScale({});
    // The shot is 3 from the wall, out of reach for a splat of size 1.
    EXPECT_FALSE(Shoot({0, 0, -3}));
    EXPECT_FALSE(Shoot({std::nanf(""), 0, 0}));
    for (const float size : {0.0f, -1.0f, kInfinity, std::nanf("")}) EXPECT_FALSE(Shoot({}, size));
    EXPECT_FALSE(Use<Paint>().Splash({}, {}, kForward, 1));
    wall->takesPaint = false;
    EXPECT_FALSE(Shoot({}));
    EXPECT_EQ(Use<Paint>().splatCount(), 0);

    wall->takesPaint = true;
    // A direction of zero length is not refused: the paint still finds the wall 0.1 away.
    EXPECT_TRUE(Use<Paint>().Splash(splat, {0, 0, -0.1f}, Vec3(0), 1));
}

}  // namespace
}  // namespace zv

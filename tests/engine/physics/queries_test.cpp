/*
 * Checks ray casts, line casts and sphere overlaps against boxes, spheres, capsules and convex
 * hulls. The fixture holds a maker for each kind, sized so that one set of expected numbers fits
 * them all, and the vectors that the queries fill. The tests then cover the order of hits, filters
 * by layer and trigger, changes seen within a frame, random scenes compared with trying each
 * collider in turn, and senseless input.
 */
#include "engine/physics/queries.h"

#include "support/engine/engine_test.h"
#include "support/engine/near.h"
#include "support/engine/solids.h"

namespace zv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const float kNan = std::nanf("");
// Six tips one unit from the centre, and a seventh point inside them, as 0.1 + 0.1 + 0.1 is less
// than 1; it must not alter the hull.
const std::vector<Vec3> kDiamond{kRight, -kRight, kUp, -kUp, kForward, -kForward, Vec3(0.1f)};

class Queries : public EngineTest {
protected:
    /// One collider of each kind, each reaching 2 to either side along x.
    std::vector<std::function<Ref<Collider>(Object&)>> kinds{
        [](Object& o) -> Ref<Collider> { return o.Add<BoxCollider>(Vec3(2)); },
        [](Object& o) -> Ref<Collider> { return o.Add<SphereCollider>(1.0f); },
        [](Object& o) -> Ref<Collider> { return o.Add<CapsuleCollider>(1.0f, 6.0f); },
        [](Object& o) -> Ref<Collider> { return o.Add<CapsuleCollider>(0.2f, 2.0f, Vec3(), CapsuleCollider::Axis::Z); },
        [](Object& o) -> Ref<Collider> { return o.Add<ConvexCollider>(kDiamond); },
    };
    std::vector<RayHit> hits;
    std::vector<Ref<Collider>> found;
};

TEST_F(Queries, EveryShapeFollowsItsObjectsPoseAndScale) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(i);
        const Ref<Object> object = NewObject("Shape", {}, {10, 0, 0});
        // The quarter turn below lays local z along world x, so doubling z makes a reach of 1 into
        // 2.
        object->SetLocalScale({1, 1, 2});
        // The upright capsule is widened on both level axes, for a radius of 2. Its height stays
        // 6, so it ends at y 3, just under the ray cast at 3.1.
        if (i == 2) object->SetLocalScale({2, 1, 2});
        object->SetRotation(Euler(0, 90, 0));
        const Ref<Collider> collider = kinds[i](*object);

        // The direction has length 3, yet distances and points must come out as if it were a unit
        // vector. The near side is at 10 - 2 = 8.
        const auto hit = CastRay({-500, 0, 0}, {3, 0, 0});
        ASSERT_TRUE(hit);
        EXPECT_TRUE(IsNear(hit->point, {8, 0, 0}));
        // The diamond sets this bound: stretched to 2 along x, its faces have normals in
        // proportion 0.5, 1, 1, of length 1.5, so x is about -0.33 there.
        EXPECT_LT(hit->normal.x, -0.3f);
        EXPECT_FALSE(CastRay({}, kRight, 7.9f));
        EXPECT_FALSE(CastRay({0, 3.1f, 0}, kRight));
        EXPECT_FALSE(CastRay({10, 0, 0}, kRight)) << "starts inside";
        EXPECT_FALSE(CastRay({13, 0, 0}, kRight)) << "starts beyond";

        EXPECT_NEAR(collider->bounds().max.x, 12, 1e-3f);
        EXPECT_TRUE(IsNear(collider->ClosestPoint({20, 0, 0}), {12, 0, 0}, 0.01f));
        EXPECT_TRUE(IsNear(collider->ClosestPoint({10.1f, 0.1f, 0}), {10.1f, 0.1f, 0}));
        // The nearest surface is at x 12, exactly 1 away, so a radius of 1.05 reaches it and 0.95
        // does not.
        OverlapSphere(found, {13, 0, 0}, 1.05f);
        EXPECT_THAT(found, ElementsAre(collider));
        OverlapSphere(found, {13, 0, 0}, 0.95f);
        EXPECT_THAT(found, IsEmpty());
        DestroyNow(object);
    }
}

TEST_F(Queries, HitsComeNearestFirstAndHeedLayersAndTriggers) {
    const Ref<Collider> far = NewBlock({0, 0, 9}, Vec3(1))->Get<Collider>();
    const Ref<Collider> trigger = NewBlock({0, 0, 3}, Vec3(1))->Get<Collider>();
    const Ref<Collider> fighter = NewBlock({0, 0, 6}, Vec3(1))->Get<Collider>();
    const Ref<Collider> twin = NewBlock({0, 0, 6}, Vec3(1))->Get<Collider>();
    trigger->SetTrigger(true);
    fighter->object().SetLayer(31);

    CastRayAll(hits, {}, kForward, kInfinity, kAllLayers, Triggers::Include);
    std::vector<Ref<Collider>> order;
    for (const RayHit& hit : hits) order.push_back(hit.collider);
    // The fighter and its twin are hit at the same distance, and the one created first comes
    // first.
    EXPECT_THAT(order, ElementsAre(trigger, fighter, twin, far));
    // By default a ray passes through triggers, so the nearer one at z 3 does not count.
    EXPECT_EQ(CastRay({}, kForward)->collider, fighter);
    EXPECT_EQ(CastLine({}, {0, 0, 20}, ~MaskOf(31))->collider, twin);
    OverlapSphere(found, {}, kInfinity, ~MaskOf(31));
    // An overlap is not sorted by distance: the far block was created first and leads.
    EXPECT_THAT(found, ElementsAre(far, twin));
}

TEST_F(Queries, SeeEveryChangeInTheSameFrame) {
    const Ref<Object> root = NewObject("Root");
    const Ref<Object> bone = NewObject("Bone", root, {0, 0, 5});
    const Ref<SphereCollider> head = bone->Add<SphereCollider>(0.5f);
    // Yields -1 when nothing is hit, a value that no real distance can take.
    const auto distance = [] { return CastRay({}, kForward).value_or(RayHit{.distance = -1}).distance; };

    EXPECT_FLOAT_EQ(distance(), 4.5f);
    root->SetPosition({0, 0, 50});
    EXPECT_FLOAT_EQ(distance(), 54.5f);
    head->SetRadius(2);
    head->SetCenter({0, 0, 1});
    // The sphere's centre is now at 50 + 5 + 1 = 56, and a radius of 2 puts its near side at 54.
    EXPECT_FLOAT_EQ(distance(), 54);
    root->SetActive(false);
    EXPECT_EQ(distance(), -1);
    // Moved while inactive, so the new place has to show as soon as it is switched on: 20 + 6 - 2
    // = 24.
    root->SetPosition({0, 0, 20});
    root->SetActive(true);
    EXPECT_FLOAT_EQ(distance(), 24);
    Instantiate(root, {0, 0, 10}, {});
    EXPECT_FLOAT_EQ(distance(), 14);
}

TEST_F(Queries, TheTreeAgreesWithTryingEveryCollider) {
    std::vector<Ref<Collider>> all;
    for (int i = 0; i < 300; ++i)
        all.push_back(kinds[i % kinds.size()](*NewObject("Shape", {}, Random().InSphere() * 40.0f)));
    for (int round = 0; round < 300; ++round) {
        // One collider moves each round, so the tree has to stay right through a long run of
        // single updates, not just after being built.
        Random().Pick(all)->object().SetPose(Random().InSphere() * 40.0f, LookRotation(Random().Direction()));
        const Ray ray{Random().InSphere() * 40.0f, Random().Direction()};
        CastRayAll(hits, ray.origin, ray.direction);
        // The reference answer asks each shape directly, without the tree; the length of 1000 far
        // exceeds the scene.
        EXPECT_EQ(hits.size(),
                  std::ranges::count_if(all, [&](auto c) { return c->shape().CastRay(ray, 1e3f).has_value(); }));
        for (const RayHit& hit : hits) {
            // Stepping off the surface along the normal and asking for the closest point must lead
            // back to the hit, which checks point and normal together.
            EXPECT_TRUE(IsNear(hit.collider->ClosestPoint(hit.point + hit.normal * 0.3f), hit.point, 0.02f));
        }
    }
}

TEST_F(Queries, NonsenseFindsNothingOrSaysSo) {
    const Ref<BoxCollider> floor = NewFloor()->Get<BoxCollider>();
    EXPECT_FALSE(CastRay(kUp, {}));
    EXPECT_FALSE(CastLine(kUp, kUp));
    EXPECT_FALSE(CastRay({kNan, 1, 0}, -kUp));
    EXPECT_FALSE(CastRay(kUp, {0, -1, kNan}));
    EXPECT_FALSE(CastRay(kUp, -kUp, kNan));
    EXPECT_FALSE(CastRay(kUp, -kUp, -5));
    OverlapSphere(found, {}, kNan);
    EXPECT_THAT(found, IsEmpty());

    // The bad size is refused and the old one kept, as the ray that still meets the floor at
    // distance 1 shows below.
    floor->SetSize({40, kNan, 40});
    NewObject("Empty")->Add<ConvexCollider>(std::vector<Vec3>{});
    NewObject("Flat")->Add<ConvexCollider>(std::vector{Vec3(), kRight, kForward, kRight + kForward});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not finite"), HasSubstr("no volume"), HasSubstr("no volume")));
    // Scaled to nothing, each kind shrinks to a point that an overlap can still find.
    for (const auto& add : kinds) add(*NewObject("Shrunk", {}, {5, 5, 5}))->object().SetLocalScale({});
    EXPECT_FLOAT_EQ(CastRay({1, 1, 1}, -kUp)->distance, 1);
    OverlapSphere(found, {5, 5, 5}, 1);
    EXPECT_EQ(found.size(), kinds.size());
}

}  // namespace
}  // namespace zv

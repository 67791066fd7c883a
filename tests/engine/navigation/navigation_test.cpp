/*
 * Builds small scenes from solids, bakes a walkable surface from them and asks for paths, nearest
 * points and blocked lines. Solids have to stand before Bake is called, while obstacles act on a
 * surface already baked. How far a path keeps from walls is measured against the colliders and not
 * the baked surface, so a fault in the surface cannot hide itself.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_surface.h"
#include "engine/physics/queries.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"
#include "support/engine/solids.h"

namespace zv {
namespace {

class Navigation : public EngineTest {
protected:
    Ref<NavSurface> Bake(NavSettings settings = {}) {
        const Ref<NavSurface> surface = NewObject("Surface")->Add<NavSurface>();
        // The settings must be in place before Bake, which reads them.
        surface->settings = settings;
        surface->Bake();
        return surface;
    }

    /// How near the path comes to anything at waist height, up to a metre.
    float Clearance() const {
        // Also the search radius, which shrinks to the nearest distance found so far; a path with
        // nothing near it, or with fewer than two corners, gives 1.
        float least = 1;
        std::vector<Ref<Collider>> near;
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            for (float t = 0; t <= 1; t += 0.02f) {
                // The point is 1.01 up and the radius at most 1, so level ground under the path is
                // not taken for a wall.
                const Vec3 waist = Lerp(path.corners[i - 1], path.corners[i], t) + kUp * 1.01f;
                OverlapSphere(near, waist, least);
                for (const auto& solid : near) least = std::min(least, Distance(solid->ClosestPoint(waist), waist));
            }
        }
        return least;
    }

    // Filled by FindPath and used again by later calls, so a failed search has to empty it.
    NavPath path;
};

TEST_F(Navigation, PathsGoRoundEvenAThinSlantedWallAndStraightAcrossOpenGround) {
    NewFloor(20);
    NewBlock({0, 1, 0}, {8, 2, 0.02f})->SetRotation(Euler(0, 20, 0));
    Bake();

    ASSERT_TRUE(FindPath(path, {1, 0, -4}, {1, 0, 4}));
    EXPECT_EQ(path.status, NavPath::Status::Complete);
    EXPECT_TRUE(IsNear(path.corners.front(), {1, 0, -4}));
    EXPECT_TRUE(IsNear(path.corners.back(), {1, 0, 4}));
    // The nearer end of the wall is at about x = 3.8, which makes a way of roughly 10; round the
    // far end it would be over 12, so the limit demands the shorter side.
    EXPECT_LT(path.length(), 11.5f);
    EXPECT_GT(Clearance(), 0.25f);
    EXPECT_TRUE(IsNavLineBlocked({1, 0, -4}, {1, 0, 4}));

    FindPath(path, {-8, 0, 5}, {8, 0, 7});
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_FALSE(IsNavLineBlocked({-8, 0, 5}, {8, 0, 7}));
}

TEST_F(Navigation, AFighterAgainstAWallMayWalkAlongOrAwayFromIt) {
    NewFloor(20);
    NewBlock({0, 1, 0.5f}, {10, 2, 1});
    Bake();
    const Vec3 feet{0, 0, -0.3f};
    // The wall's face is at z = 0 and the surface ends 0.375 before it, so these feet stand 0.075
    // outside the surface and are moved back onto it.
    EXPECT_TRUE(IsNear(NearestNavPoint(feet, 0.2f).value(), {0, 0, -0.375f}, 0.01f));
    EXPECT_FALSE(NearestNavPoint({0, 0, 0.5f}, 0.2f));
    // The feet are off the surface, so the line has to start from the nearest point on it, or it
    // would be blocked whichever way the fighter turned.
    EXPECT_FALSE(IsNavLineBlocked(feet, feet + kRight));
    EXPECT_FALSE(IsNavLineBlocked(feet, feet - kForward));
    EXPECT_TRUE(IsNavLineBlocked(feet, feet + kForward));
}

TEST_F(Navigation, FindsNoFloorInsideSolidsAndGetsAsNearAsItCanToARoof) {
    NewFloor(30);
    NewBlock({0, 2, 0}, {8, 4, 8});
    Bake();
    // The block reaches 4 from the middle on each side, so a search of 3 meets no open floor.
    EXPECT_FALSE(NearestNavPoint({}, 3));
    ASSERT_TRUE(FindPath(path, {0, 0, -10}, {0, 4, -3}));
    EXPECT_EQ(path.status, NavPath::Status::Partial);
    EXPECT_NEAR(path.corners.back().y, 0, 1e-3f);
    // The path ends on the ground before the wall at z = -4. With the margin of 0.375 that is
    // about 1.4 from the spot below the goal.
    EXPECT_LT(Distance(path.corners.back(), {0, 0, -3}), 2);
    EXPECT_FALSE(FindPath(path, {0, 0, -10}, {50, 0, 0}));
    // The corners of the path found before must not be left over.
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(Navigation, ClimbsARampAndFollowsTheGroundsHeight) {
    NewFloor(30);
    NewBlock({0, 1.015f, 8}, {8, 2.03f, 8});
    // Tilted by 14 degrees, a length of 8.3 rises by about 2.0, which meets the top of the block
    // at 2.03.
    NewBlock({0, 0.93f, 0}, {3, 0.2f, 8.3f})->SetRotation(Euler(-14, 0, 0));
    Bake();
    FindPath(path, {10, 0, 8}, {0, 2, 8});
    EXPECT_EQ(path.status, NavPath::Status::Complete);
    EXPECT_TRUE(IsNear(path.corners.back(), {0, 2.03f, 8}));
    EXPECT_NEAR(NearestNavPoint({0, 1, 0}, 1).value().y, 1.03f, 0.1f);
}

TEST_F(Navigation, LeavesOutWhatMovesOrIsNotSolid) {
    NewFloor(20);
    NewWalker({-3, 0, 0});
    NewBlock({0, 1, 0}, Vec3(2))->Get<Collider>()->SetTrigger(true);
    NewBlock({3, 1, 0}, Vec3(2))->SetLayer(5);
    const Ref<NavObstacle> obstacle = NewObject("Gate", {}, {6, 0.5f, 0})->Add<NavObstacle>();
    // The area ends at z = 5, so z = 8 has floor but no surface.
    Bake({.layers = ~MaskOf(5), .area = Bounds::Around({}, {20, 10, 10})});
    EXPECT_FALSE(IsNavLineBlocked({-8, 0, 0}, {4.5f, 0, 0}));
    EXPECT_FALSE(NearestNavPoint({0, 0, 8}, 1));
    EXPECT_TRUE(IsNavLineBlocked({-8, 0, 0}, {8, 0, 0}));
    // The obstacle is lifted without baking again, and the way past x = 6 must open.
    obstacle->SetEnabled(false);
    EXPECT_FALSE(IsNavLineBlocked({-8, 0, 0}, {8, 0, 0}));
}

TEST_F(Navigation, JoinsEveryCellOfAMazeWhoseTilesDoNotQuiteMeet) {
    BuildBareMaze(12, 4);
    // Moves each piece by up to 0.002 in a random direction, which leaves small gaps and steps
    // between tiles.
    for (const Ref<Collider>& piece : FindAll<Collider>()) {
        piece->object().SetPosition(piece->object().position() + Random().InSphere() * 0.002f);
    }
    Bake();
    for (int cell = 0; cell < 144; ++cell) {
        // Cell 13, for example, is column 1 of row 1, so its middle is at x = 6 and z = 6.
        const Vec3 goal = Vec3(cell % 12 + 0.5f, 0, cell / 12 + 0.5f) * 4.0f;
        FindPath(path, {2, 0, 2}, goal);
        ASSERT_EQ(path.status, NavPath::Status::Complete) << cell;
        ASSERT_TRUE(IsNear(path.corners.back(), goal, 0.01f));
        ASSERT_GT(Clearance(), 0.2f) << cell;
    }
}

TEST_F(Navigation, WithoutAMeshOrWithNonsenseNothingIsWalkable) {
    const auto nothingAt = [&](Vec3 place) {
        return !FindPath(path, place, kRight) && !NearestNavPoint(place, 3) && IsNavLineBlocked(place, kRight);
    };
    EXPECT_TRUE(nothingAt({}));
    Bake();
    // After a margin of 0.375 from both edges, nothing of a floor 0.5 wide is left to walk on.
    NewFloor(0.5f);
    Bake();
    EXPECT_TRUE(Logged("nothing to walk on"));
    EXPECT_TRUE(nothingAt({}));

    NewFloor(10);
    const Ref<NavSurface> surface = Bake();
    EXPECT_TRUE(nothingAt(Vec3(std::nanf(""))));
    EXPECT_TRUE(FindPath(path, kRight, kRight));
    EXPECT_FALSE(IsNavLineBlocked(kRight, kRight));
    // The surfaces baked earlier hold nothing, so once this one goes there must be no way again.
    DestroyNow(surface);
    EXPECT_TRUE(nothingAt({}));
}

}  // namespace
}  // namespace zv

/*
 * Checks the measurements on which taking cover rests, along with the line tests, smoothing and
 * angle helpers in Util. Walls get a collider and a cover on the same face, and the expected
 * numbers are worked out from that shared geometry. A Step is run where links between covers or
 * the removal of a fighter must take effect before they are read. The tests of pure arithmetic
 * need no scene at all.
 */
#include "content/templates/covers.h"
#include "kit/common/util.h"
#include "kit/cover/cover.h"
#include "kit/cover/cover_cache.h"
#include "kit/cover/cover_search.h"
#include "kit/stand_ins.h"

namespace zv::Kelvro {
namespace {

class CoverGeometryTest : public EngineTest {
protected:
    /// A solid wall whose near face has its middle at `foot`, with the cover of that face.
    static Cover& NewWall(Vec3 foot, float yaw, float width, float height, float depth = 0.4f) {
        const Ref<Object> wall = NewObject("Wall", {}, foot);
        wall->SetRotation(Euler(0, yaw, 0));
        // The box is shifted up by half its height and back by half its depth. Its near face thus
        // passes through the wall's origin, exactly where the cover is put.
        wall->Add<BoxCollider>(Vec3(width, height, depth), Vec3(0, height / 2, depth / 2));
        return *content::AddCover(wall, {}, 0, width, height);
    }

    static Ref<Cover> Search(Vec3 position, Ref<Cover> current = {}) {
        // State and search are new on each call, so only `current` can make a difference between
        // two searches from the same place. The result is empty when no cover is close enough.
        CoverState state;
        state.Main = current;
        CoverSearch search;
        search.Update(state, position, position + kUp, 0.75f, 1.5f, 0, 0.3f, {});
        return search.FindClosest();
    }
};

TEST_F(CoverGeometryTest, MeasuresItsFrontLineAtAnyHeading) {
    // At yaw 90 the wall runs along z from 3 on the left to -1 on the right. The front line lies
    // 0.1 before the face, at x = 4.9.
    const Cover& cover = NewWall({5, 0, 1}, 90, 4, 1.2f);
    EXPECT_FALSE(cover.IsTall());
    // A height of 1.2 is still low and 1.21 is tall.
    EXPECT_TRUE(NewWall({20, 3, 0}, 0, 1, 1.21f).IsTall());
    EXPECT_TRUE(IsNear(cover.LeftCorner(1), {4.9f, 1, 3}));
    // A negative offset moves the corner inwards, here from z = -1 to -0.5.
    EXPECT_TRUE(IsNear(cover.RightCorner(0, -0.5f), {4.9f, 0, -0.5f}));
    // The point is held 0.3 inside the left end (3 - 0.3 = 2.7) and 0.2 before the line (4.9 - 0.2
    // = 4.7), and keeps its own height. The large negative margins in the next check lift the
    // limit at the ends, so z stays 9.
    EXPECT_TRUE(IsNear(cover.ClosestPointTo({0, 2, 9}, 0.3f, 0.2f), {4.7f, 2, 2.7f}));
    EXPECT_TRUE(IsNear(cover.ClosestPointTo({0, 0, 9}, -1000, -1000, 0), {4.9f, 0, 9}));
    EXPECT_TRUE(cover.IsInFront({3, 0, 1}, false));
    EXPECT_FALSE(cover.IsInFront({6, 0, 1}, true));

    Vec3 corner;
    EXPECT_EQ(cover.ClosestCornerToSegment({0, 0, 8}, {9, 0, 4}, 0.3f, corner), -1);
    // Angles are world headings and may lie outside one turn: 460 is 100, which is 10 off the
    // cover's heading of 90. A front field of 30 reaches 15 to either side, so 100 is inside it
    // and 110 is not.
    EXPECT_TRUE(cover.IsLeft(0) && cover.IsRight(-180) && cover.IsBack(270, 80) && cover.IsFrontField(460, 30));
    EXPECT_FALSE(cover.IsLeft(80, 20) || cover.IsFrontField(110, 30) || cover.IsBack(170));
}

TEST_F(CoverGeometryTest, NeighboursMeetAtInnerCornersOnly) {
    struct Case {
        float yaw, gap;
        bool isNeighbour;
    };
    // At yaw -90 the other wall comes towards the open side and forms an inner corner; at 90 it
    // runs away behind and forms an outer one. A gap of 0.8 still links an inner corner, 1.2 does
    // not, and an outer corner stays unlinked even at 0.2.
    for (const Case& c : {Case{-90, 0.8f, true}, Case{0, 0.1f, true}, Case{-90, 1.2f, false}, Case{90, 0.2f, false}}) {
        Restart();
        Cover& cover = NewWall({}, 0, 4, 2);
        Cover& other = NewWall({}, c.yaw, 4, 2);
        // The cover is a child of its wall, so the wall is what moves. It still stands at the
        // origin, so the difference of the two corners is the position that brings them to the
        // wanted gap.
        other.object().parent()->SetPosition(cover.LeftCorner(0, c.gap) - other.RightCorner(0));
        Step();
        EXPECT_EQ(cover.LeftAdjacent == other.self() && other.RightAdjacent == cover.self(), c.isNeighbour) << c.yaw;
    }
}

TEST_F(CoverGeometryTest, TheBuilderGivesABoxOpenFacesThatLookIntoIt) {
    const auto covers = content::AddCovers(NewObject("Crate", {}, {3, 0, 3}), {2, 1, 1});
    Step();
    ASSERT_EQ(covers.size(), 4u);
    EXPECT_EQ(Search({3, 0, 2.1f}), covers[0]);
    EXPECT_EQ(Search({4.4f, 0, 3}), covers[3]);
    // A box has outer corners only, so its faces are not neighbours.
    for (const Ref<Cover>& cover : covers) EXPECT_FALSE(cover->LeftAdjacent || cover->RightAdjacent);
    // The ends of the fence are only 0.3 wide and get no cover, which leaves the two long faces.
    EXPECT_EQ(content::AddCovers(NewObject("Fence"), {4, 1, 0.3f}).size(), 2u);
}

TEST_F(CoverGeometryTest, ACoverInUseIsEasierToKeepThanANewOneToTake) {
    Cover& cover = NewWall({}, 0, 4, 1);
    EXPECT_TRUE(Search({0, 0, -0.5f}));
    EXPECT_FALSE(Search({0, 0, -0.6f}));
    // The distance at which a cover is newly taken lies between 0.5 and 0.6 from the wall, and the
    // one at which it is lost between 0.6 and 0.7. The band between them stops a fighter at the
    // limit from flickering in and out.
    EXPECT_TRUE(Search({0, 0, -0.6f}, cover));
    EXPECT_FALSE(Search({0, 0, -0.7f}, cover));
    EXPECT_FALSE(Search({0, 0.6f, -0.4f})) << "too low from up here";

    EXPECT_FALSE(Search({1.95f, 0, -0.45f}));
    // The neighbour stands 30 units away: the link alone, not its position, opens the last stretch
    // before the wall's end at x = 2.
    cover.RightAdjacent = NewWall({30, 0, 0}, 0, 1, 1);
    EXPECT_TRUE(Search({1.95f, 0, -0.45f}));
}

TEST_F(CoverGeometryTest, TellsVaultsFromClimbsFromNeither) {
    const auto climbAt = [](const Cover& cover, float x = 0) {
        return cover.GetClimbAt(cover.object().position() + Vec3(x, 0, -0.4f), 0.3f, 3, 1.05f, 1.1f);
    };
    const Cover& fence = NewWall({}, 0, 4, 1);
    // The fence is 1 high and 0.4 deep. More depth or more height turns the vault into a climb,
    // 3.5 is too high for either, and 2.5 along is past the end at 2.
    EXPECT_EQ(climbAt(fence), CoverClimb::Vault);
    EXPECT_EQ(climbAt(fence, 2.5f), CoverClimb::No);
    EXPECT_EQ(climbAt(NewWall({10, 0, 0}, 0, 4, 1, 3)), CoverClimb::Climb);
    EXPECT_EQ(climbAt(NewWall({20, 0, 0}, 0, 4, 2)), CoverClimb::Climb);
    EXPECT_EQ(climbAt(NewWall({30, 0, 0}, 0, 4, 3.5f)), CoverClimb::No);
    // The block spans x from 0.15 to 0.45, off the line through x = 0, yet it stops the vault. The
    // space needed above the fence therefore has width.
    NewBlock({0.3f, 2, 0.2f}, Vec3(0.3f));
    EXPECT_EQ(climbAt(fence), CoverClimb::No);
}

TEST_F(CoverGeometryTest, TheCacheListsFreePlacesNearestFirst) {
    Cover& tall = NewWall({-8, 0, 0}, 0, 4, 2);
    Cover& low = NewWall({4, 0, 0}, 0, 8, 1);
    CoverCache cache;
    const auto directions = [&] {
        // Each call refills the cache from the same place, so a change in the list comes only from
        // who is using the covers.
        cache.Reset({0.4f, 0, -3}, 20);
        std::vector<int> list;
        for (const CoverItem& item : cache.Items) list.push_back(item.Direction);
        return list;
    };
    // From x = 0.4 the low cover, starting at x = 0, is nearest and gives 0. The tall one gives
    // its right end at -6 as 1 and then its left end at -10 as -1.
    EXPECT_THAT(directions(), ::testing::ElementsAre(0, 1, -1));

    const Ref<Actor> user = NewBareFighter({-6.3f, 0, -0.4f}, 0)->Get<Actor>();
    user->OnEnterCover(tall);
    EXPECT_THAT(directions(), ::testing::ElementsAre(0, -1));
    user->object().SetPosition({1, 0, -0.4f});
    // Entering the low cover also frees the right end of the tall one, without a separate call to
    // leave it.
    user->OnEnterCover(low);
    EXPECT_THAT(directions(), ::testing::ElementsAre(1, -1)) << "the low cover is taken all the way to its end";
    Destroy(user->object());
    Step();
    EXPECT_THAT(directions(), ::testing::ElementsAre(0, 1, -1));
}

TEST_F(CoverGeometryTest, LineTestsSkipWhatTheyAreToldTo) {
    NewWall({0, 0, 10}, 0, 4, 2);
    const Ref<Object> self = NewBareFighter({0, 0, 2}, 1);
    NewBareFighter({0, 0, 5}, 0);
    const Vec3 far{0, 1, 20};
    Vec3 normal;
    // The fighter at z = 5 is met at its front, 4.7. The one at z = 2 is passed over because it is
    // given as the object to ignore.
    EXPECT_NEAR(Util::GetClosestHit(kUp, far, 0, self).z, 4.7f, 0.01f);
    EXPECT_NEAR(Util::GetClosestHit(kUp, far, 6).z, 10, 0.01f);
    EXPECT_NEAR(Util::GetClosestStaticHit(kUp, far, 0).z, 10, 0.01f);
    EXPECT_NEAR(Util::GetClosestNonActorHit(kUp, far, 0).z, 10, 0.01f);
    EXPECT_NEAR(Util::GetClosestHitIgnoreSide(kUp, far, 0, 1, normal).z, 4.7f, 0.01f);

    EXPECT_TRUE(Util::IsFree(self, kUp, kForward, 3, false, false));
    // Of the two flags the first lets fighters block and the second lets walls block. Over 6 units
    // the fighter ahead matters only with the first; from z = 8 the wall at 10 matters only with
    // the second.
    EXPECT_FALSE(Util::IsFree(self, kUp, kForward, 6, true, false));
    EXPECT_TRUE(Util::IsFree(self, kUp, kForward, 6, false, true));
    EXPECT_FALSE(Util::IsFree(self, {0, 1, 8}, kForward, 6, false, true));
    EXPECT_TRUE(Util::IsFree(self, {0, 1, 8}, kForward, 6, true, false));
}

TEST_F(CoverGeometryTest, SmoothingIsTheSameAtAnyFrameRate) {
    for (const int rate : {30, 144}) {
        frameSeconds = 1.0f / static_cast<float>(rate);
        float value = 0, angle = 350;
        for (int i = 0; i < rate; ++i) {
            Step();
            // After one second at speed 1 the rest is e to the power of -2, about 0.135, whatever
            // the number of steps. The angle covers the same share of the 20 degrees from 350 to
            // 10, ending at 367.3 because it is not wrapped back at 360.
            value = Util::Lerp(value, 1, 1);
            angle = Util::LerpAngle(angle, 10, 1);
        }
        EXPECT_NEAR(value, 0.865f, 0.002f);
        EXPECT_NEAR(angle, 367.3f, 0.1f);
    }
}

TEST_F(CoverGeometryTest, AnglesTurnRightAndPitchDown) {
    struct Case {
        float horizontal, vertical;
        Vec3 direction;
    };
    const float half = std::sqrt(0.5f);
    for (const Case& c : {Case{0, 0, kForward}, Case{90, 0, {1, 0, 0}}, Case{-90, 0, {-1, 0, 0}},
                          Case{180, 0, {0, 0, -1}}, Case{0, 45, {0, -half, half}}, Case{90, -45, {half, half, 0}}}) {
        const Vec3 v = Util::Vector(c.horizontal, c.vertical);
        EXPECT_NEAR(Distance(v, c.direction), 0, 1e-4f) << c.horizontal << " " << c.vertical;
        // Compared as a difference of angles, since 180 and -180 are the same heading.
        EXPECT_NEAR(std::abs(DeltaAngle(Util::HorizontalAngle(v), c.horizontal)), 0, 0.01f);
        EXPECT_NEAR(Util::VerticalAngle(v), c.vertical, 0.01f);
        if (c.vertical == 0) {
            EXPECT_NEAR(Distance(Util::HorizontalVector(c.horizontal), v), 0, 1e-4f);
        }
    }
    EXPECT_EQ(Util::HorizontalAngle({0, 3, 0}), 0) << "straight up has no heading";

    EXPECT_EQ(Util::MoveAngle(350, 10, 5), 355) << "the short way round";
    // The gap is 20 and the step 30, so the result is the target itself, 10, not 370 or an
    // overshoot.
    EXPECT_EQ(Util::MoveAngle(350, 10, 30), 10) << "arrives exactly";
    EXPECT_EQ(Util::Move(0, 1, 0.3f), 0.3f);
    EXPECT_EQ(Util::Move(0.9f, 1, 0.3f), 1);
}

TEST_F(CoverGeometryTest, PathsAreMeasuredFromAboveAndSegmentsEndAtTheirEnds) {
    const Vec3 a{0, 0, 0}, b{0, 0, 10};
    EXPECT_NEAR(Util::FindDeltaPath(a, b, {3, 5, 4}), 0.4f, 1e-5f) << "height does not count";
    // The share along the path is not limited to 1, whereas the closest point in the next check
    // stops at the end.
    EXPECT_NEAR(Util::FindDeltaPath(a, b, {0, 0, 15}), 1.5f, 1e-5f);
    EXPECT_NEAR(Distance(Util::FindClosestToPath(a, b, {0, 0, 15}), b), 0, 1e-5f);
    EXPECT_NEAR(Distance(Util::FindClosestToPath(a, b, {2, 0, -4}), a), 0, 1e-5f);
    EXPECT_NEAR(Util::DistanceToSegment({3, 0, 5}, a, b), 3, 1e-5f);
    // Beyond the end the distance runs to b: 3 across and 4 along give 5.
    EXPECT_NEAR(Util::DistanceToSegment({3, 0, 14}, a, b), 5, 1e-5f);
    EXPECT_NEAR(Distance(Util::VectorToSegment({0, 2, -1}, a, b), {0, -2, 1}), 0, 1e-5f);
}

}  // namespace
}  // namespace zv::Kelvro

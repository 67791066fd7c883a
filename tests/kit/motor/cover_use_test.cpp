/*
 * Plays a fighter through taking, using and leaving cover. Most tests build a wall, walk the
 * fighter into it and then repeat an order frame by frame, checking where it stands, how tall it
 * is and whether its shots land. Low walls are fired over, while tall ones are left at a corner or
 * by a step back. The numbers rest on one layout, with the wall's near face at z = 2 and the
 * fighter 0.3 in front of it.
 */
#include "engine/physics/collider.h"
#include "motor_fixture.h"

namespace zv::Kelvro {
namespace {

/// The fighter starts at the origin; a wall 4 wide has its near face at z = 2.
class CoverUse : public MotorTest {
protected:
    static constexpr float kLow = 1;
    static constexpr float kTall = 2.4f;
    static constexpr float kAgainstWall = 1.7f;

    // The wall must stand before the fighter walks, and x must lie within its half width of 2, as
    // the walk goes straight ahead.
    void HideBehind(float height, float x = 0) {
        wall = arena.AddWall({0, 0, 2.25f}, {4, height, 0.5f});
        Spawn({WEAPONMESH::RIFLE}, {x, 0, 0});
        TakeCoverAhead();
    }

    /// Whether shots at a second fighter who stands there reach it.
    bool CanHit(Vec3 spot) {
        const Ref<CharacterMotor> victim = arena.AddPuppet(spot, 180);
        // Another side than the shooter's, so that the shots are not refused as aimed at a friend.
        victim->object().Get<Actor>()->Side = 2;
        const CharacterHealth& victimHealth = *victim->object().Get<CharacterHealth>();
        return HoldUntil([&] { FireAt(spot + kUp * 1.2f); }, [&] { return victimHealth.Health < 100; }, 2);
    }

    Ref<Cover> wall;
};

TEST_F(CoverUse, DucksBehindALowWallAndRisesToFireOverIt) {
    HideBehind(kLow);
    EXPECT_TRUE(motor->IsInLowCover());
    EXPECT_TRUE(IsNear(position(), {0, 0, kAgainstWall}, 0.05f));
    EXPECT_NEAR(std::abs(yaw()), 90, 2);
    EXPECT_NEAR(motor->CurrentHeight(), motor->CoverSettings.LowCapsuleHeight, 0.01f);

    EXPECT_TRUE(CanHit({0, 0, 12}));
    EXPECT_NEAR(motor->CurrentHeight(), motor->StandingHeight(), 0.05f);
    RunFor(1.5f);
    EXPECT_TRUE(motor->IsInLowCover() && !motor->IsAiming());
}

TEST_F(CoverUse, BetweenPeeksOnlyTheCrownOfItsHelmetShows) {
    HideBehind(kLow);
    const Ref<Collider> head = motor->object().FindDescendant("HeadCollider")->Get<Collider>();
    int hiddenFrames = 0;
    // Adds one for each frame in which the head's top is below 1.15, so brief peeks are allowed.
    Hold(5, [&] { hiddenFrames += head->bounds().max.y < kLow + 0.15f; });
    EXPECT_GT(hiddenFrames, 180);
}

TEST_F(CoverUse, StepsOutOfEitherCornerOfATallWallWithTheGunOnThatSide) {
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        StartOver();
        // Starts 0.4 from the wall's end. The target at 2.6 stands beyond that corner, and the
        // left one needs the gun in the other hand.
        HideBehind(kTall, side * 1.6f);
        side < 0 ? motor->InputStandLeft() : motor->InputStandRight();
        RunFor(0.5f);
        EXPECT_NEAR(std::abs(yaw()), 180, 2) << "back to the wall";

        EXPECT_TRUE(CanHit({side * 2.6f, 0, 12}));
        EXPECT_TRUE(motor->IsInAnySideOffset());
        EXPECT_EQ(motor->HasSwitchedHands(), side < 0);

        RunFor(1.5f);
        EXPECT_FALSE(motor->IsInAnySideOffset() || motor->IsAiming());
        EXPECT_TRUE(IsNear(position(), {side * 1.7f, 0, kAgainstWall}, 0.06f));
    }
}

TEST_F(CoverUse, StepsBackToAimIntoATallWall) {
    HideBehind(kTall);
    Hold(1.5f, [&] { AimAt({0, 1.4f, 20}); });
    EXPECT_TRUE(motor->IsInCoverOffset());
    EXPECT_NEAR(position().z, kAgainstWall - 0.6f, 0.04f);
}

TEST_F(CoverUse, TheGunIsNotBarredByAStepThatWasCalledOff) {
    HideBehind(kTall);
    const auto shots = Count(gun().Fired);
    // Breaks off while the step back is under way. The new target lies behind the fighter, away
    // from the wall, so the gun must fire without that step being finished.
    ASSERT_TRUE(HoldUntil([&] { FireAt({0, 1.4f, 20}); }, [&] { return motor->IsMovingToCoverOffset(); }));
    EXPECT_TRUE(HoldUntil([&] { FireAt({8, 1.4f, -20}); }, [&] { return *shots > 0; }, 1.5f));
    EXPECT_TRUE(motor->IsInCover());
}

TEST_F(CoverUse, MovesAlongAndOnToTheNeighbourThenWalksAway) {
    // It spans x from 2 to 6 and so adjoins the first wall, which ends at 2. Passing x = 3 means
    // having changed covers without an exit.
    const Ref<Cover> neighbour = arena.AddWall({4, 0, 2.25f}, {4, kTall, 0.5f});
    HideBehind(kLow);
    const auto exits = Count(motor->ExitedCover);
    ASSERT_TRUE(HoldUntil([&] { Move(90); }, [&] { return position().x > 3; }));
    EXPECT_EQ(motor->Cover(), neighbour);
    EXPECT_TRUE(motor->IsInTallCover());
    EXPECT_NEAR(position().z, kAgainstWall, 0.06f);
    EXPECT_EQ(*exits, 0);

    // One frame of walking away is enough. The cover order held afterwards must not pull the
    // fighter back.
    Hold(frameSeconds, [&] { Move(180); });
    Hold(1.5f, [&] { motor->InputTakeCover(); });
    EXPECT_FALSE(motor->IsInCover()) << "it walks clear by itself";
    EXPECT_LT(position().z, kAgainstWall - 0.5f);
    EXPECT_EQ(*exits, 1);
}

TEST_F(CoverUse, TurningRoundStopsItForAMoment) {
    HideBehind(kLow);
    Hold(0.6f, [&] { Move(90); });
    RunFor(0.5f);
    const Vec3 start = position();
    // The first 0.2 s only turn the fighter round; it moves once the order is held longer.
    Hold(0.2f, [&] { Move(-90); });
    EXPECT_TRUE(motor->IsStandingLeftInCover());
    EXPECT_TRUE(IsNear(position(), start, 0.02f));
    Hold(0.6f, [&] { Move(-90); });
    EXPECT_LT(position().x, start.x - 0.4f);
}

TEST_F(CoverUse, RollsAwayFromAWallButNotIntoIt) {
    for (const float height : {kLow, kTall}) {
        StartOver();
        HideBehind(height);
        // 30 degrees leads into the wall and is refused, while 180 leads straight away from it.
        motor->InputRoll(30);
        EXPECT_FALSE(motor->IsRolling());
        motor->InputRoll(180);
        RunFor(2);
        EXPECT_FALSE(motor->IsInCover());
        EXPECT_LT(position().z, 0) << height;
    }
}

TEST_F(CoverUse, WithoutPermissionNoCoverIsTaken) {
    arena.AddWall({0, 0, 2.25f}, {4, kLow, 0.5f});
    Spawn();
    motor->canTakeCover = false;
    Hold(2, [&] { puppeteer::WalkIntoCover(*motor, 0); });
    EXPECT_FALSE(motor->IsInCover());
}

TEST_F(CoverUse, ACoverThatIsDestroyedIsLeft) {
    HideBehind(kTall);
    const auto exits = Count(motor->ExitedCover);
    ASSERT_TRUE(HoldUntil([&] { AimAt({0, 1.4f, 20}); }, [&] { return motor->IsMovingToCoverOffset(); }));
    // The wall goes while the fighter is stepping back from it. Walking on must then carry it past
    // z = 2.5, where the far face was.
    Destroy(wall->object().parent());
    Hold(1, [&] { Move(0); });
    EXPECT_EQ(*exits, 1);
    EXPECT_GT(position().z, 2.5f);
}

}  // namespace
}  // namespace zv::Kelvro

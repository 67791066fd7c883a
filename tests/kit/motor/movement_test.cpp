/*
 * Drives a character motor with scripted input, frame by frame, and checks where the body ends up:
 * distance covered, height, yaw, state flags and counts of raised events. A test spawns a fighter,
 * holds orders for some seconds, then lets time run without orders to see what carries on by
 * itself. Tests that loop over cases start the shared fixture over before each spawn, so one case
 * leaves nothing for the next. Positions are compared with the origin or with a point saved
 * earlier, which is why most fighters begin at the origin.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kit/motor/motor_companions.h"
#include "motor_fixture.h"

namespace zv::Kelvro {
namespace {

class Movement : public MotorTest {
protected:
    // The first second only brings the body up to speed. The second is measured, and since it
    // lasts one second the distance in metres is also the speed in metres per second. It is net
    // displacement, so the orders must lead in a straight line.
    float SpeedUnder(const Orders& orders) {
        Hold(1, orders);
        const Vec3 start = position();
        Hold(1, orders);
        return Distance(start, position());
    }
};

TEST_F(Movement, EachGaitHasItsOwnSpeedAndTheLimitsHoldItBack) {
    // Starts far back because the six measurements follow each other without a return: twelve
    // seconds of travel towards positive z.
    Spawn({WEAPONMESH::RIFLE}, {0, 0, -28});
    const float walk = SpeedUnder([&] { Move(0, 0.5f); });
    const float run = SpeedUnder([&] { Move(0, 1); });
    const float sprint = SpeedUnder([&] { Move(0, 2); });
    EXPECT_GT(walk, 1);
    EXPECT_GT(run, walk * 1.5f);
    EXPECT_GT(sprint, run * 1.3f);

    // The limits pile up from here on. The same order of magnitude 2 gives a run without
    // sprinting, a walk without running, and then one and a half times that walk.
    motor->CanSprint = false;
    EXPECT_NEAR(SpeedUnder([&] { Move(0, 2); }), run, 0.1f);
    motor->CanRun = false;
    EXPECT_NEAR(SpeedUnder([&] { Move(0, 2); }), walk, 0.1f);
    motor->MoveMultiplier = 1.5f;
    EXPECT_NEAR(SpeedUnder([&] { Move(0, 2); }), walk * 1.5f, 0.1f);
}

TEST_F(Movement, StartsAndStopsPromptlyAndGoesWhereItIsSent) {
    Spawn();
    // Heading 90 is towards positive x, so a quarter of a second must be enough to pass 3 m/s on
    // that axis.
    Hold(0.25f, [&] { Move(90); });
    EXPECT_GT(motor->object().Get<RigidBody>()->velocity.x, 3);
    Hold(1, [&] { Move(90); });
    const Vec3 released = position();
    EXPECT_NEAR(released.z, 0, 0.01f);
    EXPECT_NEAR(yaw(), 0, 0.1f) << "it strafes, facing its body target";

    // No orders are given here, so what is measured is the distance coasted after release.
    RunFor(1);
    EXPECT_LT(Distance(position(), released), 0.35f);
    EXPECT_NEAR(position().y, 0, 0.02f);
}

TEST_F(Movement, AMinimumDurationOutlastsItsInputAndAStop) {
    Spawn();
    motor->InputMovement({.Direction = kForward, .Magnitude = 1, .MinDuration = 0.5f});
    Step();
    // An empty command every frame must not cut the half second short. At 0.42 s the motor is
    // still within it; 0.15 s later it is past it and has to stop.
    Hold(0.42f, [&] { motor->InputMovement({}); });
    EXPECT_TRUE(motor->IsMoving());
    RunFor(0.15f);
    EXPECT_FALSE(motor->IsMoving());
}

TEST_F(Movement, AHeavyWeaponAllowsOnlyWalking) {
    const Ref<Object> fighter = FightArena::BuildPuppet();
    // The weapon is made heavy between building and waking, so the motor never runs with a light
    // one.
    fighter->Get<CharacterMotor>()->Weapon.IsHeavy = true;
    motor = FightArena::Wake(fighter, {});
    // The jump and the roll are asked for again every frame and refused every frame, since the
    // expectation sits inside the orders. The speed must stay below 2 m/s although magnitude 2 is
    // asked for.
    EXPECT_LT(SpeedUnder([&] {
                  Move(0, 2);
                  motor->InputJump(0, 1);
                  motor->InputRoll(0);
                  EXPECT_FALSE(motor->IsJumping() || motor->IsRolling());
              }),
              2);
}

TEST_F(Movement, FollowsASlopeUpAndDownAndRestsOnIt) {
    // The tilted box comes out of the floor near z = 1.9 and rises about 0.45 m for each metre
    // forward. Being higher than 2 m therefore means having got past roughly z = 6.4.
    const Ref<Object> ramp = NewObject("Ramp", {}, {0, -0.5f, 2});
    ramp->SetRotation(Euler(-24, 0, 0));
    ramp->Add<BoxCollider>(Vec3(6, 1, 30));
    Spawn();
    // The heading is copied into the returned orders because they outlive this call. Grounding is
    // checked every frame, so a single hop on the way up or down fails the test.
    const auto staysDown = [&](float heading) {
        return [&, heading] {
            Move(heading);
            EXPECT_TRUE(motor->IsGrounded());
        };
    };
    Hold(2.5f, staysDown(0));
    EXPECT_GT(position().y, 2);

    // Half a second to come to a stop, then two seconds in which the body may not creep down the
    // slope.
    RunFor(0.5f);
    const Vec3 rest = position();
    RunFor(2);
    EXPECT_TRUE(IsNear(position(), rest, 0.02f));
    Hold(3, staysDown(180));
    EXPECT_NEAR(position().y, 0, 0.03f);
}

TEST_F(Movement, AJumpWaitsForTheBodyToFaceItsWayAndLandsOnce) {
    Spawn();
    const auto jumps = Count(motor->Jumped);
    const auto landings = Count(motor->Landed);
    motor->InputJump(120, 1);
    // The jump is ordered once, while the body still faces 0. By the frame in which jumping begins
    // it must have turned to within 10 degrees of 120.
    ASSERT_TRUE(RunUntil([&] { return motor->IsJumping(); }, 1));
    EXPECT_NEAR(yaw(), 120, 10);
    RunFor(2);
    EXPECT_EQ(*jumps, 1);
    EXPECT_EQ(*landings, 1);
    // The jump began at the origin, so the yaw of the position is the direction travelled.
    EXPECT_NEAR(Yaw(position()), 120, 1);
    EXPECT_FALSE(motor->IsJumping());
}

TEST_F(Movement, KnockedOutInMidJumpItComesDown) {
    Spawn();
    motor->InputJump(0, 0);
    ASSERT_TRUE(RunUntil([&] { return position().y > 1; }, 1));
    // Death comes while the body is over a metre up; it must still reach the floor instead of
    // staying at the height where control ended.
    motor->Die();
    RunFor(1.5f);
    EXPECT_NEAR(position().y, 0, 0.02f);
}

TEST_F(Movement, OnlyADeepDropIsAFall) {
    for (const auto& [height, falls] : {std::pair{1.5f, false}, {4.0f, true}}) {
        StartOver();
        arena.AddBlock({}, {2, height, 2});
        Spawn({WEAPONMESH::RIFLE}, kUp * height);
        bool fell = false;
        Hold(2.5f, [&] {
            Move(0);
            // Gathered over all frames, because the fall is over by the time the checks below run.
            fell |= motor->IsFalling();
        });
        EXPECT_EQ(fell, falls) << height;
        EXPECT_TRUE(motor->IsGrounded() && !motor->IsFalling());
        EXPECT_NEAR(position().y, 0, 0.02f);
    }
}

TEST_F(Movement, VaultsALowWallAndClimbsOntoAHighOne) {
    struct Case {
        Vec3 size;
        bool isVault;
        float endHeight;
    };
    // Depth decides as well as height: a wall 1 m high is vaulted when 0.6 m deep and climbed when
    // 4 m deep. After a vault the feet are back on the floor, hence an end height of 0.
    for (const Case& c : {Case{{4, 0.8f, 0.4f}, true, 0}, Case{{4, 1, 0.6f}, true, 0}, Case{{4, 1, 4}, false, 1},
                          Case{{4, 1.8f, 4}, false, 1.8f}, Case{{4, 2.9f, 4}, false, 2.9f}}) {
        SCOPED_TRACE(c.size.y);
        StartOver();
        // Places the near face 0.5 m ahead whatever the depth.
        const Ref<Cover> wall = arena.AddWall({0, 0, 0.5f + c.size.z / 2}, c.size);
        Spawn();
        ASSERT_EQ(motor->GetClimbambleInDirection(0), wall);
        motor->InputClimbOrVault(wall);
        Step();
        EXPECT_EQ(motor->IsVaulting(), c.isVault);
        // A climb that never began would pass this wait at once; the end height below is what
        // catches it.
        ASSERT_TRUE(RunUntil([&] { return !motor->IsClimbingOrVaulting(); }, 4));
        RunFor(1);
        EXPECT_NEAR(position().y, c.endHeight, 0.03f);
        // A vault must end 0.25 m beyond the far face: for a depth of 0.4 the face is at 0.9 and z
        // has to exceed 1.15. A climb must end at least 0.2 m in from the near edge.
        EXPECT_GT(position().z, c.isVault ? 0.75f + c.size.z : 0.7f);
    }
}

TEST_F(Movement, FeetAreHeardTwiceAStride) {
    Spawn({WEAPONMESH::RIFLE}, {0, 0, -20});
    const auto steps = Count(motor->Stepped);
    RunFor(1);
    EXPECT_EQ(*steps, 0);
    for (const float magnitude : {0.5f, 1.0f}) {
        *steps = 0;
        Hold(4, [&] { Move(0, magnitude); });
        EXPECT_NEAR(*steps, 11, 2) << magnitude;
    }
}

TEST_F(Movement, APlantedFootDoesNotSlide) {
    Spawn();
    const Ref<Object> toe = motor->animator().bone(Bone::LeftToeBase);
    for (const auto& [heading, magnitude] : {std::pair{0.0f, 0.5f}, {0, 1}, {180, 1}, {90, 1}, {-45, 1}, {0, 2}}) {
        const Orders go = [&, heading = heading, magnitude = magnitude] { Move(heading, magnitude); };
        Hold(1, go);
        int plantedFrames = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 before = toe->position();
            Hold(frameSeconds, go);
            // Counts frames in which the toe moves slower than 0.4 m/s over the ground, which at
            // 60 frames a second is less than 0.007 m a frame. Height is left out, so a foot
            // lifted straight up would count too.
            plantedFrames += Length(Flat(toe->position() - before)) / frameSeconds < 0.4f;
        }
        EXPECT_GE(plantedFrames, 7) << heading << " at " << magnitude;
    }
}

TEST_F(Movement, APlatformCarriesAndTurnsItsRider) {
    const Ref<Object> raft = arena.AddBlock({}, {4, 0.5f, 4});
    Spawn({WEAPONMESH::RIFLE}, {1, 0.5f, 0});
    motor->object().Add<CharacterPlatform>();
    Step();
    // Sixty frames of 0.05 m and 1.5 degrees make 3 m and a quarter turn. The rider stands a metre
    // off the centre, so it must be swung round as well as carried, ending near (0, 0.5, 2).
    Hold(1, [&] { raft->SetPose(raft->position() + kForward * 0.05f, AngleAxis(1.5f, kUp) * raft->rotation()); });
    EXPECT_TRUE(IsNear(position(), raft->PointToWorld({1, 0.5f, 0}), 0.05f));
    EXPECT_NEAR(yaw(), 90, 1);
}

TEST_F(Movement, AnExhaustedSprinterWalksUntilItHasRecovered) {
    const Ref<Object> fighter = FightArena::BuildPuppet();
    fighter->Add<CharacterStamina>()->Stamina = 10;
    motor = FightArena::Wake(fighter, {});
    ASSERT_TRUE(HoldUntil([&] { Move(0, 2); }, [&] { return !motor->CanRun; }));
    // Recovery comes in two stages: running returns first, while sprinting is still barred, and
    // sprinting within another second and a half. No orders are given meanwhile, so the fighter
    // rests.
    ASSERT_TRUE(RunUntil([&] { return motor->CanRun; }, 1));
    EXPECT_FALSE(motor->CanSprint);
    EXPECT_TRUE(RunUntil([&] { return motor->CanSprint; }, 1.5f));
}

TEST_F(Movement, IsTheSameAtAnyFrameRate) {
    struct Outcome {
        Vec3 afterRun, afterJump, afterRoll, afterVault;
        float peak = 0;
        int shots = 0;
    };
    const auto play = [&](float framesPerSecond) {
        StartOver();
        frameSeconds = 1 / framesPerSecond;
        Spawn();
        Outcome outcome;
        // Each leg starts at the origin. The start order is given once, the other every frame, and
        // a last second without orders lets the body settle, so the stopping distance is part of
        // the result.
        const auto travel = [&](float seconds, const Orders& start, const Orders& during) {
            motor->object().SetPosition({});
            start();
            Hold(seconds, during);
            RunFor(1);
            return position();
        };
        const auto watchPeak = [&] { outcome.peak = std::max(outcome.peak, position().y); };
        outcome.afterRun = travel(
            2, [] {}, [&] { Move(45); });
        outcome.afterJump = travel(
            1.5f, [&] { motor->InputJump(0, 1); }, watchPeak);
        outcome.afterRoll = travel(
            1, [&] { motor->InputRoll(0); }, [] {});
        const auto shots = Count(gun().Fired);
        Hold(3, [&] { FireAt({0, 1, 20}); });
        outcome.shots = *shots;
        // Added last, since it stands 0.5 to 0.9 m in front of the origin and would block the
        // earlier legs.
        const Ref<Cover> wall = arena.AddWall({0, 0, 0.7f}, {4, 1, 0.4f});
        outcome.afterVault = travel(
            1.5f, [&] { motor->InputClimbOrVault(wall); }, [] {});
        return outcome;
    };

    const Outcome usual = play(60);
    for (const float rate : {30.0f, 144.0f}) {
        SCOPED_TRACE(rate);
        const Outcome other = play(rate);
        EXPECT_TRUE(IsNear(other.afterRun, usual.afterRun, 0.15f));
        EXPECT_TRUE(IsNear(other.afterJump, usual.afterJump, 0.3f));
        EXPECT_TRUE(IsNear(other.afterRoll, usual.afterRoll, 0.2f));
        EXPECT_TRUE(IsNear(other.afterVault, usual.afterVault, 0.2f));
        EXPECT_NEAR(other.peak, usual.peak, 0.15f);
        EXPECT_NEAR(other.shots, usual.shots, 1);
    }
}

}  // namespace
}  // namespace zv::Kelvro

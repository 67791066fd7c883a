/*
 * Runs the walking body through the same scenes at 30, 60 and 144 frames a second, since its
 * movement must not depend on the frame rate. The fixture sets the frame length first; a helper
 * then writes the velocity, steps and records the feet, and the tests compare that trail or its
 * end with the geometry of the scene. A walker's radius is 0.3, which is why it halts that far
 * from a wall's face.
 */
#include "support/engine/engine_test.h"
#include "support/engine/near.h"
#include "support/engine/solids.h"

namespace zv {
namespace {

class Walkers : public EngineTest, public ::testing::WithParamInterface<int> {
protected:
    Walkers() { frameSeconds = 1.0f / GetParam(); }

    /// Writes the level velocity every frame, as a motor does, and returns where the feet were in each.
    std::vector<Vec3> Drive(RigidBody& body, Vec3 velocity, float seconds) {
        std::vector<Vec3> trail;
        // Rounded, because the division may land just under a whole number and lose a frame.
        for (int frame = 0; frame < RoundToInt(seconds / frameSeconds); ++frame) {
            // Keeps the body's own vertical speed, so that gravity can build up. A vertical part
            // in the argument would be added again each frame, hence level velocities only.
            body.velocity = velocity + kUp * body.velocity.y;
            Step();
            trail.push_back(body.object().position());
        }
        return trail;
    }
};

TEST_P(Walkers, CoverTheSameGroundEveryFrameOverSeamsAndInSlowMotion) {
    for (int i = 0; i < 30; ++i) NewBlock({i, -0.1f, 0}, {1, 0.2f, 4});
    // The wall's face is at z 0.8 - 0.5 = 0.3, already touching a walker at z 0, so the sideways 2
    // presses on it from the first frame.
    for (int i = 0; i < 30; ++i) NewBlock({i, 1, 0.8f}, {1, 2, 1});
    for (const float scale : {1.0f, 0.05f}) {
        const Ref<RigidBody> body = NewWalker({});
        Time::SetScale(scale);
        Vec3 last;
        // Leaning on the wall all the way.
        for (const Vec3& feet : Drive(*body, {6, 0, 2}, 3)) {
            // Compared with the frame before, so one snag at a seam fails even if the walker
            // catches up later. At 60 frames and full speed the advance is 0.1.
            ASSERT_TRUE(IsNear(feet, {last.x + 6 * scale * frameSeconds, 0, 0}, 5e-4f));
            last = feet;
        }
        DestroyNow(body->object());
    }
}

TEST_P(Walkers, KeepTheirPaceWhileTheirPoseIsWritten) {
    NewFloor();
    const Ref<RigidBody> body = NewWalker({});
    for (int frame = 0; frame < GetParam(); ++frame) {
        body->velocity = {0, 0, 4};
        // The written moves add up to 1 along x in the one second this runs, on top of the 4 along
        // z from the velocity; neither may swallow the other.
        body->object().SetPose(body->object().position() + kRight * frameSeconds, Euler(0, frame * 7.0f, 0));
        Step();
    }
    EXPECT_TRUE(IsNear(body->object().position(), {1, 0, 4}));
}

TEST_P(Walkers, NeverPassThroughThinWallsOrFloors) {
    NewBlock({0, -0.01f, 0}, {60, 0.02f, 60});
    NewBlock({5, 1, 0}, {0.02f, 2, 60});
    const Ref<RigidBody> body = NewWalker({0, 0.5f, 0});
    // Even at 144 frames a second this covers 0.625 in a step, more than the 0.52 down to the
    // floor's underside.
    body->velocity.y = -90;
    Step();
    // The wall's near face is at 4.99, and less the radius that leaves 4.69.
    EXPECT_TRUE(IsNear(Drive(*body, {500, 0, 0}, 0.5f).back(), {4.69f, 0, 0}));
}

TEST_P(Walkers, TakeKerbsAndRampsButNotSteepFaces) {
    struct Case {
        Vec3 centre, size;
        float tilt, leastHeight, greatestHeight;
    };
    // In turn: a kerb of 0.2 is climbed, one of 0.4 is not, a slope of 30 degrees is walked up and
    // one of 70 holds the walker at the floor.
    const Case cases[] = {{{0, 0.1f, 7}, {4, 0.2f, 10}, 0, 0.199f, 0.22f},
                          {{0, 0.2f, 7}, {4, 0.4f, 10}, 0, 0, 0.001f},
                          {{0, 0, 2}, {4, 0.1f, 30}, -30, 1.5f, 3},
                          {{0, 0, 2}, {4, 0.1f, 30}, -70, 0, 0.001f}};
    NewFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Ref<Object> obstacle = NewBlock(c.centre, c.size);
        obstacle->SetRotation(Euler(c.tilt, 0, 0));
        const Ref<RigidBody> body = NewWalker({});
        const std::vector<Vec3> trail = Drive(*body, {0, 0, 2}, 4);
        EXPECT_GE(trail.back().y, c.leastHeight - 1e-3f);
        // Takes the highest point of the whole trail, so that a brief hop fails too.
        EXPECT_LE(std::ranges::max(trail, {}, &Vec3::y).y, c.greatestHeight);
        DestroyNow(obstacle);
        DestroyNow(body->object());
    }
}

TEST_P(Walkers, SlideRoundARoundedBunker) {
    NewFloor();
    std::vector<Vec3> points;
    for (int yaw = 0; yaw < 360; yaw += 20) {
        for (const Vec3& rim : {Vec3(0, 0, 1), Vec3(0, 0.6f, 1.2f), Vec3(0, 1.6f, 0.9f)})
            points.push_back(Euler(0, yaw, 0) * rim);
    }
    // Set 0.4 to the side, so the walker meets it off centre and has a way round.
    NewObject("Bunker", {}, {0.4f, 0, 3})->Add<ConvexCollider>(points);
    const std::vector<Vec3> trail = Drive(*NewWalker({}), {0, 0, 4}, 3);
    EXPECT_GT(trail.back().z, 6);
    for (const Vec3& feet : trail) {
        ASSERT_NEAR(feet.y, 0, 0.005f);
        // The bunker is widest at 1.2, and its flat facets lie at 1.2 × cos 10°, about 1.18; with
        // the radius that makes 1.48, a little above the bound.
        ASSERT_GT(Distance(feet, {0.4f, 0, 3}), 1.45f);
    }
}

TEST_P(Walkers, PushEachOtherApartButNotIntoWalls) {
    NewFloor();
    NewBlock({3.5f, 1, 0}, {1, 2, 10});
    const Ref<RigidBody> pusher = NewWalker({});
    // Both start on the same spot, where no direction leads from one to the other, and still have
    // to part by two radii.
    const Ref<RigidBody> pushed = NewWalker({});
    RunFor(0.5f);
    EXPECT_NEAR(Distance(pusher->object().position(), pushed->object().position()), 0.6f, 0.01f);

    pusher->object().SetPosition({-2, 0, 0});
    Drive(*pusher, {4, 0, 0}, 3);
    // The wall's face is at x 3, so the pushed walker is held at 2.7 although the pusher goes on
    // driving.
    EXPECT_TRUE(IsNear(pushed->object().position(), {2.7f, 0, 0}));
    EXPECT_LT(pusher->object().position().x, 2.3f);
}

TEST_P(Walkers, HeedSwitchesChangedWhileRunning) {
    NewFloor(200);
    const Ref<Object> wall = NewBlock({0, 2, 2}, {10, 4, 1});
    const std::function<void(RigidBody&, CapsuleCollider&)> ways[] = {
        [](RigidBody&, CapsuleCollider& capsule) { capsule.SetTrigger(true); },
        [](RigidBody&, CapsuleCollider& capsule) { capsule.SetEnabled(false); },
        [&](RigidBody&, CapsuleCollider& capsule) { IgnoreCollision(capsule, *wall->Get<Collider>()); }};
    for (const auto& letThrough : ways) {
        const Ref<RigidBody> body = NewWalker({0, -0.05f, 0});
        // Holds the height once the capsule no longer meets the floor, and keeps the sunken start
        // of -0.05 from being corrected.
        body->locks |= kLockPositionY;
        // The wall's face at z 1.5 less the radius gives 1.2; once let through, 3 more units lead
        // to 4.2.
        EXPECT_TRUE(IsNear(Drive(*body, {0, 0, 3}, 1).back(), {0, -0.05f, 1.2f}));
        letThrough(*body, *body->object().Get<CapsuleCollider>());
        EXPECT_TRUE(IsNear(Drive(*body, {0, 0, 3}, 1).back(), {0, -0.05f, 4.2f}));
        // A kinematic body ignores its velocity, so another second of driving leaves it where it
        // is.
        body->isKinematic = true;
        EXPECT_TRUE(IsNear(Drive(*body, {0, 0, 3}, 1).back(), {0, -0.05f, 4.2f}));
        DestroyNow(body->object());
    }
}

TEST_P(Walkers, StandStillWhilePausedOrGivenNonsense) {
    NewFloor();
    const Ref<RigidBody> body = NewWalker({});
    Time::SetScale(0);
    EXPECT_EQ(Drive(*body, kRight, 0.2f).back(), Vec3());
    Time::SetScale(1);
    body->velocity.x = std::nanf("");
    Step(2);
    // Two steps but one error: the bad velocity is reported once and does not reach the position.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(IsNear(body->object().position(), {}));
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, Walkers, ::testing::Values(30, 60, 144));

}  // namespace
}  // namespace zv

/*
 * Exercises bodies that are moved by the simulation: crates that fall, stack, fly and get shoved,
 * and a chain of jointed capsules. The tests set velocities, impulses, masses or locks, advance
 * the engine and compare the resulting poses with worked-out values. Positions are mostly given a
 * tolerance, whereas a stack at rest, a locked rotation and a replayed run must match exactly.
 */
#include "support/engine/engine_test.h"
#include "support/engine/near.h"
#include "support/engine/solids.h"

namespace zv {
namespace {

using FreeBodies = EngineTest;

Ref<RigidBody> NewCrate(Vec3 centre) {
    return NewBlock(centre, Vec3(1), "Crate")->Add<RigidBody>();
}

/// A chain of limbs, each a child of the last and hanging from its end.
std::vector<Ref<RigidBody>> NewChain(Vec3 top, int limbs) {
    std::vector<Ref<RigidBody>> chain;
    for (int i = 0; i < limbs; ++i) {
        const Ref<Object> limb =
            i == 0 ? NewObject("Limb", {}, top) : NewObject("Limb", chain.back()->object(), -kUp * 0.5f);
        // The capsule reaches from the limb's origin to 0.5 below it, which is where the next limb
        // starts.
        limb->Add<CapsuleCollider>(0.1f, 0.5f, -kUp * 0.25f);
        // The first limb gets no joint, so nothing holds the chain up and it falls as a whole.
        if (i > 0) limb->Add<Joint>()->connectedBody = chain.back();
        chain.push_back(limb->Add<RigidBody>());
    }
    return chain;
}

TEST_F(FreeBodies, RestOnEachOtherUntilTheirSupportGoes) {
    const Ref<Object> floor = NewFloor(200);
    const Ref<RigidBody> lower = NewCrate({0, 3, 0});
    const Ref<RigidBody> upper = NewCrate({0.1f, 5, 0});
    RunFor(6);
    EXPECT_TRUE(IsNear(lower->object().position(), {0, 0.5f, 0}, 0.1f));
    EXPECT_NEAR(upper->object().position().y, 1.5f, 0.02f);
    // Exactly zero, not merely small: the stack has come to rest, and taking the floor away must
    // set it moving again.
    EXPECT_EQ(upper->velocity, Vec3());

    floor->SetActive(false);
    RunFor(1);
    EXPECT_LT(upper->object().position().y, -2);
}

TEST_F(FreeBodies, MoveEvenlyBetweenStepsAndFollowTheGamesMoves) {
    const Ref<RigidBody> crate = NewCrate({});
    crate->useGravity = false;
    crate->mass = 4;
    // An impulse of 8 on a mass of 4 gives 2 units a second, so at full speed each frame should
    // advance 2 / 144, about 0.0139.
    crate->AddImpulse({8, 0, 0});
    frameSeconds = 1.0f / 144;
    RunFor(0.1f);
    for (const float scale : {1.0f, 0.05f}) {
        Time::SetScale(scale);
        for (int frame = 0; frame < 150; ++frame) {
            const float before = crate->object().position().x;
            // Turning the crate from outside must not disturb its travel.
            crate->object().SetRotation(Euler(0, frame, 0));
            Step();
            ASSERT_NEAR(crate->object().position().x - before, 2 * scale * frameSeconds, 1e-4f);
        }
    }
    crate->object().SetPosition({0, 9, 0});
    Step();
    EXPECT_TRUE(IsNear(crate->object().position(), {0, 9, 0}, 0.01f));
}

TEST_F(FreeBodies, StopAtThinWallsUnlessToldToIgnoreThem) {
    const Ref<Object> wall = NewBlock({0, 0, 5}, {20, 20, 0.05f});
    const Ref<RigidBody> stopped = NewCrate({-2, 0, 0});
    const Ref<RigidBody> ghost = NewCrate({2, 0, 0});
    IgnoreCollision(*ghost->object().Get<Collider>(), *wall->Get<Collider>());
    // At this speed a body crosses the 0.05 of wall in 50 microseconds, so checking for overlap at
    // the end of a step would miss it.
    stopped->velocity = ghost->velocity = {0, 0, 1000};
    RunFor(0.5f);
    EXPECT_LT(stopped->object().position().z, 5);
    EXPECT_GT(ghost->object().position().z, 20);
}

TEST_F(FreeBodies, WalkersShoveLightOnesAndStopAtHeavyOnes) {
    NewFloor();
    for (const float mass : {0.5f, std::numeric_limits<float>::max()}) {
        const Ref<RigidBody> crate = NewCrate({0, 2, 2});
        crate->mass = mass;
        crate->locks = kLockRotation;
        const Ref<RigidBody> walker = NewWalker({});
        RunFor(3);
        for (int frame = 0; frame < 120; ++frame) {
            walker->velocity = {0, 0, 2};
            Step();
        }
        // The light crate is carried ahead of the walker, its centre 0.8 beyond the walker's: a
        // radius of 0.3 plus half a crate. The heavy one stays at z 2.
        EXPECT_TRUE(IsNear(crate->object().position(), {0, 0.5f, mass < 1 ? 4.7f : 2}, 0.2f));
        EXPECT_EQ(crate->object().rotation(), Quat());
        DestroyNow(crate->object());
        DestroyNow(walker->object());
    }
}

TEST_F(FreeBodies, JointedLimbsFallTogetherWithinTheirLimitsAndReplayExactly) {
    std::vector<Vec3> endings;
    for (int run = 0; run < 2; ++run) {
        // Both runs have to start from the same state, or their endings could not be equal.
        Restart();
        NewFloor();
        const std::vector<Ref<RigidBody>> chain = NewChain({0, 3, 0}, 4);
        chain[0]->AddImpulse({4, 0, 1});
        RunFor(5);
        for (int i = 1; i < 4; ++i) {
            const Object& limb = chain[i]->object();
            EXPECT_TRUE(IsNear(limb.localPosition(), -kUp * 0.5f, 0.02f));
            // Measured against the parent limb, so this is the bend at the joint and not the lean
            // of the limb in the world.
            EXPECT_LT(Angle(limb.localRotation() * kUp, kUp), 43);
            EXPECT_NEAR(limb.position().y, 0.1f, 0.25f);
        }
        endings.push_back(chain[3]->object().position());

        // The ending is already stored, so this does not affect the comparison; it makes the
        // engine cope with a joint whose partner turns kinematic and with the loss of a limb in
        // mid-chain.
        chain[1]->isKinematic = true;
        Destroy(chain[2]);
        RunFor(0.1f);
    }
    EXPECT_EQ(endings[0], endings[1]);
}

}  // namespace
}  // namespace zv

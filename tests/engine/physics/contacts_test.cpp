/*
 * Checks which contact callbacks colliders and bodies receive, how often and in what order. A
 * behaviour placed on an object under test logs each contact as text; the tests move things, step
 * the engine, then drain the log and compare it with the exact sequence expected. The scenes cover
 * zones, triggers without a body, an object destroyed inside its own callback, a walker placed by
 * hand and a crate whose body comes late.
 */
#include "support/engine/engine_test.h"
#include "support/engine/near.h"
#include "support/engine/solids.h"

namespace zv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Witness : public Behaviour<Witness> {
public:
    // Leaves the log empty, so a later call returns just what has happened since this one.
    std::vector<std::string> Take() { return std::exchange(seen_, {}); }

    int stays = 0;
    Vec3 normal;
    bool vanishes = false;

private:
    void OnTriggerEnter(Collider& other) override {
        seen_.push_back("enter " + other.object().name());
        // The name is logged first, because this destroys the witness's own object while the
        // engine is still delivering the contact.
        if (vanishes) DestroyNow(object());
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { seen_.push_back("exit " + other.object().name()); }
    void OnCollisionEnter(const Collision& collision) override {
        seen_.push_back("hit " + collision.collider.object().name());
        normal = collision.normal;
    }
    void OnCollisionExit(const Collision& collision) override {
        seen_.push_back("left " + collision.collider.object().name());
    }

    std::vector<std::string> seen_;
};

Ref<Object> NewZone(Vec3 centre, std::string name = "Zone") {
    const Ref<Object> zone = NewBlock(centre, Vec3(2), std::move(name));
    zone->Get<Collider>()->SetTrigger(true);
    return zone;
}

using Contacts = EngineTest;

TEST_F(Contacts, AZoneReportsEachColliderOfABodyAndTheBodyHearsOfIt) {
    NewFloor();
    // The zone spans z 2 to 4, and 3 units a second for 2 seconds would carry the walker to z 6,
    // out at the far side.
    const Ref<Witness> zone = NewZone({0, 0.9f, 3})->Add<Witness>();
    const Ref<RigidBody> body = NewWalker({});
    const Ref<Witness> walker = body->object().Add<Witness>();
    NewObject("Head", body->object(), {0, 1.8f, 0})->Add<SphereCollider>(0.15f)->SetTrigger(true);

    body->velocity = {0, 0, 3};
    RunFor(2);
    EXPECT_THAT(zone->Take(), ElementsAre("enter Walker", "enter Head", "exit Head", "exit Walker"));
    // One entry per collider that meets the zone: the walker's own and its head's.
    EXPECT_THAT(walker->Take(), ElementsAre("hit Floor", "enter Zone", "enter Zone", "exit Zone", "exit Zone"));
    EXPECT_GT(zone->stays, 80);
}

TEST_F(Contacts, ATriggerWithoutABodyCountsOnceItMoves) {
    const Ref<Witness> volume = NewZone({}, "Volume")->Add<Witness>();
    NewBlock({}, Vec3(1), "Scenery");
    const Ref<Object> camera = NewObject("Camera", {}, {0, 0, 5});
    NewObject("Cone", camera, {0, 0, 5})
        ->Add<ConvexCollider>(std::vector{Vec3(), kRight, kUp, kForward})
        ->SetTrigger(true);
    Step(2);
    EXPECT_THAT(volume->Take(), IsEmpty());

    // The cone starts at z 5 + 5 = 10; half a turn of its parent swings it to 5 - 5 = 0, inside
    // the volume.
    camera->SetRotation(Euler(0, 180, 0));
    Step(2);
    camera->SetActive(false);
    Step();
    EXPECT_THAT(volume->Take(), ElementsAre("enter Cone", "exit Cone"));
}

TEST_F(Contacts, AZoneThatAppearsRoundARestingWalkerMayVanishInItsCallback) {
    const Ref<RigidBody> body = NewWalker({});
    body->useGravity = false;
    NewObject("Head", body->object(), kUp)->Add<SphereCollider>();
    const Ref<Witness> walker = body->object().Add<Witness>();
    Step(2);
    const Ref<Object> pickup = NewZone(kUp);
    pickup->Add<Witness>()->vanishes = true;
    Step(2);
    EXPECT_FALSE(pickup);
    // Two colliders lie within the zone, but it is gone after the first callback, so neither a
    // second enter nor an exit follows.
    EXPECT_THAT(walker->Take(), ElementsAre("enter Zone"));
}

TEST_F(Contacts, ABarrierFeelsAWalkerThatIsPlacedAgainstIt) {
    const Ref<Witness> barrier = NewBlock({1, 1, 0}, {0.2f, 2, 10}, "Barrier")->Add<Witness>();
    const Ref<RigidBody> body = NewWalker({});
    body->useGravity = false;
    for (int i = 0; i < 20; ++i) {
        body->object().SetPosition(body->object().position() + kRight * 0.1f);
        Step();
    }
    // Twenty pushes of 0.1 would reach x 2, yet the walker stops at the barrier's near face, 0.9,
    // less its radius of 0.3.
    EXPECT_TRUE(IsNear(body->object().position(), {0.6f, 0, 0}));
    EXPECT_TRUE(IsNear(barrier->normal, kRight));
    body->velocity = -kRight;
    Step(2);
    EXPECT_THAT(barrier->Take(), ElementsAre("hit Walker", "left Walker"));
}

TEST_F(Contacts, ACrateGivenABodyInMidAirReportsItsLanding) {
    NewFloor();
    const Ref<Witness> crate = NewBlock({0, 4, 0}, Vec3(1))->Add<Witness>();
    Step(5);
    crate->object().Add<RigidBody>();
    RunFor(3);
    EXPECT_THAT(crate->Take(), ElementsAre("hit Floor"));
    EXPECT_TRUE(IsNear(crate->normal, kUp, 0.01f));
}

}  // namespace
}  // namespace zv

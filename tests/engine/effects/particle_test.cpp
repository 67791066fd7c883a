/*
 * Runs emitters for set times and checks how many particles live, where they are, whom they hit
 * and how the effect ends. An emitter is made from a template that already carries its emission;
 * its look, motion, collisions and ending are set on the copy before frames are stepped. Emitters
 * on child objects act as layers of the one above, so stopping, clearing and ending are checked
 * through the root.
 */
#include "engine/effects/particle_emitter.h"
#include "engine/render/draw_list.h"
#include "support/engine/engine_test.h"
#include "support/engine/solids.h"

namespace zv {
namespace {

using ParticleTest = EngineTest;

class Touches : public Behaviour<Touches> {
public:
    // Keeps repeats and order, so a test can tell one report from several.
    std::vector<Ref<Object>> others;

private:
    void OnParticleCollision(Object& other) override { others.push_back(other); }
};

// The emission is set on the template, so the copy has it from the moment it starts; setting it
// afterwards could miss the start of the round.
Ref<ParticleEmitter> NewEmitter(const Emission& emission, Ref<Object> parent = {}, Vec3 position = {}) {
    const Ref<Object> original = NewTemplate("Emitter");
    original->SetLocalPosition(position);
    original->Add<ParticleEmitter>()->emission = emission;
    return Instantiate(original, parent)->Get<ParticleEmitter>();
}

TEST_F(ParticleTest, ARoundIsABurstPlusARateAndLeavesTheGamesNumbersAlone) {
    // A copy of the game's generator, not a reference. If the emitters drew from the shared one,
    // the two values compared at the end would differ.
    Generator untouched = Random();
    const Ref<ParticleEmitter> emitter =
        NewEmitter({.burst = 5, .rate = 20, .delay = 0.5f, .spread = 90, .lifetime = 9});
    const Ref<ParticleEmitter> capped = NewEmitter({.rate = 500, .looping = true, .maxParticles = 12, .lifetime = 9});
    RunFor(0.4f);
    EXPECT_TRUE(emitter->particles().empty());
    RunFor(2);
    // The burst gives 5 and a second at 20 per second gives 20 more; with a lifetime of 9 none has
    // died yet.
    EXPECT_NEAR(emitter->particles().size(), 25, 1);
    EXPECT_FALSE(emitter->playing());
    // At 500 per second the cap of 12 is reached almost at once and holds although the emitter
    // loops.
    EXPECT_EQ(capped->particles().size(), 12u);
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(ParticleTest, AnEffectEndsWithItsLongestLayerAndPlaysAgainWhereItIsPut) {
    const Ref<ParticleEmitter> root = NewEmitter({.duration = 0});
    // Its one particle lives for a second, so the root must stay on at 0.9 seconds and be off at
    // 1.1, though its own round takes no time.
    const Ref<ParticleEmitter> layer = NewEmitter({.burst = 1, .duration = 0, .lifetime = 1}, root->object());
    root->ending = ParticleEmitter::Ending::SwitchOff;
    RunFor(0.9f);
    EXPECT_TRUE(root->object().active());
    RunFor(0.2f);
    EXPECT_FALSE(root->object().active());

    root->ending = ParticleEmitter::Ending::Destroy;
    root->object().SetActive(true);
    // The object is moved after it is switched on but before a frame runs, so the burst must wait
    // for the frame to appear at x = 7 and not at the old place.
    root->object().SetPosition({7, 0, 0});
    Step();
    EXPECT_EQ(layer->particles().at(0).position.x, 7);
    RunFor(1.2f);
    EXPECT_FALSE(root);
}

TEST_F(ParticleTest, StopAndClearReachTheLayersAndAPauseHoldsAllButRealTimeOnes) {
    const Emission stream{.rate = 60, .looping = true, .speed = 1};
    const Ref<ParticleEmitter> root = NewEmitter(stream);
    const Ref<ParticleEmitter> layer = NewEmitter(stream, root->object());
    layer->motion.realTime = true;
    Time::SetScale(0);
    Step(10);
    EXPECT_TRUE(root->particles().empty());
    EXPECT_FALSE(layer->particles().empty());

    // Both calls have to reach the layer: Clear removes what already flies, and Stop keeps the
    // streams from filling up again.
    root->Clear();
    root->Stop();
    Step(10);
    EXPECT_FALSE(root->IsAlive());
}

TEST_F(ParticleTest, FireReachesThePlayerPastTheirOwnPlaneButNotThroughCover) {
    NewFloor();
    const Ref<Object> player = NewWalker({0, 0, 6})->object();
    const Ref<Touches> burns = player->Add<Touches>();
    const Ref<Object> cover = NewBlock({0, 1, 3}, {2, 2, 0.1f});
    const Ref<ParticleEmitter> fire = NewEmitter({.rate = 120, .looping = true, .speed = 30}, {}, kUp);
    const Ref<Touches> reports = fire->object().Add<Touches>();
    // The player doubles as a collision plane, which must not keep the fire from touching them,
    // and the null entry must be passed over.
    fire->collisions = {.layers = kAllLayers, .planes = {player, nullptr}, .lifeLoss = 1};
    RunFor(1);
    EXPECT_THAT(burns->others, testing::IsEmpty());
    EXPECT_THAT(reports->others, testing::Contains(cover));

    Destroy(cover);
    // At 30 metres a second the fire needs about 0.2 seconds to cover the 6 metres to the player.
    RunFor(0.5f);
    burns->others.clear();
    Step();
    // One frame brings one report from the emitter, however many particles hit the player in it.
    EXPECT_THAT(burns->others, testing::ElementsAre(Ref<Object>(fire->object())));
}

TEST_F(ParticleTest, APlaneTurnsBackWhatFallsWithinItsReach) {
    const Ref<ParticleEmitter> emitter = NewEmitter({.burst = 60, .box = {8, 0, 0}, .lifetime = 9}, {}, kUp);
    emitter->motion.gravity = 10;
    emitter->collisions = {.planes = {NewObject("Plane")}, .planeReach = 2};
    // Two seconds at gravity 10 make a fall of about 20 from a height of 1, so a particle that
    // misses the plane is far below it by now.
    RunFor(2);
    for (const Particle& particle : emitter->particles()) {
        // The equality checks both ways: within 2 of the middle particles stay above, and farther
        // out they must have fallen through.
        EXPECT_EQ(particle.position.y >= 0, std::abs(particle.position.x) <= 2);
    }
}

TEST_F(ParticleTest, DegenerateSettingsDrawNothingInfinite) {
    using Facing = ParticleLook::Facing;
    for (const Facing facing : {Facing::Camera, Facing::Motion, Facing::Direction, Facing::Tumbling}) {
        for (const float lifetime : {0.0f, 1.0f}) {
            const Ref<ParticleEmitter> emitter = NewEmitter(
                {.burst = 2, .duration = 0, .looping = true, .direction = {}, .lifetime = lifetime}, {}, kForward);
            emitter->look = {.facing = facing, .palette = {}, .colorOverLife = {}, .sizeOverLife = {1, 0.5f}};
            Step(2);
            // A frame of no length shows up any division by the time that has passed.
            world().Step(0);
            DrawList list;
            emitter->Submit(list);
            for (const Vertex& vertex : list.vertices()) EXPECT_TRUE(IsFinite(vertex.position));
            // Particles with no lifetime draw nothing, while the others must be drawn, so the
            // check for finite places is not met by an empty list alone.
            EXPECT_EQ(list.vertices().empty(), lifetime == 0);
        }
    }
}

TEST_F(ParticleTest, NumbersThatAreNotFiniteAreRefusedAndTheEffectStillEnds) {
    const float nan = std::nanf("");
    const Emission spoilt[] = {{.rate = nan}, {.rate = kInfinity},        {.lifetime = {1, nan}}, {.speed = kInfinity},
                               {.size = nan}, {.direction = {0, nan, 1}}, {.duration = kInfinity}};
    for (const Emission& emission : spoilt) {
        const Ref<ParticleEmitter> emitter = NewEmitter(emission);
        emitter->ending = ParticleEmitter::Ending::SwitchOff;
        Step();
        EXPECT_TRUE(emitter->particles().empty());
        // The refused emitter has no particle to wait for, but its ending must still take place or
        // the object would stay on.
        EXPECT_FALSE(emitter->object().activeSelf());
        // Exactly one error is expected, and taking it leaves the next setting to be judged by its
        // own.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not finite")));
    }
    // A lifetime far longer than a level is warmed up for a while, not for ever.
    const Ref<ParticleEmitter> weather = NewEmitter({.rate = 10, .looping = true, .prewarm = true, .lifetime = 1e9f});
    Step();
    // At 10 per second, more than 100 particles mean that over ten seconds were played in advance.
    EXPECT_GT(weather->particles().size(), 100u);
}

}  // namespace
}  // namespace zv

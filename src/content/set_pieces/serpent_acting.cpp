/*
 * Turns the curves of a SerpentAct into an animation clip, and builds the hole and the sounds that
 * go with it. BakeSerpent samples the curves into keys for objects that it addresses by name, so
 * the serpent's hierarchy has to use the same names. AddBurrow makes two of them, "Mound" and
 * "Dust": the clip opens and closes the first and sets the particle rate of the second.
 */
#include "content/set_pieces/serpent_acting.h"

#include "content/clips/baking.h"
#include "content/effects/particle_kit.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/effects/particle_emitter.h"
#include "engine/render/model.h"
#include "modes/dragon/dragon_parts.h"

namespace zv::content {
namespace {

constexpr float kFramesPerSecond = 30;
/// Each spine bone's share of a lean and of a bow.
constexpr float kLeanShares[] = {0.5f, 0.3f, 0.2f, 0, 0, 0, 0, 0};
// Like the lean shares, these add up to 1, so a bow of 30 degrees bends the whole spine by 30. The
// head's counter-turn in BakeSerpent relies on both sums.
constexpr float kBowShares[] = {0, 0.04f, 0.08f, 0.14f, 0.18f, 0.2f, 0.2f, 0.16f};
constexpr int kSpineBones = std::size(kBowShares);
constexpr int kTailBones = 4;
constexpr float kDustRate = 34;
constexpr Color kEarth = Rgb(0x9a6a42), kPit = Rgb(0x2c1a14);

// Rounds the number of steps up, so 1.01 seconds give 31 steps and 32 keys, the last one at the
// end of the clip. `seconds` must be above zero, because the step count is a divisor.
Curve<Vec3> Sampled(float seconds, const std::function<Vec3(float time)>& value) {
    Curve<Vec3> curve;
    const int frames = static_cast<int>(std::ceil(seconds * kFramesPerSecond));
    for (int frame = 0; frame <= frames; ++frame) {
        const float time = seconds * static_cast<float>(frame) / static_cast<float>(frames);
        curve.Add(time, value(time));
    }
    return curve;
}

Shape Mound() {
    Shape mound = Torus(1, 0.32f, 14, 6).Lumpy(0.1f, 0.4f).At({0, 0.06f, 0}).Painted(kEarth);
    mound += Ball(0.2f, 5).Lumpy(0.05f, 0.2f).At({1.45f, 0.05f, 0}).Around(7).Painted(0x7d5535);
    // The pit is added after the shading, so only the earth around it gets that.
    return mound.Shaded(0.3f) + Cylinder(0.95f, 0.1f, 14).Painted(kPit);
}

}  // namespace

AnimationClip BakeSerpent(std::string name, float seconds, const SerpentAct& act) {
    AnimationClip clip(std::move(name), seconds);
    const auto wave = [&](float time, int bone, float pace = 1) {
        // Each bone lags an eighth of a cycle behind the one before, which makes the wave travel
        // along the body.
        return act.wriggle.At(time) * Wave(time / seconds, act.waves * pace, static_cast<float>(bone) / kSpineBones);
    };
    const auto key = [&](const std::string& bone, const std::function<Vec3(float)>& angles) {
        clip.Turn(bone, Sampled(seconds, angles));
    };
    for (int i = 0; i < kSpineBones; ++i) {
        key(fmt::format("Spine{}", i), [&](float t) {
            const float pitch = act.lean.At(t) * kLeanShares[i] + act.bow.At(t) * kBowShares[i];
            // The pitch wave is two bones, or a quarter of a cycle, away from the roll wave, so
            // the body coils rather than sways in one plane.
            return Vec3(pitch + wave(t, i + 2) * 0.3f, 0, wave(t, i) + act.keel.At(t) * kLeanShares[i]);
        });
    }
    // Takes back what the spine has added: a gaze of 88 with a lean of 30 and a bow of 105 turns
    // the head by -47.
    key("Head", [&](float t) { return Vec3(act.gaze.At(t) - act.lean.At(t) - act.bow.At(t), act.turn.At(t), 0); });
    key("Jaw", [&](float t) { return Vec3(act.jaw.At(t), 0, 0); });
    for (int i = 0; i < kTailBones; ++i) {
        key(fmt::format("Tail{}", i), [&](float t) { return Vec3(0, 0, wave(t, i * 2, 3) * 1.8f); });
    }
    clip.Move("Serpent", Sampled(seconds, [&](float t) { return -kUp * act.depth.At(t); }));
    clip.Scale("Mound", Sampled(seconds, [&](float t) { return Vec3(act.hole.At(t)); }));
    // Copies the curve, because the clip keeps this function and `act` may be a temporary. The
    // lambdas above can hold references, since Sampled runs them at once.
    clip.Drive("Dust", [dust = act.dust](Object& source, float t) {
        for (const auto& layer : source.GetAllInTree<ParticleEmitter>()) {
            // A dust of 2.5 gives each layer a rate of 85.
            if (&layer->object() != &source) layer->emission.rate = dust.At(t) * kDustRate;
        }
    });
    return clip;
}

void AddBurrow(Ref<Object> parent, float radius) {
    static const MeshPtr kMound = ToMesh(Mound());
    const Ref<Object> burrow = NewObject("Burrow", parent);
    // The radius scales the parent, because the clip overwrites the scale of "Mound" itself.
    burrow->SetLocalScale(Vec3(radius));
    AddModel(burrow, "Mound", kMound, Matte());

    const Ref<Object> dust = NewLasting("Dust");
    // Neither layer gets a rate here, as the clip drives it.
    const Emission spray{.looping = true, .box = {1.4f, 0, 1.4f}, .direction = kUp, .spread = 50};
    Emission puffs = spray, clods = spray;
    puffs.speed = {0.8f, 2};
    puffs.lifetime = {0.5f, 0.8f};
    puffs.size = {0.5f, 0.9f};
    AddLayer(dust, Speck::Puff, puffs, {.drag = 1},
             {.palette = {Rgb(0xd9b88a, 0.8f)}, .colorOverLife = FadingOut(), .sizeOverLife = Swelling()});
    clods.speed = {3, 5.5f};
    clods.lifetime = 0.8f;
    clods.size = {0.12f, 0.24f};
    AddLayer(dust, Speck::Drop, clods, {.gravity = 14}, {.palette = {kEarth, Rgb(0x6b4528)}});
    dust->SetParent(burrow, Keep::LocalPose);
}

void AddSerpentSounds(Object& serpent) {
    DragonMode::DragonSounds& sounds = *serpent.Add<DragonMode::DragonSounds>();
    sounds.fire = LoadSound("dragonFire");
    sounds.fireWhooshes = LoadSound("fireWhoosh");
    sounds.wingFlap = LoadSound("wingFlap1");
    sounds.wingFlap2 = LoadSound("wingFlap2");
    sounds.footStep = LoadSound("dragonStep");
    sounds.breath = LoadSound("dragonBreath");
    sounds.earthQuake = LoadSound("earthquake");
    sounds.snakeHiss = LoadSound("snakeHiss");
    sounds.npcDying = LoadSound("ohNoMale");
    sounds.dragonDying = LoadSound("dragonDying");
    sounds.dragonHurt = LoadSound("dragonHurt");
}

}  // namespace zv::content

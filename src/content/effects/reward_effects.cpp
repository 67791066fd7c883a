/*
 * Builds confetti, sparkles, healing, ice and speed trails. Confetti and stars each have a helper
 * that fixes their motion and look, so the builders mainly choose how many appear, where and for
 * how long. The ice effects also use meshes cut from one crystal shape, and the speed trails use
 * ribbons instead of particles. Meshes and materials are built on first use and shared by later
 * copies.
 */
#include "content/effects/effects.h"
#include "content/effects/particle_kit.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/effects/line.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

// Celebrations and power-ups.
namespace zv::content {
namespace {

using Facing = ParticleLook::Facing;

constexpr Color kGold = Rgb(0xffe250);
constexpr Color kHealing = Rgb(0x58ff78);
constexpr Color kIce = Rgb(0x9fe8ff);
constexpr Color kSpeed = Rgb(0xffe94a);

// Takes the emission by value because it sets the size and spin itself, so whatever a caller puts
// in those two is lost.
void AddConfetti(Ref<Object> effect, Emission emission) {
    std::vector<Color> palette = PaintPalette();
    palette.insert(palette.end(), {kGold, kWhite, Rgb(0xa060ff)});
    emission.size = {0.18f, 0.28f};
    emission.spin = {240, 620};
    AddLayer(effect, Speck::Paper, emission, {.gravity = 5, .drag = 2.6f, .sway = 1},
             {.facing = Facing::Tumbling, .palette = palette, .sizeOverLife = {1, 1, 1, 1, 1, 1, 0}});
}

// The size dips to 0.7 and recovers to 0.9 before it ends at 0, which is what makes a star
// twinkle.
void AddStars(Ref<Object> effect, const Emission& emission, std::vector<Color> palette) {
    AddLayer(effect, Speck::Star, emission, {.gravity = -0.4f, .drag = 3},
             {.palette = std::move(palette), .sizeOverLife = {0.2f, 1, 0.7f, 0.9f, 0}});
}

/// A six-sided crystal standing on the origin.
Shape Crystal(float radius, float height) {
    // The outline runs from the bottom up and touches the axis at both ends, which closes the
    // crystal. One 2.45 metres high is widest at 0.78 of that, about 1.9 metres, and tapers to a
    // point above.
    return Lathe({{0, 0}, {radius * 0.8f, 0}, {radius, height * 0.78f}, {0, height}}, 6, 10)
        .Graded(Rgb(0x58b8ff), kWhite);
}

MaterialPtr SolidIce() {
    static const MaterialPtr kMaterial =
        NewMaterial({.name = "Ice", .color = kIce, .gloss = 0.7f, .rim = 0.5f, .glow = 0.6f});
    return kMaterial;
}

// The ribbon narrows to nothing while turning from white to yellow, so its end needs no full fade.
void AddStreak(Ref<Object> effect, Vec3 position, float width) {
    static const MaterialPtr kGlow =
        NewMaterial({.name = "Speed", .shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true});
    const Ref<Trail> trail = NewObject("Streak", effect, position)->Add<Trail>();
    trail->material = kGlow;
    trail->seconds = 0.28f;
    trail->startWidth = width;
    trail->endWidth = 0;
    trail->startColor = Rgb(0xffffff, 0.85f);
    trail->endColor = Color(Vec3(kSpeed), 0.4f);
}

}  // namespace

Ref<Object> BuildConfettiBurst() {
    const Ref<Object> effect = NewOneShot("Confetti");
    AddConfetti(effect, {.burst = 150, .direction = kUp, .spread = 48, .speed = {5, 15}, .lifetime = {2.2f, 3.2f}});
    return effect;
}

// With 70 pieces a second living 3 to 4 seconds, 210 to 280 are in the air once it has settled.
Ref<Object> BuildConfettiRain() {
    const Ref<Object> effect = NewLasting("Confetti rain");
    AddConfetti(effect, {.rate = 70, .looping = true, .box = {7, 1, 7}, .spread = 180, .speed = 2, .lifetime = {3, 4}});
    return effect;
}

Ref<Object> BuildSparkleBurst() {
    const Ref<Object> effect = NewOneShot("Sparkle burst");
    AddLayer(effect, Speck::Ring, {.burst = 1, .lifetime = 0.3f, .size = 1.8f}, {},
             {.palette = {kGold}, .colorOverLife = FadingOut(), .sizeOverLife = Swelling()});
    AddStars(effect, {.burst = 18, .spread = 180, .speed = {2, 4.5f}, .lifetime = {0.4f, 0.8f}, .size = {0.25f, 0.5f}},
             {kGold, kWhite});
    return effect;
}

// The stars grow with the radius but the rate stays, so a larger prize gets bigger twinkles and
// not more of them.
Ref<Object> BuildSparkles(float radius) {
    const Ref<Object> effect = NewLasting("Sparkles");
    AddStars(
        effect,
        {.rate = 9, .looping = true, .radius = radius, .lifetime = {0.6f, 1}, .size = {radius * 0.3f, radius * 0.6f}},
        {kGold, kWhite});
    return effect;
}

Ref<Object> BuildHeal() {
    const Ref<Object> effect = NewOneShot("Heal");
    // Five rings a second for 0.65 seconds gives about three, each rising 2.4 * 0.75 = 1.8 metres.
    // Facing their upward direction lays them flat round the fighter, and following the emitter
    // keeps them there when the fighter moves.
    AddLayer(effect, Speck::Ring,
             {.rate = 5, .duration = 0.65f, .direction = kUp, .speed = 2.4f, .lifetime = 0.75f, .size = 1.5f},
             {.followsEmitter = true},
             {.facing = Facing::Direction, .palette = {kHealing}, .colorOverLife = FadingInAndOut()});
    // Three crosses appear at once so that the effect answers immediately, and about 18 * 0.7 = 12
    // more follow. The last can live 0.95 seconds, so the whole effect takes up to 1.65 seconds.
    AddLayer(effect, Speck::Cross,
             {.burst = 3,
              .rate = 18,
              .duration = 0.7f,
              .box = {1.2f, 0.6f, 1.2f},
              .direction = kUp,
              .speed = {1.6f, 2.6f},
              .lifetime = {0.7f, 0.95f},
              .size = {0.2f, 0.34f}},
             {.followsEmitter = true}, {.palette = {kHealing, Rgb(0xc8ffb0)}, .sizeOverLife = Popping()});
    return effect;
}

Ref<Object> BuildIceBlock() {
    static const MeshPtr kShell = ToMesh(Crystal(0.72f, 2.45f));
    // Each spike is tilted before it is moved out, so it leans about its own foot. The second is
    // then turned 34 degrees about the upright axis, and five copies of the pair, 72 degrees
    // apart, leave gaps of 34 and 38 degrees. The feet are sunk a little below the ground to hide
    // their flat ends.
    static const MeshPtr kSpikes =
        ToMesh((Crystal(0.17f, 0.85f).Turned({22, 0, 0}).At({0, -0.08f, 0.5f}) +
                Crystal(0.12f, 0.5f).Turned({38, 0, 8}).At({0, -0.06f, 0.55f}).Turned({0, 34, 0}))
                   .Around(5));
    static const MaterialPtr kClearIce = NewMaterial({.name = "Clear ice",
                                                      .blend = Blend::Alpha,
                                                      .color = Color(Vec3(kIce), 0.55f),
                                                      .gloss = 0.7f,
                                                      .rim = 0.25f,
                                                      .glow = 0.6f});

    const Ref<Object> effect = NewLasting("Ice");
    AddModel(effect, "Shell", kShell, kClearIce);
    AddModel(effect, "Spikes", kSpikes, SolidIce());
    // `AddLayer` puts its child at the parent's own position, so an object in between raises the
    // glints to the middle of the crystal.
    AddStars(NewObject("Glints", effect, kUp * 1.2f),
             {.rate = 5, .looping = true, .box = {1.3f, 2, 1.3f}, .lifetime = 0.6f, .size = {0.2f, 0.35f}}, {kWhite});
    return effect;
}

Ref<Object> BuildIceBreak() {
    // The shard is lowered by half its height so that it tumbles about its middle. It is 1 metre
    // high, so a particle's size is its height in metres.
    static const MeshPtr kShard = ToMesh(Crystal(0.3f, 1).At({0, -0.5f, 0}));
    const Ref<Object> effect = NewOneShot("Ice break");
    const Ref<Object> middle = NewObject("Middle", effect, kUp);
    Emission scatter{
        .box = {0.9f, 1.8f, 0.9f}, .direction = kUp, .spread = 100, .speed = {2, 5}, .lifetime = {0.6f, 1}};
    scatter.burst = 24;
    scatter.size = {0.2f, 0.55f};
    scatter.spin = {200, 500};
    AddLayer(middle, Speck::Drop, scatter, {.gravity = 12},
             {.mesh = kShard, .facing = Facing::Tumbling, .sizeOverLife = {1, 1, 0.9f, 0}})
        ->material = SolidIce();
    // The shards' layer already has its own copy of the emission, so changing the burst here
    // affects only the stars, which reuse the same box, speeds and spin.
    scatter.burst = 12;
    AddStars(middle, scatter, {kWhite});
    return effect;
}

Ref<Object> BuildSpeedTrails() {
    const Ref<Object> effect = NewLasting("Speed trails");
    // Mirrors three streaks to each side, at about shoulder, hip and ankle height and slightly
    // behind the body.
    for (const float side : {-1.0f, 1.0f}) {
        AddStreak(effect, {side * 0.34f, 1.3f, -0.1f}, 0.07f);
        AddStreak(effect, {side * 0.26f, 0.8f, -0.1f}, 0.05f);
        AddStreak(effect, {side * 0.15f, 0.2f, -0.1f}, 0.09f);
    }
    AddStars(NewObject("Sparks", effect, kUp * 0.25f),
             {.rate = 16, .looping = true, .radius = 0.35f, .lifetime = 0.4f, .size = {0.15f, 0.3f}}, {kSpeed, kWhite});
    return effect;
}

}  // namespace zv::content

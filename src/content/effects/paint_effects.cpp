/*
 * Builds the paint ball, the splash it can leave, and the one-shot puffs, hits, bursts and
 * explosions. The effects are layered from a few helpers: flat drops, solid gobs, a short flash,
 * and painters that put a splat on nearby surfaces. Drops and gobs take their colours from the
 * shared paint palette, while a splat carries its own colour. Meshes and materials are made once
 * and shared by all copies, so changing one at run time changes every effect that uses it.
 */
#include "content/effects/effects.h"
#include "content/effects/particle_kit.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/effects/line.h"
#include "engine/effects/paint_ball.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

using Facing = ParticleLook::Facing;

constexpr float kBallRadius = 0.08f;
constexpr float kDropGravity = 11;

// The ball and the gobs share this one material, so it holds no paint colour of its own.
MaterialPtr WetPaint() {
    static const MaterialPtr kMaterial = NewMaterial({.name = "Wet paint", .gloss = 0.5f, .glow = 0.75f});
    return kMaterial;
}

MeshPtr UnitBlob() {
    static const MeshPtr kMesh = ToMesh(Ball(0.5f, 7));
    return kMesh;
}

void AddDrops(Ref<Object> effect, const Emission& emission) {
    AddLayer(effect, Speck::Drop, emission, {.gravity = kDropGravity, .drag = 1},
             {.facing = Facing::Motion, .stretch = 0.018f, .palette = PaintPalette(), .sizeOverLife = Popping()});
}

/// Solid, shiny gobs, for when paint flies close or slowly enough to be looked at.
void AddGobs(Ref<Object> effect, const Emission& emission) {
    // `AddLayer` gives every layer the flat sheet's material, so the wet paint has to be set on
    // the emitter it returns, afterwards.
    AddLayer(effect, Speck::Drop, emission, {.gravity = kDropGravity, .drag = 0.6f},
             {.mesh = UnitBlob(),
              .facing = Facing::Motion,
              .stretch = 0.02f,
              .palette = PaintPalette(),
              .sizeOverLife = Popping()})
        ->material = WetPaint();
}

// The single flash follows the emitter, so it stays at the muzzle or the hit point if the effect
// is moved while it plays.
void AddFlash(Ref<Object> effect, float size, float seconds, Color color) {
    AddLayer(effect, Speck::Flash, {.burst = 1, .lifetime = seconds, .size = size, .spin = 90},
             {.followsEmitter = true},
             {.palette = {color}, .colorOverLife = FadingOut(), .sizeOverLife = {0.6f, 1, 0.9f}});
}

// The root is a lasting one although its layer is a single burst, so it is not told to switch
// itself off after playing as a one-shot would be.
Ref<Object> BuildDroplets() {
    const Ref<Object> effect = NewLasting("Droplets");
    AddDrops(effect,
             {.burst = 10, .spread = 75, .speed = {1.5f, 4.5f}, .lifetime = {0.3f, 0.55f}, .size = {0.07f, 0.16f}});
    return effect;
}

// `size` is the full width in metres and the decal's scale is half of that, so a splat 2 metres
// across gets a scale of 1.
void AddPainter(Ref<Object> object, const Splat& splat, float size) {
    const Ref<PaintDecal> decal = object->Add<PaintDecal>();
    decal->splat = splat;
    decal->scale = Vec3(size / 2);
    object->Add<SurfacePainter>()->directed = false;
}

// Puts one large splat in the middle and four smaller ones round it. With a radius of 4 the middle
// one is 3.2 metres across, and the others are 2 metres across and 1.68 metres out.
void AddSplashes(Ref<Object> effect, float radius) {
    constexpr int kSplashes = 5;
    for (int i = 0; i < kSplashes; ++i) {
        // Steps of 97 degrees put the outer splats at 117, 214, 311 and 48 degrees, which goes
        // round the circle without looking regular.
        const Vec3 offset = i == 0 ? Vec3(0) : Euler(0, 20 + i * 97.0f, 0) * kForward * (radius * 0.42f);
        // Colours wrap round, so the fifth splat is magenta again, but shapes do not: `Splats`
        // must return at least `kSplashes` of them.
        const Splat splat = Splats(kPaintColors[i % std::size(kPaintColors)])[i];
        AddPainter(NewObject("Splash", effect, offset), splat, radius * (i == 0 ? 0.8f : 0.5f));
    }
}

}  // namespace

Ref<Object> BuildPaintBall() {
    static const MeshPtr kBall = ToMesh(Egg({kBallRadius, kBallRadius, kBallRadius * 1.25f}, 10));
    static const MaterialPtr kStreak =
        NewMaterial({.name = "Streak", .shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true});

    const Ref<Object> root = NewTemplate("Paint ball");
    const Ref<Model> ball = root->Add<Model>(kBall, WetPaint());
    ball->castsShadow = false;
    ball->takesPaint = false;

    const Ref<Trail> trail = root->Add<Trail>();
    trail->material = kStreak;
    trail->seconds = 0.12f;
    trail->startWidth = kBallRadius * 1.7f;
    trail->endWidth = kBallRadius * 0.3f;
    // Only the alpha is set on the trail, because its colour comes from the decal, as the ball's
    // does. To recolour a ball, change the decal's splat.
    trail->startColor.a = 0.9f;
    trail->endColor.a = 0;

    root->Add<PaintDecal>()->splat = Splats(kPaintMagenta).front();
    // The painter starts disabled, or the ball would paint where it appears instead of where it
    // lands.
    root->Add<SurfacePainter>()->SetEnabled(false);
    root->Add<PaintBall>()->droplets = BuildDroplets();
    return root;
}

Ref<Object> BuildPaintSplash(Color color, float size) {
    const Ref<Object> root = NewTemplate("Paint splash");
    // Uses the second shape, so `Splats` must return at least two.
    AddPainter(root, Splats(color)[1], size);
    return root;
}

Ref<Object> BuildMuzzlePuff() {
    const Ref<Object> effect = NewOneShot("Muzzle puff");
    AddLayer(
        effect, Speck::Puff,
        {.burst = 4, .spread = 16, .speed = {1, 4.5f}, .lifetime = {0.18f, 0.3f}, .size = {0.22f, 0.36f}, .spin = 120},
        {.gravity = -1.5f, .drag = 8},
        {.palette = {Rgb(0xffffff, 0.8f)}, .colorOverLife = FadingOut(), .sizeOverLife = Swelling()});
    AddFlash(effect, 0.45f, 0.07f, Rgb(0xfffbe0));
    return effect;
}

Ref<Object> BuildPaintHit() {
    const Ref<Object> effect = NewOneShot("Paint hit");
    AddFlash(effect, 0.5f, 0.09f, kWhite);
    AddDrops(effect, {.burst = 11, .spread = 110, .speed = {2, 5}, .lifetime = {0.3f, 0.55f}, .size = {0.09f, 0.19f}});
    return effect;
}

Ref<Object> BuildPaintBurst() {
    const Ref<Object> effect = NewOneShot("Paint burst");
    AddFlash(effect, 1.2f, 0.12f, kWhite);
    AddLayer(effect, Speck::Ring, {.burst = 1, .lifetime = 0.25f, .size = 2.2f}, {},
             {.palette = {kPaintMagenta}, .colorOverLife = FadingOut(), .sizeOverLife = Swelling()});
    AddGobs(effect, {.burst = 18,
                     .radius = 0.2f,
                     .direction = kUp,
                     .spread = 130,
                     .speed = {2.5f, 6},
                     .lifetime = {0.4f, 0.8f},
                     .size = {0.1f, 0.2f}});
    AddDrops(effect, {.burst = 30,
                      .radius = 0.15f,
                      .spread = 180,
                      .speed = {3, 9},
                      .lifetime = {0.3f, 0.6f},
                      .size = {0.04f, 0.09f}});
    return effect;
}

// Most measures scale with the radius, but the gobs keep their size and lowest speed, so a small
// explosion still throws visible paint. For a radius of 4 the ring is 8.8 metres across and the
// gobs leave at 5 to 11.6 metres a second. They live up to 1.4 seconds, longer than the smoke, and
// so decide how long the effect stays on.
Ref<Object> BuildExplosion(float radius) {
    const Ref<Object> effect = NewOneShot("Explosion");
    AddLayer(effect, Speck::Ring,
             {.burst = 1, .direction = kUp, .speed = 0.8f, .lifetime = 0.4f, .size = radius * 2.2f}, {},
             {.facing = Facing::Direction, .colorOverLife = FadingOut(), .sizeOverLife = Swelling()});
    AddLayer(effect, Speck::Puff,
             {.burst = 14,
              .radius = radius * 0.1f,
              .direction = kUp,
              .spread = 80,
              .speed = {radius * 1.2f, radius * 3.4f},
              .lifetime = {0.55f, 0.95f},
              .size = {radius * 0.32f, radius * 0.5f},
              .spin = {20, 70}},
             {.gravity = -3, .drag = 6}, {.palette = PaintPalette(), .sizeOverLife = Popping()});
    AddFlash(effect, radius * 1.1f, 0.14f, Rgb(0xfff6c0));
    AddGobs(effect, {.burst = 26,
                     .direction = kUp,
                     .spread = 65,
                     .speed = {5, 6 + radius * 1.4f},
                     .lifetime = {0.8f, 1.4f},
                     .size = {0.14f, 0.32f}});
    AddSplashes(effect, radius);
    return effect;
}

}  // namespace zv::content

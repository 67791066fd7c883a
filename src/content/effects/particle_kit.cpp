/*
 * Draws the one sheet of particle pictures in code and supplies the roots, layers and curves the
 * effects are assembled from. Each picture function returns a grey and an alpha for a point, and
 * `PaintSheet` samples them into a grid of cells. An effect starts with `NewOneShot` or
 * `NewLasting`, then calls `AddLayer` for each kind of particle, which ties the layer to the
 * shared material and to its picture's cell.
 */
#include "content/effects/particle_kit.h"

#include "content/effects/effects.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

// Each picture is a function of a point from (-1, -1) at the top left to (1, 1).
namespace zv::content {
namespace {

constexpr int kCell = 128;
// Four by two cells hold exactly the eight pictures, so a ninth needs another row.
constexpr Size kCells{4, 2};

/// Cover from a distance that is positive inside.
float Inside(float distance) {
    // A picture is 2 units wide over 128 pixels, so cover rises from 0 to 1 over 3 / 128 units,
    // which is 1.5 pixels. That smooths the edge without blurring it.
    return Clamp01(distance * kCell / 3);
}
Color Grey(float value, float alpha) {
    return {Vec3(value), alpha};
}

Color Puff(Vec2 p) {
    constexpr Vec3 kLumps[] = {{-0.36f, -0.3f, 0.5f}, {0.3f, -0.4f, 0.48f},   {0.5f, 0.2f, 0.42f},
                               {0.05f, 0.48f, 0.44f}, {-0.48f, 0.28f, 0.42f}, {0, 0, 0.55f}};
    float depth = -1;
    // Each lump is a circle with its radius in z. Taking the greatest depth joins them into one
    // cloud with no seams in its alpha.
    for (const Vec3& lump : kLumps) depth = std::max(depth, lump.z - Length(p - Vec2(lump)));
    return Grey(0.96f - 0.13f * (p.x * 0.5f + p.y) - 0.1f * (1 - Clamp01(depth * 5)), Clamp01(depth * 14));
}

Color Glow(Vec2 p) {
    return Grey(1, SmoothStep((0.94f - Length(p)) / 0.75f));
}

Color Drop(Vec2 p) {
    return Grey(1.05f - 0.3f * Length(p - Vec2(-0.3f)), Inside(0.9f - Length(p)));
}

Color Star(Vec2 p) {
    // The square roots bend the sides inwards: a point reaches 0.96 along an axis but only 0.24 in
    // x and y on the diagonal. A half-strength glow fills in between.
    const Vec2 away = glm::sqrt(glm::abs(p));
    return Grey(1, std::max(Clamp01((0.98f - away.x - away.y) * 14), 0.5f * Glow(p * 1.7f).a));
}

Color Ring(Vec2 p) {
    return Grey(1, Inside(0.94f - Length(p)) * SmoothStep((Length(p) - 0.66f) / 0.22f));
}

Color Cross(Vec2 p) {
    // The distance inside a rounded bar reaching 0.9 from the middle. Swapping x and y gives the
    // upright one.
    const auto bar = [](Vec2 q) { return 0.3f - Length(glm::max(glm::abs(q) - Vec2(0.6f, 0), 0.0f)); };
    const float depth = std::max(bar(p), bar({p.y, p.x}));
    // The outer 0.09 of the cross stays at grey 0.62, which gives it a darker outline in whatever
    // colour it is tinted.
    return Grey(0.62f + 0.38f * Inside(depth - 0.09f), Inside(depth));
}

Color Flash(Vec2 p) {
    // The angle is scaled to eight periods a turn, giving eight spikes. They reach 0.95 at their
    // tips and 0.46 between them, and squaring makes them narrow.
    const float spike = std::abs(Repeat(std::atan2(p.y, p.x) * 4 / kPi, 1) - 0.5f) * 2;
    return Grey(1, Inside(Lerp(0.46f, 0.95f, spike * spike) - Length(p)));
}

Color Paper(Vec2 p) {
    return Grey(0.95f - 0.1f * p.y, Inside(std::min(0.5f - std::abs(p.x), 0.9f - std::abs(p.y))));
}

Size CellOf(int index) {
    return {index % kCells.x, index / kCells.x};
}

// The table must match `Speck` entry for entry, since `RegionOf` finds a picture by its enum value
// alone.
Bitmap PaintSheet() {
    // In the order of `Speck`.
    constexpr Color (*kPictures[])(Vec2) = {Puff, Glow, Drop, Star, Ring, Cross, Flash, Paper};
    Bitmap sheet(kCells * kCell);
    for (int index = 0; index < std::ssize(kPictures); ++index) {
        const Size origin = CellOf(index) * kCell;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                sheet.at(origin.x + x, origin.y + y) = kPictures[index]((Vec2(x, y) + 0.5f) * (2.0f / kCell) - 1.0f);
            }
        }
    }
    return sheet;
}

}  // namespace

MaterialPtr SpeckMaterial() {
    static const MaterialPtr kMaterial =
        NewMaterial({.name = "Specks",
                     .shading = Shading::Unlit,
                     .blend = Blend::Alpha,
                     .texture = Texture::Lazy(kCells * kCell, PaintSheet, Texture::Wrap::Clamp),
                     .twoSided = true});
    return kMaterial;
}

Rect RegionOf(Speck speck) {
    const Vec2 cell = CellOf(static_cast<int>(speck));
    // `Ring` is 4, so its cell is (0, 1) and its region runs from (0, 0.5) to (0.25, 1).
    return {cell / Vec2(kCells), (cell + 1.0f) / Vec2(kCells)};
}

Ref<Object> NewOneShot(std::string name) {
    const Ref<Object> root = NewTemplate(std::move(name));
    const Ref<ParticleEmitter> emitter = root->Add<ParticleEmitter>();
    emitter->emission.duration = 0;
    emitter->ending = ParticleEmitter::Ending::SwitchOff;
    return root;
}

Ref<Object> NewLasting(std::string name) {
    const Ref<Object> root = NewTemplate(std::move(name));
    root->Add<ParticleEmitter>()->emission.looping = true;
    return root;
}

// Changes the object it is given, which needs an emitter on its root. A `BuildPaintSplash` object
// has none.
Ref<Object> RemovedAfterPlaying(Ref<Object> effect) {
    effect->Get<ParticleEmitter>()->ending = ParticleEmitter::Ending::Destroy;
    return effect;
}

Ref<ParticleEmitter> AddLayer(Ref<Object> effect, Speck speck, const Emission& emission, const ParticleMotion& motion,
                              ParticleLook look) {
    const Ref<ParticleEmitter> layer = NewObject("Layer", effect)->Add<ParticleEmitter>();
    layer->material = SpeckMaterial();
    layer->emission = emission;
    // A layer with no rate only bursts, so it must not hold the effect open for a duration in
    // which nothing more appears.
    if (emission.rate == 0) layer->emission.duration = 0;
    layer->motion = motion;
    layer->look = std::move(look);
    // Set after the look is moved in, so any region the caller gave is replaced.
    layer->look.region = RegionOf(speck);
    return layer;
}

std::vector<Color> FadingOut() {
    return {kWhite, kWhite, Grey(1, 0.7f), Grey(1, 0)};
}

std::vector<Color> FadingInAndOut() {
    return {Grey(1, 0), kWhite, kWhite, kWhite, Grey(1, 0.6f), Grey(1, 0)};
}

std::vector<float> Popping() {
    return {0.45f, 1, 1, 0.88f, 0.62f, 0};
}

std::vector<float> Swelling() {
    return {0.25f, 0.68f, 0.88f, 0.96f, 1};
}

std::vector<Color> PaintPalette() {
    return {std::begin(kPaintColors), std::end(kPaintColors)};
}

}  // namespace zv::content

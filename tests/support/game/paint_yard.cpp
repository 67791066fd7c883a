/*
 * Fills a scene with a heavy but repeatable drawing load: a tiled ground, a fan of bunkers, paint
 * up to the limit and fighters marching on the spot. BuildPaintYard passes one generator with a
 * fixed seed through the steps, so their order decides which random numbers each one gets, and an
 * extra draw in one step changes what the later ones build.
 */
#include "support/game/paint_yard.h"

#include "content/effects/effects.h"
#include "content/fighters/fighter_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "engine/animation/humanoid.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "kit/common/layers.h"

namespace zv {
namespace {

using namespace content;

constexpr int kFighters = 8;
constexpr int kBunkers = 44;
constexpr Vec3 kEye{0.7f, 2.1f, -3.4f};

/// Marches on the spot, turning this way and that.
class Fidget : public Behaviour<Fidget> {
    void OnUpdate() override {
        const float phase = Time::now() * 6 + object().position().x;
        // The fighter at z 0 keeps its back to the camera, while those further off are turned
        // round to face it; each swings up to 20 degrees either way.
        object().SetRotation(Euler(0, (object().position().z > 0 ? 180 : 0) + 20 * std::sin(phase / 4), 0));
        for (const float side : {-1.0f, 1.0f}) {
            const auto bone = [&](Bone right) { return FindBone(object(), side < 0 ? Twin(right) : right); };
            // The sign of side sets the two arms swinging against each other, and the minus on the
            // leg sets it against the arm on its own side: when the sine is 1, the right arm is at
            // 30 degrees and the right leg at -25.
            bone(Bone::RightArm)->SetLocalRotation(Euler(side * 30 * std::sin(phase), 0, side * -65));
            bone(Bone::RightUpLeg)->SetLocalRotation(Euler(side * -25 * std::sin(phase), 0, 0));
        }
    }
};

void AddGround() {
    const TexturePtr turf = PaintTexture({256, 256}, Rgb(0x58a850), [](Painter& painter) {
        painter.Stripes(Rgb(0x68b85c), 1);
        painter.Mottle(Rgb(0x3c8848, 0.35f), 16);
    });
    const Ref<Model> ground =
        AddModel({}, "Ground", ToMesh(Floor({400, 400}, 8).Tiled(8)), NewMaterial({.texture = turf, .gloss = 0}));
    ground->castsShadow = false;
}

void AddBunkers(Generator& generator) {
    const MeshPtr meshes[] = {ToMesh(Pillow({2.6f, 1.3f, 1.2f}, 0.6f, 26).At(kUp * 0.6f).Grounded(0.6f)),
                              ToMesh(Pillow({1.4f, 2.6f, 1.4f}, 0.4f, 26).At(kUp * 1.25f).Grounded(0.6f)),
                              ToMesh(Ball(1.1f, 26).At(kUp * 0.7f).Grounded(0.6f))};
    const Color colors[] = {Rgb(0x4878d8), Rgb(0xd85050), Rgb(0xe0c060), Rgb(0xd8dce8)};
    for (int i = 0; i < kBunkers; ++i) {
        const float distance = 5 + i * 0.8f;
        // Steps of 0.618, near the golden ratio, scatter the bearings over -48 to 48 degrees
        // without lining up neighbours: the first three are -48, 11.3 and -25.3.
        const Vec3 position = Euler(0, Repeat(i * 0.618f, 1) * 96 - 48, 0) * kForward * distance;
        const Ref<Model> bunker = AddModel({}, "Bunker", meshes[i % 3], Vinyl(), position);
        bunker->object().SetRotation(Euler(0, generator.Range(-30.0f, 30.0f), 0));
        bunker->tint = colors[i % 4];
    }
}

void AddFighters(Generator& generator) {
    for (int i = 0; i < kFighters; ++i) {
        // Odd numbers go right and even ones left, each further out and back: 1 stands at x 1.35,
        // z 2.4 and 2 at x -1.4, z 3.3.
        const Vec3 position = i == 0 ? Vec3(0) : Vec3((i % 2 ? 0.9f : -0.7f) * (1 + i * 0.5f), 0, 1.5f + i * 0.9f);
        const Ref<Object> fighter = NewObject("Fighter", {}, position);
        if (i == 0) {
            BuildCharacterModel(CharacterName::CAPTION, fighter);
        } else {
            BuildRivalModel(fighter);
        }
        fighter->Add<Fidget>();
        std::vector<Splat> splats = AllSplats();
        for (const float height : {0.7f, 1.25f, 1.7f}) {
            // The others turn round only once Fidget updates, so they are painted on the +z side,
            // which will then face the camera. The first is painted on its back.
            const Vec3 point = position + Vec3(generator.Range(-0.2f, 0.2f), height, i == 0 ? -0.25f : 0.25f);
            Use<Paint>().Splash(generator.Pick(splats), point, i == 0 ? kForward : -kForward, 0.5f);
        }
    }
}

void SplashAround(Generator& generator) {
    std::vector<Splat> splats = AllSplats();
    while (Use<Paint>().splatCount() < Paint::kMaxSplats) {
        const Vec3 direction = Euler(0, generator.Range(-42.0f, 42.0f), 0) * kForward;
        Vec3 point = Flat(kEye) + direction * generator.Range(4.0f, 26.0f);
        // Heights below 0 are raised to the ground, which puts about 15% of the points there.
        point.y = std::max(generator.Range(-0.4f, 2.2f), 0.0f);
        Use<Paint>().Splash(generator.Pick(splats), point, direction - kUp * 0.2f, generator.Range(0.55f, 0.9f));
    }
}

}  // namespace

Ref<Camera> BuildPaintYard() {
    Generator generator(5);
    AddGround();
    AddBunkers(generator);
    SplashAround(generator);
    AddFighters(generator);

    const Ref<Camera> camera = NewObject("Camera", {}, kEye)->Add<Camera>();
    camera->object().SetRotation(Euler(8, 0, 0));
    camera->isMain = true;
    // As in play: the scoped player and a rival's body that is not drawn wait on this layer.
    camera->layers &= ~Kelvro::Layers::Scope;
    return camera;
}

}  // namespace zv

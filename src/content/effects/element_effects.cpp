/*
 * Builds dust, fire, smoke and weather by stacking particle layers on a root object. Dust gets a
 * root that switches itself off once it has run out, while flames, smoke, rain and snow get a
 * looping one. Fire breath is the exception: its root emitter is itself the visible jet. Each call
 * makes new objects, which share the particle sheet's material.
 */
#include "content/effects/effects.h"
#include "content/effects/particle_kit.h"
#include "engine/effects/camera_follower.h"

// Dust, smoke, fire and weather.
namespace zv::content {
namespace {

using Facing = ParticleLook::Facing;

/// Flames are solid colours, since added light washes out under a bright sky.
std::vector<Color> Burning() {
    return {Rgb(0xfffbd0), Rgb(0xffe23c), Rgb(0xffa81c), Rgb(0xff6a14), Rgb(0xe8381c, 0.9f), Rgb(0x702830, 0)};
}

// The follower sits on the root so that layers added as children move with it. A caller can fetch
// it again to set more, as the rain does.
Ref<Object> NewWeather(std::string name, float above) {
    const Ref<Object> effect = NewLasting(std::move(name));
    effect->Add<CameraFollower>()->above = above;
    return effect;
}

}  // namespace

// Lengths and speeds scale with the size but lifetime, gravity and drag do not, so a larger puff
// spreads faster and is over just as soon.
Ref<Object> BuildDustPuff(float size) {
    const Ref<Object> effect = NewOneShot("Dust");
    AddLayer(effect, Speck::Puff,
             {.burst = 7,
              .box = Vec3(0.5f, 0, 0.5f) * size,
              .direction = kUp,
              .spread = 85,
              .speed = {size, size * 2.6f},
              .lifetime = {0.35f, 0.6f},
              .size = {size * 0.3f, size * 0.55f},
              .spin = {20, 90}},
             {.gravity = -1, .drag = 5},
             {.palette = {Rgb(0xf6ecd8, 0.75f)}, .colorOverLife = FadingOut(), .sizeOverLife = Swelling()});
    return effect;
}

Ref<Object> BuildFireBreath(float reach) {
    constexpr float kSeconds = 0.9f;
    // For a reach of 14 this is 14 / 0.9 * 1.15, about 17.9 metres a second. Flying freely, the
    // puffs cover from 15.2 * 0.81 = 12.3 to 17.9 * 0.99 = 17.7 metres, on average a little more
    // than the reach.
    const float speed = reach / kSeconds * 1.15f;
    const Ref<Object> effect = NewTemplate("Fire");
    // This emitter is not made by `AddLayer`, so its material and its region of the sheet have to
    // be set here.
    const Ref<ParticleEmitter> jet = effect->Add<ParticleEmitter>();
    jet->material = SpeckMaterial();
    jet->emission = {.rate = 60,
                     .looping = true,
                     .radius = 0.12f,
                     .spread = 4,
                     .speed = {speed * 0.85f, speed},
                     .lifetime = {kSeconds * 0.9f, kSeconds * 1.1f},
                     .size = {1.2f, 1.8f},
                     .spin = {60, 220}};
    jet->look = {
        .region = RegionOf(Speck::Puff), .colorOverLife = Burning(), .sizeOverLife = {0.3f, 0.6f, 0.85f, 1, 1}};
    jet->collisions = {.layers = kAllLayers, .bounce = 0.05f, .lifeLoss = 0.3f};
    // The drops below need the same setting, or they would start without the jet when the object
    // is switched on.
    jet->playOnEnable = false;

    AddLayer(
        effect, Speck::Drop,
        {.rate = 30, .looping = true, .spread = 11, .speed = {speed * 0.5f, speed}, .lifetime = 0.6f, .size = 0.08f},
        {.gravity = -2}, {.facing = Facing::Motion, .stretch = 0.02f, .colorOverLife = Burning()})
        ->playOnEnable = false;
    return effect;
}

// Gravity scales along with speed, so a fire of another size keeps its shape and pace. At size 2
// the speeds are 1.6 to 2.8 and the upward pull is 5.
Ref<Object> BuildFlames(float size) {
    const Ref<Object> effect = NewLasting("Flames");
    AddLayer(effect, Speck::Puff,
             {.rate = 26,
              .looping = true,
              .prewarm = true,
              .box = Vec3(0.45f, 0.1f, 0.45f) * size,
              .direction = kUp,
              .spread = 8,
              .speed = {size * 0.8f, size * 1.4f},
              .lifetime = {0.55f, 0.8f},
              .size = {size * 0.5f, size * 0.75f},
              .spin = {40, 140}},
             {.gravity = -2.5f * size}, {.colorOverLife = Burning(), .sizeOverLife = {0.6f, 1, 0.8f, 0.5f, 0.15f}});
    return effect;
}

Ref<Object> BuildSmokeColumn(Color color) {
    const Ref<Object> effect = NewLasting("Smoke");
    AddLayer(effect, Speck::Puff,
             {.rate = 8,
              .looping = true,
              .direction = kUp,
              .spread = 10,
              .speed = {1.6f, 2.2f},
              .lifetime = {1.8f, 2.4f},
              .size = {0.9f, 1.4f},
              .spin = {10, 50}},
             {.sway = 0.4f}, {.palette = {color}, .colorOverLife = FadingOut(), .sizeOverLife = Swelling()});
    return effect;
}

Ref<Object> BuildRain() {
    const Ref<Object> effect = NewWeather("Rain", 7);
    // A drop that fell past the lens would be a streak as thick as a post. The shower is a ball, which stays out of
    // the way whichever way the camera turns, a few metres ahead of it.
    effect->Get<CameraFollower>()->ahead = 11;
    // The cap has to stay above rate times lifetime, here 760 * 0.75 = 570 drops, or the shower
    // would run short of particles. Raise them together.
    AddLayer(effect, Speck::Drop,
             {.rate = 760,
              .looping = true,
              .prewarm = true,
              .maxParticles = 650,
              .box = {0, 3, 0},
              .radius = 7,
              .direction = {0.12f, -1, 0},
              .speed = {13, 17},
              .lifetime = 0.75f,
              .size = {0.014f, 0.024f}},
             {}, {.facing = Facing::Motion, .stretch = 0.045f, .palette = {Rgb(0xe4f2ff, 0.6f)}});
    return effect;
}

Ref<Object> BuildSnow() {
    const Ref<Object> effect = NewWeather("Snow", 3);
    // About 150 * 3 = 450 flakes are in the air at once, just under the cap of 480.
    AddLayer(effect, Speck::Glow,
             {.rate = 150,
              .looping = true,
              .prewarm = true,
              .maxParticles = 480,
              .box = {22, 7, 22},
              .direction = {0.25f, -1, 0},
              .speed = {1.1f, 1.9f},
              .lifetime = 3,
              .size = {0.08f, 0.16f}},
             {.sway = 0.7f}, {.colorOverLife = FadingInAndOut()});
    return effect;
}

}  // namespace zv::content

/*
 * Films effects in rows of five shots, and sets up still scenes of paint, a shooting range and a
 * yard. FilmAll instantiates each take's effect facing right, lets a Mover carry it along, and has
 * the camera follow it while Studio runs the world between shots. Takes share one floor, so the
 * effect and the paint on it are removed before the next. The other sheets build a scene, run it
 * briefly and shoot it.
 */
#include "content/effects/effects.h"
#include "content/fighters/fighter_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/effects/particle_emitter.h"
#include "gallery/gallery.h"
#include "support/game/paint_yard.h"
#include "support/game/shooting_range.h"

namespace zv::gallery {
namespace {

using namespace content;

struct Take {
    Ref<Object> effect;
    /// The height of what the camera takes in, and of the effect itself.
    float frame = 3;
    float height = 0;
    // Studio rounds this to whole steps of a sixtieth of a second: 0.02 comes to one step and 0.06
    // to four.
    float secondsApart = 0.1f;
    /// To the right, in metres a second.
    float speed = 0;
};

class Mover : public Behaviour<Mover> {
public:
    explicit Mover(float speed) : speed_(speed) {}

private:
    // Scaling by the step's length makes the speed hold in metres a second. At 20 m/s one step of
    // a sixtieth moves the effect 0.33 m.
    void OnUpdate() override { object().SetPosition(object().position() + kRight * (speed_ * Time::delta())); }

    float speed_;
};

/// A row of five shots for each.
Bitmap FilmAll(Studio& studio, const std::vector<Take>& takes) {
    const Ref<Object> floor = studio.AddFloor();
    std::vector<Bitmap> shots;
    for (const Take& take : takes) {
        const Ref<Object> effect = Instantiate(take.effect, kUp * take.height, LookRotation(kRight));
        effect->Add<Mover>(take.speed);
        if (const Ref<ParticleEmitter> emitter = effect->Get<ParticleEmitter>()) emitter->Play();
        studio.Step(2);
        const auto follow = [&] {
            // The centre is kept at least 0.3 of the frame above the floor, so that a low effect
            // does not fill half the picture with ground. An explosion at 0.2 m in a frame of 8 is
            // centred at 2.4 m.
            const Vec3 centre(effect->position().x, std::max(take.height, take.frame * 0.3f), 0);
            // The camera stands about 1.24 frames away, where 45 degrees take in roughly one frame
            // of height. That is what lets a take state its size in metres.
            studio.Look(centre + Vec3(0, 0.3f, -1.2f) * take.frame, centre, 45);
        };
        for (Bitmap& shot : studio.Film({300, 200}, 5, take.secondsApart, follow)) shots.push_back(std::move(shot));
        Destroy(effect);
        // Paint the effect left on the shared floor would otherwise show in the rows after it.
        Use<Paint>().ClearTree(*floor);
    }
    return Grid(shots, 5);
}

}  // namespace

GALLERY_SHEET(effects_paint) {
    studio.Save(FilmAll(studio, {{BuildMuzzlePuff(), 1.2f, 1, 0.05f},
                                 {BuildPaintBall(), 2, 1, 0.02f, 20},
                                 {BuildPaintHit(), 2, 1, 0.06f},
                                 {BuildPaintBurst(), 3.5f, 1.2f},
                                 {BuildExplosion(), 8, 0.2f, 0.2f}}));
}

GALLERY_SHEET(effects_rewards) {
    studio.Save(FilmAll(studio, {{BuildConfettiBurst(), 7, 0, 0.35f},
                                 {BuildSparkleBurst(), 3, 1},
                                 {BuildSparkles(), 3, 1, 0.3f},
                                 {BuildHeal(), 3, 0, 0.22f},
                                 {BuildIceBreak(), 4, 0, 0.12f},
                                 {BuildSpeedTrails(), 3, 0, 0.1f, 7}}));
}

GALLERY_SHEET(effects_elements) {
    studio.Save(FilmAll(studio, {{BuildDustPuff(), 2},
                                 {BuildFireBreath(6), 8, 2, 0.25f},
                                 {BuildFlames(), 3},
                                 {BuildSmokeColumn(kPaintOrange), 5, 0, 0.6f},
                                 {BuildConfettiRain(), 7, 4, 0.6f}}));
}

GALLERY_SHEET(splats) {
    studio.AddFloor();
    // The wall is 0.6 deep and centred at z = 0.3, so its front lies at z = 0, where the first
    // splashes below are thrown.
    AddShape({}, "Wall", RoundedBox({4.4f, 2.4f, 0.6f}, 0.2f, 3).Painted(0x6078b0), {}, {-0.8f, 1.1f, 0.3f});
    const std::vector<Splat> splats = AllSplats();
    for (int i = 0; i < 8; ++i) {
        // Whole-number division and remainder give two rows of four on the wall. The indices run
        // 0, 9, 18, 27, 4, 13, 22, 31, so AllSplats must return at least 32.
        Use<Paint>().Splash(splats[i + 8 * (i % 4)], {-2.3f + i % 4, 0.7f + i / 4, 0}, kForward, 1);
        Use<Paint>().Splash(splats[i + 8 * (i % 3)], {-2.6f + i * 0.7f, 0, -0.6f - i % 2 * 0.5f}, -kUp, 0.9f);
    }
    for (const float x : {2.0f, -4.0f}) {
        const Ref<Object> rival = Instantiate(NewTemplate("Rival"), {x, 0, -0.4f}, Euler(0, 180, 0));
        BuildRivalModel(rival);
        Armed(rival);
    }
    // This stands exactly where the second rival does, to show a fighter inside the ice.
    Instantiate(BuildIceBlock(), {-4, 0, -0.4f}, {});
    // These hit the front of the rival at x = 2, at heights of 0.7, 1.2 and 1.7 m. Dividing by
    // 2.0f matters, as whole-number division would give the first two the same height.
    for (int i = 0; i < 3; ++i)
        Use<Paint>().Splash(splats[i * 9], {1.9f + i * 0.1f, 0.7f + i / 2.0f, -0.7f}, kForward, 0.6f);
    studio.Look({-0.8f, 2.2f, -6.5f}, {-0.9f, 0.9f, 0});
    studio.RunFor(1);
    studio.Save(studio.Shoot());
}

GALLERY_SHEET(shooting_range) {
    const ShootingRange range;
    studio.Step();
    // Film runs the world on after its last shot too, so the full-size picture below is taken
    // about 9.9 seconds into the range, not at the sixth frame.
    studio.Save(Grid(studio.Film({480, 270}, 6, 1.65f), 3), "film");
    studio.Save(studio.Shoot());
}

GALLERY_SHEET(yard) {
    BuildPaintYard();
    studio.RunFor(0.2f);
    studio.Save(studio.Shoot());
    std::vector<Bitmap> shots;
    for (const auto build : {BuildRain, BuildSnow}) {
        const Ref<Object> weather = Place(build());
        studio.Step(2);
        shots.push_back(studio.Shoot({800, 450}));
        Destroy(weather);
    }
    studio.Save(Grid(shots, 2), "weather");
}

}  // namespace zv::gallery

/*
 * Writes the fight's 14.2 second intro on a stage: a buried cobra tunnels in, erupts among three
 * rivals, breathes fire as they flee, and dives once the hero has stepped up. The dragon, the
 * rivals, the hero and the camera are written separately and meet only through the shared times
 * below, so moving one of these shifts cues in several places. The lair's offsets follow the
 * world's axes, while the hero's turn with his heading.
 */
#include "content/clips/gaits.h"
#include "content/clips/hit_clips.h"
#include "content/cutscenes/acting.h"
#include "content/cutscenes/staging.h"
#include "content/dragon/dragon.h"
#include "content/effects/effects.h"
#include "engine/animation/virtual_camera.h"
#include "modes/dragon/dragon_parts.h"

// Three rivals are playing about when something tunnels up behind them. Only the hero stays.
namespace zv::content {
namespace {

using DragonMode::DragonFire;

/// The level waits this long.
constexpr float kSeconds = 14.2f;
// The glide ends 0.3 s before this, the rivals startle 0.15 s after it, and the camera cuts on it.
constexpr float kEruption = 3.6f;
constexpr float kFireStarts = 7.4f;
constexpr float kFireEnds = 9.6f;
constexpr float kHeroShot = 10.2f;
constexpr float kDive = 12.6f;

void CastDragon(Stage& stage, Vec3 lair, Vec3 hero) {
    ActorTrack& dragon = stage.Prop("Cobra", lair + Vec3(7, 0, 15));
    AddDragonBody(dragon.target);
    // Skipping the whole second of the dive starts the cobra already buried and throwing up earth,
    // so the glide reads as tunnelling.
    dragon.Play(0, DragonDiveClip(), {.skip = 1}).Glide(0, kEruption - 0.3f, {lair + Vec3(-2, 0, 8), lair});
    // The heading swings from 30 degrees on one side of the hero to 40 on the other while the fire
    // burns, a sweep of 70 degrees, and then straightens before the hero's shot.
    dragon.Face(0, 1, Yaw(hero - lair) + 30).Face(kFireStarts, kFireEnds, Yaw(hero - lair) - 40);
    dragon.Face(kFireEnds, kHeroShot, Yaw(hero - lair));
    // The cut needs no fade as both clips are underground here. The 1.7 is the length of the rise,
    // which is private to the dragon's own source.
    dragon.Play(kEruption, DragonRiseClip().Share(), {.fade = 0}).Play(kEruption + 1.7f, DragonIdleClip());
    dragon.Play(kFireStarts, DragonFireClip()).Play(kFireEnds, DragonIdleClip(), {.fade = 0.4f});
    dragon.Play(kDive, DragonDiveClip());

    // The body must exist by now, since it brings this component. The fire clip only aims; these
    // two signals light and quench the flames.
    const Ref<DragonFire> breath = dragon.target->Get<DragonFire>();
    stage.timeline().Signal(kFireStarts, {breath, [breath] { breath->StartFire(); }});
    stage.timeline().Signal(kFireEnds, HANDLER(breath, StopFire));
    stage.Sound(0.1f, "earthquake");
    stage.Sound(2, "earthquake");
    stage.Sound(kFireStarts, "dragonFire");
}

void CastRivals(Stage& stage, Vec3 lair) {
    const ClipPtr sprint = GaitClip(kSprint, Hold::Empty);
    // Places are offsets from the lair, so the yaw of the negated place turns a rival towards it:
    // from (-1.5, 0, -4) he looks along (1.5, 0, 4). He vanishes at the cut to the hero, still
    // running.
    const auto cast = [&](const char* name, Vec3 place, float heading, ClipPtr pastime, float bolts, Vec3 exit) {
        ActorTrack& rival = stage.Rival(name).Place(0, lair + place, heading).Play(0, pastime);
        rival.Play(kEruption + 0.15f, StartleClip()).Face(kEruption + 0.2f, kEruption + 0.6f, Yaw(-place));
        rival.Travel(bolts, kHeroShot, lair + exit, sprint);
        stage.timeline().Show(name, rival.target).During(0, kHeroShot);
    };
    cast("Joker", {-1.5f, 0, -4}, 130, LaughClip(), 6.9f, {-11, 0, -17});
    cast("Boaster", {1.6f, 0, -4.2f}, -130, TauntClip(), 7.1f, {-7, 0, -20});
    cast("Straggler", {0.1f, 0, -3.2f}, 180, WaveClip(), 7.4f, {9, 0, -15});
    stage.Sound(kEruption + 0.5f, "ohNoMale");
}

}  // namespace

Ref<Object> BuildDragonIntro(Vec3 playerPosition, float heading, Vec3 lair, CharacterName hero, Ref<Object> player) {
    Stage stage("Dragon intro", kSeconds);
    stage.IsIntro();
    CastDragon(stage, lair, playerPosition);
    CastRivals(stage, lair);

    const Quat facing = Euler(0, heading, 0);
    const auto byHero = [&](Vec3 offset) { return playerPosition + facing * offset; };
    // The hero is cast as a double under a name without "char" or "rif", so the mode does not bind
    // its puppet to this track.
    ActorTrack& actor = stage.Double("Hero", hero, player, WEAPONMESH::RIFLE);
    actor.Place(0, byHero({0, 0, -1.8f}), heading).Play(0, IdleClip(Hold::Rifle));
    // He covers the 1.8 to the fight's starting point in 1.1 s, and so ends where the player will
    // stand.
    actor.Travel(kHeroShot, kHeroShot + 1.1f, playerPosition, GaitClip(kWalk, Hold::Rifle));
    actor.Play(kHeroShot + 1.1f, PointClip(Hold::Rifle)).Play(kDive, IdleClip(Hold::RifleAim));

    const auto shoot = [&](float start, float end, Vec3 from, Vec3 to, Vec3 subject, float fieldOfView) {
        return stage.Film(start, end, {.path = {from, to}, .lookAtOffset = subject, .fieldOfView = fieldOfView});
    };
    // Each shot starts when the one before it ends, so the film has no gap; keep this when
    // retiming. The first tremor, from 1.6 s for 2 s, dies out exactly at the eruption.
    const auto calm =
        shoot(0, kEruption, lair + Vec3(2, 3.6f, -11), lair + Vec3(0.6f, 2.2f, -9), lair + Vec3(0, 0.9f, -1), 45);
    stage.Shake(calm, 1.6f, 0.6f, 2);
    const auto burst =
        shoot(kEruption, 5.6f, lair + Vec3(-3, 1.2f, -9), lair + Vec3(-4, 1.4f, -10), lair + kUp * 3.6f, 56);
    stage.Shake(burst, kEruption, 2.5f, 1.2f);
    shoot(5.6f, 7.1f, lair + Vec3(-3.4f, 4.6f, -7.5f), lair + Vec3(-2, 5, -6.6f), lair + kUp * 5.2f, 45);
    stage.Headline(5.7f, 7.1f, "KING COBRA");
    const auto blaze =
        shoot(7.1f, kHeroShot, lair + Vec3(11, 4.5f, -11), lair + Vec3(12, 5, -8), lair + Vec3(0, 2.6f, -4), 52);
    stage.Shake(blaze, kFireStarts, 0.8f, 2);
    shoot(kHeroShot, 12.2f, byHero({-1.4f, 1, 3.2f}), byHero({-0.9f, 1.2f, 2.8f}), byHero({0, 1.25f, -0.4f}), 45);
    stage.Caption(kFireStarts, kHeroShot, "IT SENSES ANYONE WHO FIRES IN ITS PINK BEAM");
    stage.Caption(kHeroShot, kSeconds - 0.6f, "WHEN THE WARNING FLASHES, STOP FIRING AND DUCK!");
    // Close over his shoulder: the start is three metres from the fence, and any farther back the lens is in it.
    shoot(12.2f, kSeconds, byHero({1.7f, 1.3f, -1.5f}), byHero({1.5f, 2.1f, -1.9f}), lair + kUp * 2.5f, 55);
    return stage.root();
}

}  // namespace zv::content

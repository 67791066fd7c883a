/*
 * Stages three short scenes at the town's gate: two intros in which the hero fights his way in,
 * and one in which a boss shows off his gang. Each builder writes a timeline in seconds, where
 * actor tracks, camera shots, captions and effects are lined up by hand, so moving one beat means
 * moving those that share its time. A paint shot gives back the moment it lands, and knock-downs,
 * bursts and shakes hang on that value, so the shot comes first. Both intros end in the same run
 * into town. The table at the end hands out the builders with hold times shorter than their
 * stages.
 */
#include "content/cover/dust_cutscenes.h"

#include "content/clips/athletic_clips.h"
#include "content/clips/cover_clips.h"
#include "content/clips/hit_clips.h"
#include "content/cutscenes/acting.h"
#include "content/cutscenes/staging.h"
#include "content/effects/effects.h"
#include "content/modelling/meshing.h"
#include "content/places/town.h"
#include "content/theme/theme.h"
#include "cover/level/set_up_pieces.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "foundation/effects/fades.h"

namespace zv::content {
namespace {

/// The level is set up behind a cutscene, which therefore plays on for a moment after its hold time.
constexpr float kSetUpSeconds = 0.8f;
// Whole lengths of the stages. The last camera shot of the showdown and of the gang ends exactly
// here, and the hold times are worked out from these by subtraction.
constexpr float kShowdownSeconds = 7;
constexpr float kAmbushSeconds = 6.6f;
constexpr float kGangSeconds = 6;
/// The ambush goes on this long after its run into town, fading to black while the level is set up behind it: its
/// ending switches it off at exactly that point and asks for the set-up itself a moment before.
constexpr float kFadedTail = 1;
// Shared with the level's own set-up piece, so that the hold time and the curtain's life follow it
// when it changes.
constexpr float kEndingLead = DrumelCoverSystem::InitialPosition::kSetUpLead;
constexpr int kFaderOrder = 40;

// Added to a position on the ground to aim at, or look at, an actor's chest.
constexpr Vec3 kChest{0, 1.35f, 0};

void RollTumbleweed(Stage& stage, float start, float end, Vec3 from, Vec3 to) {
    constexpr int kBounces = 8;
    ActorTrack& weed = stage.Prop("Tumbleweed", from + kUp * 0.42f);
    AddShape(weed.target, "Twigs", Tumbleweed(), Matte());
    std::vector<Vec3> path;
    for (int i = 1; i <= kBounces; ++i)
        path.push_back(Lerp(from, to, 1.0f * i / kBounces) + kUp * (i % 2 == 0 ? 0.42f : 0.8f));
    // The spin takes its sign from the direction of travel: from x 5 to -5 it is +900 degrees, two
    // and a half turns. Both tracks are linear, so rolling and moving keep pace.
    weed.Glide(start, end, path, Ease::Linear).Turn(start, end, {0, 0, Sign(from.x - to.x) * 900}, Ease::Linear);
}

/// The hero charges through the gate, with the camera rising behind. The last shot looks back out of the town, where by
/// then the real player may be standing in the main street.
void RunIntoTown(Stage& stage, ActorTrack& hero, float start, float end, Vec3 from) {
    // The distance follows from the time at 5 m/s. The showdown runs from 5.2 to 7 s, so 9 m takes
    // the goal from z -5 to z 4; a longer run therefore also ends deeper in the town.
    const Vec3 goal{0.6f, 0, from.z + (end - start) * 5};
    // The cut falls where the hold time of the showdown runs out: 7 - 0.8 = 6.2 s.
    const float cut = end - kSetUpSeconds;
    hero.Travel(start, end, goal, GaitClip(kSprint, Hold::Rifle));
    stage.Film(start, cut,
               {.path = {from + Vec3(1.2f, 1.4f, -4), from + Vec3(0.6f, 2.6f, -5.2f)},
                .lookAtOffset = {0, 4.4f, 10},
                .fieldOfView = 55});
    stage.FilmHero(cut, end,
                   {.path = {goal + Vec3(1.2f, 1, 1.5f), goal + Vec3(1.4f, 1.1f, 4)},
                    .lookAtOffset = kUp * 1.5f,
                    .fieldOfView = 55});
}

/// A lone lookout dares the hero to draw.
Ref<Object> BuildShowdown() {
    // The two face each other along z, 9.5 m apart. The shots change at 2, 3.4, 4.05 and 5.2 s
    // without a gap, and each begins where the one before it ends.
    constexpr Vec3 kMark{0, 0, -5};
    constexpr Vec3 kLookout{-0.8f, 0, 4.5f};
    Stage stage("Showdown", kShowdownSeconds);
    stage.IsIntro();
    stage.root()->Add<DrumelCoverSystem::CoverIntroCutScene>();

    ActorTrack& hero = stage.Hero();
    // He starts 3.2 m behind his mark and has 1.9 s to reach it, a walking pace of about 1.7 m/s.
    // Change the distance and the time together, or his feet will slide.
    hero.Place(0, kMark - kForward * 3.2f)
        .Travel(0, 1.9f, kMark, GaitClip(kWalk, Hold::Rifle))
        .Play(1.9f, IdleClip(Hold::Rifle));
    stage.Film(0, 2,
               {.path = {{2.6f, 0.6f, -12.5f}, {1.8f, 0.8f, -10.5f}}, .lookAtOffset = {0, 3, 6}, .fieldOfView = 55});
    RollTumbleweed(stage, 0, 3.4f, {5, 0, -3}, {-5, 0, -1});

    ActorTrack& lookout = stage.Rival("Lookout", WEAPONMESH::PISTOL);
    lookout.Place(0, kLookout, 180).Play(0, TauntClip());
    stage.Film(2, 3.4f,
               {.path = {kLookout + Vec3(1.3f, 1.1f, -3.8f), kLookout + Vec3(0.8f, 1.2f, -3)},
                .lookAtOffset = kLookout + kChest});
    stage.Caption(2, 3.4f, "This town is ours, stranger!");
    stage.Sound(2.1f, "heyMale");

    // The firing clip lasts 0.2 s, so from 3.9 to 4.1 it plays through once: a single shot, after
    // half a second of aiming.
    hero.Play(3.4f, IdleClip(Hold::RifleAim)).Play(3.9f, FiringClip()).Play(4.1f, IdleClip(Hold::RifleAim));
    stage.FilmHero(3.4f, 4.05f,
                   {.path = {kMark + Vec3(-1.5f, 1.3f, 3), kMark + Vec3(-1.2f, 1.4f, 2.5f)}, .lookAtOffset = kChest});
    const float hit = stage.Shoot(3.9f, kMark + Vec3(0.2f, 1.4f, 1), kLookout + kChest, kPaintCyan);
    lookout.Play(hit, KnockDownClip());
    stage.Effect(hit, BuildPaintBurst(), kLookout + kChest);
    // The shake is tied to the moment of the hit, while the shot begins at 4.05, just after the
    // trigger is pulled at 3.9.
    stage.Shake(stage.Film(4.05f, 5.2f, {.path = {kLookout + Vec3(3, 1.2f, -3.4f)}, .lookAtOffset = kLookout + kUp}),
                hit);

    RunIntoTown(stage, hero, 5.2f, kShowdownSeconds, kMark);
    stage.Headline(5.3f, kShowdownSeconds - 0.2f, "CLEAR THE STREETS!");
    return stage.root();
}

/// A black curtain over everything, which stays until the ending takes it away.
Ref<Object> Curtain() {
    // The image starts clear, so the scene shows through until the fade. The canvas order puts it
    // over canvases with a lower one, and the delay outlasts the ending's lead by a second.
    const theme::Node curtain = NewTemplate("Fader");
    curtain.Add<ui::Frame>();
    curtain.Add<ui::Canvas>()->order = kFaderOrder;
    curtain.Add<Fader>()->destroyDelay = kEndingLead + 1;
    theme::Group(curtain, "Black").Add<ui::Image>()->color = kClear;
    return curtain;
}

/// Two rivals open fire, and the hero shows what a cover is for.
Ref<Object> BuildAmbush() {
    constexpr Vec3 kShelter{0, 0, -4.6f};
    constexpr Vec3 kPosts[] = {{-2.2f, 0, 5}, {2.4f, 0, 4}};
    // The stage runs for 7.6 s, though its action is timed to end at 6.6.
    Stage stage("Ambush", kAmbushSeconds + kFadedTail);
    stage.IsIntro();
    stage.root()->Add<DrumelCoverSystem::CoverIntroCutScene>();
    stage.root()->Add<DrumelCoverSystem::InitialPosition>()->Fader = Curtain();
    AddStreetProp(stage.set(), StreetProp::Hay, kShelter + Vec3(-0.9f, 0, 1.1f));

    ActorTrack& hero = stage.Hero();
    // About 7 m in 1.4 s, or 5 m/s, the same pace as the later run into town. The roll takes over
    // at the very moment that the sprint ends.
    hero.Place(0, {-1.5f, 0, -14}).Travel(0, 1.4f, {-0.5f, 0, -7}, GaitClip(kSprint, Hold::Rifle));
    hero.Play(1.4f, RollClip(Hold::Rifle))
        .Move(1.4f, 2.05f, kShelter)
        .Play(2.15f, IdleClip(Hold::Rifle, Posture::Crouched));
    stage.FilmHero(0, 2.2f, {.path = {{3.2f, 0.9f, -6}, {3.6f, 1.2f, -4.5f}}, .lookAtOffset = kUp, .fieldOfView = 50});
    for (int shot = 0; shot < 6; ++shot) {
        // The first three shots land on the ground close to the running hero: at 0.3, 0.75 and 1.2
        // s he is near z -12.5, -10.25 and -8, and the marks are at -12, -10 and -8. The other
        // three hit just in front of the hay, moving from left to right.
        const Vec3 mark =
            shot < 3 ? Vec3(shot - 1.8f, 0, -12.0f + 2 * shot) : kShelter + Vec3(shot * 0.7f - 3.8f, 0.7f, 1.6f);
        stage.Shoot(0.3f + 0.45f * shot, kPosts[shot % 2] + Vec3(0, 1.4f, -1), mark,
                    shot % 2 == 0 ? kPaintMagenta : kPaintOrange);
    }
    stage.Film(2.2f, 3.3f, {.path = {{0.6f, 1.7f, 9.5f}, {0.3f, 1.9f, 8.6f}}, .lookAtOffset = kShelter + kUp});
    stage.Caption(2.2f, 4.8f, "Stay down to stay clean. Hold FIRE to pop up!");

    hero.Play(3.3f, FiringClip()).Play(4.4f, IdleClip(Hold::RifleAim));
    stage.Film(
        3.3f, 4.9f,
        {.path = {kShelter + Vec3(1.3f, 1.9f, -3), kShelter + Vec3(1.1f, 1.9f, -2.4f)}, .lookAtOffset = {0, 1.2f, 5}});
    // The hero's two shots leave at 3.5 and 4 s, both within the firing clip that he plays from
    // 3.3 to 4.4.
    float fired = 3.5f;
    for (const Vec3 post : kPosts) {
        // Fired before the rival is made, since the rival's own track needs the time of the hit to
        // know when to stop shooting and fall.
        const float hit = stage.Shoot(fired, kShelter + Vec3(0.2f, 1.4f, 1), post + kChest, kPaintLime);
        // The firing time in the name keeps the two bandits' names apart.
        stage.Rival("Bandit " + std::to_string(fired), WEAPONMESH::RIFLE)
            .Place(0, post, Yaw(kShelter - post))
            .Play(0, FiringClip())
            .Play(hit, KnockDownClip());
        stage.Effect(hit, BuildPaintBurst(), post + kChest);
        fired += 0.5f;
    }

    // Steps him out from behind the hay in one jump. The camera cuts at the same 4.9 s, which
    // hides it, so the two times must stay equal.
    hero.Place(4.9f, kShelter + Vec3(1.2f, 0, 0.4f));
    RunIntoTown(stage, hero, 4.9f, kAmbushSeconds, kShelter);
    stage.Headline(5, kAmbushSeconds - 0.2f, "TAKE THE TOWN!");
    return stage.root();
}

/// The boss and his gang stride out under the gate.
Ref<Object> BuildGang() {
    constexpr Vec3 kBossMark{0, 0, 3};
    Stage stage("Gang", kGangSeconds);
    stage.IsIntro();
    ActorTrack& boss = stage.Rival("Boss", WEAPONMESH::SHOTGUN);
    // Brought to 1.35 times the usual size within the first hundredth of a second, before anyone
    // can see him grow.
    boss.Scale(0, 0.01f, Vec3(1.35f))
        .Place(0, kBossMark + kForward * 4.5f, 180)
        .Travel(0, 2.8f, kBossMark, GaitClip(kWalk, Hold::Rifle));
    boss.Play(2.8f, TauntClip()).Play(4.3f, IdleClip(Hold::RifleAim)).Play(4.9f, FiringClip());
    for (const float x : {-3.6f, -1.9f, 1.9f, 3.6f}) {
        // The henchmen form a wedge behind the boss: they face down the street, so a larger z is
        // further back. Those at 3.6 m to the side stand 1.98 m behind him, those at 1.9 m about
        // 1.05 m.
        const Vec3 mark = kBossMark + Vec3(x, 0, std::abs(x) * 0.55f);
        stage.Rival(fmt::format("Henchman {}", x), WEAPONMESH::RIFLE)
            .Place(0, mark + kForward * 4.7f, 180)
            .Travel(0, 2.9f, mark, GaitClip(kWalk, Hold::Rifle))
            .Play(2.9f, IdleClip(Hold::Rifle))
            .Play(4.4f, IdleClip(Hold::RifleAim));
    }
    RollTumbleweed(stage, 0, 3, {-4, 0, 0}, {5, 0, 1});

    stage.Film(0, 2.8f,
               {.path = {{-1.6f, 0.5f, -3.5f}, {-0.6f, 0.6f, -4.5f}}, .lookAtOffset = {0, 2.6f, 6}, .fieldOfView = 55});
    stage.Film(2.8f, 4.3f,
               {.path = {{1.2f, 1.3f, -1.2f}, {0.7f, 1.5f, -0.4f}}, .lookAtOffset = kBossMark + kUp * 2.0f});
    stage.Caption(2.8f, 4.3f, "My gang hits hard. Keep your head down!");
    stage.Sound(2.9f, "stopMale");
    stage.Shake(stage.Film(4.3f, kGangSeconds,
                           {.path = {{0, 1.2f, -3}, {0, 1.4f, -5.5f}}, .lookAtOffset = kBossMark + kUp * 1.8f}),
                4.9f);
    stage.Headline(4.4f, kGangSeconds - 0.2f, "BOSS GANG!");
    // The offset sets the time as well as the mark: -1.2, 1.4 and 0.1 fire at 4.88, 5.14 and 5.01
    // s, so the burst sweeps across the street in order of x.
    for (const float x : {-1.2f, 1.4f, 0.1f})
        stage.Shoot(5 + x * 0.1f, kBossMark + Vec3(-0.2f, 1.9f, -1.3f), {x, 0, -1}, kPaintMagenta);
    return stage.root();
}

// Passes on the builder itself without calling it, together with the approach to the town, which
// all three scenes share.
VantorCutScenes::EnviromentCutSceneVariants AtTheGate(Ref<Object> (*build)(), float holdSeconds) {
    return {build, holdSeconds, kTownApproach};
}

}  // namespace

VantorCutScenes::EpisodeCutScene DustCutscenes() {
    using namespace VantorCutScenes;
    // The showdown holds for 6.2 s and the gang for 5.2, leaving 0.8 s of each to cover the
    // set-up. The ambush subtracts the ending's lead from its full 7.6 s instead.
    return {CUTSCENEENVIROMENT::DUST,
            {{CUTSCENESTATE::COVER,
              {AtTheGate(BuildShowdown, kShowdownSeconds - kSetUpSeconds),
               AtTheGate(BuildAmbush, kAmbushSeconds + kFadedTail - kEndingLead)}},
             {CUTSCENESTATE::COVERBOSS, {AtTheGate(BuildGang, kGangSeconds - kSetUpSeconds)}}}};
}

}  // namespace zv::content

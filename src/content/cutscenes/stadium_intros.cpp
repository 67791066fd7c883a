/*
 * Writes four short stadium scenes as timelines. Nothing plays here: a builder books moves, clips,
 * sounds, effects and camera shots at fixed seconds and returns the root object of its Stage. The
 * Stage owns the timeline and the set, and the tracks it hands back are chained with timed calls.
 * Things that touch, such as a hand on a rope or a chest on raised arms, are mostly separate
 * tracks held together by equal times, end points and easing, so neither can be edited alone.
 * Camera shots follow end to end, and HandOver closes a scene by leading into the play camera.
 */
#include "content/clips/athletic_clips.h"
#include "content/clips/dances.h"
#include "content/clips/gaits.h"
#include "content/clips/hit_clips.h"
#include "content/cutscenes/acting.h"
#include "content/cutscenes/stadium_cutscenes.h"
#include "content/cutscenes/staging.h"
#include "content/effects/effects.h"
#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/props/aircraft.h"
#include "content/props/props.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "foundation/audio/sounds_controller.h"
#include "story/cutscenes/cutscene_parts.h"
#include "story/cutscenes/puppets.h"

namespace zv::content {
namespace {

using enum WEAPONMESH;

// Added to a spot on the ground to aim a shot or a camera at a standing figure.
constexpr Vec3 kChest{0, 1.3f, 0};
/// How high a load is carried, and how high the hand of somebody hanging is.
constexpr float kOverhead = 2.08f;
constexpr float kHangingReach = 2.25f;

// A shot starts 1.4 above the shooter's feet and 0.9 towards the target. The direction is
// flattened first, so a higher or lower target does not tilt the offset. The two points must lie
// apart on the ground, or there is no direction to normalize.
Vec3 Muzzle(Vec3 shooter, Vec3 target) {
    return shooter + kUp * 1.4f + Normalized(Flat(target - shooter)) * 0.9f;
}

/// A helicopter whose track moves the end of its rope.
ActorTrack& AddWinch(Stage& stage, Vec3 ropeEnd, float ropeLength, float heading) {
    ActorTrack& track = stage.Prop("Winch").Place(0, ropeEnd, heading);
    const HelicopterModel model = BuildHelicopterModel(track.target);
    model.rope->SetLocalScale({1, ropeLength, 1});
    // Lifts the model until the top of the rope is `ropeLength` above the track's object, which
    // leaves the lower end on that object. For a rope of 5 fixed 0.5 below the root, the root goes
    // to 5 + 0.5 = 5.5. Paths for the winch can then be written as paths of the hand that grips
    // it.
    model.root->SetLocalPosition(kUp * ropeLength - model.rope->localPosition());
    return track;
}

/// A story scene's puppet is given no gun, so it draws one of the scene's own.
void DrawGunAt(Stage& stage, float time) {
    const Ref<Object> gun = BuildGunModel(RIFLE, stage.set()).root;
    // The holder is a fresh object that carries nothing but the bone's name, because the puppet's
    // own skeleton is not at hand while the scene is being built.
    stage.puppetRig().children.push_back(
        {.childObj = gun, .isBoneNameNeeded = true, .parentBone = NewObject("RightHandHolder", stage.set())});
    stage.timeline().Show("Gun", gun).During(time);
    stage.Sound(time, "equip");
}

/// "Hey!" and "Stop!", in the voice of the player's character.
void Protest(Stage& stage, float time) {
    stage.timeline().Signal(time, HANDLER(stage.root()->Add<VantorUI::SoundsController>(), PlayHeySound));
}

/// The close of both story scenes: a tantrum, a gun, and back to the starting spot.
void SwearRevenge(Stage& stage, ActorTrack& hero, float start, float end, std::string vow) {
    // `end` has to be the length the stage was made with, since HandOver films up to the stage's
    // own end. The tantrum lasts 1.2 seconds, and by 1.6 the hero is back at heading 0, the same
    // heading that HandOver is given.
    hero.Face(start, start + 0.3f, -60)
        .Play(start, RageClip())
        .Face(start + 1.2f, start + 1.6f, 0)
        .Play(start + 1.2f, IdleClip(Hold::RifleAim), {.fade = 0.3f});
    // Just after the aiming clip starts its 0.3 second fade, so the gun appears while the arms are
    // still moving into the pose.
    DrawGunAt(stage, start + 1.25f);
    // Runs on to `end` although the hand-over shot starts 1.1 seconds earlier. The overlap gives
    // that shot a picture to blend from.
    stage.Film(start, end,
               {.path = {Home(-3.6f, 1.4f, 0.8f), Home(-2.9f, 0.2f, 1.2f)}, .lookAtOffset = Home(0, 0, 1.55f)});
    stage.Headline(start + 0.2f, end - 0.6f, std::move(vow));
    stage.HandOver(end - 1.1f, kHomeSpot, 0);
}

/// `original` held overhead, face down and kicking.
Ref<Object> AddCaptive(Ref<Object> carrier, CharacterName character, Ref<Object> original) {
    // The pitch of 84 degrees turns the figure's up into the carrier's forward. Its feet therefore
    // start 0.95 behind him, which brings the middle of the body over his hands, at a height of
    // 2.08 + 0.16 = 2.24.
    const Ref<Object> captive = NewObject("Captive", carrier, {0, kOverhead + 0.16f, -0.95f});
    captive->SetLocalRotation(Euler(84, 0, 0));
    captive->SetActive(false);
    BuildDouble(character, original, captive);
    captive->Add<Animator>(AnimatorController::Playing(FlailClip()));
    return captive;
}

/// Mia dances until she is snatched. A player who is Mia sees Lisa in her place.
void CastVictim(Stage& stage, Vec3 spot, Ref<Object> kidnapper, float snatched) {
    auto& setup = *stage.root()->Add<VantorCutScenes::KidnapingCutsceneCharacterSetup>();
    // These three names must match the tracks made further down, letter for letter. Rename a track
    // and its entry here together.
    setup.kidnappedCharacterAnimationTrackName = "Victim";
    setup.kidnappedCharacterActivationTrackName = "Victim on foot";
    setup.kidnappedCharacterNPCChildActivationTrackName = "Victim carried";
    setup.kidnappedCharacterReplacement = NewObject("Stand-in", stage.set());
    BuildCharacterModel(CharacterName::LISA, setup.kidnappedCharacterReplacement);
    setup.kidnappedCharacterNPCChildReplacement =
        AddCaptive(kidnapper, CharacterName::LISA, setup.kidnappedCharacterReplacement);

    ActorTrack& victim = stage.Friend("Victim", CharacterName::MIA).Place(0, spot, 195);
    victim.Play(0, DanceClips()[2]).Play(snatched - 1.3f, StartleClip());
    for (const Ref<Object>& actor : {victim.target, setup.kidnappedCharacterReplacement}) actor->SetActive(false);
    // Ends at the very moment the carried double's track begins, so the victim is never seen twice
    // and never missing.
    stage.timeline().Show("Victim on foot", victim.target).During(0, snatched);
    stage.timeline().Show("Victim carried", AddCaptive(kidnapper, CharacterName::MIA, victim.target)).During(snatched);
}

}  // namespace

Ref<Object> BuildGatecrashIntro() {
    Stage stage("Gatecrash", kGatecrashSeconds);
    stage.IsIntro();
    const Vec3 bully = Home(4.2f, 4);
    const float toBully = Yaw(bully - kHomeSpot);

    // The run ends where the roll starts, at 2.2, and the roll ends on the home spot at 2.9. The
    // turn to the bully is complete at 3, when the first ball leaves. The last turn, to heading 0,
    // begins with the hand-over at 4.9.
    stage.Hero()
        .Place(0, Home(-13, -1), 85)
        .Travel(0, 2.2f, Home(-2.6f, -0.3f), GaitClip(kSprint, Hold::Rifle))
        .Play(2.2f, RollClip(Hold::Rifle), {.fade = 0.08f})
        .Move(2.2f, 2.9f, kHomeSpot, Ease::OutQuad)
        .Face(2.7f, 3, toBully)
        .Play(2.9f, FiringClip())
        .Play(3.6f, IdleClip(Hold::RifleAim))
        .Face(4.9f, 5.4f, 0);
    for (const float step : {1.4f, 1.67f, 1.94f}) stage.Sound(step, "footstep2");
    stage.Sound(2.2f, "whoosh");
    stage.Effect(2.5f, BuildDustPuff(), Home(-1.2f, 0));

    // Shoot returns when the ball lands, which depends on the distance. The fall, the burst, the
    // cries, the cronies' fright and the camera shake are all timed from `hit`, so moving the
    // bully keeps them in step.
    const float hit = stage.Shoot(3, Muzzle(kHomeSpot, bully), bully + kChest, kPaintCyan);
    // These two miss on purpose, striking the ground beside and behind him. Their muzzle is still
    // worked out from the bully's spot, so all three balls leave from one point.
    stage.Shoot(3.2f, Muzzle(kHomeSpot, bully), Home(6.2f, 4.2f), kPaintLime);
    stage.Shoot(3.4f, Muzzle(kHomeSpot, bully), Home(4.2f, 6), kPaintMagenta);
    // The bully shrinks away inside the dust puff of 4.9, just as the camera starts back to the
    // player. A scale of 0.001 instead of 0 keeps his transform invertible.
    stage.Rival("Bully", SHOTGUN)
        .Place(0, bully, 215)
        .Play(0, TauntClip())
        .Play(hit, KnockDownClip(), {.fade = 0.05f})
        .Scale(4.9f, 5.1f, Vec3(0.001f));
    stage.Effect(hit, BuildPaintBurst(), bully + kChest);
    stage.Effect(4.9f, BuildDustPuff(2), bully);
    stage.Sound(hit, "death1");
    // The skip into the laugh is taken from where each crony stands, so the two do not laugh in
    // step.
    for (const auto& [from, to] : {std::pair{Home(5.9f, 3), Home(16, 2)}, {Home(3.2f, 5.6f), Home(14, 5.5f)}}) {
        stage.Rival("Crony")
            .Place(0, from, 215)
            .Play(0, LaughClip(), {.skip = from.x})
            .Play(hit + 0.1f, StartleClip())
            .Travel(4, 6, to, GaitClip(kSprint, Hold::Empty));
    }
    stage.Sound(0.1f, "radio2");
    stage.Sound(hit + 0.3f, "ohNoMale");
    stage.Sound(4.2f, "cheer", 0.6f);

    // With no object to look at, `lookAtOffset` is a point in the world. In a FilmHero shot it is
    // measured from the hero instead, hence the bare `kUp` in the next one.
    stage.Film(0, 1.3f, {.path = {Home(2.4f, -1.4f, 1), Home(1.4f, 0.2f, 1.2f)}, .lookAtOffset = bully + kChest});
    stage.FilmHero(1.3f, 2.9f, {.path = {Home(-3.4f, -4, 0.6f), Home(0.4f, -3.8f, 0.9f)}, .lookAtOffset = kUp});
    stage.Shake(stage.Film(2.9f, 4.9f,
                           {.path = {Home(-0.4f, -3, 1.5f), Home(0.2f, -2.8f, 1.9f)},
                            .lookAtOffset = Home(2.8f, 3, 1.1f),
                            .fieldOfView = 42}),
                hit);
    stage.HandOver(4.9f, kHomeSpot, 0);
    return stage.root();
}

Ref<Object> BuildRopeDropIntro() {
    constexpr float kRope = 5;
    constexpr float kLetGo = 2.9f;
    constexpr float kLanding = 3.5f;
    Stage stage("Rope drop", kRopeDropSeconds);
    stage.IsIntro();
    const Vec3 start = Home(-3, 24, 9);
    // Shared by the hero and the winch. The last point is 4 above the home spot, so the drop that
    // follows is nearly straight down.
    const std::vector<Vec3> approach{Home(-1.5f, 10, 6.5f), Home(0, 0, 4)};

    ActorTrack& winch = AddWinch(stage, start + kUp * kHangingReach, kRope, 180);
    // The hero's path raised by the reach of his arm, with the same times and easing, so the
    // rope's end stays in his hand until he lets go. The helicopter then waits 0.2 seconds before
    // it flies off.
    winch.Glide(0, kLetGo, {approach[0] + kUp * kHangingReach, approach[1] + kUp * kHangingReach}, Ease::OutQuad)
        .Move(kLetGo + 0.2f, kRopeDropSeconds, Home(-6, -20, 22), Ease::InQuad);
    stage.Drone(0, 4.5f, "helicopter", 0.8f);

    // InQuad speeds the fall up as gravity would. The landing clip starts 0.08 before the ground
    // and fades in over 0.05, so at 3.47 the pose is complete and the feet touch at 3.5. The
    // shuffle covers the turn from 180 to 0, which would otherwise slide the feet.
    stage.Hero()
        .Place(0, start, 180)
        .Play(0, HangClip())
        .Glide(0, kLetGo, approach, Ease::OutQuad)
        .Play(kLetGo, FallClip(Hold::Rifle))
        .Move(kLetGo, kLanding, kHomeSpot, Ease::InQuad)
        .Play(kLanding - 0.08f, HeroLandingClip(Hold::Rifle), {.fade = 0.05f})
        .Turn(5.1f, 5.7f, {0, 0, 0})
        .Play(5.1f, ShuffleClip(Hold::Rifle, Posture::Upright))
        .Play(5.7f, IdleClip(Hold::RifleAim));
    stage.Sound(kLetGo, "whoosh");
    stage.Sound(kLanding, "chestDrop");
    stage.Sound(kLanding + 0.3f, "cheer", 0.7f);
    stage.Effect(kLanding, BuildDustPuff(2.5f), kHomeSpot);

    stage.FilmHero(0, 1.6f,
                   {.path = {Home(9, 10, 10), Home(8, -3, 7.5f)}, .lookAtOffset = kUp * 4.4f, .fieldOfView = 55});
    stage.FilmHero(1.6f, kLanding, {.path = {Home(-2.5f, -3, 5.6f), Home(-1.8f, -4, 3)}, .lookAtOffset = kChest});
    // The cut falls on the landing itself, so the shot opens with its jolt.
    stage.Shake(stage.Film(kLanding, 5.1f,
                           {.path = {Home(0.6f, -3.8f, 0.45f), Home(1.8f, -2.8f, 1)}, .lookAtOffset = Home(0, 0, 1)}),
                kLanding, 2.5f);
    stage.HandOver(5.1f, kHomeSpot, 0);
    return stage.root();
}

/// Coins spilt from the prize lie on the thief's way in, and each goes into his pocket as he sneaks over it.
void PocketCoinsOnTheWay(Stage& stage, ActorTrack& thief, Vec3 from, Vec3 to) {
    constexpr float kPocketReach = 0.45f;
    constexpr float kCoinRadius = 0.3f;
    const Ref<Object> pockets = NewObject("Pockets", thief.target);
    pockets->SetTag("CutScenePlayer");
    // The sphere is raised by its own radius and so rests on the ground at the thief's feet. It
    // meets a coin once their centres are within 0.45 + 0.3 = 0.75 of each other.
    pockets->Add<SphereCollider>(kPocketReach, kUp * kPocketReach)->SetTrigger(true);
    // Fractions of the straight line from `from` to `to`, which must be the line the thief really
    // walks. The heading grows with them, 14, 24 and 32.8 degrees, so the coins do not stand
    // parallel.
    for (const float along : {0.35f, 0.6f, 0.82f}) {
        // On its rim, as it rolled out.
        ActorTrack& coin = stage.Prop("Coin").Place(0, glm::mix(from, to, along) + kUp * kCoinRadius, 40 * along);
        BuildCoinModel(coin.target);
        coin.target->Add<SphereCollider>(kCoinRadius)->SetTrigger(true);
        coin.target->Add<VantorCutScenes::CollisionDetector>();
    }
}

Ref<Object> BuildChestTheft() {
    constexpr float kGrab = 5.2f;
    constexpr float kGetaway = 5.7f;
    Stage stage("Chest theft", kChestTheftSeconds);
    stage.IsIntro();
    const Vec3 prize = Home(-2, 2);
    const Vec3 behindPrize = Home(-2.4f, 3);
    const Vec3 lookout = Home(-4.6f, 2.2f);
    const Vec3 exit = Home(-16.5f, 5);

    ActorTrack& chest = stage.Prop("Prize").Place(0, prize, 170);
    const ChestModel model = BuildChestModel(chest.target);
    // The lid is set open at 0 and is shut by 5, before the chest is lifted at 5.2.
    stage.timeline().Actor("Lid", model.lid).Turn(0, 0, {-110, 0, 0}).Turn(4.8f, 5, {}, Ease::InQuad);
    // Swings up through a point in front of the thief to a spot overhead, arriving at 5.7. From
    // then on it shares his times and end points, raised by `kOverhead`. The chest is not his
    // child, so a change to his exit must be made here as well.
    chest.Glide(kGrab, kGetaway, {Home(-2.1f, 2.2f, 1.7f), behindPrize + kUp * kOverhead})
        .Face(kGetaway, kGetaway + 0.25f, Yaw(exit - behindPrize))
        .Move(kGetaway, 9.4f, exit + kUp * kOverhead, Ease::Linear);
    stage.Effect(0, BuildSparkles(0.8f), prize + kUp, 4.9f);
    stage.Effect(0.2f, BuildConfettiRain(), Home(-1, 1, 5), 3);
    stage.Sound(0.1f, "cheer");
    stage.Sound(1, "coinsDrop");
    stage.Sound(5, "chestDrop", 0.6f);

    const Vec3 hideout = Home(-7.5f, 5.4f);
    ActorTrack& thief = stage.Rival("Thief");
    PocketCoinsOnTheWay(stage, thief, hideout, behindPrize);
    // At a speed of 0.01 the carrying clip is almost a still pose, which holds the arms up while
    // the chest rises. The same clip at its normal speed then carries him out.
    thief.Place(0, hideout, 110)
        .Play(0, IdleClip(Hold::Empty, Posture::Crouched))
        .Travel(2, 4.8f, behindPrize, GaitClip(kSneak, Hold::Empty))
        .Face(4.8f, kGrab, 170)
        .Play(4.8f, IdleClip(Hold::Empty, Posture::Crouched))
        .Play(kGrab, CarryOverheadClip(), {.speed = 0.01f, .fade = 0.4f})
        .Travel(kGetaway, 9.4f, exit, CarryOverheadClip());
    stage.Rival("Lookout", RIFLE)
        .Place(0, Home(-9.5f, 4.4f), 110)
        .Play(0, IdleClip(Hold::Rifle, Posture::Crouched))
        .Travel(2.2f, 5.4f, lookout, GaitClip(kSneak, Hold::Rifle))
        .Play(5.4f, TauntClip())
        .Play(7, FiringClip())
        .Play(7.5f, LaughClip())
        .Travel(8.5f, 10.6f, Home(-16.5f, 3), GaitClip(kSprint, Hold::Rifle));
    // Leaves 0.15 after the firing clip begins. The lookout has stood at `lookout` since 5.4, so
    // that spot can serve as the shooter's.
    const float hit = stage.Shoot(7.15f, Muzzle(lookout, kHomeSpot), kHomeSpot + kChest, kPaintMagenta);

    ActorTrack& hero = stage.Hero(false).Place(0, kHomeSpot, 175);
    // `hit` has to fall between the fright at 6.15 and the pointing at 7.9 for the clips to stay
    // in order.
    hero.Play(0, DanceClips()[0])
        .Play(2.4f, WaveClip())
        .Face(6, 6.25f, Yaw(lookout - kHomeSpot))
        .Play(6.15f, StartleClip())
        .Play(hit, FlinchClip(Hold::Empty, Posture::Upright, 0), {.fade = 0.05f})
        .Play(7.9f, PointClip(Hold::Empty));
    Protest(stage, 6.2f);

    stage.Film(0, 2.8f,
               {.path = {Home(4, -6, 6), Home(1.5f, -5.6f, 2.6f), Home(-0.4f, -4.6f, 1.5f)},
                .lookAtOffset = Home(-0.9f, 1, 1.1f)});
    stage.Caption(0.3f, 2.7f, "The champion's prize: a chest full of gold!");
    stage.Film(2.8f, 6,
               {.path = {Home(-3.6f, -4, 0.7f), Home(-1.2f, -4.4f, 1.1f)},
                .lookAtOffset = Home(-2.2f, 2.6f, 1.3f),
                .fieldOfView = 48});
    stage.Caption(3.1f, 5.8f, "But somebody else has an eye on it...");
    stage.Shake(stage.Film(6, 8.9f,
                           {.path = {Home(1.2f, -4.6f, 1.5f), Home(1.6f, -4, 1.9f)},
                            .lookAtOffset = Home(-3, 1.6f, 1.4f),
                            .fieldOfView = 42}),
                hit);
    SwearRevenge(stage, hero, 8.9f, kChestTheftSeconds, "GET IT BACK!");
    return stage.root();
}

Ref<Object> BuildKidnapping() {
    constexpr float kBlast = 3;
    constexpr float kSnatch = 4.4f;
    constexpr float kLiftOff = 6.4f;
    Stage stage("Kidnapping", kKidnappingSeconds);
    stage.IsIntro();
    const Vec3 victim = Home(-1.9f, 0.5f);
    const Vec3 pickUp = Home(-9.5f, 3);
    const Vec3 away = Home(-8, 30, 24);
    const Vec3 grip = kUp * kOverhead;

    ActorTrack& bomb = stage.Prop("Bomb", Home(7, 5, 3));
    BuildPaintBombModel(bomb.target);
    // The flight ends at the spot and second of the explosion, and the bomb's activation track
    // stops then too, so the blast replaces it.
    bomb.Glide(2.2f, kBlast, {Home(4, 3, 3.6f), Home(1.4f, 1)}, Ease::Linear).Turn(2.2f, kBlast, {420, 230, 0});
    stage.timeline().Show("Bomb flying", bomb.target).During(2.2f, kBlast);
    stage.Sound(0, "cheer", 0.6f);
    stage.Sound(2, "bombWhistle");
    stage.Sound(kBlast, "explosion");
    stage.Effect(kBlast, BuildExplosion(2), Home(1.4f, 1));

    ActorTrack& kidnapper = stage.Rival("Kidnapper").Place(0, Home(5, 5.5f), 235);
    // He sets off at the blast and reaches the victim exactly at `kSnatch`, when her carried
    // double appears over his head. After lift-off his legs keep moving at half speed while Move
    // takes him through the air.
    kidnapper.Travel(kBlast, kSnatch, victim, GaitClip(kSprint, Hold::Empty))
        .Travel(kSnatch, kLiftOff, pickUp, CarryOverheadClip())
        .Play(kLiftOff, CarryOverheadClip(), {.speed = 0.5f})
        .Move(kLiftOff, kKidnappingSeconds, away, Ease::InQuad);
    // Off 1.2 seconds before the end, like the winch, which is 0.1 before the hand-over starts.
    // Neither is left hanging in the sky when play begins.
    stage.timeline().Show("Kidnapper seen", kidnapper.target).During(kBlast, kKidnappingSeconds - 1.2f);
    // The captive becomes a child of the kidnapper, so she is carried along and hidden with him
    // without any movement track.
    CastVictim(stage, victim, kidnapper.target, kSnatch);
    stage.Effect(kSnatch, BuildDustPuff(2), victim);
    stage.Sound(kSnatch, "ohNoFemale");
    stage.Sound(kLiftOff + 0.6f, "heyFemale");

    ActorTrack& winch = AddWinch(stage, Home(-12, -12, 14), 5.5f, 0);
    // The rope is in place 0.2 seconds before he needs it. From `kLiftOff` both tracks share
    // times, easing and end points, with `grip` as the constant gap between his feet and the rope.
    winch.Move(3, kLiftOff - 0.2f, pickUp + grip, Ease::OutQuad)
        .Move(kLiftOff, kKidnappingSeconds, away + grip, Ease::InQuad);
    stage.timeline().Show("Winch seen", winch.target).During(3, kKidnappingSeconds - 1.2f);
    stage.Drone(4, 9, "helicopter", 0.8f);

    ActorTrack& hero = stage.Hero(false).Place(0, kHomeSpot, 165);
    hero.Play(0, DanceClips()[1])
        .Play(kBlast, KnockDownClip(), {.fade = 0.05f})
        .Play(5.4f, GetUpClip(Hold::Empty))
        .Face(6.6f, 7, Yaw(pickUp - kHomeSpot))
        .Play(6.9f, PointClip(Hold::Empty));
    Protest(stage, 7);

    // One shot holds both the blast at 3 and the snatch at 4.4, and its shake takes 0.8 seconds to
    // die away.
    stage.Shake(stage.Film(0, 4.7f,
                           {.path = {Home(-4, -4.2f, 0.9f), Home(-1.4f, -4.8f, 1.4f), Home(-0.2f, -6, 1.9f)},
                            .lookAtOffset = Home(-0.9f, 0.4f, 1.2f)}),
                kBlast, 3, 0.8f);
    stage.Caption(0.3f, 2.6f, "Time for a dance with an old friend.");
    // Aimed a little above his raised hands at 2.08, so the captive stays in the picture, and
    // following him as he lifts off at 6.4.
    stage.Film(4.7f, 7.4f,
               {.path = {Home(-6, -4, 1), Home(-6.5f, -3.4f, 0.7f)},
                .lookAt = kidnapper.target,
                .lookAtOffset = kUp * 2.2f,
                .fieldOfView = 52});
    stage.Caption(4.8f, 7.2f, "Put me down, you big balloon!");
    stage.Film(7.4f, 8.9f,
               {.path = {Home(1, -4.2f, 0.7f), Home(1.2f, -3.8f, 0.8f)},
                .lookAtOffset = Home(-5.5f, 6, 4.2f),
                .fieldOfView = 54});
    SwearRevenge(stage, hero, 8.9f, kKidnappingSeconds, "SAVE YOUR FRIEND!");
    return stage.root();
}

}  // namespace zv::content

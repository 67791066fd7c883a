/*
 * Builds the boss cobra and a small relative of it. Poses are written as lists of timed keys,
 * baked into clips that also fire sound and level calls at set moments, and joined by a state
 * machine that reads the flags "hide", "fire", "isHurt", "isWon" and "isLost". AddDragonBody makes
 * the part that fight and cutscene share. AddDragon adds the hit boxes, sweeping beams, warning
 * sign, health and level logic, and leaves the result switched off with its waypoints disabled
 * until the entrance has played.
 */
#include "content/dragon/dragon.h"

#include "combat/hud/map.h"
#include "content/effects/effects.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/effects/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "foundation/effects/swings.h"
#include "kit/actors/actor.h"
#include "kit/health/body_part_health.h"
#include "kit/health/character_health.h"
#include "modes/dragon/ai_waypoints_for_dragon.h"
#include "modes/dragon/dragon_parts.h"
#include "modes/flag_capture/collision_detector.h"

namespace zv::content {
namespace {

using namespace DragonMode;
using enum Ease;

constexpr float kHealth = 7000;
constexpr float kDamageTaken = 2.5f;
// Dive and Defeat end at this depth and Rising starts from it, so a dive can cut to a rise without
// a jump in height.
constexpr float kHiddenDepth = 8.5f;
/// Where the fire is aimed: the chest of a player who stands up to shoot.
constexpr Vec3 kFireMark{0, 1.45f, kDragonRange};
// The length covers both beams: 2 * 10 + 2 = 22, so each reaches 11 from the dragon, one beyond
// the player's distance of 10.
constexpr Vec3 kBeamSize{1.2f, 1.8f, 2 * kDragonRange + 2};
// Rising settles into the resting pose at this moment. The intro switches to the idle clip after a
// literal 1.7, so change both together.
constexpr float kRiseSeconds = 1.7f;
/// The player needs that long to reach the first cover.
constexpr float kEntranceSeconds = 4.5f;

// How it stands while it watches the player.
constexpr float kRestBow = 10, kRestGaze = 16, kRestJaw = 7;

// Each key is a time, a value and an optional ease. The final bow, gaze and jaw are the resting
// values that the idle clip starts from. In the longer entrance the last pose key still falls at
// 1.7 s, which leaves 2.8 s of the 4.5 in that stance.
SerpentAct Rising() {
    return {.depth = {{0, kHiddenDepth}, {0.55f, 0, OutBack}},
            .lean = {{0.4f, 0}, {1.1f, -12, InOutSine}, {kRiseSeconds, 0, InOutSine}},
            .bow = {{0.4f, -8}, {1.1f, -18, InOutSine}, {kRiseSeconds, kRestBow, InOutSine}},
            .gaze = {{0, -70}, {0.6f, -30}, {1.1f, -25}, {kRiseSeconds, kRestGaze, InOutSine}},
            .turn = {{0.6f, 0}, {0.8f, 12}, {1, -12}, {1.2f, 0}},
            .jaw = {{0.3f, 0}, {0.6f, 48, OutQuad}, {1.2f, 44}, {kRiseSeconds, kRestJaw, InOutSine}},
            .wriggle = {{0, 9}, {kRiseSeconds, 4}},
            .waves = 2,
            .dust = {{0, 3}, {0.5f, 2}, {0.7f, 0}}};
}

// The clip comes back unshared, so that a caller can still add calls of its own, as the entrance
// does.
AnimationClip Roaring(AnimationClip clip) {
    clip.Call(0.02f, &DragonSounds::PlayFootStepSound).Call(0.3f, &DragonSounds::PlayWingFlapSound);
    return clip.Call(0.5f, &DragonSounds::PlayBreathSound);
}

// AddDragon leaves the waypoint component disabled. The call at 4.4 s, a tenth of a second before
// the clip runs out, is what starts the route, so a dragon that skips this state would not set
// off.
ClipPtr EntranceClip() {
    SerpentAct act = Rising();
    act.waves = 3;
    return Roaring(BakeSerpent("Entrance", kEntranceSeconds, act))
        .Call(kEntranceSeconds - 0.1f, &DragonLevelManager::EnableDragonWaypoints)
        .Share();
}

// Every moving channel ends on the value it began with, so the loop has no seam. While "isHurt"
// stays set the clip repeats, and its cry sounds again on each lap.
ClipPtr HurtClip() {
    const SerpentAct act{.lean = {{0, -2}, {0.15f, -8, OutQuad}, {0.9f, -2, InOutSine}},
                         .bow = {{0, 6}, {0.15f, -6, OutQuad}, {0.9f, 6, InOutSine}},
                         .gaze = {{0, 10}, {0.15f, -12, OutQuad}, {0.9f, 10, InOutSine}},
                         .turn = {{0, 0}, {0.2f, 16}, {0.45f, -14}, {0.7f, 6}, {0.9f, 0}},
                         .jaw = {{0, 14}, {0.15f, 34}, {0.9f, 14}},
                         .wriggle = {{0, 6}}};
    return BakeSerpent("Hurt", 0.9f, act).Loop().Call(0.05f, &DragonSounds::PlayDragonHurtSound).Share();
}

ClipPtr GloatClip() {
    const SerpentAct act{.lean = {{0, -6}},
                         .bow = {{0, -10}},
                         .gaze = {{0, -30}, {0.2f, -42}, {0.4f, -30}, {0.6f, -42}, {0.8f, -30}, {1, -42}, {1.2f, -30}},
                         .jaw = {{0, 12}, {0.2f, 42}, {0.4f, 12}, {0.6f, 42}, {0.8f, 12}, {1, 42}, {1.2f, 12}},
                         .wriggle = {{0, 11}}};
    return BakeSerpent("Gloat", 1.2f, act).Loop().Call(0.1f, &DragonSounds::PlayWingFlapShortSound).Share();
}

/// A last roar, a fall like a tree's, and back down its hole to leave room for the prize.
ClipPtr DefeatClip() {
    // The stages must keep their order: the body has toppled by 1.6 s, sinks from 1.9 to 2.6, and
    // the hole closes from 2.4 to 2.8, when the clip ends. Closing the hole earlier would shut it
    // round a body still on its way down.
    const SerpentAct act{.depth = {{1.9f, 0}, {2.6f, kHiddenDepth, InQuad}},
                         .lean = {{0, 0}, {0.5f, -16, OutQuad}, {1.1f, 14}},
                         .bow = {{0, 0}, {0.5f, -20, OutQuad}, {1.3f, 24}},
                         .keel = {{0.6f, 0}, {1.6f, 84, OutBounce}},
                         .gaze = {{0, 0}, {0.5f, -60, OutQuad}, {1.3f, 30}},
                         .jaw = {{0, 10}, {0.3f, 52}, {1.2f, 30}},
                         .wriggle = {{0, 15}, {0.7f, 12}, {1.2f, 1}},
                         .waves = 7,
                         .hole = {{2.4f, 1}, {2.8f, 0.01f}},
                         .dust = {{0.9f, 0}, {1, 3}, {1.3f, 0}, {1.9f, 0}, {2, 2}, {2.5f, 0}}};
    // The empty span from 0 to 0 keeps the beams hidden for the whole clip. The name must match
    // the one given in AddDetectionZone. The thud at 0.97 s goes with the burst of dust at 1 s.
    return BakeSerpent("Defeat", 2.8f, act)
        .Show("Detection zone", 0, 0)
        .Call(0.02f, &DragonSounds::PlayDragonDyingSound)
        .Call(0.97f, &DragonSounds::PlayFootStepSound)
        .Share();
}

// Defeat can be entered from any state and has no link out, so it is final. Entrance reacts to no
// other flag: "hide", "fire" and "isHurt" have no effect until it has finished and passed to Idle.
ControllerPtr DragonController() {
    StateMachine moods;
    moods.Add("Entrance", EntranceClip());
    moods.Add("Idle", DragonIdleClip());
    moods.Add("Fire", DragonFireClip());
    moods.Add("Hurt", HurtClip());
    moods.Add("Dive", DragonDiveClip());
    moods.Add("Rise", DragonRiseClip().Share());
    moods.Add("Gloat", GloatClip());
    moods.Add("Defeat", DefeatClip());
    moods.LinkFromAny("Defeat", {If("isLost")});
    moods.Link({"Idle", "Fire", "Hurt", "Rise", "Gloat"}, "Dive", {If("hide")});
    // Without a fade the burst starts cleanly from underground. Blending would mix the buried pose
    // into the quick climb.
    moods.Link({"Dive"}, "Rise", {Unless("hide")}).Fade(0);
    moods.Link({"Idle", "Fire", "Hurt"}, "Gloat", {If("isWon")}).Fade(0.3f);
    moods.Link({"Gloat"}, "Idle", {Unless("isWon")}).Fade(0.3f);
    moods.Link({"Idle", "Hurt", "Rise"}, "Fire", {If("fire")});
    moods.Link({"Fire"}, "Idle", {Unless("fire")}).Fade(0.4f);
    // Only Idle leads here, so a hit during Fire does not interrupt the flames.
    moods.Link({"Idle"}, "Hurt", {If("isHurt")});
    // One whole flinch is played even if the flag clears at once. "fire" can still cut it short
    // through the link from Hurt to Fire.
    moods.Link({"Hurt"}, "Idle", {Unless("isHurt")}).After(1).Fade(0.3f);
    moods.Link({"Entrance", "Rise"}, "Idle").After(1).Fade(0.3f);
    return AnimatorController::Create({.layers = {moods}});
}

// The box is a child of the bone, so it follows the animated pose. As a trigger it registers
// contact without pushing anything.
void AddHitBox(Ref<Object> bone, Vec3 size, Vec3 centre) {
    const Ref<Object> box = NewObject("HitBox", bone);
    box->Add<BoxCollider>(size, centre)->SetTrigger(true);
    box->Add<Kelvro::BodyPartHealth>();
}

// The hood's bone gets a second, wide and thin box on top of the one that each spine bone has. The
// index needs a spine of at least seven bones, and must move if the hood does.
void AddHitBoxes(const SerpentModel& model) {
    constexpr int kHoodBone = 6;
    for (const Ref<Object>& bone : model.spine) AddHitBox(bone, {1.35f, 1, 1.2f}, kUp * 0.4f);
    AddHitBox(model.spine[kHoodBone], {3, 2.6f, 0.6f}, {0, 0, 0.1f});
    AddHitBox(model.head, {1.7f, 1.3f, 2.1f}, {0, 0, 0.6f});
}

/// An upright triangle round a middle `radius` from its tips, whose tips are rounded off.
std::vector<Vec2> RoundedTriangle(float radius, float rounding) {
    constexpr int kSteps = 5;
    std::vector<Vec2> outline;
    for (int tip = 0; tip < 3; ++tip) {
        const float towards = kPi / 2 + tip * 2 * kPi / 3;
        // With corners of 60 degrees, a sharp tip lies twice the rounding beyond the middle of its
        // arc, so the straight edges stay those of a sharp triangle of this radius. For radius 1.1
        // and rounding 0.22 the arc's middle is at 0.66 and its outermost point at 0.88.
        const Vec2 middle = Vec2(std::cos(towards), std::sin(towards)) * (radius - 2 * rounding);
        for (int step = 0; step <= kSteps; ++step) {
            // Each arc spans 120 degrees in six points, from 30 to 150 degrees for the top tip.
            // The three arcs give 18 points, and the gaps between them become the edges.
            const float angle = towards - kPi / 3 + step * (2 * kPi / 3) / kSteps;
            outline.push_back(middle + Vec2(std::cos(angle), std::sin(angle)) * rounding);
        }
    }
    return outline;
}

// The smaller plate stays unpainted to take the colour of whichever material the sign wears. It is
// also the thicker one, so it stands proud of the dark plate, which shows round it as a rim.
Shape WarningSign() {
    const auto plate = [](float size, float depth) {
        return Extrude(RoundedTriangle(size, size * 0.2f), depth, 0.06f);
    };
    const Shape mark = Capsule({0, -0.02f, 0}, {0, 0.46f, 0}, 0.1f, 0.15f) + Ball(0.14f, 10).At({0, -0.34f, 0});
    return plate(1.1f, 0.24f) + (plate(1.42f, 0.14f) + mark.At({0, 0, 0.12f})).Painted(0x1a1245);
}

// The sign hangs from the dragon's root rather than from a bone, so it does not sway with the
// body. Mesh and throb are built once and kept for later calls, while the materials are new each
// time.
void AddWarning(Object& dragon) {
    static const MeshPtr kSign = ToMesh(WarningSign());
    static const ControllerPtr kThrob =
        AnimatorController::Playing(AnimationClip("Throb", 0.5f)
                                        .Loop()
                                        .Scale("", {{0, Vec3(0.9f)}, {0.12f, Vec3(1.3f), OutQuad}, {0.5f, Vec3(0.9f)}})
                                        .Share());
    AttackIndicatorController& warning = *dragon.Add<AttackIndicatorController>();
    warning.idleMaterial = NewMaterial({.shading = Shading::Unlit, .color = Rgb(0xffd21f)});
    warning.alertMaterial = NewMaterial({.shading = Shading::Unlit, .color = Rgb(0xff3838)});
    const Ref<Model> sign = AddModel(dragon, "Warning", kSign, warning.idleMaterial, {-3.1f, 5.2f, 1});
    sign->castsShadow = false;
    warning.indicator = sign->object();
    // The sign has an animator of its own, so its half-second beat runs independently of the
    // dragon's moods.
    warning.indicator->Add<Animator>(kThrob);
}

/// Two opposite beams that fade upwards, each from the dragon to a little beyond the player.
Shape Beams() {
    // The wall widens from 0.05 to 0.6 off the centre line while it runs from 1.4 to 11 ahead;
    // halfway along, it is 0.325 out at 6.2. Pairing mirrors it, and turning the whole gives the
    // opposite beam. The lift of 0.04 keeps the floor strip from flickering against the ground.
    const Shape side = Surface(1, 1, [](float u, float v) {
        return Vec3(Lerp(0.05f, kBeamSize.x / 2, u), (1 - v) * kBeamSize.y + 0.04f, Lerp(1.4f, kBeamSize.z / 2, u));
    });
    const Shape floor = Surface(1, 1, [](float u, float v) {
        return Vec3((2 * v - 1) * Lerp(0.05f, kBeamSize.x / 2, u), 0.04f, Lerp(1.4f, kBeamSize.z / 2, u));
    });
    return (side.Paired() + floor).Around(2).Graded({1, 1, 1, 0.55f}, {1, 1, 1, 0});
}

/// Its sense of movement sweeps the field, and goes under the ground with the body. A swing is less than half a turn.
void AddDetectionZone(Ref<Object> body) {
    static const MeshPtr kBeams = ToMesh(Beams());
    const MaterialPtr light =
        NewMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .color = Rgb(0xff3d9a), .twoSided = true});
    const Ref<Model> beams = AddModel(body, "Detection zone", kBeams, light);
    beams->castsShadow = false;
    Object& zone = beams->object();
    zone.SetLocalRotation(Euler(0, 90, 0));
    // One box serves both beams, since it is centred on the body along its length. Raising it by
    // half its height puts its underside on the ground.
    zone.Add<BoxCollider>(kBeamSize, kUp * (kBeamSize.y / 2))->SetTrigger(true);
    zone.Add<Activity::FlagCapture::CollisionDetector>();
    // From 15 to 193 degrees is a turn of 178. As there are two opposite beams, that sweeps nearly
    // the whole circle.
    Rotator& sweep = *zone.Add<Rotator>();
    sweep.shouldChangeStartRotation = true;
    sweep.startingRotation = {0, 15, 0};
    sweep.desiredRotation = {0, 193, 0};
    sweep.timeForComplete = 10;
    sweep.stayTime = 2.5f;
}

/// About 2.2 m from the ground to the top of its hood.
constexpr float kHatchlingScale = 0.3f;

/// Sways with its head up and flicks its jaw while it waits.
ClipPtr HatchlingRestClip() {
    const SerpentAct act{.bow = {{0, 4}, {1.1f, 12, InOutSine}, {2.2f, 4, InOutSine}},
                         .gaze = {{0, 20}},
                         .turn = {{0, 0}, {0.6f, 14, InOutSine}, {1.7f, -14, InOutSine}, {2.2f, 0, InOutSine}},
                         .jaw = {{1.2f, 4}, {1.35f, 26}, {1.6f, 4}},
                         .wriggle = {{0, 3}}};
    return BakeSerpent("Rest", 2.2f, act).Loop().Share();
}

/// Low and leaning into the way, with waves running fast down the body to the tail.
ClipPtr SlitherClip() {
    const SerpentAct act{.lean = {{0, 14}},
                         .bow = {{0, -6}},
                         .gaze = {{0, 4}},
                         .turn = {{0, -6}, {0.45f, 6, InOutSine}, {0.9f, -6, InOutSine}},
                         .wriggle = {{0, 16}},
                         .waves = 2};
    return BakeSerpent("Slither", 0.9f, act).Loop().Share();
}

// The two clips differ in length and stance, so both changes are faded. "isWalking" alone decides
// between them.
ControllerPtr HatchlingController() {
    StateMachine moods;
    moods.Add("Rest", HatchlingRestClip());
    moods.Add("Slither", SlitherClip());
    moods.Link({"Rest"}, "Slither", {If("isWalking")}).Fade(0.25f);
    moods.Link({"Slither"}, "Rest", {Unless("isWalking")}).Fade(0.35f);
    return AnimatorController::Create({.layers = {moods}});
}

}  // namespace

// The path must hold at least one point, because its front is read unconditionally; the first
// heading needs a second. The scale sits on a child, so the root that walks the path stays at full
// scale. The path is moved away last, after its points have been read.
Ref<Object> AddHatchling(std::vector<Vec3> path) {
    static const ControllerPtr kController = HatchlingController();
    const Ref<Object> hatchling = NewObject("Hatchling");
    hatchling->SetPosition(path.front());
    if (path.size() > 1) hatchling->SetRotation(LookRotation(path[1] - path[0]));
    const Ref<Object> body = NewObject("Brood", hatchling);
    body->SetLocalScale(Vec3(kHatchlingScale));
    BuildSerpentBossModel(body);
    DragonMovement& walker = *hatchling->Add<DragonMovement>();
    walker.animator = hatchling->Add<Animator>(kController);
    walker.positions = std::move(path);
    return hatchling;
}

AnimationClip DragonRiseClip() {
    return Roaring(BakeSerpent("Rise", kRiseSeconds, Rising()));
}

ClipPtr DragonIdleClip() {
    const SerpentAct act{.bow = {{0, kRestBow}, {1.4f, 18, InOutSine}, {2.8f, kRestBow, InOutSine}},
                         .gaze = {{0, kRestGaze}},
                         .turn = {{0, 0}, {0.7f, 7, InOutSine}, {2.1f, -7, InOutSine}, {2.8f, 0, InOutSine}},
                         .jaw = {{1.5f, kRestJaw}, {1.7f, 22}, {2, 18}, {2.2f, kRestJaw}}};
    return BakeSerpent("Idle", 2.8f, act).Loop().Call(1.5f, &DragonSounds::PlaySnakeHissSound).Share();
}

// The mouth bobs with the head, so the jet is turned afresh to a mark fixed in the space of the
// object that carries DragonFire. That keeps the flames on the same spot, 10 ahead and 1.45 up.
// The jet needs such an object above it, which AddDragonBody provides.
ClipPtr DragonFireClip() {
    const SerpentAct act{.lean = {{0, 6}},
                         .bow = {{0, 24}},
                         .gaze = {{0, 8}},
                         .turn = {{0, 0}, {0.2f, 3}, {0.6f, -3}, {0.8f, 0}},
                         .jaw = {{0, 46}, {0.4f, 52}, {0.8f, 46}},
                         .wriggle = {{0, 2}}};
    return BakeSerpent("Fire", 0.8f, act)
        .Loop()
        .Drive("Fire",
               [](Object& jet, float) { jet.LookAt(jet.GetUpward<DragonFire>()->object().PointToWorld(kFireMark)); })
        .Call(0.4f, &DragonSounds::PlayFireWhooshesSound)
        .Share();
}

// The body is under by 0.9 s, but the last keys leave the hole at 0.75 and the dust at 1.2 rather
// than at nothing. The clip does not loop, so this end state lasts while the dragon is hidden.
ClipPtr DragonDiveClip() {
    const SerpentAct act{.depth = {{0.1f, 0}, {0.9f, kHiddenDepth, InBack}},
                         .bow = {{0, kRestBow}, {0.4f, -8}},
                         .gaze = {{0, kRestGaze}, {0.5f, -70}},
                         .wriggle = {{0, 4}, {0.4f, 10}},
                         .waves = 2,
                         .hole = {{0.8f, 1}, {1, 0.75f}},
                         .dust = {{0.3f, 0}, {0.5f, 2.5f}, {1, 1.2f}}};
    return BakeSerpent("Dive", 1, act).Call(0.05f, &DragonSounds::PlayWingFlapShortSound).Share();
}

// The model comes first because the jet hangs from its mouth. DragonFire goes on the root, where
// the fire clip and the intro look for it, and holds the jet's emitter. The breath is built for 9,
// one less than the dragon's range.
SerpentModel AddDragonBody(Ref<Object> root) {
    const SerpentModel model = BuildSerpentBossModel(root);
    AddBurrow(root, 1.25f);
    AddSerpentSounds(*root);
    const Ref<Object> jet = BuildFireBreath(kDragonRange - 1);
    jet->SetParent(model.mouth, Keep::LocalPose);
    jet->SetTag(std::string(kFireTag));
    root->Add<DragonFire>()->fire = jet->Get<ParticleEmitter>();
    return model;
}

Ref<Object> AddDragon() {
    static const ControllerPtr kController = DragonController();
    const Ref<Object> dragon = NewObject("Dragon");
    // Switching it off before anything is added means the parts are assembled on an inactive
    // object, and the entrance waits until the dragon is switched on.
    dragon->SetActive(false);
    dragon->SetTag(std::string(kDragonTag));
    const SerpentModel model = AddDragonBody(dragon);
    AddHitBoxes(model);
    AddDetectionZone(model.root);
    AddWarning(*dragon);
    dragon->Add<Animator>(kController);
    dragon->Add<Kelvro::Actor>();
    dragon->Add<Vantor::MapMarker>();
    Kelvro::CharacterHealth& health = *dragon->Add<Kelvro::CharacterHealth>();
    health.Health = health.MaxHealth = kHealth;
    health.DamageMultiplier = kDamageTaken;
    dragon->Add<AIWaypointsForDragon>()->SetEnabled(false);
    dragon->Add<DragonLevelManager>();
    return dragon;
}

}  // namespace zv::content

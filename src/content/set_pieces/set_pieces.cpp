/*
 * Builds two exits for a beaten rival, one under a bunch of balloons and one in the mouth of a
 * snake, and hooks them to a level mode. Each has a clip with the motion and the timed calls, and
 * a template whose root carries the Animator, the sounds and the system that is given the cameras.
 * A creator holds the template, a pool holds the creator, and the mode's event sets the pool to
 * work. The clips address objects by name, so a name has to change in the builder and the clip
 * together.
 */
#include "content/set_pieces/set_pieces.h"

#include "content/clips/baking.h"
#include "content/effects/effects.h"
#include "content/fighters/fighter_models.h"
#include "content/props/props.h"
#include "content/set_pieces/serpent_acting.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/virtual_camera.h"
#include "kit/camera/camera_object_fader.h"
#include "modes/dragon/dragon_parts.h"
#include "modes/set_pieces/balloon_escape.h"
#include "modes/set_pieces/snake_eating.h"
#include "story/level/level_mode.h"

namespace zv::content {
namespace {

using namespace BallonEscape;
using namespace DragonEatingNPCSystem;
using DragonMode::DragonSounds;
using enum Ease;

/// Longer than a cover level watches it.
constexpr float kFlightSeconds = 7;
constexpr float kHoistSeconds = 1.3f;
// Both the arm in Dangling and the path of the balloons in EscapeClip use this, so that the
// strings end up in the hand.
constexpr HandPose kFistOnStrings{{0.24f, 0.76f, 0.08f}};

/// The snake's bite must fall on the moment when the level removes the body.
constexpr float kBiteTime = 3.35f;
// Leaves a moment after the hole has shrunk away at 6.5 seconds. The snake is hidden within it, at
// 6.55.
constexpr float kMealSeconds = 6.6f;
/// From the root, which is just in front of the fallen rival's feet.
constexpr Vec3 kSnakeHole{0, 0, -3.4f};

Ref<Object> AddCamera(Ref<Object> root, std::string name, Vec3 position = {}, Ref<Object> target = {},
                      Vec3 offset = {}) {
    const Ref<Object> eye = NewObject(std::move(name), root, position);
    // Starts switched off, so that building or copying a set piece does not take over the view.
    eye->SetActive(false);
    VirtualCamera& camera = *eye->Add<VirtualCamera>();
    camera.lookAt = target;
    camera.lookAtOffset = offset;
    camera.lookDamping = 0.15f;
    return eye;
}

/// Legs that pedal the air, `kicks` times over the clip.
BodyPose Kicking(BodyPose pose, float phase, float kicks) {
    for (const Side side : {Side::Left, Side::Right}) {
        // Half a cycle apart, so one foot is up while the other is down.
        const float lag = side == Side::Left ? 0 : 0.5f;
        const float lift = 0.2f + 0.17f * Wave(phase, kicks, lag);
        // The forward swing is a quarter of a cycle away from the lift, so the foot goes round in
        // a loop. With a wave between -1 and 1, the lift runs from 0.03 to 0.37.
        pose.foot(side) = {{SignOf(side) * 0.2f, lift, 0.3f * Wave(phase, kicks, lag + 0.25f)}, 35, SignOf(side) * 15};
    }
    return pose;
}

BodyPose Dangling(float phase) {
    // The counts are for the whole flight: 14 waves in 7 seconds are two a second.
    const HandPose waving{{-0.62f, 0.2f + 0.3f * Wave(phase, 14), 0.15f}};
    const BodyPose pose = BodyPose().Chest(-4, 0, 8).Head(18, 25 * Wave(phase, 4)).RightHand(kFistOnStrings);
    return Kicking(pose.LeftHand(waving), phase, 13);
}

/// Starts flat on the back, and is pulled upright by the fist.
BodyPose Hoisted(float phase) {
    // Turns the phase back into seconds, to share its timing with the balloons. It is 1 up to 0.3
    // seconds, 0.5 at 0.8 and 0 from 1.3 on. At 0.5 the body is tilted by 45 degrees and 0.35
    // below its upright place.
    const float lying = 1 - SmoothStep(InverseLerp(0.3f, kHoistSeconds, phase * kFlightSeconds));
    return Blend(Dangling(phase), BodyPose().RightHand({{0.25f, 0.2f, 0.6f}}), lying)
        .Tumble({-90 * lying, 0, 0}, {0, -0.7f * lying, 0});
}

ClipPtr EscapeClip() {
    // Where the right hand is once the body hangs, with a small offset. "Bunch" arrives here at
    // kHoistSeconds, just as the body becomes upright. Both are children of "Lift", so they stay
    // together from then on.
    const Vec3 fist = ChestPosition(Dangling(0)) + kFistOnStrings.at + Vec3(-0.1f, -0.05f, 0);
    // "Lift" begins to rise at 0.5 seconds, while the body is still being pulled up. In the last
    // second it also shrinks to a hundredth, which makes the figure seem to vanish into the
    // distance. The last call then switches the whole figure off, just before the clip ends.
    return Bake("Escape", kFlightSeconds, Hoisted, 24)
        .Move("Lift", {{0, {0, -0.3f, 0}},
                       {0.5f, {0, -0.3f, 0}},
                       {2, {0, 1.4f, 0}, InQuad},
                       {4, {0.4f, 4.2f, -0.8f}},
                       {kFlightSeconds, {2, 11, -8}}})
        .Turn("Lift", {{1, {}},
                       {2, {0, 15, 5}, InOutSine},
                       {3.2f, {0, -20, -5}, InOutSine},
                       {4.6f, {0, 30, 6}, InOutSine},
                       {kFlightSeconds, {0, 200, -6}}})
        .Scale("Lift", {{6, Vec3(1)}, {kFlightSeconds, Vec3(0.01f), InQuad}})
        .Move("Bunch",
              {{0.3f, {0.25f, 0.7f, -0.55f}}, {0.75f, {0.25f, 1.45f, -0.4f}, InQuad}, {kHoistSeconds, fist, OutQuad}})
        .Scale("Bunch", {{0, Vec3(0.01f)}, {0.45f, Vec3(1), OutBack}})
        .Call(0, [](Object& figure) { figure.FindChild("Puff")->SetActive(true); })
        .Call(kFlightSeconds - 0.05f, [](Object& figure) { figure.SetActive(false); })
        .Share();
}

Ref<Object> BuildBalloonFigure() {
    // Baked once, on the first call, and shared by whatever plays it.
    static const ControllerPtr kFlight = AnimatorController::Playing(EscapeClip());
    const Ref<Object> root = NewTemplate("Balloon escape");
    const Ref<Object> lift = NewObject("Lift", root);
    BuildRivalModel(NewObject("Figure", lift));
    BuildBalloonsModel(NewObject("Bunch", lift));
    // It hides the moment in which the figure takes the body's place.
    const Ref<Object> puff = BuildDustPuff(2);
    puff->SetName("Puff");
    // Off in the template, so that the first call of the clip sets it off anew for each escape.
    puff->SetActive(false);
    // On the root rather than on "Lift", so the dust stays on the ground when the figure rises.
    puff->SetParent(root, Keep::LocalPose);
    root->Add<Animator>(kFlight);
    // It rises from wherever the body fell, which may be beside the camera.
    root->Add<Kelvro::KeepsOutOfTheLens>();

    const Ref<BalloonSounds> sounds = root->Add<BalloonSounds>();
    sounds->balloonEscape = LoadSound("balloonEscape");
    sounds->ohNo = LoadSound("ohNoMale");
    sounds->pop = LoadSound("pop");

    BalloonEscapeSystem& escape = *root->Add<BalloonEscapeSystem>();
    escape.balloonSounds = sounds;
    escape.vCamPlayer = AddCamera(root, "Player's view");
    // The camera stays where it is and turns after "Lift", aiming 2.35 above its origin.
    escape.vCamBalloon = AddCamera(root, "Balloon view", {1.2f, 3.6f, 5.4f}, lift, kUp * 2.35f);
    return root;
}

/// It bursts out behind the rival, sizes it up, snaps it up head first, tosses it down and leaves.
SerpentAct Meal() {
    // The curves meet at kBiteTime, where a lean of 30 and a bow of 105 fold the spine by 135
    // degrees while the head looks 88 down. The lean of -14 before it is the wind-up, and the pose
    // is held until 3.5 seconds. The wriggle is zero from 3.1 to 3.6, so it cannot throw the head
    // off its mark. It peaks at 5, just after the swallow. The ground starts to throw up dust
    // before the snake rises at 1.3, and the hole closes only after it is down at 6.25.
    return {.depth = {{1.3f, 6}, {1.85f, 0, OutBack}, {5.6f, 0}, {6.25f, 6, InBack}},
            .lean = {{2.4f, 0}, {2.95f, -14, InOutSine}, {kBiteTime, 30, InQuad}, {3.5f, 30}, {4.1f, -4, InOutSine}},
            .bow = {{1.8f, -10},
                    {2.4f, 30, InOutSine},
                    {2.95f, 0, InOutSine},
                    {kBiteTime, 105, InQuad},
                    {3.5f, 105},
                    {4.1f, 0, InOutSine},
                    {4.8f, -16},
                    {5.3f, 12, OutBack}},
            .gaze = {{1.8f, -35},
                     {2.4f, 45, InOutSine},
                     {2.95f, 25},
                     {kBiteTime, 88},
                     {3.5f, 88},
                     {4.1f, -28, InOutSine},
                     {4.8f, -65, InOutSine},
                     {5.3f, 12, OutBack}},
            .turn = {{3.9f, 0}, {4.1f, 16}, {4.3f, -16}, {4.5f, 12}, {4.7f, 0}},
            .jaw = {{1.5f, 10},
                    {1.9f, 42},
                    {2.4f, 6},
                    {3.1f, 52, InQuad},
                    {kBiteTime, 52},
                    {3.45f, 24},
                    {4.5f, 26},
                    {4.7f, 44},
                    {4.9f, 0},
                    {5.3f, 0},
                    {5.42f, 22},
                    {5.65f, 0}},
            .wriggle = {{2.6f, 5}, {3.1f, 0}, {3.6f, 0}, {4.8f, 4}, {5, 11}, {5.5f, 4}},
            .waves = 7,
            .hole = {{0, 0.01f}, {1.2f, 0.6f}, {1.5f, 1, OutBack}, {6.2f, 1}, {6.5f, 0.01f}},
            .dust = {{0, 0.5f}, {1.3f, 1}, {1.5f, 2.5f}, {2, 0}, {5.6f, 0}, {5.7f, 1.5f}, {5.9f, 0}}};
}

ClipPtr MealClip() {
    // From 4.45 to 4.85 seconds "Morsel" slides back into the throat and shrinks, and a thud marks
    // the end of the gulp. The camera call comes at 5.5, shortly before the dive at 5.6. Sharing
    // comes last, as the tracks and calls have to be in the clip by then.
    return BakeSerpent("Meal", kMealSeconds, Meal())
        .Move("Morsel", {{4.45f, {}}, {4.85f, {0, 0, -1.1f}, InQuad}})
        .Scale("Morsel", {{4.5f, Vec3(1)}, {4.85f, Vec3(0.01f), InQuad}})
        .Call(0.05f, &DragonSounds::PlayEarthQuakeSound)
        .Call(1.5f, &DragonSounds::PlayBreathSound)
        .Call(kBiteTime, &SnakeEatingSystem::ShowNPC)
        .Call(4.85f, &DragonSounds::PlayFootStepSound)
        .Call(5.5f, &SnakeEatingSystem::DisableDragonVCam)
        .Call(kMealSeconds - 0.05f, &SnakeEatingSystem::HideSnake)
        .Share();
}

/// In up to the waist, with the legs out in front.
Ref<Object> AddSwallowedRival(Ref<Object> mouth) {
    // One whole kick per clip, so the end meets the start when it loops.
    static const ControllerPtr kStruggle = AnimatorController::Playing(
        Bake("Struggle", 0.35f, [](float phase) { return Kicking({}, phase, 1); }).Loop().Share());
    // The extra parent "Morsel" is for the meal clip to move and shrink, which leaves the rival's
    // own place and rotation alone.
    const Ref<Object> rival = NewObject("Swallowed", NewObject("Morsel", mouth), {0, -0.15f, 1.35f});
    rival->SetLocalRotation(Euler(-90, 0, 0));
    // Nobody is in the mouth before the bite.
    rival->SetActive(false);
    BuildRivalModel(rival);
    rival->Add<Animator>(kStruggle);
    return rival;
}

Ref<SnakeEatingSystem> BuildSnake() {
    static const ControllerPtr kMeal = AnimatorController::Playing(MealClip());
    const Ref<Object> root = NewTemplate("Snake");
    // The root stays at the rival's feet, and only the hole, with the snake and the earth, is set
    // back from it.
    const Ref<Object> hole = NewObject("Hole", root, kSnakeHole);
    const SerpentModel model = BuildSnakeModel(hole);
    AddBurrow(hole, 0.85f);
    // The sounds and the system sit on the root beside the Animator, because the meal clip calls
    // methods of both.
    AddSerpentSounds(*root);
    root->Add<Animator>(kMeal);

    const Ref<SnakeEatingSystem> snake = root->Add<SnakeEatingSystem>();
    snake->npc = AddSwallowedRival(model.mouth);
    snake->vCamPlayer = AddCamera(root, "Player's view");
    // Looks at a point 1.7 behind the root, halfway to the hole at 3.4, so that rival and snake
    // share the picture.
    snake->vCamDragon = AddCamera(root, "Snake view", {3.8f, 5.2f, 6}, root, {0, 2.4f, -1.7f});
    return snake;
}

}  // namespace

// Call it while the mode is being set up: the pool is only wired here, and fills when the event is
// raised.
void AddBalloonEscapes(Vantor::LevelMode& mode) {
    const Ref<BallonEscapeSystemManager> pool = mode.object().Add<BallonEscapeSystemManager>();
    pool->ballonCreator = mode.object().Add<BallonEscapeCreator>();
    pool->ballonCreator->ballonNpc = BuildBalloonFigure();
    mode.prepareSetPieces.Wire(HANDLER(pool, GenerateBallonNPCs));
}

// The same wiring as for the balloons, with the snake as the template to copy.
void AddSnakes(Vantor::LevelMode& mode) {
    const Ref<DragonEatingSystemManager> pool = mode.object().Add<DragonEatingSystemManager>();
    pool->dragonEatingSystemCreator = mode.object().Add<SnakeEatingSystemCreator>();
    pool->dragonEatingSystemCreator->dragon = BuildSnake();
    mode.prepareSetPieces.Wire(HANDLER(pool, GenerateDragons));
}

}  // namespace zv::content

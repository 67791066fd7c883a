/*
 * Swaps a beaten enemy for a figure under balloons and, when a cover level has asked for it, shows
 * the departure on camera. `FloatAway` takes a switched-off figure from the pool, and the creator
 * places it, dresses it and switches it on. That switch-on runs `OnEnable`, which uses up the
 * level's request and sets timers for the camera steps. The last timer hands play back, to the
 * next NPCs in a story level or to the next waypoint elsewhere.
 */
#include "modes/set_pieces/balloon_escape.h"

#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "combat/looks/npc_customization.h"
#include "combat/looks/ragdoll.h"
#include "combat/waves/npc_manager.h"
#include "cover/level/cover_levels_necessities.h"
#include "engine/physics/rigid_body.h"
#include "foundation/audio/vibration_manager.h"
#include "story/level/level_mode.h"

namespace zv::BallonEscape {
namespace {

using DrumelCoverSystem::CoverLevelsNecessities;

// Raises pooled figures only; a figure made on the spot starts exactly where the enemy lies.
constexpr float kFigureLift = 0.3f;

// Seconds.
constexpr float kCloseUpStarts = 0.1f;
constexpr float kCryAfterCloseUp = 2.5f;
// Counted from the close-up, not from the switch-on: the cry comes at 0.1 + 2.5 = 2.6 seconds.
constexpr float kCloseUpEnds = 4;
// Counted from the switch-on. Between 4 and 6.5 seconds only `vCamPlayer` is still on, so the view
// has 2.5 seconds to return to it.
constexpr float kTransitionEnds = 6.5f;

// In any other mode the pool stays empty, and `FloatAway` then only withdraws the camera request.
int PoolSize() {
    if (IsRunning(ModeKind::Story, ModeKind::Maze)) return 7;
    return IsRunning(ModeKind::Cover, ModeKind::FlagCapture) ? 5 : 0;
}

Object& BodyOf(const Object& figure) {
    return *figure.child(0)->child(0);
}

// Gives back the HUD and the crosshair that `BeginCoverTransition` took away, and clears its flag
// before the next NPCs are generated.
void ResumeStory(Vantor::LevelMode& story) {
    Vantor::HudManager& hud = *story.hudmanager;
    hud.stain->offStain();
    hud.hudPanel->SetActive(true);
    hud.enemyActionUI->setupEnemyActions();
    Vantor::HudManager::EnableCrossHair(true);
    CoverLevelsNecessities::instance->isShowingLastNPCOfBatchDeathTransition = false;
    story.npcManager.As<Vantor::NPCManager>()->GenerateNPCs();
}

}  // namespace

void BalloonEscapeSystem::OnEnable() {
    // A pooled copy is switched on once while it is being made. That must not use up a request
    // meant for a real enemy.
    if (std::exchange(isFirstTimeEnabled, false)) return;
    const Ref<CoverLevelsNecessities> level = CoverLevelsNecessities::instance;
    // Reading the request also clears it, so one request puts one figure on camera. Without a
    // request the figure still floats off, but the cameras stay untouched.
    if (!level || !std::exchange(level->shouldShowBalloonEscapeTransition, false)) return;
    BeginCoverTransition(*vCamPlayer);
    balloonSounds->PlayBalloonEscapeSound();
    balloonSounds->PlayPopSound();
    CallAfter(kCloseUpStarts, &BalloonEscapeSystem::EnableBalloonVCam);
    CallAfter(kCloseUpEnds, &BalloonEscapeSystem::DisableBalloonVCam);
    CallAfter(kTransitionEnds, &BalloonEscapeSystem::DisableTransition);
}

// The clip can switch the figure off at any time, and neither camera may stay on after that.
void BalloonEscapeSystem::OnDisable() {
    SwitchCamerasOff();
}

void BalloonEscapeSystem::EnableBalloonVCam() {
    vCamBalloon->SetActive(true);
    CallAfter(kCryAfterCloseUp, &BalloonEscapeSystem::EnableVibration);
}

void BalloonEscapeSystem::EnableVibration() {
    balloonSounds->PlayOhNoSound();
    VibrationManager::TriggerHeavyImpact();
}

void BalloonEscapeSystem::DisableTransition() {
    SwitchCamerasOff();
    if (IsRunning(ModeKind::Story)) return ResumeStory(*Vantor::LevelMode::Running());
    CoverLevelsNecessities::instance->SetCameraForNextWaypoint();
}

void BalloonEscapeSystem::SwitchCamerasOff() {
    vCamBalloon->SetActive(false);
    vCamPlayer->SetActive(false);
}

void BallonEscapeCreator::generateBallonNpc(Object& target, Object& figure) {
    if (!FindSuits()) return;
    holder = figure;
    // Place, suit and pose are all read from the enemy before `TakePoseAndPark` moves its body
    // away.
    figure.SetPose(Characters::WhereItLies(target) + kUp * kFigureLift, target.rotation());
    custom->copySuit(target, BodyOf(figure));
    TakePoseAndPark(target);
    // Comes last, because it starts `OnEnable` on a figure that must be dressed and in place by
    // then.
    figure.SetActive(true);
}

// Here the template itself is placed and dressed, and the copy made from it at the end carries all
// of that along.
void BallonEscapeCreator::generateBallonNpc(Object& target) {
    if (!FindSuits()) return;
    ballonNpc->SetPose(Characters::WhereItLies(target), target.rotation());
    custom->copySuit(target, BodyOf(*ballonNpc));
    TakePoseAndPark(target);
    holder = Instantiate(ballonNpc);
}

// The pose goes to the template, so only figures that are made afterwards start in it.
void BallonEscapeCreator::TakePoseAndPark(Object& target) const {
    // An enemy without a rigid body counts as standing still.
    const Ref<RigidBody> body = target.Get<RigidBody>();
    CopyTransformData(target, BodyOf(*ballonNpc), body ? body->velocity : Vec3(0));
    Characters::ParkBody(target);
}

// Tops the pool up, so a second call in the same mode adds nothing: with 2 figures in a story
// level it makes 5 more.
void BallonEscapeSystemManager::GenerateBallonNPCs() {
    while (std::ssize(ballonNPCs) < PoolSize()) ballonNPCs.push_back(ballonCreator->generateBallonNpc());
}

void BallonEscapeSystemManager::FloatAway(Object& character) {
    if (const Ref<Object> figure = FirstFree(ballonNPCs)) return ballonCreator->generateBallonNpc(character, *figure);
    // Left standing, the request would put some later balloon on camera in the middle of a fight.
    if (CoverLevelsNecessities::instance) CoverLevelsNecessities::instance->shouldShowBalloonEscapeTransition = false;
}

}  // namespace zv::BallonEscape

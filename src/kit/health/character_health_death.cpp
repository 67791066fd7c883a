// A death: how the body leaves the level, and what the running mode is told.

#include "engine/animation/animator.h"
#include "foundation/modes/mode_manager.h"
#include "kit/actors/actor.h"
#include "kit/health/character_health.h"
#include "kit/health/death_set_pieces.h"

namespace zv::Kelvro {
namespace {

// Seconds from the death.
constexpr float kBodyStays = 3;
// Has to be longer than `kRunnerBalloonsCome`: the balloons take the body at 0.2 s, before the
// removal asked for at 0.3 s.
constexpr float kRunnerBodyStays = 0.3f;
constexpr float kSnakeMealStays = 4.4f;
constexpr float kBalloonsCome = 2.5f;
constexpr float kCoverBalloonsCome = 2;
constexpr float kRunnerBalloonsCome = 0.2f;
constexpr float kSnakeComes = 1;
/// Metres; nearer than this, a killer gives no sure way to push.
constexpr float kLeastPushReach = 0.05f;

bool FlipCoin() {
    return Random().Range(0, 2) == 1;
}

}  // namespace

// Zeroes the health even on a repeated call, but goes through the death itself only when `isDead_`
// was still false.
void CharacterHealth::OnDead() {
    Health = 0;
    if (std::exchange(isDead_, true)) return;
    updateWaypoint();
    // Comes before the mode hears of the kill, because choosing a cover set piece asks the level
    // questions that hold only until the death is reported.
    doDeathAnimation();
    updateManagerOnCharacterKill();
    updateHealthBar();
    Died();
}

void CharacterHealth::OnDestroy() {
    // The ragdoll goes with the body that it stands in for.
    if (ragdoll_) Destroy(*ragdoll_);
}

// Ask for it when the set piece begins, not at the death: `LieDown` fills `ragdoll_` a frame later
// at the earliest.
Object& CharacterHealth::fallenBody() const {
    return ragdoll_ ? *ragdoll_ : object();
}

void CharacterHealth::updateWaypoint() {
    if (movementWayPoint) Destroy(movementWayPoint->object());
}

// The player gets neither clip, removal nor set piece. The dragon plays a clip even in a level
// that has ragdolls.
void CharacterHealth::doDeathAnimation() {
    if (IsPlayer()) return;
    // A ragdoll takes the fall where the level has them.
    if (!IsDragon() && Find<Ragdolls>()) {
        StartSequence(LieDown());
    } else {
        PlayDeathClip();
    }
    StartSetPiece();
}

// The coin alone picks the clip. If the picked one is not set, the other is not tried and the
// animator keeps its controller.
void CharacterHealth::PlayDeathClip() {
    const Ref<Animator> animator = object().Get<Animator>();
    const ControllerPtr& death = FlipCoin() ? death1 : death2;
    if (animator && death) animator->SetController(death);
}

// Measures from the last strike, else from the player, else from the body itself, which gives no
// length and so ends in a push backwards. A body 3 m to the side of the strike and 4 m beyond it
// is pushed along 0.6 and 0.8 of those directions.
Vec3 CharacterHealth::PushAway() const {
    const Ref<ModeManager> mode = RunningMode();
    const Vec3 from = struckFrom_ ? *struckFrom_ : mode ? mode->playerPosition() : object().position();
    const Vec3 away = Flat(object().position() - from);
    return Length(away) > kLeastPushReach ? Normalized(away) : -object().forward();
}

Sequence CharacterHealth::LieDown() {
    // A frame later, once everyone who hears of the death has seen the body where it fell.
    co_await NextFrame();
    // Looked up again, since a frame has passed since `doDeathAnimation` found it. Without a
    // figure the body falls by its own clip.
    if (const Ref<Ragdolls> ragdolls = Find<Ragdolls>()) ragdoll_ = ragdolls->LayDown(object(), PushAway());
    if (!ragdoll_) PlayDeathClip();
}

// In the modes not named here, a team match among them, no set piece starts, and only
// `updateManagerOnCharacterKill` removes the body.
void CharacterHealth::StartSetPiece() {
    if (IsRunning(ModeKind::Cover)) {
        StartCoverSetPiece();
    } else if (IsRunning(ModeKind::Story, ModeKind::Maze)) {
        LeaveAfter(kBodyStays, kBalloonsCome, &CharacterHealth::doBallonEscape);
    } else if (IsRunning(ModeKind::FlagCapture)) {
        LeaveAfter(kBodyStays, kRunnerBalloonsCome, &CharacterHealth::doBallonEscape);
    }
}

// The snake and the camera's balloon transition are kept for the last of a batch, while other
// enemies remain and the player still has a cover to go to.
void CharacterHealth::StartCoverSetPiece() {
    const Ref<CoverLevelDeaths> level = RunningMode().As<CoverLevelDeaths>();
    if (!level || level->IsLastEnemyDying()) {
        LeaveAfter(kBodyStays, kBalloonsCome, &CharacterHealth::doBallonEscape);
    } else if (!level->IsLastOfBatchDying() || level->IsPlayerOnLastCover()) {
        // The coin is tossed first, so that the snake is claimed only when it will be fed. A claim
        // made before a lost toss would leave it taken with no meal coming.
        LeaveAfter(kBodyStays, kCoverBalloonsCome, &CharacterHealth::doBallonEscape);
    } else if (FlipCoin() && level->ClaimSnake()) {
        LeaveAfter(kSnakeMealStays, kSnakeComes, &CharacterHealth::doCreateDragonEatSystem);
    } else {
        LeaveAfter(kBodyStays, kBalloonsCome, &CharacterHealth::doBallonEscapeWithTransition);
    }
}

// The set piece must come sooner than the removal, as it still works on this body: 2.5 s against 3
// for balloons, 1 s against 4.4 for the snake.
void CharacterHealth::LeaveAfter(float removalSeconds, float setPieceSeconds, void (CharacterHealth::*setPiece)()) {
    Destroy(object(), removalSeconds);
    CallAfter(setPieceSeconds, setPiece);
}

void CharacterHealth::doBallonEscape() {
    updateWaypoint();
    if (const Ref<BalloonEscapes> balloons = Find<BalloonEscapes>()) balloons->FloatAway(fallenBody());
}

void CharacterHealth::doBallonEscapeWithTransition() {
    // Asked before the balloons are started, since the request applies to the next escape.
    if (const Ref<CoverLevelDeaths> level = RunningMode().As<CoverLevelDeaths>()) level->AskForBalloonTransition();
    doBallonEscape();
}

void CharacterHealth::doCreateDragonEatSystem() {
    updateWaypoint();
    if (const Ref<CoverLevelDeaths> level = RunningMode().As<CoverLevelDeaths>()) level->FeedSnake(fallenBody());
}

// Reports one death to the running mode; without a mode, or for a character without a side,
// nothing is told or removed here.
void CharacterHealth::updateManagerOnCharacterKill() {
    const Ref<ModeManager> mode = RunningMode();
    if (!mode || !Side()) return;
    const ModeKind kind = mode->kind();
    const bool isOnPlayersSide = Side() == kPlayerSide;
    // In a team match only the player's own death counts as the player's, and a fallen teammate
    // goes on to `onCharacterKill`. In other modes any death on the player's side counts so, and
    // leaves the body in place.
    if (kind == ModeKind::TeamMatch ? IsPlayer() : isOnPlayersSide) {
        mode->onPlayerKill();
        return;
    }

    // A cover level's set pieces remove the body in their own time.
    if (kind != ModeKind::Cover) Destroy(object(), kind == ModeKind::FlagCapture ? kRunnerBodyStays : kBodyStays);
    // The removal above is only scheduled, so the mode still receives an object that exists.
    const Kill kill{object().position(), killedByHeadShoot, isKilledByPlayer, object()};
    if (kind == ModeKind::TeamMatch) {
        // The team passed is the victim's, not the killer's.
        mode->onCharacterKill(isOnPlayersSide ? TEAM::GREEN : TEAM::RED, kill);
    } else {
        mode->onEnemyKill(kill);
    }
}

}  // namespace zv::Kelvro

/*
 * Stages two endings: a dance by the live player, and a rescue played by actors. For the dance,
 * Celebrate runs once as a sequence: it settles the player, takes the controls away, levels the
 * camera and sets the targets of the turns. OnUpdate then swings the camera and the player towards
 * those targets frame by frame, and the dance begins when the player's turn is done, or at once
 * when isCover is set. The rescue swaps its actors on enabling, then runs its effects and its
 * audio as two independent sequences.
 */
#include "story/cutscenes/celebrations.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/game_constants.h"
#include "kit/camera/third_person_camera.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/gun.h"
#include "story/cutscenes/puppets.h"

namespace zv::Celebration_NS {
namespace {

using namespace Kelvro;

constexpr float kCheerInterval = 2;
// Over kDriftSeconds this carries the player about 0.4 units forward.
constexpr float kDriftSpeed = 0.2f;
constexpr float kDriftSeconds = 2;
constexpr Vec3 kStoryDanceFloor{3.33f, 0, 0.6f};
// The camera's pitch is left alone between these.
constexpr float kLowestPitch = -10;
constexpr float kHighestPitch = 20;
/// The camera aims this far above the player's feet, in degrees.
constexpr float kCameraTilt = 25;
// How much the Slerp factor grows in a second. After 3 seconds the camera covers 0.03 of its
// remaining angle each frame and the player 0.3, so both turns start gently and the player's ends
// first.
constexpr float kCameraAcceleration = 0.01f;
constexpr float kPlayerAcceleration = 0.1f;
// The dot product of two rotations is the cosine of half the angle between them, so this allows a
// gap of about 0.16 degrees.
constexpr float kSameRotation = 0.999999f;
constexpr float kFacingDegrees = 3;
// All counted from the same moment, not from one another.
constexpr float kConfettiTimes[] = {0.1f, 0.4f, 0.8f, 1.2f, 1.6f, 1.8f, 2};
constexpr float kConfettiHeight = 2;
constexpr float kConfettiSeconds = 10;
constexpr float kFireWorksDelay = 0.2f;

constexpr float kRescueEffectInterval = 2;
constexpr float kRescueAudioSeconds = 8;

/// Returns whether the object is now nearer than `closeEnough`, a dot product, and if so puts it right there.
bool SwingTowards(Object& object, Quat target, float factor, float closeEnough) {
    const Quat turned = Slerp(object.rotation(), target, std::min(factor, 1.0f));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. Without that, a finished turn could look unfinished.
    const bool arrived = std::abs(glm::dot(turned, target)) > closeEnough;
    object.SetRotation(arrived ? target : turned);
    return arrived;
}

template <class... Parts>
void Disable(const Object& object) {
    // A part that the object lacks gives an empty reference, which the loop skips.
    for (const Ref<Component>& part : {Ref<Component>(object.Get<Parts>())...}) {
        if (part) part->SetEnabled(false);
    }
}

}  // namespace

// The order matters. Settle needs the controller still enabled to leave the crouch and the zoom,
// and StartTurns measures from the camera, so LevelCamera has to move it first.
Sequence CelebrationSetup::Celebrate() {
    if (const Ref<ModeManager> mode = RunningMode()) {
        if (!player) player = mode->player();
        if (!gameplayCamera) gameplayCamera = mode->gameplayCamera;
    }
    PlayCelebrationSound();
    co_await Settle();
    TakeControlsAway();
    LevelCamera();
    StartTurns();
    for (const float delay : kConfettiTimes) CallAfter(delay, &CelebrationSetup::ShowConfetti);
    CallAfter(kFireWorksDelay, &CelebrationSetup::PlayFireWorksSound);
    // Collisions can no longer tip or lift the dancer. Sideways movement stays free, so that the
    // drift from Settle can run out.
    if (const Ref<RigidBody> body = player->Get<RigidBody>()) body->locks = kLockRotation | kLockPositionY;
}

Sequence CelebrationSetup::Settle() {
    if (const Ref<ThirdPersonController> controller = player->Get<ThirdPersonController>()) {
        controller->CancelCrouch();
        // The second's wait happens only if the player was zooming.
        if (std::exchange(controller->ZoomInput, false)) co_await RealSeconds(1);
    }
    const Ref<RigidBody> body = player->Get<RigidBody>();
    // The stop is scheduled on the body itself, which the lambda also holds. A flag capture has no
    // drift.
    if (body && !IsRunning(ModeKind::FlagCapture)) {
        body->velocity = player->forward() * kDriftSpeed;
        body->CallAfter(kDriftSeconds, [body] { body->velocity = {}; });
    }
    // Only a story level moves the player to a fixed spot. The pause comes before the camera is
    // levelled and measured.
    if (!IsRunning(ModeKind::Story)) co_return;
    player->SetPosition(kStoryDanceFloor);
    co_await RealSeconds(0.5f);
}

void CelebrationSetup::TakeControlsAway() const {
    Disable<CharacterMotor, ThirdPersonInput, ThirdPersonController>(*player);
    // The scene's first gun may be a fallen rival's.
    if (const Ref<Gun> gun = player->GetInTree<Gun>()) gun->object().SetActive(false);
    // Must come before StartCelebration, which counts the clips of the controller in place.
    player->Get<Animator>()->SetController(celebrationAnimator);
}

// A pitch outside the limits goes to 0, not to the nearest limit: 15 stays, 35 becomes 0.
// UpdatePosition applies it at once, because StartTurns reads the camera's position next.
void CelebrationSetup::LevelCamera() const {
    const Ref<ThirdPersonCamera> camera = gameplayCamera->Get<ThirdPersonCamera>();
    if (!camera || (camera->Vertical <= kHighestPitch && camera->Vertical >= kLowestPitch)) return;
    camera->Vertical = 0;
    camera->UpdatePosition();
}

void CelebrationSetup::StartTurns() {
    const Vec3 toPlayer = player->position() - gameplayCamera->position();
    if (isCover) {
        takePose();
        StartCelebration();
    } else {
        // Only the yaw of the direction back to the camera is used, so the player stays upright
        // however high the camera is.
        targetPlayerRotation = Euler(0, Yaw(-toPlayer), 0);
        shouldRotatePlayer = true;
        playerRotationSpeed = 0;
    }
    // Taking degrees off the pitch raises the aim: a camera looking down at 30 ends at 5.
    targetRotation = Euler(EulerAngles(LookRotation(Normalized(toPlayer))) - kRight * kCameraTilt);
    shouldLerp = true;
    speed = 0;
}

// Each swing clears its own flag on arrival, so StartCelebration runs once for a turn of the
// player.
void CelebrationSetup::OnUpdate() {
    if (shouldLerp) {
        speed += kCameraAcceleration * Time::delta();
        shouldLerp = !SwingTowards(*gameplayCamera, targetRotation, speed, kSameRotation);
    }
    if (shouldRotatePlayer) {
        playerRotationSpeed += kPlayerAcceleration * Time::delta();
        // Halved to match the half angle in the dot product: 3 degrees gives the cosine of 1.5,
        // about 0.99966.
        const float facing = std::cos(glm::radians(kFacingDegrees) / 2);
        shouldRotatePlayer = !SwingTowards(*player, targetPlayerRotation, playerRotationSpeed, facing);
        if (!shouldRotatePlayer) StartCelebration();
    }
}

// The shared number is used first and then advanced: with 5 clips the dances go 1, 2, 3, 4, 1. The
// reference writes it back to DataHolder, which is how it outlasts the level. Without a DataHolder
// the dance is drawn at random from the same range.
void CelebrationSetup::StartCelebration() {
    Animator& animator = *player->Get<Animator>();
    if (!DataHolder::instance) return animator.SetInt("celebration", Random().Range(1, animator.clipCount()));
    int& next = DataHolder::instance->celebrationNo;
    animator.SetInt("celebration", next);
    if (++next >= animator.clipCount()) next = 1;
}

void CelebrationSetup::ShowConfetti() {
    // The offset follows the world's axes, not the way the player faces.
    const Vec3 offset{-Random().Value(), kConfettiHeight, -Random().Value()};
    Destroy(Instantiate(confetti, player->position() + offset, confetti->rotation()), kConfettiSeconds);
}

void CelebrationSetup::PlayFireWorksSound() {
    SoundManager::playsound(fireWorks);
}

// Reschedules itself until the flag is set. The flag is read after playing, so a repeat already
// scheduled is still heard once.
void CelebrationSetup::PlayCelebrationSound() {
    SoundManager::playsound(celebrationClip);
    if (!stopPlayingCelebrationSound) CallAfter(kCheerInterval, &CelebrationSetup::PlayCelebrationSound);
}

// Both actors go off first, then one figure is switched on for each role. If the hero is
// playerState, both actors stay. If the hero is kidnappedState, the hero takes the player's role
// and the replacement is rescued, so the same character does not appear twice. Any other hero
// replaces only the player's actor. Needs a DataHolder with a current character.
void KidnappedRetrievedCelebration::OnEnable() {
    kidnapped->SetActive(false);
    player->SetActive(false);
    playerGenerator = Find<Characters::PlayerGenerator>();

    const DataHolder& hub = *DataHolder::instance;
    const Characters::ShootingCharacter& hero = *hub.currentCharacter;
    const CharacterName substitute = hub.characterInventory->GetCharacter(kidnappedReplacementState)->characterState;
    (hero.prefName == playerState ? player : StandInFor(*player, hero.characterState))->SetActive(true);
    (hero.prefName == kidnappedState ? StandInFor(*kidnapped, substitute) : kidnapped)->SetActive(true);

    StartSequence(ShowEffects());
    if (audio && GameConstants::isSoundOn()) StartSequence(PlayAudio());
}

// The parent is set before the pose and scale, which are local to it. The puppet takes over the
// actor's animator controller to play the same part, with root motion off so that the clips do not
// carry it from its place.
Ref<Object> KidnappedRetrievedCelebration::StandInFor(const Object& actor, CharacterName character) const {
    const Ref<Object> puppet = playerGenerator->generateCharacterForCutscene(character);
    puppet->SetParent(actor.parent());
    puppet->SetLocalPose(actor.localPosition(), actor.localRotation());
    puppet->SetLocalScale(actor.localScale());
    Animator& animator = *puppet->Get<Animator>();
    animator.SetController(actor.Get<Animator>()->controller());
    animator.applyRootMotion = false;
    if (const auto holder = puppet->Get<DrumelCoverSystem::CoverCutSceneGunHolder>()) holder->HideGrenades();
    return puppet;
}

// The effects stay on; each one is only followed by the next.
Sequence KidnappedRetrievedCelebration::ShowEffects() {
    for (const Ref<Object>& effect : effects) {
        effect->SetActive(true);
        co_await RealSeconds(kRescueEffectInterval);
    }
}

Sequence KidnappedRetrievedCelebration::PlayAudio() {
    const Ref<AudioSource> source = object().GetOrAdd<AudioSource>();
    source->clip = audio;
    source->Play();
    // Cuts a longer clip short.
    co_await RealSeconds(kRescueAudioSeconds);
    source->Stop();
}

}  // namespace zv::Celebration_NS

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "kit/motor/cover_state.h"
#include "kit/motor/motor_listeners.h"
#include "kit/motor/motor_settings.h"

namespace zv::Kelvro {

enum class WalkMode { none, walk, run, sprint };
enum class WeaponEquipState { unequipped, equipping, equipped, unequipping };
enum class Limb { RightHand, LeftHand };

}  // namespace zv::Kelvro

/// The run-time state of a `CharacterMotor`, one record for each topic. Private to the motor.
namespace zv::Kelvro::motor {

/// What the commands asked for in this frame. Forgotten when the frame ends.
struct Wishes {
    bool aim = false;
    bool aimWhenLeavingCover = false;
    bool fire = false;
    std::optional<int> spareSide;  ///< Shots that would strike an actor of this side are refused.
    bool zoom = false;
    bool scope = false;
    bool preciseHands = false;
    bool mirror = false;
    bool liftArms = false;
    bool target = false;

    bool crouch = false;
    bool jump = false;
    Ref<Cover> climb;
    bool smoothRotation = false;
    bool turnImmediately = false;

    bool takeCover = false;
    bool coverSearch = false;
    bool crouchNearCovers = false;
    bool stopAimingWhenEnteringCover = false;
    bool choseFacing = false;

    bool hit = false;
    bool combo = false;
    bool comboCheck = false;
    bool block = false;

    std::optional<LayerMask> layer;
};

struct Listeners {
    std::vector<Ref<ICharacterPhysicsListener>> physics;
    std::vector<Ref<ICharacterWalkListener>> walk;
    std::vector<Ref<ICharacterHeightListener>> height;
    std::vector<Ref<ICharacterCoverListener>> cover;
    std::vector<Ref<ICharacterHealthListener>> health;
    std::vector<Ref<ICharacterWeaponChangeListener>> weaponChange;
    std::vector<Ref<ICharacterZoomListener>> zoom;
    std::vector<Ref<ICharacterGunListener>> gun;
    std::vector<Ref<ICharacterSuccessfulHitListener>> successfulHit;
    std::vector<Ref<ICharacterToolListener>> tool;

    void Collect(const Object& character);
};

/// Calls a method on each listener that still exists.
template <class Listener, class Method, class... Args>
void Tell(const std::vector<Ref<Listener>>& listeners, Method method, Args&&... args) {
    for (const Ref<Listener>& each : listeners) {
        if (Listener* listener = each.get()) (listener->*method)(args...);
    }
}

/// Takes the frame time off a timer that is still above zero.
void CountDown(float& seconds);

/// The movement asked for. It lasts one frame, or its `MinDuration` when that is longer.
class MovementInput {
public:
    const CharacterMovement& value() const { return value_; }
    /// False when it was refused: a stop does not cut a hold short.
    bool Set(const CharacterMovement& movement);
    void EndFrame();

private:
    CharacterMovement value_;
    bool isHolding_ = false;
    float heldFor_ = 0;
    float holdSeconds_ = 0;
};

struct Walk {
    MovementInput input;
    CharacterMovement current;
    Vec3 local{0};     ///< The smoothed movement in body space.
    float amount = 0;  ///< 0 standing to 1 under way.
    WalkMode mode = WalkMode::none;
    bool isMoving = false;
    float pace = 1;  ///< The magnitude last moved at.
    bool isCrouching = false;
    bool sprintAnimation = false;
    float sprintOffDelay = 0;
    float stillFor = 0;
};

/// Shuffles the feet after a body that turns on the spot, one short step at a time.
class StepTurn {
public:
    void Reset(float yaw);
    void Update(float yaw);
    /// Degrees of the step being taken; 0 between steps.
    float step() const { return step_; }
    /// Degrees the body has turned since the feet were last planted.
    float lag() const { return lag_; }

private:
    float plantedYaw_ = 0;
    float step_ = 0;
    float lag_ = 0;
    float progress_ = 0;
};

struct Facing {
    Vec3 bodyTarget{0};
    Vec3 smoothBodyTarget{0};
    Vec3 aimTarget{0};
    bool hasBodyTarget = false;
    bool hasAimTarget = false;
    float targetSpeed = 10;
    float horizontal = 0;  ///< Degrees from the head to the body target.
    float vertical = 0;
    float remaining = 0;  ///< Degrees the body has yet to turn.
    StepTurn feet;
};

struct Ground {
    bool isGrounded = true;
    bool isFalling = false;
    bool isOnSlope = false;
    Vec3 normal = kUp;
    float slope = 0;
    float groundedFor = 0;
    float airborneFor = 0;
};

struct Jump {
    static constexpr float kLongAgo = 999;

    bool isIntended = false;
    bool isRunning = false;
    float angle = 0;
    float forwardMultiplier = 0;
    float since = kLongAgo;
    float landingDelay = 0;
    float ignoreFor = 0;
};

struct Roll {
    bool isIntended = false;
    bool isRunning = false;
    float angle = 0;
};

struct Climb {
    bool isRunning = false;
    bool isVault = false;
    Vec3 direction = kForward;
    float angle = 0;
    float height = 0;
    float progress = 0;
    Vec3 correction{0};  ///< What is left of the way to the wall's near face.
    Vec3 vaultPosition{0};
};

struct Capsule {
    float standingHeight = 2;
    float standingCentre = 1;
    float reportedHeight = 2;
};

/// Finds the moments at which a lifted foot comes down.
class Foot {
public:
    Ref<Object> bone;

    /// True when the foot has just landed. `level` is the world height of a planted foot.
    bool Update(float level, float liftMargin);

private:
    float previousHeight_ = 0;
    bool isRaised_ = false;
};

struct CoverUse {
    CoverState state;
    Ref<Cover> potential;
    EntityId notified = 0;
    float sinceSearch = 0;
    Vec3 lastMovingPosition{0};
    float turnDelay = 0;
    bool mustWalkIn = false;
    bool isWalking = false;
    std::optional<Vec3> crouchPosition;

    /// After leaving a cover the character keeps going for a little, so that it does not take it again at once.
    struct Retreat {
        Vec3 from;
        Vec3 direction;
    };
    std::optional<Retreat> retreat;
};

/// Stepping clear of a cover to aim.
struct Peek {
    CoverAimState aim;
    CoverStep side;
    CoverStep back;
    Vec3 offset{0};  ///< From the place on the cover line to where the character stands.
    Vec3 stepStart{0};
    bool stoodRight = false;
    bool canAim = false;  ///< Whether the running step animation allows it.
    bool throughPlane = false;
    std::optional<float> planeAngle;
};

/// The animation that carries a character into or out of a step.
struct StepAnimation {
    const char* trigger;
    int direction;
    bool allowsAiming;
};

/// How the animator is to hold the upper body.
struct BodyPose {
    enum Value { kUnarmed, kPistol, kLongGun, kShield, kFist, kBlade, kCount };

    int value = kUnarmed;
    int variant = 0;
    int tool = 0;
};

struct Aim {
    bool wantedZoom = false;
    bool wantedScope = false;
    bool wasZooming = false;
    bool wasAimingGun = false;
    bool immediate = false;
    bool isBlocked = false;
    bool holdArms = false;
    float keepFor = 0;
    float aimingFor = 0;
    float verticalRecoil = 0;
    float horizontalRecoil = 0;
    bool keepsMirror = false;  ///< A reload begun with the hands switched keeps them so.
    bool wasReloadingMirrored = false;
    Ref<Object> target;
};

struct Reload {
    bool magazine = false;
    bool bullet = false;
    bool pumping = false;
    float postPumpDelay = 0;
    std::optional<float> pumpIn;
    bool afterPump = false;  ///< A reload was asked for while a pump was in the way.
};

struct Throw {
    bool isTakenOut = false;
    bool isRunning = false;
    bool hasBegun = false;
    bool hasThrown = false;
    bool isLeft = false;
    float bodyAngle = 0;
    float angle = 0;
    Vec3 origin{0};
    Vec3 velocity{0};
    Vec3 target{0};
    Ref<Object> leftCopy;
    Ref<Object> rightCopy;
};

struct ToolUse {
    bool isRunning = false;
    bool isAlternate = false;
    bool isKept = false;
    bool wasUsed = false;
};

struct Attack {
    bool isRunning = false;
    bool isBlocking = false;
    bool usesRootMotion = false;
    bool awaitsCombo = false;
    int id = 0;  ///< Ids are those of the animation states.
    int scanId = 0;
    int momentId = 0;
    Vec3 target{0};
    float verticalAngle = 0;
};

struct Reaction {
    bool isRunning = false;
    float barredFor = 0;
    float lastAt = -kInfinity;
};

struct Script {
    std::optional<CharacterProcess> process;
    bool isCustomAction = false;
};

struct Life {
    bool wasAlive = true;
    bool isResurrecting = false;
    bool isRegistered = false;
    bool snapToIdle = false;
};

}  // namespace zv::Kelvro::motor

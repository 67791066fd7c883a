#include "kit/camera/third_person_camera.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "foundation/modes/mode_manager.h"
#include "kit/camera/camera_object_fader.h"
#include "kit/common/layers.h"
#include "kit/common/scratch.h"
#include "kit/common/util.h"
#include "kit/control/third_person_controller.h"
#include "kit/health/body_part_health.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

constexpr float kAimDistance = 10;
/// Short of straight up and down, where the view would flip.
constexpr float kSteepestPitch = 85;

constexpr float kObstacleRadius = 0.1f;
/// A wall pushes the camera towards a point this far above the head, so that it still sees past the helmet.
constexpr float kHeadroom = 0.5f;
/// It starts to give up its place over the shoulder when a wall on that side is this near.
constexpr float kShoulderRoom = 0.7f;
/// The nearer it slides to the helmet, the higher it looks over it.
constexpr float kRisePerSlide = 0.3f;
constexpr float kSlideRate = 2;
/// A wall behind pulls the camera towards a point this far above the head and beside it: this share of the way to its
/// place over the shoulder, but never so far aside that the helmet leaves the screen (the tangent of its angle).
constexpr float kPullHeadroom = 0.05f;
constexpr float kPullAside = 0.85f;
constexpr float kHeadInView = 0.45f;
/// Metres behind the helmet below which the camera gives up framing it and moves to beside it.
constexpr float kHeadFramingDepth = 0.6f;
/// Of the character's height: the middle of the body, which the camera keeps in sight over low cover.
constexpr float kBodyInSight = 0.5f;
constexpr float kObstacleRate = 6;
/// Metres of arm that the other shoulder must have over this one before the camera moves across, and back again.
constexpr float kShoulderSwapMargin = 0.5f;
constexpr float kScopeObstacleRate = 20;
/// How far, and in what steps, the camera may move to see the crosshair's mark past the character.
constexpr float kMostSightShift = 1;
constexpr float kSightStep = 0.05f;
/// Nearer than this to a shape counts as within it.
constexpr float kWithin = 1e-4f;

constexpr float kMinShake = 0.01f;
constexpr float kMinShakeDistance = 0.1f;
constexpr float kShakeDegrees = 5;
constexpr float kShakeRate = 20;
constexpr float kShakeSettleRate = 10;

constexpr float kFadeReach = 100;
constexpr float kFadeMinDistance = 0.1f;
constexpr float kFadeBackOff = 0.2f;
/// From the middle of the helmet.
constexpr float kHeadRadius = 0.15f;
/// Metres from the line up the body to the middle of the helmet. Pushed this near by walls, the camera sees little but
/// the character, who is hidden.
constexpr float kCrowdingDistance = 0.5f;
/// Nearer than this, the helmet and shoulders would fill a good part of the view: the character fades out over the next
/// stretch in, to a see-through copy, which stays until he is hidden. A framing that itself comes nearer, such as
/// zooming over the shoulder, keeps him solid where it puts the camera.
constexpr float kSolidDistance = 1.35f;
constexpr float kFadingStretch = 0.25f;
constexpr float kSeeThrough = 0.2f;
/// How much nearer than its framing the camera may come, as its blends settle, and still count as where it was framed.
constexpr float kFramingPlay = 0.05f;

Ref<ThirdPersonCamera> MainPlayCamera() {
    const Ref<Camera> main = CameraManager::Main();
    return main ? main->object().Get<ThirdPersonCamera>() : nullptr;
}

/// The move towards the character's back that keeps a wall alongside from pushing the camera into its helmet.
Vec3 SlideFromWall(const CharacterMotor& motor, const Ray& view) {
    const Vec3 head = motor.Top() + kUp * kHeadroom;
    const Vec3 right = Normalized(Cross(kUp, view.direction));
    const Vec3 shoulder = right * Dot(view.origin - head, right);
    const Vec3 reach = head + shoulder + Normalized(shoulder) * kShoulderRoom;
    const Vec3 wall = Util::GetClosestStaticHit(head, reach, 0, motor.object());
    const Vec3 slide = ClampLength(wall - reach, Length(shoulder));
    return slide + kUp * (Length(slide) * kRisePerSlide);
}

/// The push that frees the lens from an edge which has slipped between the obstacle rays.
Vec3 Clearance(Vec3 position) {
    Scratch<Ref<Collider>> walls;
    OverlapSphere(*walls, position, kObstacleRadius, Layers::Geometry);
    Vec3 push{0};
    for (const Ref<Collider>& wall : *walls) {
        const Vec3 away = position + push - wall->ClosestPoint(position + push);
        push += Normalized(away) * std::max(kObstacleRadius - Length(away), 0.0f);
    }
    return push;
}

/// Its solid shapes, and the triggers that stand for a part of it, such as its head.
bool IsBodyShape(const Collider& shape) {
    return !shape.isTrigger() || shape.object().Get<BodyPartHealth>();
}

/// Whether the character stands on the line from the eye to the mark, or the eye is within it.
bool BlocksSight(const Object& character, Vec3 eye, Vec3 mark) {
    for (const Ref<Collider>& shape : character.GetAllInTree<Collider>()) {
        if (IsBodyShape(*shape) && Distance(shape->ClosestPoint(eye), eye) < kWithin) return true;
    }
    Scratch<RayHit> hits;
    CastRayAll(*hits, eye, mark - eye, Distance(eye, mark), kAllLayers, Triggers::Include);
    return std::ranges::any_of(
        *hits, [&](const RayHit& hit) { return hit.object().IsWithin(character) && IsBodyShape(*hit.collider); });
}

}  // namespace

void ThirdPersonCamera::OnCreate() {
    camera_ = object().Get<Camera>();
    fader_ = object().Get<CameraObjectFader>();
    offset_ = States.Default.Offset;
    stateFOV_ = States.Default.FOV;
}

void ThirdPersonCamera::OnUpdate() {
    if (CheckTargetChange() && Target) CutToTarget();
    UpdateShake();
    if (!Target) return;
    // Cover levels swap the player's components after it has become the target.
    if (!controller_) controller_ = Target->object().Get<ThirdPersonController>();
    UpdateMirroring();
    Target->AskForLateUpdate(*this);
}

void ThirdPersonCamera::OnLateUpdate() {
    if (steppedFrame_ != Time::frame()) UpdateForCharacterMotor();
}

bool ThirdPersonCamera::IsZooming() const {
    return controller_ && controller_->IsZooming();
}
bool ThirdPersonCamera::IsScoping() const {
    return controller_ && controller_->IsScoping();
}

bool ThirdPersonCamera::IsLookingThroughScope() const {
    const Ref<BaseGun> gun = Target ? Target->ActiveWeapon().Gun() : nullptr;
    return gun && gun->Scope && (Target->IsScoping() || IsScoping());
}

Ray ThirdPersonCamera::calculatePositionAndTarget(float horizontal, float vertical, Vec3 pivot, Vec3 offset) const {
    const Quat rotation = Euler(std::clamp(vertical, -kSteepestPitch, kSteepestPitch), horizontal, 0);
    const Vec3 position = motorPosition_ + motorRotation_ * pivot + rotation * offset + wallSlide_;
    return {position, rotation * Euler(orientation_) * kForward};
}

Ray ThirdPersonCamera::CurrentView(bool includeRecoil) const {
    const float recoil = includeRecoil ? 1 : 0;
    return calculatePositionAndTarget(Horizontal + HorizontalRecoil * recoil, Vertical - VerticalRecoil * recoil,
                                      currentPivot_, currentOffset_);
}

Vec3 ThirdPersonCamera::CalculateAimTarget(bool includeRecoil) const {
    const Vec3 target = CurrentView(includeRecoil).At(kAimDistance);
    if (!ShakingAffectsAim) return target;
    const Object& eye = object();
    const Quat shake = AngleAxis(shake_.y, eye.up()) * AngleAxis(shake_.x, eye.right());
    return eye.position() + shake * (target - eye.position());
}

void ThirdPersonCamera::UpdatePosition() {
    if (shouldMatch && IsRunning(ModeKind::Cover)) {
        shouldMatch = false;
        Horizontal = horizontalToMatch;
        Vertical = verticalToMatch;
        horizontalDifference_ = verticalDifference_ = 0;
    }
    Place();
}

Object& ThirdPersonCamera::GetPlayerCameraTransform(float horizontal, float vertical) {
    Horizontal = horizontalToMatch = horizontal;
    Vertical = verticalToMatch = vertical;
    Place();
    return object();
}

void ThirdPersonCamera::Place() {
    wasScoped_ = IsLookingThroughScope();
    const bool avoidsWalls = Target && AvoidObstacles && !wasScoped_ && !(IgnoreObstaclesWhenZooming && IsZooming());
    Ray view = CurrentView(true);
    view.origin -= wallSlide_;
    wallSlide_ = Util::Lerp(wallSlide_, avoidsWalls ? WallSlide(view) : Vec3(0), kSlideRate);
    view.origin += wallSlide_;

    if (wasScoped_) {
        Target->InputLayer(Layers::Scope);
        obstacleFix_ = Util::Lerp(obstacleFix_, Vec3(0), kScopeObstacleRate);
    } else if (avoidsWalls) {
        obstacleFix_ = Util::Lerp(obstacleFix_, checkObstacles(view.origin), kObstacleRate);
        // Easing is for backing out again; on the way in it would show the inside of the wall.
        obstacleFix_ += checkObstacles(view.origin + obstacleFix_);
        obstacleFix_ += Clearance(view.origin + obstacleFix_);
    } else {
        obstacleFix_ = Util::Lerp(obstacleFix_, Vec3(0), kObstacleRate);
    }
    if (Target && !wasScoped_) obstacleFix_ += SightPastTheCharacter(view.origin + obstacleFix_, view.At(kAimDistance));
    const Vec3 position = view.origin + obstacleFix_;
    object().SetPose(position, LookRotation(view.At(kAimDistance) - position) * Euler(shake_));
}

// Walls that push the camera in against the helmet can leave the character between the lens and the crosshair's mark,
// so that the player aims at the back of his own head. The camera then moves the least that clears the line and that
// the walls allow: up over him before it goes aside. The easing of the obstacle pull takes it back once the way is
// clear.
Vec3 ThirdPersonCamera::SightPastTheCharacter(Vec3 camera, Vec3 mark) const {
    const Object& character = Target->object();
    if (!BlocksSight(character, camera, mark)) return Vec3(0);
    const Vec3 forward = Normalized(mark - camera);
    const Vec3 right = Normalized(Cross(kUp, forward));
    const Vec3 ways[] = {Cross(forward, right), kUp, right, -right};
    for (float step = kSightStep; step <= kMostSightShift; step += kSightStep) {
        for (const Vec3 way : ways) {
            Vec3 moved = camera + way * step;
            moved += Clearance(moved);
            if (!CastLine(camera, moved, Layers::Geometry) && !BlocksSight(character, moved, mark)) {
                return moved - camera;
            }
        }
    }
    return Vec3(0);
}

Vec3 ThirdPersonCamera::WallSlide(Ray view) const {
    const Vec3 swap = ShoulderSwap(view);
    view.origin += swap;
    return swap + SlideFromWall(*Target, view);
}

// A pillar or a wall's end behind one shoulder would pull the camera into the helmet, where the other shoulder may
// have the whole arm free. The camera then glides across, and it comes back only once its own side is clearly freer.
// In cover the side is the cover's: the character stands and peeks at one end of it.
Vec3 ThirdPersonCamera::ShoulderSwap(const Ray& view) const {
    if (Target->IsInCover()) return Vec3(0);
    const Vec3 head = motorPosition_ + kUp * (Target->CurrentHeight() + kPullHeadroom);
    const Vec3 right = Normalized(Cross(kUp, view.direction));
    const Vec3 swap = right * (-2 * Dot(view.origin - head, right));
    if (Length(swap) < kObstacleRadius) return Vec3(0);
    const float pullHere = Length(PullTowards(head, view.origin));
    const float pullThere = Length(PullTowards(head, view.origin + swap));
    const bool isSwapped = Dot(wallSlide_, swap) > Dot(swap, swap) / 2;
    const bool swaps =
        isSwapped ? pullThere < pullHere + kShoulderSwapMargin : pullHere > pullThere + kShoulderSwapMargin;
    return swaps ? swap : Vec3(0);
}

Vec3 ThirdPersonCamera::checkObstacles(Vec3 camera) const {
    const Vec3 pull = PullOfTheArm(camera);
    return pull + PullOverLowCover(camera + pull);
}

// Pulled in straight towards the helmet, the camera would look over it with the player below the screen. So it is
// pulled towards a point beside the helmet instead, as near to its own side as keeps the helmet in view.
Vec3 ThirdPersonCamera::PullOfTheArm(Vec3 camera) const {
    const Vec3 head = motorPosition_ + kUp * (Target->CurrentHeight() + kPullHeadroom);
    const Vec3 straight = PullTowards(head, camera);
    if (straight == Vec3(0)) return straight;

    const Vec3 forward = Util::HorizontalVector(Horizontal);
    const Vec3 right = Cross(kUp, forward);
    const float lateral = Dot(camera - head, right);
    const float depth = std::max(Dot(head - camera - straight, forward), 0.0f);
    // With little room left behind the helmet, framing it would put the lens in it: the camera sits beside it instead.
    const float besideHead = std::abs(lateral) * kPullAside;
    const float tightness = std::clamp(1 - depth / kHeadFramingDepth, 0.0f, 1.0f);
    const float aside = std::lerp(std::min(besideHead, depth * kHeadInView), besideHead, tightness);
    const Vec3 side = right * (lateral < 0 ? -aside : aside);
    const Vec3 stop =
        Util::GetClosestStaticHit(head, head + side + Normalized(side) * kObstacleRadius, 0, Target->object());
    const Vec3 beside = head + ClampLength(side, std::max(Distance(head, stop) - kObstacleRadius, 0.0f));
    const Vec3 pull = PullTowards(beside, camera);
    // The arm from beside the helmet can pass an edge that stands between the character and the camera: the camera then
    // comes in straight towards the helmet, or, if an edge is still in between, over it.
    const Vec3 over = Target->Top() + kUp * kHeadroom;
    for (const Vec3 candidate : {pull, straight}) {
        if (!CastLine(over, camera + candidate, Layers::Geometry)) return candidate;
    }
    return PullTowards(over, camera);
}

// A bunker lower than the helmet, between the camera and the player, would hide him below the chest and fill the middle
// of the view: the camera comes in over it along its arm.
Vec3 ThirdPersonCamera::PullOverLowCover(Vec3 camera) const {
    const Vec3 body = motorPosition_ + kUp * (Target->CurrentHeight() * kBodyInSight);
    const float hidden = Length(PullTowards(body, camera));
    if (hidden <= 0) return Vec3(0);
    const Vec3 head = motorPosition_ + kUp * (Target->CurrentHeight() + kPullHeadroom);
    return Normalized(head - camera) * std::min(hidden, Distance(head, camera));
}

Vec3 ThirdPersonCamera::PullTowards(Vec3 pivot, Vec3 camera) const {
    const Vec3 direction = Normalized(camera - pivot);
    const float length = Distance(camera, pivot) + kObstacleRadius;
    const Vec3 side = Normalized(Cross(kUp, direction)) * kObstacleRadius;
    const Vec3 up = kUp * kObstacleRadius;

    float pull = 0;
    for (const Vec3 shift : {Vec3(0), up, -up, side, -side}) {
        const Vec3 from = pivot + shift;
        const Vec3 stop = Util::GetClosestStaticHit(from, from + direction * length, 0, Target->object());
        pull = std::max(pull, length - Distance(from, stop));
    }
    return -direction * pull;
}

void ThirdPersonCamera::Shake(Vec3 position, float intensity, float time) {
    const Ref<ThirdPersonCamera> camera = MainPlayCamera();
    if (!camera) return;
    const float distance = std::max(Distance(camera->object().position(), position), kMinShakeDistance);
    const float felt = intensity / (distance * distance);
    if (felt > kMinShake) camera->Shake(felt, time);
}

void ThirdPersonCamera::Shake(const CharacterMotor& motor, float intensity, float time) {
    const Ref<ThirdPersonCamera> camera = MainPlayCamera();
    if (camera && camera->Target.get() == &motor) camera->Shake(intensity, time);
}

void ThirdPersonCamera::Shake(float intensity, float time) {
    shakeTime_ = shakeDuration_ = time;
    shakeIntensity_ = intensity;
    shakeTarget_ = Vec3(0);
}

void ThirdPersonCamera::UpdateShake() {
    if (shakeTime_ <= 0) {
        shakeTarget_ = Vec3(0);
        shake_ = Util::Lerp(shake_, shakeTarget_, kShakeSettleRate);
        return;
    }
    shake_ = Util::Lerp(shake_, shakeTarget_, kShakeRate);
    if (Distance(shake_, shakeTarget_) < 1 && Time::delta() > 0) {
        const float left = shakeTime_ / shakeDuration_;
        shakeTarget_ = Random().Direction() * Vec3(1, 1, 0) * (left * left * shakeIntensity_ * kShakeDegrees);
    }
    shakeTime_ -= Time::delta();
}

void ThirdPersonCamera::UpdateFader() {
    if (!fader_) return;
    const Ray view{object().position(), object().forward()};
    const float depth = Dot(motorPosition_ - view.origin, view.direction);
    const Vec3 point = depth > 0
                           ? view.At(depth)
                           : Util::GetClosestHit(view.origin, view.At(kFadeReach), kFadeMinDistance, Target->object()) -
                                 view.direction * kFadeBackOff;
    const Vec3 body = Target->object().position() + kUp * (Target->CurrentHeight() * kBodyInSight);
    const Vec3 head = Target->Top() - kUp * kHeadRadius;
    const float nearness = Util::DistanceToSegment(view.origin, body, head);
    const float framed = Util::DistanceToSegment(CurrentView(true).origin - wallSlide_, body, head);
    const float solid = std::min(kSolidDistance, framed - kFramingPlay);
    const float fading = std::clamp((nearness - solid) / kFadingStretch + 1, 0.0f, 1.0f);
    const float opacity = nearness < kCrowdingDistance ? 0 : std::lerp(kSeeThrough, 1.0f, fading);
    fader_->SetFadeTarget({Target->object(), point, opacity});
}

}  // namespace zv::Kelvro

/*
 * Moves virtual cameras and lets a brain put the real camera at their view. `Track` places a
 * virtual camera's own object, and `viewpoint` reads that pose back with the shake added. `Steer`
 * takes the direction given for this frame, or else the running camera with the highest ticket,
 * and hands the result to `Show`. `shown_` holds the last view and also tells whether the brain is
 * in charge, which decides when to blend and when to save or restore the field of view.
 */
#include "engine/animation/virtual_camera.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/curve.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"

namespace zv {
namespace {

float Closing(float damping, float seconds) {
    // The share depends on elapsed time rather than on frames: two steps of 0.1 seconds leave the
    // same gap as one of 0.2.
    return damping > 0 ? 1 - std::exp(-seconds / damping) : 1;
}

Viewpoint Between(const Viewpoint& from, const Viewpoint& to, float weight) {
    const float t = SmoothStep(weight);
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

/// Waves of unrelated lengths pass for noise, and use up none of the game's random numbers.
Vec3 Tremble(float time) {
    // Half the sum of two sines stays within -1 and 1, so `shake` is the largest angle on each
    // axis.
    return (glm::sin(Vec3(31, 23, 17) * time) + glm::sin(Vec3(13, 43, 29) * time)) * 0.5f;
}

/// How far a following camera stays from what it keeps clear of, so that its near plane stays out of it too.
constexpr float kRoomBeforeWalls = 0.3f;

/// The place on the line from pivot to place that is clear of the layers, and of the last bit before them.
Vec3 ClearOf(Vec3 pivot, Vec3 place, LayerMask layers) {
    const std::optional<RayHit> wall = CastLine(pivot, place, layers);
    if (!wall) return place;
    // A wall 2 away puts the camera at 1.7; one nearer than the margin puts it on the pivot, not
    // behind it.
    return pivot + Normalized(place - pivot) * std::max(wall->distance - kRoomBeforeWalls, 0.0f);
}

}  // namespace

Viewpoint VirtualCamera::viewpoint() const {
    // The tremble goes into the view alone. Turning the object would feed it into the damping in
    // `Track`.
    return {object().position(), object().rotation() * Euler(Tremble(Time::now()) * shake), fieldOfView};
}

void VirtualCamera::OnEnable() {
    ticket_ = Use<AnimationSystem>().NextTicket();
    // The next `Track` then snaps into place instead of gliding in from wherever the object was
    // left.
    settled_ = false;
}

void VirtualCamera::Track(float seconds) {
    const bool settled = std::exchange(settled_, true);
    Object& body = object();
    if (!dollyPath.empty()) {
        body.SetLocalPosition(PointOnPath(dollyPath, dollyPosition));
    } else if (follow) {
        // Only the heading turns the offset, so a target that pitches does not swing the camera up
        // or down.
        const Vec3 offset = offsetInWorld ? followOffset : AngleAxis(Yaw(follow->forward()), kUp) * followOffset;
        const Vec3 place =
            Lerp(body.position(), follow->position() + offset, settled ? Closing(followDamping, seconds) : 1);
        body.SetPosition(keepsClearOf ? ClearOf(follow->position() + kUp * offset.y, place, keepsClearOf) : place);
    }
    if (!lookAt) return;
    const Vec3 direction = Normalized(lookAt->position() + lookAt->rotation() * lookAtOffset - body.position());
    // A camera standing on the point it looks at has no direction to turn to and keeps its
    // rotation.
    if (direction == Vec3()) return;
    body.SetRotation(Slerp(body.rotation(), LookRotation(direction), settled ? Closing(lookDamping, seconds) : 1));
}

void CameraBrain::Direct(Ref<VirtualCamera> from, Ref<VirtualCamera> to, float weight) {
    direction_ = {from, to, weight};
}

void CameraBrain::OnEnable() {
    Use<AnimationSystem>();
}

void CameraBrain::OnDisable() {
    Release();
}

void CameraBrain::Steer(float seconds) {
    // Taking the direction clears it, so it has to be given again for each frame.
    const auto [from, to, weight] = std::exchange(direction_, {});
    if (!to) return FollowLatest(seconds);
    live_ = to;
    Show(from ? Between(from->viewpoint(), to->viewpoint(), weight) : to->viewpoint());
}

void CameraBrain::FollowLatest(float seconds) {
    Ref<VirtualCamera> latest;
    for (const Ref<VirtualCamera>& camera : FindAll<VirtualCamera>()) {
        if (camera->running() && camera->takesOver && (!latest || camera->ticket_ > latest->ticket_)) latest = camera;
    }
    if (!latest) return Release();

    if (latest != live_) {
        live_ = latest;
        // Starting from the view last shown, even one in mid-blend, avoids a jump. With nothing
        // shown there is nothing to blend from, and the camera is taken at once.
        blendStart_ = shown_.value_or(latest->viewpoint());
        blend_ = shown_ ? 0 : 1;
    }
    blend_ = blendSeconds > 0 ? Clamp01(blend_ + seconds / blendSeconds) : 1;
    Show(Between(blendStart_, latest->viewpoint(), blend_));
}

void CameraBrain::Show(const Viewpoint& view) {
    if (const Ref<Camera> camera = object().Get<Camera>()) {
        // Saved only on taking charge; later the camera holds a value written here, not its own.
        if (!shown_) ownFieldOfView_ = camera->fieldOfView;
        camera->fieldOfView = view.fieldOfView;
    }
    object().SetPose(view.position, view.rotation);
    shown_ = view;
}

void CameraBrain::Release() {
    live_ = {};
    // A brain not in charge must leave the field of view alone, as others may have changed it
    // since.
    if (!std::exchange(shown_, std::nullopt)) return;
    if (const Ref<Camera> camera = object().Get<Camera>()) camera->fieldOfView = ownFieldOfView_;
}

}  // namespace zv

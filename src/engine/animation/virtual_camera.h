#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"

namespace zv {

/// Where a camera stands and how much it sees.
struct Viewpoint {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
};

/// A viewpoint for a `CameraBrain` to take. It moves its own object after the late updates: along its dolly path, else
/// after `follow`, and it turns to `lookAt`. Whatever it has no target for stays as code or its parent left it.
class VirtualCamera : public Behaviour<VirtualCamera> {
public:
    Ref<Object> follow;
    /// Turns with the target's heading, unless `offsetInWorld`.
    Vec3 followOffset{0, 2, -4};
    bool offsetInWorld = false;
    /// Seconds to close two thirds of a gap; 0 is rigid.
    float followDamping = 0;
    /// Layers whose solid shapes a following camera keeps in front of, as seen from the target raised to the offset's
    /// height: it comes in along that line to just short of them. None by default.
    LayerMask keepsClearOf = 0;

    Ref<Object> lookAt;
    /// In the target's space.
    Vec3 lookAtOffset;
    float lookDamping = 0;

    /// A smooth path through points in the parent's space, and the place on it: 0 at the first point, 1 at the second.
    std::vector<Vec3> dollyPath;
    float dollyPosition = 0;

    /// Vertical, in degrees.
    float fieldOfView = 50;
    /// How far the view trembles, in degrees.
    float shake = 0;
    /// Of the cameras that take over, the one switched on last is live. The others wait for a timeline to cut to them.
    bool takesOver = true;

    float dollyLength() const { return dollyPath.empty() ? 0 : static_cast<float>(dollyPath.size() - 1); }
    Viewpoint viewpoint() const;

private:
    friend class AnimationSystem;
    friend class CameraBrain;

    void OnEnable() override;
    void Track(float seconds);

    int ticket_ = 0;
    /// Damping starts only once the camera has found its place.
    bool settled_ = false;
};

/// Puts the `Camera` of its object at the live virtual camera, blending when that changes. With none live it leaves
/// the camera, and its field of view, to whoever else moves it.
class CameraBrain : public Behaviour<CameraBrain> {
public:
    float blendSeconds = 1;

    Ref<VirtualCamera> liveCamera() const { return live_; }
    /// Overrules the choice for this frame: the view is `weight` of the way from `from`, if there is one, to `to`.
    void Direct(Ref<VirtualCamera> from, Ref<VirtualCamera> to, float weight);

private:
    friend class AnimationSystem;

    struct Direction {
        Ref<VirtualCamera> from;
        Ref<VirtualCamera> to;
        float weight = 1;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Steer(float seconds);
    void FollowLatest(float seconds);
    void Show(const Viewpoint& view);
    void Release();

    Direction direction_;
    Ref<VirtualCamera> live_;
    /// Empty while the brain is not in charge.
    std::optional<Viewpoint> shown_;
    float ownFieldOfView_ = 60;
    Viewpoint blendStart_;
    float blend_ = 1;
};

}  // namespace zv

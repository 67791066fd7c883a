/*
 * Moves and decorates the helicopters and aims a cutscene camera at the real player. The movement
 * fixes its two end points once, at its start, so the object must already stand in its place by
 * then.
 */
#include "story/modes/helicopter.h"

#include "engine/animation/virtual_camera.h"
#include "engine/render/material.h"
#include "foundation/modes/mode_manager.h"

namespace zv::Vantor {
namespace {

constexpr Vec3 kRoofTopRun{0, 0, 10};
constexpr float kHoverBelow = 3;
constexpr float kHoverAbove = 2;
constexpr float kTurningDistance = 1;
// At 60 frames a second this makes 7 degrees a frame.
constexpr float kRotorDegreesPerSecond = 420;

void PickTexture(const MaterialPtr& material, const std::vector<TexturePtr>& textures) {
    if (material && !textures.empty()) material->texture = Random().Pick(textures);
}

}  // namespace

void HelicopterMovement::OnStart() {
    movingForward = true;
    const Vec3 here = object().position();
    if (IsRunning(ModeKind::RoofTop)) {
        // Moves at half a metre a second and turns within a metre of either end, so it swings
        // between about 1 and 9 metres along the run, some 16 seconds each way.
        start = here;
        end = here + kRoofTopRun;
        divider = 2;
    } else if (IsRunning(ModeKind::FlagProtection)) {
        // Starts between the two heights and rises first. With the turning distance it swings from
        // about 2 metres below to 1 metre above, at a third of a metre a second.
        start = here - kUp * kHoverBelow;
        end = here + kUp * kHoverAbove;
        divider = 3;
    }
}

void HelicopterMovement::OnUpdate() {
    const Vec3 target = movingForward ? end : start;
    object().SetPosition(MoveTowards(object().position(), target, Time::delta() / divider));
    if (Length(target - object().position()) < kTurningDistance) movingForward = !movingForward;
}

void HelicopterSpin::OnUpdate() {
    const Quat step = AngleAxis(kRotorDegreesPerSecond * Time::delta(), kUp);
    // Normalised each frame, or rounding errors would pile up in the rotation.
    object().SetLocalRotation(glm::normalize(object().localRotation() * step));
}

void HelicopterRandomTexture::OnEnable() {
    PickTexture(heliMat, heliTexture);
    PickTexture(ropeMat, ropeTexture);
}

void BOSSCutSceneConnector::OnEnable() {
    if (!IsRunning(ModeKind::RoofTop)) return;
    VirtualCamera& camera = *object().Get<VirtualCamera>();
    // The player must have been spawned by the time this is enabled.
    camera.follow = camera.lookAt = RunningMode()->player();
}

}  // namespace zv::Vantor

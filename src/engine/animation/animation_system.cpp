/*
 * Drives the animation components through three stages of the frame. Timelines advance in a stage
 * of their own, then animators pose their objects and timelines pose their actors over them, and
 * the camera stage catches up on missing poses before it moves cameras. Components that are not
 * running are passed over.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/animation/virtual_camera.h"

namespace zv {
namespace {

template <class T, class Call>
void ForEachRunning(Call call) {
    // Each reference is checked right before its call, since an earlier call may have destroyed or
    // stopped that component.
    for (const Ref<T>& found : FindAll<T>()) {
        T* component = found.get();
        if (component && component->running()) Guarded(component, [&] { call(*component); });
    }
}

float FrameSeconds(bool realTime) {
    return realTime ? Time::realDelta() : Time::delta();
}

}  // namespace

void AnimationSystem::Run(Stage stage) {
    if (stage == Stage::Timelines) {
        ForEachRunning<Timeline>([](Timeline& timeline) { timeline.Advance(FrameSeconds(timeline.realTime)); });
    } else if (stage == Stage::Animation) {
        ForEachRunning<Animator>([](Animator& animator) { animator.Advance(FrameSeconds(animator.realTime)); });
        // Last, because a timeline overrules the animators of its actors.
        ForEachRunning<Timeline>([](Timeline& timeline) { timeline.PoseActors(); });
    } else if (stage == Stage::Cameras) {
        // What was switched on since the animation stage must not be drawn in a stale pose.
        ForEachRunning<Animator>([](Animator& animator) {
            // Zero seconds writes the pose without moving the states on in time.
            if (!animator.posed_) animator.Advance(0);
        });
        ForEachRunning<Timeline>([](Timeline& timeline) {
            if (timeline.stale_) timeline.PoseActors();
        });
        // Cameras go by game time alone; they do not consult a `realTime` setting here.
        ForEachRunning<VirtualCamera>([](VirtualCamera& camera) { camera.Track(Time::delta()); });
        ForEachRunning<CameraBrain>([](CameraBrain& brain) { brain.Steer(Time::delta()); });
    }
}

}  // namespace zv

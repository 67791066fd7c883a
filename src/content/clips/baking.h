#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/clips/body_pose.h"
#include "engine/animation/animation_clip.h"

// From poses to clips. Time here is a phase, from 0 at the start of the clip to 1 at its end.
namespace zv::content {

using Performance = std::function<BodyPose(float phase)>;

struct KeyPose {
    float phase;
    BodyPose pose;
};

/// Flows through the poses without overshooting them, so what two neighbours agree on stays still: a planted foot does
/// not slide. It starts and ends at rest.
Performance Through(std::vector<KeyPose> keys);
BodyPose Blend(const BodyPose& from, const BodyPose& to, float weight);

/// Solves the performance frame by frame. Add `Loop`, `Travel` or events before sharing it.
AnimationClip Bake(std::string name, float seconds, const Performance& performance, float framesPerSecond = 30);

/// A sine that completes `cycles` over the clip, starting `lag` of a cycle late.
inline float Wave(float phase, float cycles = 1, float lag = 0) {
    return std::sin((phase * cycles - lag) * 2 * kPi);
}
/// Rises from 0 to 1 and falls back between the two phases, and is 0 outside them.
inline float Bump(float phase, float from, float to) {
    return 0.5f - 0.5f * std::cos(InverseLerp(from, to, phase) * 2 * kPi);
}

}  // namespace zv::content

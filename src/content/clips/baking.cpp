/*
 * Interpolates poses and samples them into animation clips. A pose is treated as a flat array of
 * floats, so blending and smoothing work alike on positions, angles and weights. `Through` makes a
 * performance from key poses, and `Bake` calls a performance at even steps, solves each pose into
 * bone rotations and records them as curves.
 */
#include "content/clips/baking.h"

#include <cstring>

namespace zv::content {
namespace {

using Numbers = std::array<float, sizeof(BodyPose) / sizeof(float)>;

// The byte copy holds only while `BodyPose` is trivially copyable and made purely of floats. A
// field of another type would be blended as if its bits were a float.
Numbers NumbersOf(const BodyPose& pose) {
    Numbers numbers;
    std::memcpy(numbers.data(), &pose, sizeof pose);
    return numbers;
}

BodyPose PoseOf(const Numbers& numbers) {
    BodyPose pose;
    std::memcpy(static_cast<void*>(&pose), numbers.data(), sizeof pose);
    return pose;
}

/// The pace of each number at a key: the harmonic mean of the slopes on both sides, and none at a turning point.
Numbers PaceAt(const std::vector<KeyPose>& keys, std::size_t index) {
    Numbers pace{};
    if (index == 0 || index + 1 == keys.size()) return pace;
    const Numbers before = NumbersOf(keys[index - 1].pose);
    const Numbers here = NumbersOf(keys[index].pose);
    const Numbers after = NumbersOf(keys[index + 1].pose);
    for (std::size_t i = 0; i < pace.size(); ++i) {
        // Neighbouring keys need different phases, or this divides by zero.
        const float in = (here[i] - before[i]) / (keys[index].phase - keys[index - 1].phase);
        const float out = (after[i] - here[i]) / (keys[index + 1].phase - keys[index].phase);
        // Slopes of 2 and 6 give 3, closer to the gentler one, which prevents overshoot. Opposite
        // or flat slopes leave 0. The test also keeps the divisor from being zero.
        if (in * out > 0) pace[i] = 2 * in * out / (in + out);
    }
    return pace;
}

/// The tips of the skeleton never turn against their parents.
bool IsTip(Bone bone) {
    return bone == Bone::HeadTop_End || bone == Bone::LeftHandIndex1 || bone == Bone::RightHandIndex1;
}

}  // namespace

// Needs at least one key, in rising order of phase. The keys are moved into the returned function,
// so it can outlive the caller's list. Outside their range it holds the first or last pose.
Performance Through(std::vector<KeyPose> keys) {
    return [keys = std::move(keys)](float phase) {
        if (phase <= keys.front().phase) return keys.front().pose;
        if (phase >= keys.back().phase) return keys.back().pose;
        // The checks above guarantee a key on both sides of the phase.
        const std::size_t next = std::ranges::upper_bound(keys, phase, {}, &KeyPose::phase) - keys.begin();
        const float span = keys[next].phase - keys[next - 1].phase;
        const float t = (phase - keys[next - 1].phase) / span;
        const Numbers leaving = PaceAt(keys, next - 1);
        const Numbers arriving = PaceAt(keys, next);
        Numbers numbers = NumbersOf(Blend(keys[next - 1].pose, keys[next].pose, SmoothStep(t)));
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // Completes a cubic Hermite curve: the eased blend has no speed at its ends, and this
            // adds the paces there. `span` converts them from per phase to per segment. The term
            // is zero at both keys, so they are hit exactly.
            numbers[i] += (leaving[i] * (1 - t) - arriving[i] * t) * t * (1 - t) * span;
        }
        return PoseOf(numbers);
    };
}

BodyPose Blend(const BodyPose& from, const BodyPose& to, float weight) {
    Numbers numbers = NumbersOf(from);
    const Numbers goal = NumbersOf(to);
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = Lerp(numbers[i], goal[i], weight);
    return PoseOf(numbers);
}

// Calls the performance only before returning, so lambdas may capture the caller's locals by
// reference. At least one frame is made, so a very short clip still has a start and an end.
AnimationClip Bake(std::string name, float seconds, const Performance& performance, float framesPerSecond) {
    Curve<Vec3> hips;
    std::array<Curve<Quat>, kBoneCount> rotations;
    const int frames = std::max(RoundToInt(seconds * framesPerSecond), 1);
    for (int frame = 0; frame <= frames; ++frame) {
        const float phase = static_cast<float>(frame) / static_cast<float>(frames);
        const SolvedPose solved = Solve(performance(phase));
        hips.Add(phase * seconds, solved.hips);
        for (int bone = 0; bone < kBoneCount; ++bone) rotations[bone].Add(phase * seconds, solved.rotations[bone]);
    }

    AnimationClip clip(std::move(name), seconds);
    clip.Move(std::string(BoneName(Bone::Hips)), std::move(hips));
    for (int bone = 0; bone < kBoneCount; ++bone) {
        if (!IsTip(Bone(bone))) clip.Rotate(std::string(BoneName(Bone(bone))), std::move(rotations[bone]));
    }
    return clip;
}

}  // namespace zv::content

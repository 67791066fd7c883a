/*
 * Turns the bones of a short chain one after another until the point they carry faces or reaches a
 * target. An update first checks the chain, recalculates if the delay has run out, and then
 * applies the stored changes to the bones. The calculation works on copies of the world
 * transforms, so the objects themselves stay put until the result is assigned.
 */
#include "kit/motor/ik.h"

#include <array>

#include "engine/core/time.h"

namespace zv::Kelvro {
namespace {

// A longer chain is not solved at all; the working array has one more slot, for the carried point.
constexpr std::size_t kMostBones = 8;
// The cosine of about 26 degrees, so aiming may stop early while still visibly off the target.
constexpr float kAimedDot = 0.9f;
constexpr float kReachedDistance = 0.01f;

struct IKTransform {
    Vec3 Position;
    Quat Rotation;
};

}  // namespace

// A different bone in a slot forces a recalculation, since the stored change belongs to the bone
// that was there. A new weight alone waits for the next scheduled one.
void IK::SetChain(std::initializer_list<std::pair<Ref<Object>, float>> chain) {
    Bones.resize(chain.size());
    auto bone = Bones.begin();
    for (const auto& [transform, weight] : chain) {
        if (bone->Transform != transform) calculatedAt_ = -kInfinity;
        bone->Transform = transform;
        bone++->Weight = weight;
    }
}

void IK::UpdateAim(Vec3 targetPosition, float delay, float weight, int minIterations, int maxIterations) {
    Update(Goal::Aim, targetPosition, delay, weight, minIterations, maxIterations);
}

void IK::UpdateMove(Vec3 targetPosition, float delay, float weight, int minIterations, int maxIterations) {
    Update(Goal::Move, targetPosition, delay, weight, minIterations, maxIterations);
}

Vec3 IK::GetTargetPosition() const {
    return TargetParentBone->position() + TargetParentBone->rotation() * (OffsetOrientation * Offset);
}

void IK::Update(Goal goal, Vec3 target, float delay, float weight, int minIterations, int maxIterations) {
    const bool isWhole = TargetParentBone && Bones.size() <= kMostBones &&
                         std::ranges::all_of(Bones, [](const IKBone& bone) { return bone.Transform != nullptr; });
    if (weight <= 0 || !isWhole) return;
    if (Time::realNow() - calculatedAt_ >= delay) {
        calculatedAt_ = Time::realNow();
        Calculate(goal, target, minIterations, maxIterations);
    }
    AssignTransforms(weight);
}

void IK::Calculate(Goal goal, Vec3 target, int minIterations, int maxIterations) {
    const std::size_t count = Bones.size();
    std::array<IKTransform, kMostBones + 1> chain;
    for (std::size_t i = 0; i < count; ++i) {
        chain[i] = {Bones[i].Transform->position(), Bones[i].Transform->rotation()};
        Bones[i].Change = {};
    }
    // A reference into the array, so each turn made by solve shows up in the tip that the next
    // bone and isSolved read.
    IKTransform& tip = chain[count] = {GetTargetPosition(), TargetParentBone->rotation() * OffsetOrientation};

    const auto solve = [&](std::size_t index, float share) {
        // Pivot and rotation are copies, because the loop below overwrites this very entry first.
        const auto [pivot, rotation] = chain[index];
        const Quat whole = goal == Goal::Aim ? RotationBetween(tip.Rotation * kForward, target - tip.Position)
                                             : RotationBetween(tip.Position - pivot, target - pivot);
        const Quat turn = Slerp(Quat{}, whole, Bones[index].Weight * share);
        // The turn is in world space; wrapping it in the bone's rotation expresses it in the
        // bone's own frame, where it can be multiplied onto the local rotation.
        Bones[index].Change = glm::normalize(Bones[index].Change * Inverse(rotation) * turn * rotation);
        for (std::size_t i = index; i <= count; ++i) {
            chain[i] = {pivot + turn * (chain[i].Position - pivot), glm::normalize(turn * chain[i].Rotation)};
        }
    };
    const auto isSolved = [&] {
        return goal == Goal::Aim ? Dot(tip.Rotation * kForward, Normalized(target - tip.Position)) >= kAimedDot
                                 : Distance(tip.Position, target) <= kReachedDistance;
    };

    for (int pass = 1; pass <= maxIterations; ++pass) {
        // With four bones the first pass gives the upper ones a quarter of their weighted turn and
        // the second a half, which spreads the bend, while the last bone has a share of 1.
        const float share = static_cast<float>(pass) / static_cast<float>(count);
        for (std::size_t i = 0; i < count; ++i) solve(i, i + 1 == count ? 1 : share);
        if (pass >= minIterations && isSolved()) break;
    }
}

// The change is multiplied onto the current local rotation, so the animation must set the pose
// anew between calls or the bend would pile up.
void IK::AssignTransforms(float weight) const {
    for (const IKBone& bone : Bones) {
        bone.Transform->SetLocalRotation(bone.Transform->localRotation() * Slerp(Quat{}, bone.Change, weight));
    }
}

}  // namespace zv::Kelvro

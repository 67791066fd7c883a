#pragma once

#include <vector>

#include "engine/core/object.h"

namespace zv::Kelvro {

struct IKBone {
    Ref<Object> Transform;
    float Weight = 1;
    Quat Change{};  ///< What the last calculation adds to the bone's animated local rotation.
};

/// Bends a chain of bones, one bone at a time, so that a point carried by the chain faces or reaches a target.
class IK {
public:
    /// The carried point hangs from this object, which lies below the chain.
    Ref<Object> TargetParentBone;
    Vec3 Offset{0};
    Quat OffsetOrientation{};
    /// Root first. The last bone always does whatever the others have left.
    std::vector<IKBone> Bones;

    /// Sets `Bones` from pairs of a bone and its weight.
    void SetChain(std::initializer_list<std::pair<Ref<Object>, float>> chain);
    /// Both recalculate at most every `delay` seconds, and blend the result onto the bones by `weight` on every call.
    void UpdateAim(Vec3 targetPosition, float delay, float weight, int minIterations, int maxIterations);
    void UpdateMove(Vec3 targetPosition, float delay, float weight, int minIterations, int maxIterations);
    Vec3 GetTargetPosition() const;

private:
    enum class Goal { Aim, Move };

    void Update(Goal goal, Vec3 target, float delay, float weight, int minIterations, int maxIterations);
    void Calculate(Goal goal, Vec3 target, int minIterations, int maxIterations);
    void AssignTransforms(float weight) const;

    float calculatedAt_ = -kInfinity;
};

}  // namespace zv::Kelvro

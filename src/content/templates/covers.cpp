/*
 * Stands thin trigger boxes against upright faces so that fighters can take cover there.
 * `AddCovers` works out the four faces of a box and passes the wide enough ones to `AddCover`,
 * which does the placing.
 */
#include "content/templates/covers.h"

#include "engine/physics/collider.h"
#include "kit/common/layers.h"
#include "kit/cover/cover.h"

namespace zv::content {
namespace {

/// The motor stands a fighter its radius less this from the trigger, so a deeper one would swallow it.
constexpr float kDepth = 0.1f;
// In metres; a narrower face gets no trigger.
constexpr float kNarrowest = 0.8f;

}  // namespace

Ref<Kelvro::Cover> AddCover(Ref<Object> parent, Vec3 foot, float yaw, float width, float height) {
    const Quat facing = Euler(0, yaw, 0);
    const Ref<Object> trigger = NewObject("Cover", parent);
    trigger->SetLayer(Kelvro::Layers::kCoverLayer);
    // Raised by half the height because `foot` is the lower edge, and moved half the depth toward
    // the fighter, so that the trigger touches the face from outside.
    trigger->SetLocalPose(foot + facing * Vec3(0, height / 2, -kDepth / 2), facing);
    trigger->SetLocalScale({width, height, kDepth});
    trigger->Add<BoxCollider>()->SetTrigger(true);
    return trigger->Add<Kelvro::Cover>();
}

std::vector<Ref<Kelvro::Cover>> AddCovers(Ref<Object> prop, Vec3 size, Vec3 foot) {
    std::vector<Ref<Kelvro::Cover>> covers;
    for (int side = 0; side < 4; ++side) {
        const float yaw = 90.0f * static_cast<float>(side);
        // Sides 0 and 2 look along z, sides 1 and 3 along x. A box 2 wide and 0.5 deep gets covers
        // on sides 0 and 2 only, 0.25 from its middle.
        const float width = side % 2 == 0 ? size.x : size.z;
        const float depth = side % 2 == 0 ? size.z : size.x;
        if (width < kNarrowest) continue;
        covers.push_back(AddCover(prop, foot - Euler(0, yaw, 0) * kForward * (depth / 2), yaw, width, size.y));
    }
    return covers;
}

}  // namespace zv::content

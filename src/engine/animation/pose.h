#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

// What animators and timelines share: clips are sampled into poses, poses are blended, and the result is written to
// the objects.
namespace zv {

class AnimationClip;
class Object;

struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// One entry for each slot of a `PoseLayout`.
using Pose = std::vector<LocalPose>;

/// The slot of each track of a clip.
struct ClipSlots {
    std::vector<int> transforms;
    std::vector<int> properties;
};

/// The targets that a set of clips animates, each with a numbered slot.
class PoseLayout {
public:
    struct Slot {
        std::string target;
        bool moves = false;
        bool turns = false;
        bool scales = false;
        /// The slot on the other side of the body, or this one.
        int twin = 0;
    };

    ClipSlots Include(const AnimationClip& clip);
    /// -1 when no clip has that target.
    int Find(const std::string& target) const;
    const std::vector<Slot>& slots() const { return slots_; }

    /// Exchanges left and right. It takes a skeleton whose bones are unturned in its bind pose.
    void Mirror(Pose& pose) const;

private:
    int SlotOf(const std::string& target);

    std::vector<Slot> slots_;
};

/// The objects behind a layout's slots below one root, and the pose they were found in.
class PoseTargets {
public:
    PoseTargets() = default;
    PoseTargets(const PoseLayout& layout, Object& root);

    bool empty() const { return objects_.empty(); }
    const Pose& rest() const { return rest_; }
    Pose Read() const;
    /// Touches only the parts of each pose that some clip animates.
    void Write(const PoseLayout& layout, const Pose& pose) const;
    /// This runs game code, which may destroy these targets.
    void WriteProperties(const AnimationClip& clip, const ClipSlots& slots, float seconds) const;

private:
    std::vector<Ref<Object>> objects_;
    Pose rest_;
};

/// Overwrites what the clip animates and leaves the rest of the pose.
void SampleClip(const AnimationClip& clip, const ClipSlots& slots, float seconds, Pose& pose);
void BlendToward(LocalPose& pose, const LocalPose& other, float weight);
void BlendToward(Pose& pose, const Pose& other, float weight);

}  // namespace zv

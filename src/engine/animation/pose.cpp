/*
 * Gives each target that a clip names a numbered slot, finds the objects behind the slots, and
 * samples, blends and writes poses with one entry a slot. All clips must be included before a
 * PoseTargets is built, because layout, objects and poses share one numbering. After that,
 * sampling and blending go by index and need no names.
 */
#include "engine/animation/pose.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/humanoid.h"

namespace zv {
namespace {

// An empty target is the root itself. A direct child wins over a deeper object of the same name,
// and the result is empty when neither exists.
Ref<Object> FindTarget(Object& root, const std::string& target) {
    if (target.empty()) return root;
    const Ref<Object> child = root.FindChild(target);
    return child ? child : root.FindDescendant(target);
}

}  // namespace

ClipSlots PoseLayout::Include(const AnimationClip& clip) {
    ClipSlots result;
    for (const TransformTrack& track : clip.transforms()) {
        // SlotOf may grow the vector, so the reference is taken after it and not kept for the next
        // track.
        Slot& slot = slots_[result.transforms.emplace_back(SlotOf(track.target))];
        // The flags gather over all included clips, and Write leaves alone whatever none of them
        // animates.
        slot.moves |= !track.position.empty();
        slot.turns |= !track.rotation.empty() || !track.angles.empty();
        slot.scales |= !track.scale.empty();
    }
    for (const PropertyTrack& track : clip.properties()) result.properties.push_back(SlotOf(track.target));
    return result;
}

int PoseLayout::Find(const std::string& target) const {
    const auto found = std::ranges::find(slots_, target, &Slot::target);
    return found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
}

int PoseLayout::SlotOf(const std::string& target) {
    if (const int known = Find(target); known >= 0) return known;
    const int index = static_cast<int>(slots_.size());
    slots_.push_back({.target = target, .twin = index});
    // A slot starts as its own twin, and a pair is linked when its second half arrives. A name
    // without a side finds itself here.
    if (const int twin = Find(MirroredName(target)); twin >= 0) {
        slots_[index].twin = twin;
        slots_[twin].twin = index;
    }
    return index;
}

void PoseLayout::Mirror(Pose& pose) const {
    for (int i = 0; i < std::ssize(slots_); ++i) {
        // Only the lower index of a pair swaps, or the second visit would undo it. Each entry is
        // still reflected once, when the loop reaches it.
        if (slots_[i].twin > i) std::swap(pose[i], pose[slots_[i].twin]);
        pose[i].position.x *= -1;
        // A reflection in x keeps turns about x and reverses those about y and z.
        pose[i].rotation.y *= -1;
        pose[i].rotation.z *= -1;
    }
}

PoseTargets::PoseTargets(const PoseLayout& layout, Object& root) {
    for (const PoseLayout::Slot& slot : layout.slots()) objects_.push_back(FindTarget(root, slot.target));
    rest_ = Read();
}

Pose PoseTargets::Read() const {
    // A slot without an object keeps the default entry, so that the indices still fit the layout.
    Pose pose(objects_.size());
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (const Object* object = objects_[i].get()) {
            pose[i] = {object->localPosition(), object->localRotation(), object->localScale()};
        }
    }
    return pose;
}

void PoseTargets::Write(const PoseLayout& layout, const Pose& pose) const {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        Object* object = objects_[i].get();
        if (!object) continue;
        const PoseLayout::Slot& slot = layout.slots()[i];
        if (slot.moves) object->SetLocalPosition(pose[i].position);
        if (slot.turns) object->SetLocalRotation(pose[i].rotation);
        if (slot.scales) object->SetLocalScale(pose[i].scale);
    }
}

void PoseTargets::WriteProperties(const AnimationClip& clip, const ClipSlots& slots, float seconds) const {
    std::vector<Ref<Object>> targets;
    // Copied first, as a write may run code that destroys or replaces these targets. The loop
    // below uses no members.
    for (const int slot : slots.properties) targets.push_back(objects_[slot]);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (Object* target = targets[i].get()) Guarded(target, [&] { clip.properties()[i].write(*target, seconds); });
    }
}

// Changes only what the clip has tracks for, so the caller must fill the pose beforehand. A
// rotation track takes precedence over angles.
void SampleClip(const AnimationClip& clip, const ClipSlots& slots, float seconds, Pose& pose) {
    for (std::size_t i = 0; i < slots.transforms.size(); ++i) {
        const TransformTrack& track = clip.transforms()[i];
        LocalPose& local = pose[slots.transforms[i]];
        if (!track.position.empty()) local.position = track.position.At(seconds);
        if (!track.scale.empty()) local.scale = track.scale.At(seconds);
        if (!track.rotation.empty()) {
            local.rotation = track.rotation.At(seconds);
        } else if (!track.angles.empty()) {
            local.rotation = Euler(track.angles.At(seconds));
        }
    }
}

void BlendToward(LocalPose& pose, const LocalPose& other, float weight) {
    pose.position = Mixed(pose.position, other.position, weight);
    pose.rotation = Mixed(pose.rotation, other.rotation, weight);
    pose.scale = Mixed(pose.scale, other.scale, weight);
}

// Both poses must come from the same layout, since entries are matched by index.
void BlendToward(Pose& pose, const Pose& other, float weight) {
    for (std::size_t i = 0; i < pose.size(); ++i) BlendToward(pose[i], other[i], weight);
}

}  // namespace zv

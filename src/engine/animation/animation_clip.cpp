/*
 * Collects curves, property writers and events through chained calls, then evaluates them for
 * whoever plays the clip. `Share` ends the building and hands out a read-only clip. Players give
 * times as progress, which `SecondsAt` turns into a place on the curves; root motion and events
 * are worked out between two such values, so a step may cross the end of a loop.
 */
#include "engine/animation/animation_clip.h"

#include <stdexcept>

namespace zv {

AnimationClip::AnimationClip(std::string name, float seconds) : name_(std::move(name)), seconds_(seconds) {
    // Written as a negation so that NaN is refused too. Other methods divide by the length.
    if (!(seconds > 0) || std::isinf(seconds)) throw std::invalid_argument("The clip " + name_ + " needs a length");
}

AnimationClip& AnimationClip::Loop() {
    loops_ = true;
    return *this;
}

AnimationClip& AnimationClip::Move(const std::string& target, Curve<Vec3> localPosition) {
    TrackOf(target).position = std::move(localPosition);
    return *this;
}

AnimationClip& AnimationClip::Turn(const std::string& target, Curve<Vec3> localAngles) {
    TrackOf(target).angles = std::move(localAngles);
    return *this;
}

AnimationClip& AnimationClip::Rotate(const std::string& target, Curve<Quat> localRotation) {
    TrackOf(target).rotation = std::move(localRotation);
    return *this;
}

AnimationClip& AnimationClip::Scale(const std::string& target, Curve<Vec3> localScale) {
    TrackOf(target).scale = std::move(localScale);
    return *this;
}

AnimationClip& AnimationClip::Show(std::string target, float from, float until) {
    return Drive(std::move(target),
                 [from, until](Object& object, float time) { object.SetActive(time >= from && time < until); });
}

AnimationClip& AnimationClip::Drive(std::string target, std::function<void(Object&, float)> write) {
    properties_.push_back({std::move(target), std::move(write)});
    return *this;
}

AnimationClip& AnimationClip::Call(float time, std::function<void(Object&)> call) {
    // Events stay sorted by time, and those at the same time keep the order they were added in,
    // which is the order they are called in within a lap.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &ClipEvent::time), {time, std::move(call)});
    return *this;
}

AnimationClip& AnimationClip::Travel(Curve<Vec3> position, Curve<float> heading) {
    rootPosition_ = std::move(position);
    rootHeading_ = std::move(heading);
    return *this;
}

ClipPtr AnimationClip::Share() {
    // The contents move out of this clip, so this has to be the last call of the chain.
    return std::make_shared<const AnimationClip>(std::move(*this));
}

float AnimationClip::rootSpeed() const {
    // Measures the straight line from start to end, not the path: 3 metres in 2 seconds gives 1.5,
    // and a clip that returns to its start gives 0.
    return Length(Flat(rootPosition_.At(seconds_) - rootPosition_.At(0))) / seconds_;
}

float AnimationClip::SecondsAt(float progress) const {
    // For a 2 second clip, progress 2.5 is second 1 when it loops and second 2 when it does not.
    // Exactly 1 wraps to the start of a loop but holds the end of a single play.
    return (loops_ ? progress - std::floor(progress) : Clamp01(progress)) * seconds_;
}

RootMotion AnimationClip::RootMotionBetween(float fromProgress, float toProgress) const {
    const float from = SecondsAt(fromProgress);
    const float to = SecondsAt(toProgress);
    const float laps = loops_ ? std::floor(toProgress) - std::floor(fromProgress) : 0;
    const auto change = [&](const auto& curve) {
        // Going from 0.75 to 2.25 on a loop that moves evenly over 4 metres gives 1 - 3 + 4 * 2 =
        // 6 metres, which is one and a half laps.
        return curve.At(to) - curve.At(from) + (curve.At(seconds_) - curve.At(0)) * laps;
    };
    if (rootHeading_.empty()) return {change(rootPosition_), 0};
    // The curve is in the space of the clip's start, so the step is turned back by the heading
    // reached at `from`, making it relative to the way the object faces now.
    return {AngleAxis(-rootHeading_.At(from), kUp) * change(rootPosition_), change(rootHeading_)};
}

void AnimationClip::CallEventsBetween(float fromProgress, float toProgress, Object& object) const {
    if (events_.empty()) return;
    // Starting a lap early catches an event at the very end of a loop.
    const int firstLap = loops_ ? std::max(static_cast<int>(fromProgress) - 1, 0) : 0;
    const int lastLap = loops_ ? static_cast<int>(toProgress) : 0;
    // An event may destroy the object; this reference notices, and the remaining events are
    // skipped.
    const Ref<Object> target = object;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const ClipEvent& event : events_) {
            // An event at 0.5 in a 2 second loop falls at 0.25, 1.25 and so on, so a step from 0.9
            // to 1.3 calls it once.
            const float at = static_cast<float>(lap) + event.time / seconds_;
            if (target && at >= fromProgress && at < toProgress) Guarded(&object, [&] { event.call(object); });
        }
    }
}

TransformTrack& AnimationClip::TrackOf(const std::string& target) {
    const auto found = std::ranges::find(transforms_, target, &TransformTrack::target);
    if (found != transforms_.end()) return *found;
    // Adding a track can move the others in memory, so the returned reference is good just until
    // the next new target.
    transforms_.emplace_back().target = target;
    return transforms_.back();
}

}  // namespace zv

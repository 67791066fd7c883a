#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/object.h"

namespace zv {

/// The local pose of one object over time. An empty curve leaves its part of the pose alone.
struct TransformTrack {
    std::string target;
    Curve<Vec3> position;
    Curve<Quat> rotation;
    /// Euler angles, for turns of half a circle or more; used when `rotation` is empty.
    Curve<Vec3> angles;
    Curve<Vec3> scale;
};

/// Anything else about an object over time. Properties are not blended: the strongest clip writes them.
struct PropertyTrack {
    std::string target;
    std::function<void(Object&, float seconds)> write;
};

/// Writes a curve into a field of an object's component, if it has one.
template <class C, class T>
std::function<void(Object&, float)> FieldWriter(T C::*field, Curve<T> curve) {
    return [field, curve = std::move(curve)](Object& object, float seconds) {
        if (C* component = object.Get<C>().get()) component->*field = curve.At(seconds);
    };
}

struct ClipEvent {
    float time = 0;
    /// Gets the animated object.
    std::function<void(Object&)> call;
};

/// How far a clip carries its object, in the object's own space.
struct RootMotion {
    Vec3 step;
    float turn = 0;
};

class AnimationClip;
using ClipPtr = std::shared_ptr<const AnimationClip>;

/// Keyed motion of an object and its descendants. A target is "" for the animated object itself, a descendant's name,
/// or a path such as "Panel/Title"; targets that do not exist are skipped.
///
///     ClipPtr pop = AnimationClip("Pop", 0.4f)
///                       .Scale("Panel", {{0, Vec3(0)}, {0.3f, Vec3(1), Ease::OutBack}})
///                       .Drive("Glow", &ui::Image::color, {{0, kWhite}, {0.4f, kClear}})
///                       .Call(0.4f, &WinMenu::SetClaimButtons)
///                       .Share();
class AnimationClip {
public:
    AnimationClip(std::string name, float seconds);

    AnimationClip& Loop();
    AnimationClip& Move(const std::string& target, Curve<Vec3> localPosition);
    AnimationClip& Turn(const std::string& target, Curve<Vec3> localAngles);
    AnimationClip& Rotate(const std::string& target, Curve<Quat> localRotation);
    AnimationClip& Scale(const std::string& target, Curve<Vec3> localScale);
    /// The target is switched on from `from` until `until`, and off at other times.
    AnimationClip& Show(std::string target, float from, float until = kInfinity);
    AnimationClip& Drive(std::string target, std::function<void(Object&, float seconds)> write);
    template <class C, class T>
    AnimationClip& Drive(std::string target, T C::*field, std::type_identity_t<Curve<T>> curve) {
        return Drive(std::move(target), FieldWriter(field, std::move(curve)));
    }
    AnimationClip& Call(float time, std::function<void(Object&)> call);
    /// Calls the method if the animated object has such a component.
    template <class C>
    AnimationClip& Call(float time, void (C::*method)()) {
        return Call(time, [method](Object& object) {
            if (C* component = object.Get<C>().get()) (component->*method)();
        });
    }
    /// Where the clip carries the object, from its start, and its heading in degrees.
    AnimationClip& Travel(Curve<Vec3> position, Curve<float> heading = {});
    /// Moves the finished clip into a shared one.
    ClipPtr Share();

    const std::string& name() const { return name_; }
    float seconds() const { return seconds_; }
    bool loops() const { return loops_; }
    const std::vector<TransformTrack>& transforms() const { return transforms_; }
    const std::vector<PropertyTrack>& properties() const { return properties_; }
    /// Metres a second along the ground, on average.
    float rootSpeed() const;

    // Progress counts plays of the clip: 2.5 is half way through the third lap of a loop.
    float SecondsAt(float progress) const;
    RootMotion RootMotionBetween(float fromProgress, float toProgress) const;
    /// Calls the events from the first progress up to, but not at, the second.
    void CallEventsBetween(float fromProgress, float toProgress, Object& object) const;

private:
    TransformTrack& TrackOf(const std::string& target);

    std::string name_;
    float seconds_;
    bool loops_ = false;
    std::vector<TransformTrack> transforms_;
    std::vector<PropertyTrack> properties_;
    std::vector<ClipEvent> events_;
    Curve<Vec3> rootPosition_;
    Curve<float> rootHeading_;
};

}  // namespace zv

#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/tween.h"

namespace zv {

/// An unclamped blend, so that eases may overshoot. Rotations take the short way round.
template <class T>
T Mixed(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline Quat Mixed(const Quat& from, const Quat& to, float t) {
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

template <class T>
struct CurveKey {
    float time = 0;
    T value{};
    /// How the curve arrives at this key.
    Ease ease = Ease::Linear;
};

/// A value over time: `Curve<float>{{0, 1}, {0.5f, 0, Ease::OutQuad}}`. It holds its first and last values outside its
/// keys, and two keys at one time make a jump.
template <class T>
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey<T>> keys) {
        for (const CurveKey<T>& key : keys) Add(key.time, key.value, key.ease);
    }

    void Add(float time, const T& value, Ease ease = Ease::Linear) {
        auto place = keys_.end();
        while (place != keys_.begin() && (place - 1)->time > time) --place;
        keys_.insert(place, {time, value, ease});
    }

    bool empty() const { return keys_.empty(); }
    float endTime() const { return empty() ? 0 : keys_.back().time; }

    T At(float time) const {
        if (empty()) return T{};
        if (time >= keys_.back().time) return keys_.back().value;
        if (!(time >= keys_.front().time)) return keys_.front().value;
        const CurveKey<T>* from = KeyBefore(time);
        const CurveKey<T>* to = from + 1;
        const float t = (time - from->time) / (to->time - from->time);
        return Mixed(from->value, to->value, to->ease == Ease::Linear ? t : Eased(to->ease, t));
    }

private:
    /// Baked keys are evenly spaced, so the first guess is nearly always right.
    const CurveKey<T>* KeyBefore(float time) const {
        const float share = (time - keys_.front().time) / (keys_.back().time - keys_.front().time);
        const CurveKey<T>* key = keys_.data() + static_cast<int>(share * static_cast<float>(keys_.size() - 1));
        while (key->time > time) --key;
        while (key[1].time <= time) ++key;
        return key;
    }

    std::vector<CurveKey<T>> keys_;
};

/// A smooth path through the points: 0 is the first, 1 the second, and so on. Zero when there are none.
Vec3 PointOnPath(std::span<const Vec3> points, float position);

}  // namespace zv

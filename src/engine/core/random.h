#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace zv {

/// A small seedable generator that gives the same numbers on every platform.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 1) : state_(seed) {}

    void Seed(std::uint64_t seed) { state_ = seed; }
    /// In [0, 1).
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InCircle();
    Vec3 InSphere();
    Vec3 Direction();

    /// The list must not be empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The world's generator, for what the game decides. Drawing and content building use generators of their own.
Generator& Random();

}  // namespace zv

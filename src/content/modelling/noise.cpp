/*
 * Blends repeatable pseudo-random values at whole-number grid points into smooth noise.
 */
#include "content/modelling/noise.h"

#include <cstdint>

namespace zv::content {
namespace {

float LatticeValue(glm::ivec3 cell, int seed, int period) {
    std::uint32_t hash = static_cast<std::uint32_t>(seed) * 0x9E3779B9u;
    for (int axis = 0; axis < 3; ++axis) {
        // The double remainder also wraps negative cells: with a period of 4, cell -1 becomes 3.
        const int index = period > 0 ? (cell[axis] % period + period) % period : cell[axis];
        hash = (hash ^ static_cast<std::uint32_t>(index)) * 0x85EBCA6Bu + 0x27D4EB2Fu;
        hash ^= hash >> 15;
    }
    // The product is taken before the shift, so the top 16 bits, 0 to 65535, map to -1 to 1.
    return static_cast<float>(hash * 0xC2B2AE35u >> 16) / 32767.5f - 1;
}

}  // namespace

float Noise(Vec3 point, int seed, int period) {
    const Vec3 floor = glm::floor(point);
    const Vec3 inside = point - floor;
    // The curve is flat at both ends, which avoids creases where cells meet.
    const Vec3 ease = inside * inside * (3.0f - 2.0f * inside);
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 share = glm::mix(1.0f - ease, ease, Vec3(step));
        const float weight = share.x * share.y * share.z;
        // The weights add up to 1, which keeps the sum in range. Points with a whole z skip the
        // four corners of the next layer.
        if (weight > 0) sum += weight * LatticeValue(glm::ivec3(floor) + step, seed, period);
    }
    return sum;
}

}  // namespace zv::content

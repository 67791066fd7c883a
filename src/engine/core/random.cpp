/*
 * Draws repeatable random numbers from a 64-bit state. Next advances and mixes the state, Value
 * and the integer Range reduce its bits to a number, and the shape methods build on those.
 */
#include "engine/core/random.h"

#include "engine/core/world.h"

namespace zv {
namespace {

struct WorldGenerator : System {
    Generator generator{World::current().settings().seed};
};

}  // namespace

// A counter passed through a bit mixer: any seed, zero included, gives a good stream.
std::uint64_t Generator::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float Generator::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still
    // below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int Generator::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps wide ranges from overflowing: -2000000000 to 2000000000 spans
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 Generator::InCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the square of the radius, so without the root the points would crowd the
    // centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Generator::Direction() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Generator::InSphere() {
    const Vec3 direction = Direction();
    return direction * std::cbrt(Value());
}

Generator& Random() {
    return Use<WorldGenerator>().generator;
}

}  // namespace zv

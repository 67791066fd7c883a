#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace zv {

/// A colour in four bytes, as vertices and pixels keep it. Converts from `Color`, clamping.
struct Color32 {
    constexpr Color32() = default;
    constexpr Color32(const Color& color) : r(Byte(color.x)), g(Byte(color.y)), b(Byte(color.z)), a(Byte(color.w)) {}

    Color ToColor() const { return Color(r, g, b, a) / 255.0f; }
    bool operator==(const Color32&) const = default;

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

private:
    static constexpr std::uint8_t Byte(float value) {
        return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
    }
};

}  // namespace zv

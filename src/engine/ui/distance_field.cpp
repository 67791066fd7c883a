#include "engine/ui/distance_field.h"

namespace zv::ui {
namespace {

/// A point on the shape's edge, or this far away while none is known.
constexpr Vec2 kNowhere{1e6f, 1e6f};

float SquaredDistance(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

/// For each pixel that the edge crosses, the nearest point of the edge, judged from its coverage and the slope there.
std::vector<Vec2> EdgePoints(const Coverage& coverage) {
    const int width = coverage.size.x;
    std::vector<Vec2> points(coverage.values.size(), kNowhere);
    for (int y = 1; y < coverage.size.y - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const std::uint8_t* at = &coverage.values[y * width + x];
            const bool inside = *at >= 128;
            const auto differs = [&](int step) { return (at[step] >= 128) != inside; };
            if (!differs(-1) && !differs(1) && !differs(-width) && !differs(width)) continue;
            // A pixel that is wholly in or out says nothing of where the edge is, unless its neighbour is no better.
            const auto whole = [&](int step) { return at[step] == 0 || at[step] == 255; };
            const auto sharpTo = [&](int step) { return differs(step) && whole(step); };
            if (whole(0) && !sharpTo(-1) && !sharpTo(1) && !sharpTo(-width) && !sharpTo(width)) continue;

            const auto slope = [&](int along, int across) {
                return 2 * (at[along] - at[-along]) + at[along + across] - at[-along + across] + at[along - across] -
                       at[-along - across];
            };
            const Vec2 inward = Normalized(Vec2(slope(1, width), slope(width, 1)));
            points[y * width + x] = Vec2(x, y) + inward * (0.5f - *at / 255.0f);
        }
    }
    return points;
}

/// Hands each pixel the nearest of its neighbours' points, down the picture (`step` 1) or up it (-1).
void Sweep(std::vector<Vec2>& points, Size size, int step) {
    const auto offer = [&](int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromX >= size.x || fromY < 0 || fromY >= size.y) return;
        Vec2& own = points[y * size.x + x];
        const Vec2 other = points[fromY * size.x + fromX];
        if (SquaredDistance(other, Vec2(x, y)) < SquaredDistance(own, Vec2(x, y))) own = other;
    };
    for (int y = step > 0 ? 0 : size.y - 1; y >= 0 && y < size.y; y += step) {
        for (int x = 0; x < size.x; ++x) {
            for (int side = -1; side <= 1; ++side) offer(x, y, x + side, y - step);
            offer(x, y, x - 1, y);
        }
        for (int x = size.x - 1; x >= 0; --x) offer(x, y, x + 1, y);
    }
}

}  // namespace

std::vector<std::uint8_t> DistanceField(const Coverage& coverage, int reduction, float spread) {
    std::vector<Vec2> nearest = EdgePoints(coverage);
    Sweep(nearest, coverage.size, 1);
    Sweep(nearest, coverage.size, -1);

    const Size size = coverage.size / reduction;
    std::vector<float> sums(size.x * size.y);
    for (int y = 0; y < size.y * reduction; ++y) {
        for (int x = 0; x < size.x * reduction; ++x) {
            const int pixel = y * coverage.size.x + x;
            const float distance = Length(nearest[pixel] - Vec2(x, y));
            sums[y / reduction * size.x + x / reduction] += coverage.values[pixel] >= 128 ? distance : -distance;
        }
    }
    const float toUnit = 1 / (2 * spread * reduction * reduction * reduction);
    std::vector<std::uint8_t> field(sums.size());
    std::ranges::transform(sums, field.begin(), [&](float sum) { return Clamp01(0.5f + sum * toUnit) * 255 + 0.5f; });
    return field;
}

}  // namespace zv::ui

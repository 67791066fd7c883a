/*
 * Paints one of a fixed set of prints in a livery's three colours. The main colour covers the
 * region first and the chosen print goes over it, so within a print the later layer hides the
 * earlier one. Sizes and places are mostly shares of the region, which lets one print fit regions
 * of different sizes.
 */
#include "content/modelling/livery.h"

#include "content/modelling/painter.h"

namespace zv::content {
namespace {

/// Fills everything below `edge(x)`, with both as shares of the region.
void FillBelow(Painter& painter, Color color, const std::function<float(float)>& edge) {
    // y grows downwards. The opacity is 0.5 on the edge and full half a unit below it, so the
    // border is softened over one unit, whatever the resolution. It replaces the alpha of `color`.
    const Vec2 size = painter.size();
    painter.Wash(
        [&](Vec2 point) { return Color(Vec3(color), Clamp01(0.5f + point.y - edge(point.x / size.x) * size.y)); });
}

/// Rises from 0 to 1 and falls again, `count` times across.
float Teeth(float x, float count) {
    // With a count of 2 it is 0 at x = 0, 1 at 0.25 and 0 again at 0.5. Even counts repeat in both
    // halves of the region.
    return 1 - std::abs(2 * glm::fract(x * count) - 1);
}

/// An accent stripe along an edge, and the second colour under it.
void PaintHem(Painter& painter, const Livery& livery, float stripe, const std::function<float(float)>& edge) {
    // The accent has to come first: the second colour then covers it from `stripe` further down,
    // leaving only a band of that height.
    FillBelow(painter, Rgb(livery.accent), edge);
    FillBelow(painter, Rgb(livery.second), [&](float x) { return edge(x) + stripe; });
}

void PaintSplats(Painter& painter, const Livery& livery) {
    const Vec2 size = painter.size();
    for (int i = 0; i < 8; ++i) {
        const Vec2 place((i + 0.5f) / 8, i % 2 == 0 ? 0.72f : 0.3f);
        // Colours run second, accent, accent, second and then repeat, so splats four apart, half
        // the width, match in colour, height and size. Only their seeds differ.
        const unsigned color = i % 4 == 1 || i % 4 == 2 ? livery.accent : livery.second;
        painter.Splat(place * size, size.y * (i % 2 == 0 ? 0.26f : 0.18f), Rgb(color), i);
    }
}

void PaintTiger(Painter& painter, Color color) {
    const Vec2 size = painter.size();
    for (int row = 0; row < 5; ++row) {
        // The marks at 0 and 1 are cut in half by the region's border and complete each other
        // where the two edges meet.
        for (const float side : {0.0f, 0.5f, 1.0f}) {
            const float y = 0.08f + 0.19f * row, reach = row % 2 == 0 ? 0.19f : 0.14f;
            painter.Polygon({size * Vec2(side - reach, y + 0.13f), size * Vec2(side, y - 0.03f),
                             size * Vec2(side + reach, y + 0.13f), size * Vec2(side, y + 0.08f)},
                            color);
        }
    }
}

void PaintDots(Painter& painter, Color color) {
    const Vec2 size = painter.size();
    // Eleven columns at steps of a tenth, so even rows have half a dot on both borders. Odd rows
    // shift by half a step, and the dots grow from 0.03 of the height in the top row to 0.078 in
    // the bottom one.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column <= 10; ++column)
            painter.Ellipse(size * Vec2((column + row % 2 * 0.5f) / 10, (row + 0.5f) / 5),
                            Vec2(size.y * (0.03f + 0.012f * row)), color);
}

void PaintPanels(Painter& painter, const Livery& livery) {
    const Vec2 size = painter.size();
    for (const float side : {0.0f, 0.5f, 1.0f}) {
        // The wider accent shape goes first and shows as a border of 0.025 on both sides of the
        // second colour.
        for (const auto& [width, color] : {std::pair(0.025f, livery.accent), std::pair(0.0f, livery.second)})
            painter.Polygon({size * Vec2(side - 0.04f - width, 0), size * Vec2(side + 0.04f + width, 0),
                             size * Vec2(side + 0.13f + width, 1), size * Vec2(side - 0.13f - width, 1)},
                            Rgb(color));
    }
}

}  // namespace

void PaintLivery(Painter& painter, const Livery& livery) {
    const Color second = Rgb(livery.second), accent = Rgb(livery.accent);
    painter.Fill(Rgb(livery.main));
    switch (livery.print) {
        case Print::Plain: return;
        case Print::Chevrons: return PaintHem(painter, livery, 0.1f, [](float x) { return 0.4f + 0.3f * Teeth(x, 2); });
        case Print::Hoops: return painter.Stripes(second, 0, 4, 0.45f);
        // Both layers share their centre lines, so 0.07 of a period of accent is left on either
        // side of the second colour.
        case Print::Sash: painter.Stripes(accent, 2, 1, 0.42f); return painter.Stripes(second, 2, 1, 0.28f);
        case Print::Splats: return PaintSplats(painter, livery);
        case Print::Camouflage: painter.Blotches(second, 8, 0.4f, 3); return painter.Blotches(accent, 8, 0.2f, 8);
        case Print::Tiger: return PaintTiger(painter, second);
        case Print::Checks: return painter.Checks(second, {16, 6});
        case Print::Dots: return PaintDots(painter, second);
        // Squaring the teeth narrows the tips, and the slower teeth make every third one taller:
        // the edge lies at 0.72 for x = 0, rises to about 0.40 at x = 1/24 and to 0.27 at x = 1/8.
        case Print::Flames:
            return PaintHem(painter, livery, 0.14f,
                            [](float x) { return 0.72f - Teeth(x, 12) * Teeth(x, 12) * (0.25f + 0.2f * Teeth(x, 4)); });
        case Print::Zigzag:
            return PaintHem(painter, livery, 0.1f, [](float x) { return 0.55f + 0.12f * Teeth(x, 10); });
        case Print::Waves:
            return PaintHem(painter, livery, 0.08f, [](float x) { return 0.58f + 0.05f * std::sin(x * 12 * kPi); });
        case Print::Panels: return PaintPanels(painter, livery);
    }
}

}  // namespace zv::content

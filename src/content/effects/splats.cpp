#include "content/effects/effects.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

// Splats are distance fields: a puddle, arms flung out of it and loose drops, melted together. Lengths are in radii of
// the picture.
namespace zv::content {
namespace {

constexpr int kCell = 128;
constexpr Size kCells{4, 2};
constexpr int kShapes = kCells.x * kCells.y;
constexpr float kPixel = 2.0f / kCell;
/// How far in from its edge the paint reaches full thickness.
constexpr float kRimWidth = 0.085f;
/// The distance that alpha covers on each side of the edge.
constexpr float kDistanceRange = 0.1f;
/// Clear of the edge of the picture, which is cut to an octagon.
constexpr float kFarthest = 0.94f;

struct Stroke {
    Vec2 from;
    Vec2 to;
    float fromRadius;
    float toRadius;
    /// How far it melts into its neighbours.
    float melt;
};

Vec2 Heading(float turns) {
    return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)};
}

std::vector<Stroke> StrokesOf(int shape) {
    Generator generator(shape + 40);
    const float puddle = 0.39f + 0.035f * (shape % 4);
    std::vector<Stroke> strokes{{{}, {}, puddle, puddle, 0.1f}};
    const int arms = 6 + shape * 5 % 6;
    for (int arm = 0; arm < arms; ++arm) {
        const Vec2 heading = Heading((arm + generator.Range(-0.26f, 0.26f)) / arms);
        const bool flung = (arm + shape) % 2 == 0 || generator.Value() < 0.2f;
        const float tip = flung ? generator.Range(0.065f, 0.115f) : generator.Range(0.08f, 0.14f);
        const float length = flung ? generator.Range(0.66f, kFarthest - tip) : puddle + generator.Range(0.03f, 0.13f);
        strokes.push_back({heading * puddle * 0.7f, heading * length, 0.075f, tip * 0.45f, 0.13f});
        strokes.push_back({heading * length, heading * length, tip, tip, 0.06f});
        if (flung) continue;
        const float drop = generator.Range(0.035f, 0.07f);
        const Vec2 at = heading * std::min(length + tip + generator.Range(0.13f, 0.26f), kFarthest - drop);
        strokes.push_back({at, at, drop, drop, 0.01f});
    }
    return strokes;
}

/// Positive inside the paint.
float Depth(const std::vector<Stroke>& strokes, Vec2 point) {
    float depth = -1;
    for (const Stroke& stroke : strokes) {
        const Vec2 along = stroke.to - stroke.from;
        const float t = Clamp01(glm::dot(point - stroke.from, along) / (glm::dot(along, along) + 1e-9f));
        const float own = Lerp(stroke.fromRadius, stroke.toRadius, t) - Length(point - stroke.from - along * t);
        const float overlap = std::max(stroke.melt - std::abs(own - depth), 0.0f) / stroke.melt;
        depth = std::max(depth, own) + overlap * overlap * stroke.melt / 4;
    }
    return depth;
}

/// A rounded rim, and a ripple where the ball struck.
Color Texel(Vec2 point, float depth, Vec2 outward) {
    const float rim = 1 - Clamp01(depth / kRimWidth);
    const float ripple = std::sin(Length(point) * 24) * 0.42f * SmoothStep(depth / 0.2f - 0.4f);
    const Vec2 slope = outward * rim + Normalized(point) * ripple;
    return {slope * 0.5f + 0.5f, 1 - rim * rim, 0.5f + depth / (2 * kDistanceRange)};
}

Bitmap PaintShape(int shape) {
    const std::vector<Stroke> strokes = StrokesOf(shape);
    const auto pointAt = [](int x, int y) { return (Vec2(x, y) + 0.5f) * kPixel - 1.0f; };
    std::vector<float> depths;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) depths.push_back(Depth(strokes, pointAt(x, y)));
    }
    const auto depthAt = [&](int x, int y) {
        return depths[std::clamp(y, 0, kCell - 1) * kCell + std::clamp(x, 0, kCell - 1)];
    };
    Bitmap cell({kCell, kCell});
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const Vec2 fall(depthAt(x - 1, y) - depthAt(x + 1, y), depthAt(x, y - 1) - depthAt(x, y + 1));
            cell.at(x, y) = Texel(pointAt(x, y), depthAt(x, y), fall / (2 * kPixel));
        }
    }
    return cell;
}

Size CellOf(int shape) {
    return {shape % kCells.x, shape / kCells.x};
}

Bitmap PaintSheet() {
    Bitmap sheet(kCells * kCell);
    for (int shape = 0; shape < kShapes; ++shape) sheet.Paste(PaintShape(shape), CellOf(shape) * kCell);
    return sheet;
}

}  // namespace

std::vector<Splat> Splats(Color color) {
    static const MaterialPtr kWetPaint =
        NewMaterial({.name = "Paint",
                     .shading = Shading::Paint,
                     .blend = Blend::Alpha,
                     .texture = Texture::Lazy(kCells * kCell, PaintSheet, Texture::Wrap::Clamp, Texture::Kind::Data),
                     .gloss = 0.3f,
                     // Keeps paint the loudest thing on screen in shade and at night.
                     .glow = 0.66f});
    std::vector<Splat> splats;
    for (int shape = 0; shape < kShapes; ++shape) {
        const Vec2 cell = CellOf(shape);
        splats.push_back({kWetPaint, {cell / Vec2(kCells), (cell + 1.0f) / Vec2(kCells)}, color});
    }
    return splats;
}

std::vector<Splat> AllSplats() {
    std::vector<Splat> all;
    for (const Color color : kPaintColors) std::ranges::copy(Splats(color), std::back_inserter(all));
    return all;
}

}  // namespace zv::content

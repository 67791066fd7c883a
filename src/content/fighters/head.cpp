#include "content/fighters/head.h"

namespace zv::content::fighters {
namespace {

constexpr float kLensDegrees = 64;

/// A point `degrees` round from the nose; positive is to the right of someone who looks at the face.
Vec3 RoundHead(float degrees, float radius, float y) {
    return {-std::sin(Radians(degrees)) * radius, y, std::cos(Radians(degrees)) * radius};
}

/// One upright slice of the lens: how far it is from the nose, as a share of the way, and its top and bottom.
struct LensSlice {
    float across, top, bottom;
};
constexpr LensSlice kLensSlices[] = {{0, 0.085f, -0.032f},
                                     {0.24f, 0.092f, -0.068f},
                                     {0.55f, 0.096f, -0.076f},
                                     {0.85f, 0.082f, -0.058f},
                                     {1, 0.045f, -0.018f}};
constexpr int kLensColumns = 2 * (static_cast<int>(std::size(kLensSlices)) - 1);

Vec3 OnLens(int column, float down) {
    const int fromNose = column - kLensColumns / 2;
    const LensSlice& slice = kLensSlices[std::abs(fromNose)];
    const float y = Lerp(slice.top, slice.bottom, down);
    return RoundHead(Sign(fromNose) * slice.across * kLensDegrees, 0.252f - 2.2f * y * y, y);
}

Shape Lens() {
    Shape lens = Surface(kLensColumns, 2, [](float u, float v) { return OnLens(RoundToInt(u * kLensColumns), v); });
    for (ShapeVertex& vertex : lens.vertices) {
        vertex.uv = {0.5f - Yaw(vertex.position) / (2 * kLensDegrees), InverseLerp(0.096f, -0.076f, vertex.position.y)};
    }
    return lens.Mapped(kVisor);
}

/// A ridge along the lens's edge, whose outer slope runs back into the head.
Shape LensFrame() {
    constexpr int kCount = 2 * (kLensColumns + 1);
    const auto edge = [](int i) {
        i = (i + kCount) % kCount;
        return i <= kLensColumns ? OnLens(i, 0) : OnLens(kCount - 1 - i, 1);
    };
    return Surface(kCount, 3, [&](float u, float v) {
        // Away from the lens, and out from the head.
        constexpr Vec2 kProfile[] = {{0.026f, -0.05f}, {0.022f, 0.008f}, {0.005f, 0.016f}, {-0.005f, -0.004f}};
        const int i = RoundToInt(u * kCount);
        const Vec3 out = Normalized(Flat(edge(i)));
        const Vec3 away = Normalized(Cross(edge(i + 1) - edge(i - 1), out));
        const Vec2 offset = kProfile[RoundToInt(v * 3)];
        return edge(i) + away * offset.x + out * offset.y;
    });
}

Shape Strap(float radius) {
    return Surface(10, 3, [&](float u, float v) {
        constexpr Vec2 kProfile[] = {{-0.03f, 0.05f}, {0.012f, 0.04f}, {0.012f, -0.018f}, {-0.03f, -0.028f}};
        const Vec2 offset = kProfile[RoundToInt(v * 3)];
        const float girth = u == 0 || u == 1 ? 0.232f : radius;
        return RoundHead(Lerp(kLensDegrees, 360 - kLensDegrees, u), girth + offset.x, offset.y);
    });
}

}  // namespace

Shape Face() {
    // Full cheeks, lit as if they faced ahead: a chin in its own shadow looks glum.
    Shape skull = Ball(1, 16).Warped([](Vec3 p) {
        const float fullness = 1 + 0.3f * p.y * std::min(p.y, 0.0f);
        return p * Vec3(fullness, 1, fullness) * 0.213f;
    });
    for (ShapeVertex& vertex : skull.vertices)
        vertex.normal = Normalized(vertex.normal + kUp * std::max(0.0f, -0.85f * vertex.normal.y));
    const Shape nose = Dome({0.034f, 0.036f, 0.028f}, 6).Along(kForward).At({0, -0.074f, 0.207f});
    return Cloth(skull.Clipped({}, kForward).Projected(-kRight), kFace) +
           Cloth(skull.Clipped({}, -kForward).Clipped({}, -kUp) + nose, kSkin);
}

Shape Goggles(Rect frame, float strapRadius, Rect strap) {
    return Lens() + LensFrame().Mapped(frame) + Cloth(Strap(strapRadius), strap);
}

Shape MouthGuard() {
    const Shape guard = Surface(10, 4, [](float u, float v) {
        // Height, radius at the cheeks, and how far the middle juts out.
        constexpr Vec3 kProfile[] = {{-0.045f, 0.208f, 0.03f},
                                     {-0.11f, 0.222f, 0.06f},
                                     {-0.175f, 0.185f, 0.085f},
                                     {-0.235f, 0.125f, 0.085f},
                                     {-0.225f, 0.05f, 0}};
        const Vec3 row = kProfile[RoundToInt(v * 4)];
        const float across = 2 * u - 1;
        return RoundHead(across * 100, row.y + row.z * std::pow(1 - std::abs(across), 1.5f), row.x);
    });
    return guard.Mapped(kMask);
}

Shape Shell(float radius, float browDegrees, float napeDegrees) {
    constexpr int kRows = 6;
    return Surface(18, kRows, [=](float u, float v) {
        const float fromNose = 180 - std::abs(180 - 360 * u);
        const float reach = Lerp(browDegrees, napeDegrees, SmoothStep(InverseLerp(56, 92, fromNose)));
        // The last row turns inward and gives the edge its thickness.
        const float down = Radians(reach * Clamp01(v * kRows / (kRows - 1)));
        const float size = v == 1 ? kHeadRadius * 0.7f : radius;
        return RoundHead(360 * u, size * std::sin(down), size * std::cos(down));
    });
}

Shape Helmet() {
    return Shell(0.25f, 66, 128).Projected(kRight, kForward).Mapped(kHelmet);
}

Shape EarCups(Rect color, float radius, float out) {
    const Shape cup = Lathe({{radius, -0.04f}, {radius, 0.025f}, {radius * 0.6f, 0.05f}, {0, 0.055f}}, 10, 80);
    return cup.Along(kRight).At({out, -0.005f, 0}).Mapped(color).Paired();
}

Shape Peak(float length, Rect color) {
    const Shape peak = Surface(6, 3, [=](float u, float v) {
        constexpr Vec2 kProfile[] = {{0, 0.035f}, {1, 0.012f}, {1, -0.008f}, {0, -0.01f}};
        const Vec2 row = kProfile[RoundToInt(v * 3)];
        const float across = 2 * u - 1;
        return RoundHead(
            across * 62,
            0.19f + row.x * (0.03f + length * (1 - across * across * across * across) * (1 - 0.3f * across * across)),
            0.135f + row.y - 0.025f * across * across * row.x);
    });
    return peak.Mapped(color);
}

Shape Fin(std::vector<Vec2> outline, float width, Rect color) {
    return ExtrudeSide(std::move(outline), width, width * 0.3f).Mapped(color);
}

Shape Lock(const std::vector<Knot>& path, int sides, int steps) {
    return Tube(path, sides, steps).Mapped(kHair).Painted(Color(1, 1, 1, 0.5f));
}

Shape Fringe() {
    // Modelled lying on the brow, then swung round the crown.
    const Shape lock = Lock({{{0, -0.11f, -0.04f}, 0},
                             {{0, -0.04f, 0.02f}, 0.062f},
                             {{0.01f, 0.03f, 0.03f}, 0.066f},
                             {{0.045f, 0.125f, 0}, 0}},
                            6, 1)
                           .Scaled({1, 1, 0.55f})
                           .Turned({0, 0, 180})
                           .At({0, 0, 0.25f})
                           .Turned({-47, 0, 0});
    Shape fringe;
    for (const float yaw : {-48.0f, -16.0f, 16.0f, 48.0f}) fringe += lock.Turned({0, yaw, 0});
    return fringe;
}

Shape Beard() {
    const Shape beard = Surface(8, 3, [](float u, float v) {
        // Height at the chin and at the ears, and the radius at the chin.
        constexpr Vec3 kProfile[] = {
            {-0.165f, -0.02f, 0.15f}, {-0.175f, -0.06f, 0.215f}, {-0.27f, -0.15f, 0.22f}, {-0.35f, -0.19f, 0.15f}};
        const Vec3 row = kProfile[RoundToInt(v * 3)];
        const float across = 2 * u - 1, toEar = SmoothStep(InverseLerp(0.2f, 0.8f, std::abs(across)));
        return RoundHead(across * 90, Lerp(row.z, v == 0 ? 0.205f : row.z, toEar), Lerp(row.x, row.y, toEar));
    });
    return Cloth(beard.TwoSided(), kHair);
}

}  // namespace zv::content::fighters

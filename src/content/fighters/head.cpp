#include "content/fighters/head.h"

#include <algorithm>
#include <functional>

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

/// The lens bulges most across its middle.
float LensRadius(float y) {
    return 0.252f - 2.2f * y * y;
}

Vec3 OnLens(int column, float down) {
    const int fromNose = column - kLensColumns / 2;
    const LensSlice& slice = kLensSlices[std::abs(fromNose)];
    const float y = Lerp(slice.top, slice.bottom, down);
    return RoundHead(Sign(fromNose) * slice.across * kLensDegrees, LensRadius(y), y);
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

/// The skull of `Face`: a ball with full cheeks, which widen it below the middle by this factor at a height `up` of
/// its radius.
constexpr float kSkullRadius = 0.213f;
float Fullness(float up) {
    return 1 + 0.3f * up * std::min(up, 0.0f);
}

Shape Strap(float radius) {
    return Surface(8, 3, [&](float u, float v) {
        constexpr Vec2 kProfile[] = {{-0.03f, 0.05f}, {0.012f, 0.04f}, {0.012f, -0.018f}, {-0.03f, -0.028f}};
        const Vec2 offset = kProfile[RoundToInt(v * 3)];
        const float girth = u == 0 || u == 1 ? 0.232f : radius;
        return RoundHead(Lerp(kLensDegrees, 360 - kLensDegrees, u), girth + offset.x, offset.y);
    });
}

// The moving face. Lids close over the eyes printed on the lens and a mouth opens over the painted one; at rest every
// part lies folded flat, so a face looks as painted until an expression unfolds it.

/// How far a lid's edge comes over the lens, as a share of the lens's height, at the nose, at the temple and, in
/// addition, in the middle; and the width of the dark line along its edge.
struct LidPose {
    float inner = 0, outer = 0, arch = 0, lash = 0;

    float At(float across) const { return Lerp(inner, outer, across) + arch * std::sin(kPi * across); }
};

/// A mouth round the middle of the painted one, in metres: half its width, how far its lips part upward and downward,
/// how far its corners rise, how much of its height the teeth fill, and how wide the skin that hides the painted
/// mouth is spread, as a share.
struct MouthPose {
    float width = 0.05f, top = 0, bottom = 0, corners = 0;
    float upperTeeth = 0, lowerTeeth = 0;
    float cover = 0;
};

struct Expression {
    std::string_view name;
    LidPose upperLid, lowerLid;
    MouthPose mouth;
};

// Each with its upper lid, lower lid and mouth. "Aim" squints, "Angry" draws the lids down at the nose, "HappyEyes"
// pushes the lower lids up into crescents; the rest are mouths.
constexpr Expression kExpressions[] = {
    {"A", {}, {}, {0.04f, 0.018f, 0.048f, 0, 0.008f, 0, 1}},
    {"Angry", {0.5f, 0.02f, 0, 0.05f}, {0.06f, 0.06f, 0, 0.03f}, {}},
    {"CloseEyes", {0.5f, 0.5f, 0.14f, 0.09f}, {0.52f, 0.52f, 0, 0}, {}},
    {"E", {}, {}, {0.058f, 0.008f, 0.014f, 0.004f, 0.006f, 0.005f, 1}},
    {"M", {}, {}, {0.036f, 0.002f, 0.002f, 0, 0, 0, 1}},
    {"Aim", {0.38f, 0.38f, 0.04f, 0.06f}, {0.2f, 0.2f, 0.02f, 0.04f}, {}},
    {"AngryMouth", {}, {}, {0.064f, 0.022f, 0.024f, -0.014f, 0.017f, 0.015f, 1}},
    {"Happy", {}, {}, {0.058f, 0.004f, 0.04f, 0.016f, 0.009f, 0, 1}},
    {"HappyEyes", {0.12f, 0.12f, 0, 0}, {0.28f, 0.28f, 0.26f, 0.06f}, {}},
    {"O", {}, {}, {0.022f, 0.024f, 0.028f, 0, 0, 0, 1}},
};

// How far round from the nose a lid reaches, in degrees; and how far above the lens it slides, so that its straight
// path from open to shut never sinks into the curve.
constexpr float kLidReach = 46;
constexpr float kLidLift = 0.008f;
constexpr int kLidColumns = 5;

/// A grid that keeps all its triangles however flat it folds, so that every expression has the same vertices. The
/// head is round about its middle, so the way out from there does for the normals.
Shape FoldingSurface(int columns, int rows, const std::function<Vec3(float u, float v)>& point) {
    Shape grid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            ShapeVertex& vertex = grid.vertices.emplace_back();
            vertex.uv = {static_cast<float>(column) / columns, static_cast<float>(row) / rows};
            vertex.position = point(vertex.uv.x, vertex.uv.y);
            vertex.normal = Normalized(vertex.position);
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t above = row * (columns + 1) + column, below = above + columns + 1;
            grid.indices.insert(grid.indices.end(), {above, above + 1, below, above + 1, below + 1, below});
        }
    }
    return grid;
}

/// A point on the lens between its slices, `across` a share of its half width.
Vec3 OverLens(float across, float down, float lift) {
    std::size_t i = 0;
    while (i + 2 < std::size(kLensSlices) && kLensSlices[i + 1].across < across) ++i;
    const LensSlice &from = kLensSlices[i], &to = kLensSlices[i + 1];
    const float k = Clamp01(InverseLerp(from.across, to.across, across));
    const float y = Lerp(Lerp(from.top, to.top, k), Lerp(from.bottom, to.bottom, k), Clamp01(down));
    return RoundHead(across * kLensDegrees, LensRadius(y) + lift, y);
}

/// The right eye's lid, from `from(across)` to `to(across)` down the lens.
Shape LidStrip(const std::function<float(float)>& from, const std::function<float(float)>& to, float lift) {
    return FoldingSurface(kLidColumns, 1, [&](float u, float v) {
        const float across = u * kLidReach / kLensDegrees;
        return OverLens(across, Lerp(from(u), to(u), v), lift);
    });
}

/// In the tint of the lens above its eyes, whatever the suit prints there, and a shade darker, so that a lid shows.
Shape Tinted(Shape lid) {
    constexpr float kAboveTheEyes = 0.04f;
    for (ShapeVertex& vertex : lid.vertices)
        vertex.uv = {0.5f - Yaw(vertex.position) / (2 * kLensDegrees), kAboveTheEyes};
    return lid.Mapped(kVisor).Painted(Color(0.88f, 0.88f, 0.88f, 0.8f));
}

Shape Lids(const Expression& pose) {
    const LidPose &upper = pose.upperLid, &lower = pose.lowerLid;
    const auto top = [](float) { return 0.0f; };
    const auto bottom = [](float) { return 1.0f; };
    const auto upperEdge = [&](float u) { return upper.At(u); };
    // A stroke that thins away to nothing at the nose and the temple, so that each eye has its own.
    const auto thickness = [](float u) { return std::sin(kPi * u); };
    const auto upperLash = [&](float u) { return upper.At(u) + upper.lash * thickness(u); };
    const auto lowerEdge = [&](float u) { return 1 - lower.At(u); };
    const auto lowerLash = [&](float u) { return 1 - lower.At(u) - lower.lash * thickness(u); };
    // The upper lid lies over the lower, and the lines over both.
    const Shape eye = Tinted(LidStrip(top, upperEdge, kLidLift)) +
                      LidStrip(upperEdge, upperLash, kLidLift + 0.0015f).Mapped(kRubber) +
                      Tinted(LidStrip(lowerEdge, bottom, kLidLift - 0.001f)) +
                      LidStrip(lowerLash, lowerEdge, kLidLift + 0.001f).Mapped(kRubber);
    return eye.Paired();
}

// Round the middle of the painted mouth.
constexpr Vec2 kMouth{0, -0.122f};

/// On the skull's front, `lift` out from it.
Vec3 OnSkull(Vec2 at, float lift) {
    const float up = at.y / kSkullRadius;
    const float round = kSkullRadius * Fullness(up) * std::sqrt(1 - up * up);
    const Vec3 point(at.x, at.y, std::sqrt(std::max(round * round - at.x * at.x, 0.0f)));
    return point + Normalized(point) * lift;
}

/// How open a lip is at `x`, a share of the mouth's half width: fully in the middle, pointed at the corners.
float Lip(float x) {
    constexpr float kSquareness = 2.5f;
    return std::pow(1 - std::pow(std::abs(x), kSquareness), 1 / kSquareness);
}

/// A patch of the mouth, `x` from the right corner to the left, between two heights at each point across.
Shape MouthStrip(float halfWidth, const std::function<Vec2(float x)>& heights, float lift, int columns) {
    return FoldingSurface(columns, 1, [&](float u, float v) {
        const float x = 1 - 2 * u;
        const Vec2 band = heights(x);
        return OnSkull(kMouth + Vec2(x * halfWidth, Lerp(band.x, band.y, v)), lift);
    });
}

Shape MouthParts(const MouthPose& pose) {
    const auto upperLip = [&](float x) { return pose.corners * x * x + pose.top * Lip(x); };
    const auto lowerLip = [&](float x) { return pose.corners * x * x - pose.bottom * Lip(x); };
    const auto inside = [&](float x) { return Vec2(upperLip(x), lowerLip(x)); };
    const auto upperTeeth = [&](float x) { return Vec2(upperLip(x), upperLip(x) - pose.upperTeeth * Lip(x)); };
    const auto lowerTeeth = [&](float x) { return Vec2(lowerLip(x) + pose.lowerTeeth * Lip(x), lowerLip(x)); };
    // Over the painted mouth, whichever it is, with the chin's skin.
    const auto skin = [&](float x) { return Vec2(0.022f, -0.042f) * Lip(x) * pose.cover; };
    const Color mouth = Rgb(0x6b2233, 0.3f), teeth = Color(1, 1, 1, 0.6f);
    return Cloth(MouthStrip(0.078f * pose.cover, skin, 0.004f, 6), kSkin) +
           MouthStrip(pose.width, inside, 0.006f, 8).Mapped(kChalk).Painted(mouth) +
           MouthStrip(pose.width * 0.86f, upperTeeth, 0.007f, 4).Mapped(kChalk).Painted(teeth) +
           MouthStrip(pose.width * 0.86f, lowerTeeth, 0.007f, 4).Mapped(kChalk).Painted(teeth);
}

/// Whether the head wears the goggles' lens itself, and not just a picture from its panel.
bool WearsLens(const Shape& head) {
    const Vec3 topMiddle = OnLens(kLensColumns / 2, 0);
    return std::ranges::any_of(head.vertices, [&](const ShapeVertex& vertex) {
        return kVisor.Contains(vertex.uv) && Distance(vertex.position, topMiddle) < 1e-5f;
    });
}

/// Whether it shows the painted face.
bool WearsFace(const Shape& head) {
    return std::ranges::any_of(head.vertices, [](const ShapeVertex& vertex) { return kFace.Contains(vertex.uv); });
}

}  // namespace

Shape Face() {
    // Full cheeks, lit as if they faced ahead: a chin in its own shadow looks glum.
    Shape skull = Ball(1, 16).Warped([](Vec3 p) { return p * Vec3(Fullness(p.y), 1, Fullness(p.y)) * kSkullRadius; });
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
    return Surface(16, kRows, [=](float u, float v) {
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
    const Shape cup = Lathe({{radius, -0.04f}, {radius, 0.025f}, {radius * 0.6f, 0.05f}, {0, 0.055f}}, 8, 80);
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
                            5, 1)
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

MovingFace MovingFaceOf(const Shape& head) {
    const bool lids = WearsLens(head), mouth = WearsFace(head);
    MovingFace face;
    if (!lids && !mouth) return face;
    const auto parts = [&](const Expression& pose) {
        Shape shape;
        if (lids) shape += Lids(pose);
        if (mouth) shape += MouthParts(pose.mouth);
        return shape;
    };
    face.rest = parts({});
    for (const Expression& expression : kExpressions) face.expressions.push_back({expression.name, parts(expression)});
    return face;
}

}  // namespace zv::content::fighters

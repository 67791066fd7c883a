/*
 * Paints the skin of a gun and shapes the pieces that guns are assembled from. `PaintSkin` lays
 * out print, window and flat swatches in one texture, and each piece maps its surface to one of
 * those areas, so a new livery recolours it without new geometry. Pieces round the barrel go
 * through `Spun`, which centres them on the bore, and `Lowered` then shifts those that belong
 * above or below it. The painted bands and the rectangles in the header have to change together.
 */
#include "content/guns/gun_parts.h"

#include "content/modelling/painter.h"

namespace zv::content::guns {
namespace {

constexpr Color kRubberColor = Rgb(0x454a6b);

// Projects texture coordinates onto the part, then squeezes them into `color`. A swatch has no
// size, so every corner lands on one point and the part comes out in a single flat colour.
Shape Dyed(const Shape& part, Rect color) {
    return part.Projected(kForward).Mapped(color);
}

// Takes fractions of the window, not of the skin: x 0.22 becomes 0.01 + 0.98 * 0.22, about 0.226.
Rect PartOfWindow(Vec2 from, Vec2 to) {
    return {kWindow.min + kWindow.size() * from, kWindow.min + kWindow.size() * to};
}

/// A jar of balls between a lid and a base in the gun's colours.
void PaintWindow(Painter& painter, const Livery& livery, Color paint) {
    const Vec2 size = painter.size();
    const Color shade(Vec3(paint) * 0.45f, 1);
    painter.Gradient(Lerp(paint, kWhite, 0.8f), shade);
    painter.Rectangle({0, size.y * 0.42f}, size, shade);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Odd rows move half a step sideways, so the balls look packed, and the last one there
            // lies past the right edge at 7.5 / 7. The column term varies the height a little.
            const Vec2 centre = size * Vec2((column + row % 2 * 0.5f) / 7, 0.4f + 0.19f * row + 0.03f * (column % 3));
            // Picks every fourth ball as a pale one, two columns further along in the middle row:
            // columns 0 and 4, then 2 and 6, then 0 and 4.
            const Color ball = (column + row * 2) % 4 == 0 ? Lerp(paint, kWhite, 0.6f) : paint;
            // Drawn from back to front: a dark rim one pixel larger, the ball, then a small
            // highlight.
            painter.Ellipse(centre, {9.5f, 8}, shade);
            painter.Ellipse(centre, {8.5f, 7}, ball);
            painter.Ellipse(centre - Vec2(2.5f), {2.5f, 2}, Rgb(0xffffff, 0.8f));
        }
    }
    // The lid and the base come last, to cover the balls that reach into them. The lowest centres
    // are at 0.84, right on the base's edge.
    painter.Rectangle({0, 0}, size * Vec2(1, 0.17f), Rgb(livery.main));
    painter.Rectangle(size * Vec2(0, 0.84f), size, Rgb(livery.main));
}

}  // namespace

void PaintSkin(Painter& painter, const Livery& livery, Color paint) {
    const Vec2 size = painter.size();
    const Color swatches[] = {Rgb(livery.main), Rgb(livery.second), Rgb(livery.accent), paint,
                              kRubberColor,     Rgb(0xb9c4d8),      Rgb(0xfafaff),      Rgb(0x7fe7ff)};
    // The swatches are first painted over the full height. The print and the window then cover all
    // but the bottom eighth, where `Swatch` reads at 0.94, close to the middle of what is left.
    for (int i = 0; i < 8; ++i)
        painter.Rectangle(size * Vec2(i / 8.0f, 0), size * Vec2((i + 1) / 8.0f, 1), swatches[i]);
    // The bands end at 0.375 and 0.875, while `kPrint` and `kWindow` stop 0.01 short of them,
    // which keeps neighbouring colours from bleeding in at the edges.
    painter.Within({{0, 0}, size * Vec2(1, 0.375f)});
    PaintLivery(painter, livery);
    painter.Within({size * Vec2(0, 0.375f), size * Vec2(1, 0.875f)});
    PaintWindow(painter, livery, paint);
}

Shape Block(float back, float front, float y, float height, float width, Rect color) {
    // Tied to the shortest side and below half of it, so roundings from opposite sides can't meet.
    // A block 0.035 long gets a radius of 0.0098. `front` must be greater than `back`.
    const float radius = 0.28f * std::min({width, height, front - back});
    return Dyed(RoundedBox({width, height, front - back}, radius).At({0, y, (back + front) / 2}), color);
}

Shape Receiver(float back, float front, float height, float width) {
    // The rounding is fixed here, so each side has to stay longer than 0.064.
    return Dyed(RoundedBox({width, height, front - back}, 0.032f, 2).At({0, kBoreHeight, (back + front) / 2}), kPrint);
}

Shape Plate(std::vector<Vec2> outline, float width, Rect color) {
    return Dyed(ExtrudeSide(std::move(outline), width, std::min(0.012f, width * 0.25f)), color);
}

Shape Spun(const std::vector<Vec2>& profile, Rect color, int sides) {
    // The profile is turned round an upright axis and then laid along z, which makes its second
    // number the z position, before it is lifted to the bore.
    return Dyed(Lathe(profile, sides, 62).Along(kForward).At({0, kBoreHeight, 0}), color);
}

Shape Pipe(float back, float front, float radius, Rect color, int sides) {
    return Spun({{0, back}, {radius, back}, {radius, front}, {0, front}}, color, sides);
}

Shape Hoop(float z, float radius, float thickness, Rect color) {
    // The profile stops at 0.4 of the radius and leaves the middle open, so something inside has
    // to fill the hole.
    return Spun({{radius * 0.4f, z - thickness * 0.7f},
                 {radius, z - thickness * 0.4f},
                 {radius, z + thickness * 0.4f},
                 {radius * 0.4f, z + thickness * 0.7f}},
                color);
}

Shape Nozzle(float front, float length, float radius, float flare, Rect color) {
    // `radius * flare` must exceed 0.013, or the bore has no width. `length` should be over 0.018
    // to keep the profile's points in order. The paint starts at the bore's own edge, so no gap
    // shows, and sinks 0.025 inwards.
    const float lip = radius * flare, bore = lip - 0.013f;
    return Spun({{radius * 0.5f, front - length},
                 {radius, front - length + 0.01f},
                 {lip, front - 0.008f},
                 {bore, front}},
                color) +
           Spun({{bore, front}, {0, front - 0.025f}}, kPaint);
}

Shape Lowered(const Shape& part, float drop) {
    return part.At({0, -drop, 0});
}

Shape Grip(Rect color) {
    const Shape guard =
        Tube({{{0, -0.012f, 0.02f}, 0.009f}, {{0, -0.004f, 0.095f}, 0.009f}, {{0, 0.07f, 0.11f}, 0.009f}}, 4, 2);
    return RoundedBox({0.055f, 0.18f, 0.072f}, 0.02f).Turned({14, 0, 0}).At({0, -0.005f, 0}).Mapped(color) +
           guard.Mapped(kRubber) + Cone(0.014f, 0.05f, 4).Turned({160, 0, 0}).At({0, 0.065f, 0.055f}).Mapped(kAccent);
}

Shape ForeGrip(Rect color) {
    // Stands at the point that a `Design` uses by default for the left hand, so moving one without
    // the other takes the hand off the grip.
    return Lathe({{0, -0.09f}, {0.033f, -0.08f}, {0.025f, -0.05f}, {0.029f, 0.1f}}, 8, 80)
        .At(kLongGunLeftGrip)
        .Mapped(color);
}

Shape Pump(Rect color) {
    std::vector<Vec2> profile{{0, 0.16f}};
    // Radii alternate between ridge and groove. Seven points from z 0.165 to 0.333 begin and end
    // on a ridge, and the points at radius 0 close both ends.
    for (int i = 0; i < 7; ++i) profile.emplace_back(i % 2 == 0 ? 0.048f : 0.04f, 0.165f + 0.028f * i);
    profile.emplace_back(0, 0.34f);
    return Lowered(Spun(profile, color, 8), 0.07f);
}

Shape Hopper(float z, float size) {
    const Vec3 radii = Vec3(0.062f, 0.062f, 0.115f) * size;
    // Adding `radii.y` keeps the egg's underside at y 0.195 for any size. The neck reaches up to
    // 0.22 and so always ends inside it.
    const Vec3 centre(0, 0.195f + radii.y, z - radii.z * 0.25f);
    const Shape lid = Dome({0.04f * size, 0.022f, 0.045f * size}, 8).At(centre + Vec3(0, radii.y * 0.84f, -0.01f));
    return Dyed(Egg({radii.x, radii.z, radii.y}, 12).Along(kForward).At(centre), kWindow) + lid.Mapped(kAccent) +
           Rod({0, kBoreHeight, z}, {0, 0.22f, z}, 0.023f).Mapped(kRubber);
}

Shape Globe(Vec3 centre, float radius) {
    // Uses only the middle 56% of the window, which is nearly square on a square skin, so the
    // painted balls aren't squashed.
    return Dyed(Ball(radius, 12).At(centre), PartOfWindow({0.22f, 0}, {0.78f, 1})) +
           Dome(Vec3(0.45f, 0.3f, 0.45f) * radius, 8).At(centre + kUp * radius * 0.86f).Mapped(kAccent) +
           Cylinder(radius * 0.6f, radius * 0.5f, 8).At(centre - kUp * radius * 0.95f).Mapped(kSecond);
}

Shape Tank(float front, Rect color, float radius) {
    const float back = -0.3f;
    const Shape bottle = Spun({{0, back},
                               {radius * 0.75f, back + 0.012f},
                               {radius, back + 0.045f},
                               {radius, front - 0.07f},
                               {radius * 0.45f, front - 0.025f}},
                              color);
    // The neck starts slightly inside the bottle to hide the joint, and the pale band stands 0.003
    // proud of the surface so that the two don't flicker. `front` has to lie beyond -0.185 for the
    // bottle's profile to run forwards.
    return Lowered(bottle + Pipe(front - 0.03f, front + 0.02f, 0.023f, kSteel, 6) +
                       Spun({{radius + 0.003f, back + 0.06f}, {radius + 0.003f, back + 0.09f}}, kChalk),
                   0.02f);
}

Shape Stock(float front, Rect color) {
    return Plate({{front + 0.02f, 0.15f}, {-0.28f, 0.145f}, {-0.28f, 0}, {-0.23f, 0}, {front + 0.02f, 0.085f}}, 0.06f,
                 color) +
           Block(-0.3f, -0.265f, 0.072f, 0.17f, 0.07f, kRubber);
}

Shape Scope(float back, float front, float radius, Rect color) {
    const float waist = radius * 0.62f, lens = radius - 0.008f;
    const Shape tube = Spun({{0, back},
                             {radius * 0.85f, back},
                             {waist, back + 0.06f},
                             {waist, front - 0.09f},
                             {radius, front - 0.045f},
                             {radius, front},
                             {lens, front}},
                            color) +
                       Spun({{lens, front}, {0, front + 0.012f}}, kGlass);
    // A negative drop raises the tube: its axis ends up at 0.115 + 0.075 + `radius`, so the widest
    // part rests at y 0.19 for any radius. The mount below needs a scope longer than 0.16.
    return Lowered(tube, -0.075f - radius) + Block(back + 0.07f, front - 0.09f, 0.185f, 0.06f, 0.03f, kRubber);
}

Shape Sight(float z, float base, Rect color) {
    return Dyed(
        ExtrudeSide({{z - 0.04f, base}, {z + 0.02f, base}, {z + 0.015f, base + 0.05f}, {z - 0.005f, base + 0.05f}},
                    0.018f),
        color);
}

Shape Drum(Vec3 centre, float radius, float width, Rect color) {
    // Slightly wider than the drum, so it sticks out 0.005 on each side instead of being buried in
    // it.
    const Shape window = Cylinder(radius * 0.72f, width + 0.01f, 10).Along(kRight).At(centre);

    return Cylinder(radius, width, 12, 0.014f).Along(kRight).At(centre).Mapped(color) +
           Dyed(window, PartOfWindow({0.33f, 0.32f}, {0.67f, 0.82f}));
}

Shape Bipod(float z, Rect color) {
    const Vec3 foot(0.07f, -0.04f, z + 0.07f);
    // One leg and its foot are built on the +x side, and `Paired` adds the mirrored ones.
    return (Rod({0, kBoreHeight, z}, foot, 0.011f, 5).Mapped(kSteel) + Ball(0.022f, 6).At(foot).Mapped(color)).Paired();
}

Shape Hose(const std::vector<Vec3>& points, Rect color) {
    std::vector<Knot> knots;
    for (const Vec3& point : points) knots.push_back({point, 0.013f});
    return Tube(knots, 5, 3).Mapped(color);
}

}  // namespace zv::content::guns

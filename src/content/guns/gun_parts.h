#pragma once

#include "content/modelling/livery.h"
#include "content/modelling/primitives.h"
#include "content/rig/rig.h"

// The pieces that markers are put together from, in the gun's own space. Their colours come from the gun's skin.
namespace zv::content::guns {

inline constexpr float kBoreHeight = 0.115f;

/// A skin has the print at the top, then the hopper's window, then a row of flat colours.
inline constexpr Rect kPrint{{0.01f, 0.01f}, {0.99f, 0.365f}};
inline constexpr Rect kWindow{{0.01f, 0.385f}, {0.99f, 0.865f}};
constexpr Rect Swatch(int index) {
    return {{(index + 0.5f) / 8, 0.94f}, {(index + 0.5f) / 8, 0.94f}};
}
inline constexpr Rect kMain = Swatch(0), kSecond = Swatch(1), kAccent = Swatch(2), kPaint = Swatch(3);
inline constexpr Rect kRubber = Swatch(4), kSteel = Swatch(5), kChalk = Swatch(6), kGlass = Swatch(7);

void PaintSkin(Painter& painter, const Livery& livery, Color paint);

// Lengths run along z, from `back` to `front`.
Shape Block(float back, float front, float y, float height, float width, Rect color);
/// A well-rounded block in the gun's print.
Shape Receiver(float back, float front, float height = 0.11f, float width = 0.085f);
/// A side view, as (z, y) points, given a width.
Shape Plate(std::vector<Vec2> outline, float width, Rect color);
/// A (radius, z) profile spun round the bore.
Shape Spun(const std::vector<Vec2>& profile, Rect color, int sides = 12);
Shape Pipe(float back, float front, float radius, Rect color, int sides = 8);
/// A collar round the bore.
Shape Hoop(float z, float radius, float thickness, Rect color);
/// The end of a barrel, `flare` times wider in front, with wet paint inside.
Shape Nozzle(float front, float length, float radius, float flare, Rect color);
Shape Lowered(const Shape& part, float drop);

/// With its trigger guard.
Shape Grip(Rect color = kRubber);
Shape ForeGrip(Rect color = kRubber);
/// A ribbed slide for the left hand.
Shape Pump(Rect color);
/// The egg of paint balls on top, on its feed neck.
Shape Hopper(float z, float size = 1);
/// A round jar of paint balls.
Shape Globe(Vec3 centre, float radius);
/// The air bottle, as a shoulder stock.
Shape Tank(float front, Rect color, float radius = 0.052f);
Shape Stock(float front, Rect color);
Shape Scope(float back, float front, float radius, Rect color);
/// A small fin on top of the barrel.
Shape Sight(float z, float base, Rect color);
/// A round magazine with its axle across the gun.
Shape Drum(Vec3 centre, float radius, float width, Rect color);
Shape Bipod(float z, Rect color);
Shape Hose(const std::vector<Vec3>& points, Rect color);

}  // namespace zv::content::guns

#pragma once

#include "content/fighters/body.h"

// Heads and what is worn on them, modelled round the middle of the head.
namespace zv::content::fighters {

inline constexpr float kHeadRadius = 0.215f;

/// A bare head with a nose and the suit's mouth.
Shape Face();
/// The lens that shows the suit's eyes, in its frame, and a strap round a head of that radius.
Shape Goggles(Rect frame, float strapRadius, Rect strap = kRubber);
/// The vented guard over nose and chin.
Shape MouthGuard();
/// A cover for the crown that reaches so many degrees down over the brow and over the nape.
Shape Shell(float radius, float browDegrees, float napeDegrees);
/// In the suit's armour colour, with its racing stripe.
Shape Helmet();
Shape EarCups(Rect color, float radius = 0.075f, float out = 0.235f);
/// A cap's peak, pointing forward from the brow.
Shape Peak(float length, Rect color);
/// A side view, as (z, y) points, given a width: fins and crests.
Shape Fin(std::vector<Vec2> outline, float width, Rect color);
/// A lock of hair along a path.
Shape Lock(const std::vector<Knot>& path, int sides = 6, int steps = 2);
/// Locks falling over the brow.
Shape Fringe();
Shape Beard();

}  // namespace zv::content::fighters

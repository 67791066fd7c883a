#pragma once

#include <string_view>
#include <utility>
#include <vector>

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

/// The parts of a face that move, folded away, and the same vertices moved into each of the expressions named
/// "A", "Angry", "CloseEyes", "E", "M", "Aim", "AngryMouth", "Happy", "HappyEyes" and "O": lids for goggles and a mouth
/// for a painted face. Empty for a head with neither.
struct MovingFace {
    Shape rest;
    std::vector<std::pair<std::string_view, Shape>> expressions;
};
MovingFace MovingFaceOf(const Shape& head);

}  // namespace zv::content::fighters

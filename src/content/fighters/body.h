#pragma once

#include "content/fighters/outfit.h"
#include "content/modelling/primitives.h"
#include "content/rig/rig.h"

// The body that every fighter shares, modelled round the rig's T-pose and bound to it.
namespace zv::content::fighters {

/// Thicknesses, where 1 is an ordinary athlete.
struct Physique {
    float chest = 1;
    float waist = 1;
    float limbs = 1;
    /// Of the shoulder pads.
    float pads = 1;
    /// Steel rods and ball joints in place of sleeves and trousers.
    bool mechanical = false;
};

/// Takes the shine off: a vertex's alpha is its share of the gloss.
Shape Cloth(const Shape& part, Rect color);
Shape On(Bone bone, const Shape& part);
/// A part of the right side, and its twin on the left side's bones.
Shape OnBothSides(const Shape& rightPart);

/// Shirt, collar, belt and the seat of the trousers.
Shape Trunk(const Physique& physique);
/// With pads and gloves.
Shape Arms(const Physique& physique);
/// With pads and boots.
Shape Legs(const Physique& physique);
/// Spare tubes of paint in the small of the back.
Shape PodPack(const Physique& physique);

}  // namespace zv::content::fighters

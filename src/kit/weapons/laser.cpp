/*
 * Caps the beam at MaxLength, so a mark 80 away gets 50, and records Length even without a Line to
 * draw.
 */
#include "kit/weapons/laser.h"

#include "engine/effects/line.h"

namespace zv::Kelvro {

void Laser::Setup(Vec3 origin, Vec3 end) {
    Length = std::min(Distance(origin, end), MaxLength);
    const Ref<Line> line = object().Get<Line>();
    if (!line) return;
    line->SetEnabled(Alpha > 0);
    line->startColor.a = line->endColor.a = Alpha;
    line->points = {origin, MoveTowards(origin, end, Length)};
}

}  // namespace zv::Kelvro

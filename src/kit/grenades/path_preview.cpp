/*
 * Copies the points in use to the line in each late update; a PointCount out of range is clamped.
 */
#include "kit/grenades/path_preview.h"

#include "engine/effects/line.h"

namespace zv::Kelvro {

void PathPreview::OnLateUpdate() {
    const Ref<Line> line = object().Get<Line>();
    if (!line) return;
    line->points.assign(Points.begin(), Points.begin() + std::clamp(PointCount, 0, static_cast<int>(Points.size())));
    line->startWidth = line->endWidth = Width;
    // A Fade of 0.8 leaves the start a fifth of the end's alpha.
    line->startColor.a = line->endColor.a * (1 - Fade);
}

}  // namespace zv::Kelvro

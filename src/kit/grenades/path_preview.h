#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

/// Draws the arc of a throw with the `Line` on its object.
class PathPreview : public Behaviour<PathPreview> {
public:
    std::vector<Vec3> Points;
    /// How many of `Points` are in use.
    int PointCount = 0;
    float Width = 0.1f;
    /// How much fainter the arc is at the hand than at its end, 0 to 1.
    float Fade = 0.8f;

private:
    void OnLateUpdate() override;
};

}  // namespace zv::Kelvro

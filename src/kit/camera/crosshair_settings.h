#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace zv::Kelvro {

/// How a crosshair looks and how it follows the spread. Angles are degrees of view.
struct CrosshairSettings {
    /// From a tight spread to a wide one.
    std::vector<ui::Sprite> Sprites;
    float Scale = 1;
    float LowAngle = 1.5f;
    float HighAngle = 10;
    float Adaptation = 2;
    float ShakeMultiplier = 2;
    float RecoilMultiplier = 1;
};

}  // namespace zv::Kelvro

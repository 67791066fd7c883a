#pragma once

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

/// A sighting beam, drawn by the `Line` on its object. The gun places it each frame.
class Laser : public Behaviour<Laser> {
public:
    float MaxLength = 50;
    float Alpha = 1;
    /// Of the beam as last placed.
    float Length = 0;

    void Setup(Vec3 origin, Vec3 end);
};

}  // namespace zv::Kelvro

#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

/// A part of a level, marked by the box trigger on its object. List those of a kind with `FindAll`.
class Zone : public Component {
public:
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    float Depth() const { return Size().z; }
    float Bottom() const;
    /// A point of its floor; both fractions run from 0 to 1.
    Vec3 FloorPoint(float across, float along) const;

private:
    Vec3 Size() const;
};

/// Open ground that a search sweeps.
class SearchZone : public Behaviour<SearchZone, Zone> {
public:
    /// A grid over its floor, with about `threshold` metres to a point.
    std::vector<Vec3> Points(float threshold) const;
};

/// Where the frightened run to. It removes those who stay.
class FleeZone : public Behaviour<FleeZone, Zone> {
public:
    float RemoveDelay = 3;
    /// Otherwise it switches them off.
    bool IsRemovingByDestroying = true;

    void Register(Ref<Object> character);
    void Unregister(Ref<Object> character);

private:
    struct Guest {
        Ref<Object> character;
        float time = 0;
    };

    void OnUpdate() override;

    std::vector<Guest> guests_;
};

}  // namespace zv::Kelvro

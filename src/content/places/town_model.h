#pragma once

#include "engine/render/model.h"

namespace zv::content {

/// A model that is spared while the town's houses hide it. Most of the town lies in the view from any street, and
/// drawing it all would take half of the frame's triangles.
class TownModel : public Behaviour<TownModel, Model> {
public:
    /// Drawn instead while it is hidden, for a model that may show above the roofs.
    MeshPtr skyline;
    /// Only what is lower than this must be hidden.
    float height = kInfinity;

    void Submit(DrawList& list) const override;
};

/// Whether one block of houses stands between the eye and the whole of that box.
bool IsBehindHouses(Vec3 eye, const Bounds& target);

}  // namespace zv::content

#pragma once

#include <memory>
#include <set>

#include "engine/render/material.h"

namespace zv {
class DrawList;
}

namespace zv::gl {

/// A shader is compiled, and a texture painted, when first drawn, which would stall the first shot of a fight. So
/// materials that may turn up in play are drawn once beforehand, on a triangle of no size.
class Rehearsal {
public:
    Rehearsal();

    void Submit(DrawList& list);

private:
    /// Stand-ins for scenery that fades and for the suits of fighters yet to come.
    Material plain_;
    Material textured_;
    MaterialPtr suit_;
    bool standInsDone_ = false;
    std::set<std::weak_ptr<Material>, std::owner_less<>> done_;
};

}  // namespace zv::gl

#pragma once

#include "engine/render/drawable.h"

namespace zv {

/// A picture at its object that turns to whichever camera looks at it: glows, markers.
class Billboard : public Behaviour<Billboard, Drawable> {
public:
    void Submit(DrawList& list) const override;

    /// Grows with the object's scale.
    Vec2 size{1};
    Color color = kWhite;
    Rect region{{0, 0}, {1, 1}};
};

}  // namespace zv

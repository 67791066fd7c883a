#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"

namespace zv {

class DrawList;

/// Anything that adds triangles to a view. It is asked only when a frame is drawn, and must change nothing.
class DrawSource {
public:
    virtual void Submit(DrawList& list) const = 0;

protected:
    ~DrawSource() = default;
};

/// A component that shows while it is running, to the cameras that see its object's layer.
class Drawable : public Component, public DrawSource {
public:
    MaterialPtr material;
};

}  // namespace zv

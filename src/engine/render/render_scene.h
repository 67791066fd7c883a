#pragma once

#include <vector>

#include "engine/core/world.h"
#include "engine/render/quality.h"
#include "engine/render/sky.h"

namespace zv {

class DrawSource;
class FlatSource;

/// What the renderer needs of a world besides its components: `Use<RenderScene>()`.
struct RenderScene : System {
    SkyPtr sky = NewSky();
    int qualityLevel = kStandardQuality;
    /// Systems that draw add themselves here; they last as long as the world.
    std::vector<const DrawSource*> drawSources;
    std::vector<FlatSource*> flatSources;
};

}  // namespace zv

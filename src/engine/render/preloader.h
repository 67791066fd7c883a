#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"

namespace zv {

/// While it runs, the renderer gets one of its textures ready in each frame. It belongs on a loading screen, for the
/// pictures and photographs that would stall the screen that first shows them.
class Preloader : public Behaviour<Preloader> {
public:
    std::vector<TexturePtr> textures;
};

}  // namespace zv

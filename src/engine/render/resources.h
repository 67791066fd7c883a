#pragma once

#include <memory>

// Handles to what is drawn, for headers that only hold them. All are plain memory and work without a renderer, which
// uploads each on first use. They are shared: an edit reaches every holder, in every scene.
namespace zv {

class Mesh;
class Texture;
struct Material;
struct Sky;

using MeshPtr = std::shared_ptr<const Mesh>;
using TexturePtr = std::shared_ptr<Texture>;
using MaterialPtr = std::shared_ptr<Material>;
using SkyPtr = std::shared_ptr<Sky>;

}  // namespace zv

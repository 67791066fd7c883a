#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/programs.h"
#include "engine/render/resources.h"

namespace zv::gl {

/// The driver's copies of meshes and textures: made on first use, dropped once the original has gone.
class Uploads {
public:
    /// `fineFiltering` blends between mipmaps and along slopes, which a software rasteriser cannot afford.
    explicit Uploads(bool fineFiltering) : fineFiltering_(fineFiltering) {}

    /// A picture's or data texture's pixels as they are handed to the driver. It touches neither the driver nor the
    /// world, so it may run on any thread.
    static Bitmap Paint(const Texture& texture);

    void Bind(const Mesh& mesh);
    void Bind(const Texture& texture, TextureUnit unit = kPictureUnit);
    /// Hands over pixels that `Paint` made ahead, for a texture that has no copy yet.
    void Adopt(const Texture& texture, Bitmap painted);
    bool Has(const Texture& texture) const { return textures_.contains(&texture); }
    /// Makes what was drawn the contents of a target texture.
    void Store(const RenderTarget& drawn, const Texture& target);
    /// Call it before each frame, as a new resource may have the address of one that has gone.
    void DropUnused();

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> original;
        Buffer vertices;
        Buffer indices;
    };
    struct TextureCopy {
        std::weak_ptr<const Texture> original;
        TextureName name;
        std::size_t updatesApplied = 0;
    };

    void Upload(const Texture& texture, std::optional<Bitmap> painted = {}) const;

    bool fineFiltering_;
    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<const Texture*, TextureCopy> textures_;
    Framebuffer storing_;
};

}  // namespace zv::gl

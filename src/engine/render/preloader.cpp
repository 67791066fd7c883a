/*
 * Lists the textures to ready in order of urgency, the preloaders' before the materials'; one that
 * is held twice is listed twice.
 */
#include "engine/render/preloader.h"

#include <algorithm>
#include <iterator>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace zv {

std::vector<TexturePtr> TexturesToPreload() {
    std::vector<TexturePtr> textures;
    for (const Ref<Preloader>& preloader : FindAll<Preloader>()) {
        std::ranges::copy_if(preloader->textures, std::back_inserter(textures),
                             [](const TexturePtr& texture) { return texture != nullptr; });
    }
    for (const MaterialPtr& material : HeldMaterials()) {
        for (const TexturePtr& texture : {material->texture, material->sphereMap}) {
            // Photographs are targets too, so `photo()` lets them through where a camera's picture
            // is dropped.
            if (texture && (texture->kind() != Texture::Kind::Target || texture->photo())) textures.push_back(texture);
        }
    }
    return textures;
}

}  // namespace zv

#include "engine/render/gl/rehearsal.h"

#include <utility>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace zv::gl {
namespace {

void Rehearse(DrawList& list, const Material& material, float opacity = 1) {
    list.Begin(&material, list.view().eye, kWhite, opacity);
    list.AddPolygon(std::array<Vertex, 3>{});
}

}  // namespace

Rehearsal::Rehearsal()
    : textured_{.texture = Texture::FromPixels(Bitmap({4, 4}))}, suit_(NewMaterialOfShader(kUnlitTextureShader)) {
    suit_->texture = textured_.texture;
}

void Rehearsal::Submit(DrawList& list) {
    if (!std::exchange(standInsDone_, true)) {
        Rehearse(list, plain_, 0.5f);
        Rehearse(list, textured_, 0.5f);
        Rehearse(list, *suit_);
    }
    // Without this the set would keep an entry for every material ever dropped.
    std::erase_if(done_, [](const std::weak_ptr<Material>& material) { return material.expired(); });
    for (const MaterialPtr& material : HeldMaterials()) {
        const bool photographed = material->texture && material->texture->photo();
        // The order matters: a solid material isn't noted, so it can still be drawn should it stop
        // being solid, while a photographed one is noted but not drawn.
        if (!material->solid() && done_.insert(material).second && !photographed) Rehearse(list, *material);
    }
}

}  // namespace zv::gl

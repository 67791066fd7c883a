/*
 * Keeps one driver copy for each mesh and texture, found by the original's address, with a weak
 * pointer that tells when the original has gone. `Bind` makes a missing copy on the spot, while
 * `Paint` and `Adopt` split that work so the pixels can be made ahead. Alpha textures are then
 * patched row by row as they change, and a target's contents are replaced by `Store`.
 */
#include "engine/render/gl/uploads.h"

#include <GLES2/gl2ext.h>

#include <cstring>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace zv::gl {
namespace {

constexpr int kAnisotropy = 8;

/// Filtering straight alpha would bleed the colour of clear pixels into the edges.
void Premultiply(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain
        // division would give 1. The largest result is 255, so it fits the channel.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

/// A glyph atlas and a camera's picture change too often to keep mipmaps.
bool HasMipmaps(const Texture& texture) {
    return texture.kind() != Texture::Kind::Alpha && (texture.kind() != Texture::Kind::Target || texture.photo());
}

// Sends the rows from `first` up to, but not including, `end`, to the bound texture. It needs the
// unpack alignment of 1 that `Upload` sets: with the usual 4, rows of 30 bytes would be read as 32
// and come out slanted.
void UploadRows(const Texture& texture, int first, int end) {
    const int width = texture.size().x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    &texture.alpha()[first * width]);
}

bool HasExtension(const char* name) {
    return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name) != nullptr;
}

}  // namespace

Bitmap Uploads::Paint(const Texture& texture) {
    Bitmap bitmap = texture.Pixels();
    // Other kinds keep their channels as they are, since their alpha need not be cover for their
    // colour.
    if (texture.kind() == Texture::Kind::Picture) Premultiply(bitmap);
    return bitmap;
}

void Uploads::Bind(const Mesh& mesh) {
    auto found = meshes_.find(&mesh);
    if (found == meshes_.end()) {
        // The mesh must be owned by a shared pointer. Otherwise the weak pointer is empty and the
        // next `DropUnused` throws the copy away.
        found = meshes_.emplace(&mesh, MeshCopy{mesh.weak_from_this()}).first;
        Fill(GL_ARRAY_BUFFER, found->second.vertices, mesh.data().vertices, GL_STATIC_DRAW);
        Fill(GL_ELEMENT_ARRAY_BUFFER, found->second.indices, mesh.data().indices, GL_STATIC_DRAW);
    }
    BindVertices(found->second.vertices, found->second.indices);
}

void Uploads::Bind(const Texture& texture, TextureUnit unit) {
    const auto [entry, added] = textures_.try_emplace(&texture);
    TextureCopy& copy = entry->second;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (added) {
        copy.original = texture.weak_from_this();
        // `Upload` sends the whole texture as it is now, so the changes listed so far count as
        // applied.
        copy.updatesApplied = texture.updatedRows().size();
        Upload(texture);
    }
    // Catches up with the changes listed since the last bind: with 3 of 5 applied, it sends
    // entries 3 and 4. This relies on the list only growing.
    for (; copy.updatesApplied < texture.updatedRows().size(); ++copy.updatesApplied) {
        const Size rows = texture.updatedRows()[copy.updatesApplied];
        UploadRows(texture, rows.x, rows.y);
    }
}

void Uploads::Adopt(const Texture& texture, Bitmap painted) {
    const auto [entry, added] = textures_.try_emplace(&texture);
    // A copy that exists is kept, and the painted pixels are dropped.
    if (!added) return;
    entry->second.original = texture.weak_from_this();
    entry->second.updatesApplied = texture.updatedRows().size();
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    glBindTexture(GL_TEXTURE_2D, entry->second.name);
    Upload(texture, std::move(painted));
}

// Works on the texture bound to the active unit, so callers bind the copy first. Without
// `painted`, the pixels are made here.
void Uploads::Upload(const Texture& texture, std::optional<Bitmap> painted) const {
    const GLenum wrap = texture.wrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLenum mipmapped = fineFiltering_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    SetSampling(HasMipmaps(texture) ? mipmapped : GL_LINEAR, wrap);
    if (fineFiltering_ && HasExtension("GL_EXT_texture_filter_anisotropic")) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
    }
    if (texture.kind() == Texture::Kind::Alpha) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture.size().x, texture.size().y);
        return UploadRows(texture, 0, texture.size().y);
    }
    const Bitmap bitmap = painted ? std::move(*painted) : Paint(texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (HasMipmaps(texture)) glGenerateMipmap(GL_TEXTURE_2D);
}

void Uploads::Store(const RenderTarget& drawn, const Texture& target) {
    // Makes the copy if there is none, so that the target has storage to attach and the lookup
    // below finds its entry.
    Bind(target);
    glBindFramebuffer(GL_FRAMEBUFFER, storing_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures_[&target].name, 0);
    drawn.CopyTo(storing_);
    // Detached so that the framebuffer does not hold on to the texture after its copy is dropped.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    // The smaller levels would still show the former picture. This works on the texture that
    // `Bind` left bound.
    if (HasMipmaps(target)) glGenerateMipmap(GL_TEXTURE_2D);
}

void Uploads::DropUnused() {
    const auto gone = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes_, gone);
    std::erase_if(textures_, gone);
}

}  // namespace zv::gl

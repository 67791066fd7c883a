#pragma once

#include <functional>
#include <vector>

#include "engine/render/resources.h"
#include "engine/render/view.h"

// Icons and avatars: textures of models in studio light, on a clear background, drawn when first shown.
namespace zv {

struct PhotoPiece {
    MeshPtr mesh;
    MaterialPtr material;
    Mat4 toWorld;
    Color tint = kWhite;
};

struct PhotoSetup {
    Size size{256, 256};
    /// From the subject towards the camera.
    Vec3 from{0, 0.15f, 1};
    /// Turns the camera about its own axis, in degrees.
    float roll = 0;
    /// What must fit the picture; when empty, everything.
    Bounds frame;
    /// Room left round the frame, as a share of the picture.
    float margin = 0.06f;
    float fieldOfView = 24;
};

struct Photo {
    /// The view that frames those pieces.
    View ViewOf(const std::vector<PhotoPiece>& pieces) const;

    PhotoSetup setup;
    std::function<std::vector<PhotoPiece>()> subject;
};

/// The switched-on models of a tree or template as they stand now, skinned ones in their present pose.
std::vector<PhotoPiece> PiecesOf(const Object& root);
/// The tree may be destroyed straight afterwards.
TexturePtr Photograph(const Object& root, const PhotoSetup& setup = {});
/// `subject` runs only if the texture is ever drawn, so it must leave the world as it found it.
TexturePtr Photograph(std::function<std::vector<PhotoPiece>()> subject, const PhotoSetup& setup = {});

}  // namespace zv

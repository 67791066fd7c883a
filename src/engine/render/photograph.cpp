/*
 * Flattens a model tree into pieces, and wraps them in a `Photo` that travels with a target
 * texture. When the renderer draws that texture, it calls `subject` and hands the pieces to
 * `ViewOf`. That measures them along the camera's axes and backs the camera off until they fit.
 */
#include "engine/render/photograph.h"

#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace zv {
namespace {

// A deforming model's vertices are copied into a new mesh, as its surface holds only until it next
// moves.
PhotoPiece PieceOf(const Model& model) {
    const auto [vertices, toWorld] = model.surface();
    const MeshPtr mesh =
        model.deforms() ? Mesh::Create({{vertices.begin(), vertices.end()}, model.mesh->data().indices}) : model.mesh;
    return {mesh, model.material, toWorld, model.tint};
}

void AddPieces(const Object& object, std::vector<PhotoPiece>& pieces) {
    for (const Ref<Model>& model : object.GetAll<Model>()) {
        if (model->enabled() && model->mesh) pieces.push_back(PieceOf(*model));
    }
    // Only children are asked for their switch, so a switched-off root still yields pieces.
    for (const Object* child : object.children()) {
        if (child->activeSelf()) AddPieces(*child, pieces);
    }
}

/// The subject's extent along the camera's own axes.
Bounds ExtentSeenBy(Quat camera, const Bounds& frame, const std::vector<PhotoPiece>& pieces) {
    // It only rotates, so `ViewOf` can turn the extent's centre straight back into world space.
    const Mat4 toCamera = glm::mat4_cast(Inverse(camera));
    if (!frame.empty()) return frame.Transformed(toCamera);
    Bounds extent;
    for (const PhotoPiece& piece : pieces) {
        const Mat4 matrix = toCamera * piece.toWorld;
        for (const Vertex& vertex : piece.mesh->data().vertices)
            extent.Include(Vec3(matrix * Vec4(vertex.position, 1)));
    }
    return extent.empty() ? Bounds::Around({}, Vec3(1)) : extent;
}

}  // namespace

View Photo::ViewOf(const std::vector<PhotoPiece>& pieces) const {
    const Quat rotation = LookRotation(-setup.from) * AngleAxis(setup.roll, kForward);
    const Bounds extent = ExtentSeenBy(rotation, setup.frame, pieces);
    const float aspect = static_cast<float>(setup.size.x) / setup.size.y;

    Lens lens{.fieldOfView = setup.fieldOfView};
    // The distance at which each axis fits. A margin of 0.06 leaves 0.88 of the picture; at 0.5
    // this would divide by zero.
    const Vec2 fit = Vec2(extent.size()) * 0.5f / (lens.HalfExtentAt(1, aspect) * (1 - 2 * setup.margin));
    // The fit holds a quarter of the depth in front of the centre: for a depth of 2, 0.5 nearer
    // the camera.
    const float distance = std::max({fit.x, fit.y, 0.01f}) + extent.size().z * 0.25f;
    lens.nearPlane = distance * 0.1f;
    lens.farPlane = distance * 10;
    return View(rotation * (extent.centre() - kForward * distance), rotation, lens, aspect);
}

std::vector<PhotoPiece> PiecesOf(const Object& root) {
    std::vector<PhotoPiece> pieces;
    AddPieces(root, pieces);
    return pieces;
}

TexturePtr Photograph(const Object& root, const PhotoSetup& setup) {
    return Photograph([pieces = PiecesOf(root)] { return pieces; }, setup);
}

TexturePtr Photograph(std::function<std::vector<PhotoPiece>()> subject, const PhotoSetup& setup) {
    return Texture::Target(setup.size, std::make_shared<Photo>(Photo{setup, std::move(subject)}));
}

}  // namespace zv

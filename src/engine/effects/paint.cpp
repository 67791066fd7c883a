#include "engine/effects/paint.h"

#include <utility>

#include "engine/effects/splat_cutting.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/render_scene.h"

namespace zv {
namespace {

/// The triangles of one patch, in the world.
struct LaidPaint {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Mat4 toWorld{0};
    Color32 color;
};

}  // namespace

/// The paint on one model, oldest first.
struct Paint::Coat {
    struct Patch {
        /// Shared by the patches of one splat.
        std::uint64_t serial = 0;
        Splat splat;
        SplatPieces cut;
        /// In the space of the mesh.
        Vec3 centre;
        float radius = 0;
        /// The triangles last drawn, which serve again while a model that does not bend stays where it was.
        mutable LaidPaint laid;
    };

    void Submit(DrawList& list) const;

    Ref<Model> model;
    MeshPtr mesh;
    std::vector<Patch> patches;
};

namespace {

/// Colliders are only roughly the shape of what is drawn, so paint looks at least this far for a surface.
constexpr float kLeastReach = 0.35f;
/// Every layer costs its pixels again, and more than this many on one spot hide each other anyway.
constexpr int kMostLayers = 4;
/// Paint on a bending model is made of many small triangles, redone each frame.
constexpr std::size_t kMostPiecesOnBendingModel = 700;
/// Smaller than this, as a share of its distance, a splat is not worth drawing.
constexpr float kSmallestShown = 0.002f;

struct Target {
    Ref<Model> model;
    std::vector<PaintableTriangle> triangles;
    /// Whether a running camera draws its layer. One that none draws, such as a stand-in kept for another distance,
    /// takes the paint but does not decide where it lands.
    bool isDrawn = true;
};

/// The layers drawn at that point, however the cameras turn: a camera, such as the menus', whose far plane does not
/// reach it, even at a corner, draws nothing there.
LayerMask DrawnLayers(Vec3 point) {
    LayerMask drawn = 0;
    bool anyCamera = false;
    for (const Ref<Camera>& camera : FindAll<Camera>()) {
        if (!camera->running()) continue;
        anyCamera = true;
        const float reach = Length(Vec3(camera->HalfExtentAt(camera->farPlane, camera->aspect()), camera->farPlane));
        if (Distance(camera->object().position(), point) <= reach) drawn |= camera->layers;
    }
    return anyCamera ? drawn : kAllLayers;
}

/// A model that a splash may reach.
struct Candidate {
    Ref<Model> model;
    Bounds bounds;
    bool isDrawn = true;
};

std::vector<Candidate> CandidatesNear(Vec3 point, float reach, Ref<Object> spare) {
    std::vector<Candidate> candidates;
    const Bounds around = Bounds::Around(point, Vec3(2 * reach));
    const LayerMask drawn = DrawnLayers(point);
    for (const Ref<Model>& model : FindAll<Model>()) {
        if (!model->takesPaint || !model->IsSolid() || (spare && model->object().IsWithin(*spare))) continue;
        if (const Bounds bounds = model->WorldBounds(); bounds.Overlaps(around))
            candidates.push_back({model, bounds, (drawn & MaskOf(model->object().layer())) != 0});
    }
    return candidates;
}

enum class Which { Drawn, All };

std::vector<Target> TargetsNear(const std::vector<Candidate>& candidates, Vec3 point, float reach, Which which) {
    std::vector<Target> targets;
    const Bounds around = Bounds::Around(point, Vec3(2 * reach));
    for (const auto& [model, bounds, isDrawn] : candidates) {
        if ((isDrawn || which == Which::All) && bounds.Overlaps(around))
            targets.push_back({model, TrianglesNear(*model, point, reach), isDrawn});
    }
    return targets;
}

/// The nearest point that faces the paint, and the normal there.
std::optional<Ray> LandingSpot(const std::vector<Target>& targets, Vec3 point, Vec3 travel, float reach) {
    std::optional<Ray> spot;
    for (const Target& target : targets) {
        if (!target.isDrawn) continue;
        for (const PaintableTriangle& triangle : target.triangles) {
            if (Dot(triangle.normal, travel) > 0.05f) continue;
            const Vec3 nearest = NearestPoint(triangle, point);
            if (Distance(nearest, point) >= reach) continue;
            reach = Distance(nearest, point);
            // A fighter is all small lumps, so there the paint's own direction is the better guide.
            spot = Ray{nearest, Normalized(triangle.normal - travel * (target.model->deforms() ? 2.0f : 0.15f))};
        }
    }
    return spot;
}

Vertex Blended(std::span<const Vertex> vertices, const SplatPieces::Piece& piece, Vec3 weights) {
    Vertex blended{.normal = Vec3(0)};
    for (int i = 0; i < 3; ++i) {
        blended.position += vertices[piece.vertices[i]].position * weights[i];
        blended.normal += vertices[piece.vertices[i]].normal * weights[i];
    }
    return blended;
}

Bounds RestingBounds(const Mesh& mesh, const SplatPieces& cut) {
    Bounds bounds;
    auto corner = cut.corners.begin();
    for (const SplatPieces::Piece& piece : cut.pieces) {
        for (std::uint32_t i = 0; i < piece.cornerCount; ++i) {
            bounds.Include(Blended(mesh.data().vertices, piece, corner++->weights).position);
        }
    }
    return bounds;
}

void LayPieces(const Model::Surface& surface, const Splat& splat, const SplatPieces& cut, Color32 color,
               LaidPaint& laid) {
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(surface.toWorld)));
    const bool mirrored = glm::determinant(turn) < 0;
    std::vector<Vertex>& vertices = laid.vertices;
    std::vector<std::uint32_t>& indices = laid.indices;
    vertices.clear();
    indices.clear();
    laid.toWorld = surface.toWorld;
    laid.color = color;
    std::vector<std::uint32_t> slots(cut.corners.size());
    std::uint32_t index = 0;
    for (const SplatPieces::Piece& piece : cut.pieces) {
        const std::uint32_t first = index;
        for (std::uint32_t i = 0; i < piece.cornerCount; ++i, ++index) {
            const std::uint32_t same = index < cut.shared.size() ? cut.shared[index] : index;
            if (same != index) {
                slots[index] = slots[same];
                continue;
            }
            const SplatPieces::Corner& corner = cut.corners[index];
            const Vertex local = Blended(surface.vertices, piece, corner.weights);
            slots[index] = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back({Vec3(surface.toWorld * Vec4(local.position, 1)), turn * local.normal,
                                splat.region.min + splat.region.size() * corner.uv, color});
        }
        // A fan, clockwise seen from the front, as the surface's own triangles are.
        for (std::uint32_t i = first + 2; i < index; ++i) {
            const std::uint32_t near = slots[i - 1];
            const std::uint32_t far = slots[i];
            indices.insert(indices.end(), {slots[first], mirrored ? far : near, mirrored ? near : far});
        }
    }
}

}  // namespace

Paint::Paint() {
    Use<RenderScene>().drawSources.push_back(this);
}

Paint::~Paint() = default;

bool Paint::Splash(const Splat& splat, Vec3 point, Vec3 travel, float size, Ref<Object> spare) {
    if (!splat.material || !IsFinite(point) || !IsFinite(travel) || !std::isfinite(size) || size <= 0) return false;
    const float radius = size / 2;
    const float reach = std::max(radius, kLeastReach);
    // Where it lands is looked for near the ball, among what is drawn; what it covers, round that spot. A fighter's
    // every body is thick with small triangles, so neither search takes in more than it must.
    const float cover = SplatReach(radius);
    const std::vector<Candidate> candidates = CandidatesNear(point, reach + cover, spare);
    const std::optional<Ray> spot =
        LandingSpot(TargetsNear(candidates, point, reach, Which::Drawn), point, Normalized(travel), reach);
    if (!spot) return false;

    const Quat turn = LookRotation(-spot->direction) * AngleAxis(generator_.Range(0.0f, 360.0f), kForward);
    const SplatFrame frame{spot->origin, spot->direction, turn * kRight, turn * kUp, radius};
    for (const Target& target : TargetsNear(candidates, frame.centre, cover, Which::All)) {
        SplatPieces cut = Cut(target.triangles, frame);
        if (cut.pieces.empty()) continue;
        Coat& coat = CoatOf(*target.model);
        const Bounds bounds = RestingBounds(*coat.mesh, cut);
        coat.patches.push_back({nextSerial_, splat, std::move(cut), bounds.centre(), Length(bounds.size()) / 2});
        Thin(coat);
    }
    ++nextSerial_;
    DropExcess();
    return true;
}

Paint::Coat& Paint::CoatOf(Model& model) {
    const auto found = std::ranges::find_if(
        coats_, [&](const Coat& coat) { return coat.model.get() == &model && coat.mesh == model.mesh; });
    return found != coats_.end() ? *found : coats_.emplace_back(Coat{model, model.mesh});
}

void Paint::Thin(Coat& coat) {
    std::vector<Coat::Patch>& patches = coat.patches;
    const auto buried = [centre = patches.back().centre, radius = patches.back().radius](const Coat::Patch& patch) {
        return Distance(patch.centre, centre) + patch.radius < radius * 1.35f;
    };
    if (std::ranges::count_if(patches, buried) > kMostLayers) patches.erase(std::ranges::find_if(patches, buried));
    if (!coat.model->deforms()) return;

    std::size_t pieces = 0;
    for (const Coat::Patch& patch : patches) pieces += patch.cut.pieces.size();
    while (patches.size() > 1 && pieces > kMostPiecesOnBendingModel) {
        pieces -= patches.front().cut.pieces.size();
        patches.erase(patches.begin());
    }
}

std::vector<std::uint64_t> Paint::Serials(const Object* root) const {
    std::vector<std::uint64_t> serials;
    for (const Coat& coat : coats_) {
        if (!coat.model || (root && !coat.model->object().IsWithin(*root))) continue;
        for (const Coat::Patch& patch : coat.patches) serials.push_back(patch.serial);
    }
    std::ranges::sort(serials);
    serials.erase(std::unique(serials.begin(), serials.end()), serials.end());
    return serials;
}

void Paint::DropExcess() {
    const std::vector<std::uint64_t> serials = Serials(nullptr);
    if (std::ssize(serials) <= kMaxSplats) return;
    const std::uint64_t oldestKept = serials[serials.size() - kMaxSplats];
    for (Coat& coat : coats_) {
        std::erase_if(coat.patches, [&](const Coat::Patch& patch) { return patch.serial < oldestKept; });
    }
}

void Paint::ClearTree(const Object& root) {
    std::erase_if(coats_, [&](const Coat& coat) { return coat.model && coat.model->object().IsWithin(root); });
}

int Paint::splatCount() const {
    return static_cast<int>(Serials(nullptr).size());
}

int Paint::CountOn(const Object& root) const {
    return static_cast<int>(Serials(&root).size());
}

void Paint::Run(Stage stage) {
    if (stage != Stage::Effects) return;
    std::erase_if(
        coats_, [](const Coat& coat) { return !coat.model || coat.model->mesh != coat.mesh || coat.patches.empty(); });
}

void Paint::Submit(DrawList& list) const {
    for (const Coat& coat : coats_) {
        const Model* model = coat.model.get();
        if (!model || !model->running() || model->mesh != coat.mesh) continue;
        const View& view = list.view();
        if (view.Shows(model->object().layer()) && view.frustum.Sees(model->WorldBounds())) coat.Submit(list);
    }
}

void Paint::Coat::Submit(DrawList& list) const {
    const Model::Surface surface = model->surface();
    const Vec3 scale = glm::abs(model->object().scale());
    for (const Patch& patch : patches) {
        const Vec3 centre = model->object().PointToWorld(patch.centre);
        const float radius = patch.radius * std::max({scale.x, scale.y, scale.z});
        const bool inView = model->deforms() || list.view().frustum.Sees(centre, radius);
        if (!inView || radius < kSmallestShown * Distance(centre, list.view().eye)) continue;
        const Color32 color = patch.splat.color * Color(1, 1, 1, model->opacity);
        LaidPaint& laid = patch.laid;
        if (model->deforms() || laid.toWorld != surface.toWorld || laid.color != color)
            LayPieces(surface, patch.splat, patch.cut, color, laid);
        list.Begin(patch.splat.material.get(), centre);
        list.AddTriangles(laid.vertices, laid.indices);
    }
}

void SurfacePainter::Apply() {
    const Ref<PaintDecal> decal = object().Get<PaintDecal>();
    if (!decal) return;
    const float size = 2 * std::max({decal->scale.x, decal->scale.y, decal->scale.z});
    const Vec3 point = object().position();
    const Vec3 travel = directed ? object().forward() : Vec3(0);
    if (Use<Paint>().Splash(decal->splat, point, travel, size, sparesOwnTree ? &object() : nullptr)) painted();
}

void SurfacePainter::ApplyIfDue() {
    if (std::exchange(due_, false)) Apply();
}

}  // namespace zv

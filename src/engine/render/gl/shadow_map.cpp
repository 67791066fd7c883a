#include "engine/render/gl/shadow_map.h"

#include "engine/render/model.h"

namespace zv::gl {
namespace {

constexpr int kTexels = 2048;
constexpr Rect kWholeMap{{0, 0}, {kTexels, kTexels}};
/// The map's half width, and how far ahead of the camera its centre is, as shares of the shadow distance.
constexpr float kHalfWidth = 0.86f;
constexpr float kLead = 0.36f;
/// The map moves in steps of this many texels, so shadows never shimmer and the still map lasts.
constexpr float kStepTexels = 192;
/// How deep the sun's view reaches, as a share of the map's width.
constexpr float kMapDepth = 2.5f;
constexpr float kFadeShare = 0.25f;
constexpr float kNormalOffsetTexels = 1.7f;
constexpr int kFramesToSettle = 30;
/// Models that have come to rest join the still map once they have this many triangles between them.
constexpr int kTrianglesWorthSettling = 2000;
constexpr std::size_t kMostPatches = 48;

View SunView(const View& camera, float distance, Vec3 toSun) {
    const float width = 2 * kHalfWidth * distance;
    const Quat rotation = LookRotation(-toSun);
    const float step = width / kTexels * kStepTexels;
    const Vec3 centre = Inverse(rotation) * (camera.eye + camera.forward * (distance * kLead));
    const Vec3 stepped = glm::round(centre / step) * step;
    const Lens lens{.parallelHeight = width, .nearPlane = (1 - kMapDepth) * width, .farPlane = width};
    return View(rotation * stepped, rotation, lens, 1, camera.layers);
}

Mat4 ClipToUnit() {
    return ComposeMatrix(Vec3(0.5f), {}, Vec3(0.5f));
}

}  // namespace

ShadowMap::Map::Map() {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kTexels, kTexels);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

// The second map stays bound to the shadow unit for good.
ShadowMap::ShadowMap(Device& device, SurfacePass& surfaces) : device_(device), surfaces_(surfaces) {}

void ShadowMap::Begin(const View& camera, float distance, ViewUniforms& uniforms) {
    const View& sun = sun_.emplace(SunView(camera, distance, uniforms.toSun));
    distance_ = distance;
    const bool sunMoved = std::exchange(worldToClip_, sun.worldToClip) != sun.worldToClip;
    if (SortCasters(sun, sunMoved)) {
        device_.SetView(ViewUniforms(sun));
        glViewport(0, 0, kTexels, kTexels);
        glBindFramebuffer(GL_FRAMEBUFFER, stillMap_.framebuffer);
        device_.SetDepth(true, true);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(sun, still_);
        stale_ = {kWholeMap};
    }
    EraseMovingShadows();

    const float texel = 2 * kHalfWidth * distance / kTexels;
    uniforms.worldToShadow = ClipToUnit() * sun.worldToClip;
    uniforms.shadowShape = {texel * kNormalOffsetTexels, distance, 1 / (distance * kFadeShare), 1.0f / kTexels};
}

void ShadowMap::DrawMoving(const View& camera) {
    const View& sun = *sun_;
    device_.SetView(ViewUniforms(sun));
    glViewport(0, 0, kTexels, kTexels);
    glBindFramebuffer(GL_FRAMEBUFFER, map_.framebuffer);
    // What moves is drawn afresh each frame, so a caster whose shadow cannot fall in the camera's view is left out.
    // The still map serves every way the camera turns and keeps all of its casters.
    const Vec3 shadowReach = sun.forward * (kMapDepth * 2 * kHalfWidth * distance_);
    std::erase_if(moving_,
                  [&](const Model* model) { return !camera.frustum.SeesSwept(model->WorldBounds(), shadowReach); });
    DrawCasters(sun, moving_);
    NoteMovingShadows(sun);
}

bool ShadowMap::SortCasters(const View& sun, bool sunMoved) {
    bool redo = sunMoved;
    int settledTriangles = 0;
    std::vector<std::pair<const Model*, Caster*>> present;
    for (const Ref<Model>& model : FindAll<Model>()) {
        if (!model->castsShadow || !model->IsSolid() || !sun.Shows(model->object().layer())) continue;
        Caster& caster = casters_[model.id()];
        const bool same = caster.toWorld == model->object().matrix() && caster.mesh == model->mesh->serial();
        caster.framesStill = same && !model->deforms() ? std::min(caster.framesStill + 1, kFramesToSettle) : 0;
        caster.toWorld = model->object().matrix();
        caster.mesh = model->mesh->serial();
        caster.seen = true;
        redo |= caster.inStillMap && !same;
        if (!caster.inStillMap && caster.framesStill == kFramesToSettle)
            settledTriangles += model->mesh->triangleCount();
        present.emplace_back(model.get(), &caster);
    }
    redo |= settledTriangles >= kTrianglesWorthSettling;
    for (auto entry = casters_.begin(); entry != casters_.end();) {
        const bool gone = !std::exchange(entry->second.seen, false);
        redo |= gone && entry->second.inStillMap;
        entry = gone ? casters_.erase(entry) : std::next(entry);
    }

    still_.clear();
    moving_.clear();
    for (const auto& [model, caster] : present) {
        if (redo) caster->inStillMap = caster->framesStill == kFramesToSettle;
        (caster->inStillMap ? still_ : moving_).push_back(model);
    }
    return redo;
}

void ShadowMap::DrawCasters(const View& sun, const std::vector<const Model*>& models) {
    list_.Reset(sun, true);
    for (const Model* model : models) model->Submit(list_);
    surfaces_.PrepareDepth(list_);

    const int trianglesBefore = device_.statistics.triangles;
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.2f, 3);
    surfaces_.DrawDepth();
    glDisable(GL_POLYGON_OFFSET_FILL);
    device_.statistics.shadowTriangles +=
        std::exchange(device_.statistics.triangles, trianglesBefore) - trianglesBefore;
}

void ShadowMap::EraseMovingShadows() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillMap_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map_.framebuffer);
    for (const Rect& patch : stale_) {
        const Size from = patch.min;
        const Size to = patch.max;
        glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

void ShadowMap::NoteMovingShadows(const View& sun) {
    stale_.clear();
    const Mat4 toTexels = ComposeMatrix({}, {}, Vec3(kTexels)) * ClipToUnit() * sun.worldToClip;
    for (const Model* model : moving_) {
        const Bounds bounds = model->WorldBounds();
        if (!sun.frustum.Sees(bounds)) continue;
        // A texel's margin, and room for an outline.
        const Bounds texels =
            Bounds::Around(bounds.centre(), bounds.size() + 2 * model->outline.width).Transformed(toTexels);
        const Rect patch{glm::clamp(Vec2(texels.min) - 1.0f, kWholeMap.min, kWholeMap.max),
                         glm::clamp(Vec2(texels.max) + 2.0f, kWholeMap.min, kWholeMap.max)};
        // The pieces of one fighter come in a row and share a patch.
        if (!stale_.empty() && stale_.back().Contains(patch.centre())) {
            stale_.back() = {glm::min(stale_.back().min, patch.min), glm::max(stale_.back().max, patch.max)};
        } else {
            stale_.push_back(patch);
        }
    }
    if (stale_.size() > kMostPatches) stale_ = {kWholeMap};
}

}  // namespace zv::gl

#include "engine/render/renderer.h"

#include <malloc.h>

#include <future>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/edge_smoother.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/rehearsal.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/material.h"
#include "engine/render/photograph.h"
#include "engine/render/preloader.h"
#include "engine/render/render_scene.h"
#include "engine/render/texture.h"

namespace zv {
namespace {

using Space = FlatLayer::Space;

/// How many pictures are painted on other threads at once.
constexpr std::size_t kPaintersAtOnce = 4;

// Each thread that paints pictures would get a heap of its own and keep there what it had used, some 11 MB in all; one
// heap for every thread keeps the game as small as when pictures were painted on its own thread. The limit counts only
// if it is set before any other thread starts, so it is set as the program starts.
[[maybe_unused]] const int kOneHeap = mallopt(M_ARENA_MAX, 1);

/// The cameras that show on the screen: one with a background hides all those under it.
std::vector<Ref<Camera>> ScreenCameras() {
    std::vector<Ref<Camera>> cameras;
    for (const Ref<Camera>& camera : Camera::AllRunning()) {
        if (camera->target) continue;
        if (camera->background != Camera::Background::Keep) cameras.clear();
        cameras.push_back(camera);
    }
    return cameras;
}

std::vector<FlatLayer> CollectFlatLayers() {
    std::vector<FlatLayer> layers;
    for (FlatSource* source : Use<RenderScene>().flatSources) source->Collect(layers);
    std::erase_if(layers, [](const FlatLayer& layer) { return layer.indices.empty(); });
    std::ranges::stable_sort(layers, {}, &FlatLayer::sortOrder);
    return layers;
}

void Gather(DrawList& list, const View& view) {
    list.Reset(view);
    for (const Ref<Drawable>& drawable : FindAll<Drawable>()) {
        if (drawable->running() && view.Shows(drawable->object().layer())) drawable->Submit(list);
    }
    for (const DrawSource* source : Use<RenderScene>().drawSources) source->Submit(list);
}

float DepthOf(const FlatLayer& layer, const View& view) {
    return Dot(layer.vertices[0].position - view.eye, view.forward);
}

void Light(const Camera& camera, const View& view, gl::ViewUniforms& uniforms) {
    if (camera.studioLighting) {
        uniforms.LightByStudio();
    } else {
        uniforms.LightBy(*CurrentSky());
    }
    uniforms.AddFillLight(view.layers);
    if (camera.target) uniforms.haze.a = 0;
}

void Clear(GLbitfield buffers, Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

void Aim(GLuint framebuffer, Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

}  // namespace

/// The steps of a frame, and the passes that they use.
class Renderer::Frame {
public:
    void Draw(GLuint framebuffer, Size size, const std::function<void()>& meanwhile = {});

    gl::Device device;

private:
    void Preload();
    void DevelopPhotos();
    void Develop(const Texture& texture);
    void DrawTargetCameras();
    void DrawScreenCameras(GLuint framebuffer, Size size, const std::function<void()>& meanwhile);
    void DrawCamera(const Camera& camera, GLuint framebuffer, bool bottom);
    /// Readies the shadow map for `shadows_.DrawMoving`, and returns the shadow features of the view.
    unsigned BeginShadows(const Camera& camera, const View& view, gl::ViewUniforms& uniforms);
    void DrawSeeThrough(const Camera& camera, const View& view);
    void DrawOverlay(Size size);

    gl::SurfacePass surfaces_{device};
    gl::SkyPass sky_{device};
    gl::FlatPass flats_{device};
    gl::ShadowMap shadows_{device, surfaces_};
    gl::EdgeSmoother smoother_{device};
    gl::Rehearsal rehearsal_;
    struct Painting {
        TexturePtr texture;
        std::future<Bitmap> pixels;
    };
    /// Pictures being painted on other threads.
    std::vector<Painting> paintings_;
    /// Those whose painting failed.
    std::vector<TexturePtr> unpaintable_;
    std::optional<gl::RenderTarget> cameraTarget_;
    DrawList list_;
    std::vector<FlatLayer> layers_;
    std::uint64_t number_ = 0;
};

void Renderer::Frame::Draw(GLuint framebuffer, Size size, const std::function<void()>& meanwhile) {
    device.statistics = {};
    device.uploads.DropUnused();
    layers_ = CollectFlatLayers();
    Preload();
    DevelopPhotos();
    DrawTargetCameras();
    DrawScreenCameras(framebuffer, size, meanwhile);
    DrawOverlay(size);
    layers_.clear();
    ++number_;
}

// Pictures are painted on other threads, a few at a time, and handed to the driver once done, so that a loading screen
// keeps its pace; photographs are drawn here, a frame's share at a time.
void Renderer::Frame::Preload() {
    std::erase_if(paintings_, [this](Painting& painting) {
        if (painting.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        try {
            device.uploads.Adopt(*painting.texture, painting.pixels.get());
        } catch (const std::exception& error) {
            // It is not tried here again: where it is first drawn, it fails as any picture that cannot be painted does.
            Log::Error("A picture could not be painted ahead: {}", error.what());
            unpaintable_.push_back(painting.texture);
        }
        return true;
    });
    int pixels = 0;
    for (const TexturePtr& texture : TexturesToPreload()) {
        if (device.uploads.Has(*texture)) continue;
        if (texture->photo()) {
            if (pixels >= kPreloadPixelsPerFrame) continue;
            Develop(*texture);
            pixels += texture->size().x * texture->size().y;
        } else if (texture->kind() == Texture::Kind::Alpha) {
            device.uploads.Bind(*texture);
        } else if (paintings_.size() < kPaintersAtOnce &&
                   std::ranges::find(unpaintable_, texture) == unpaintable_.end() &&
                   std::ranges::none_of(paintings_,
                                        [&](const Painting& painting) { return painting.texture == texture; })) {
            paintings_.push_back(
                {texture, std::async(std::launch::async, [texture] { return gl::Uploads::Paint(*texture); })});
        }
    }
}

void Renderer::Frame::DevelopPhotos() {
    const auto developIfNew = [this](const TexturePtr& texture) {
        if (texture && texture->photo() && !device.uploads.Has(*texture)) Develop(*texture);
    };
    for (const FlatLayer& layer : layers_) {
        for (const FlatBatch& batch : layer.batches) developIfNew(batch.texture);
    }
    for (const Ref<Drawable>& drawable : FindAll<Drawable>()) {
        if (drawable->material) developIfNew(drawable->material->texture);
    }
}

void Renderer::Frame::Develop(const Texture& texture) {
    std::vector<PhotoPiece> pieces = texture.photo()->subject();
    const View view = texture.photo()->ViewOf(pieces);
    list_.Reset(view);
    for (const PhotoPiece& piece : pieces) list_.AddMesh(*piece.mesh, piece.material.get(), piece.toWorld, piece.tint);

    gl::ViewUniforms uniforms(view);
    uniforms.LightByStudio();
    device.SetView(uniforms, true);
    const gl::RenderTarget target(texture.size(), gl::RenderTarget::kSmoothSamples);
    Aim(target.framebuffer(), target.size());
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, kClear);
    surfaces_.Prepare(list_);
    surfaces_.DrawSolids();
    surfaces_.DrawBlended();
    device.uploads.Store(target, texture);
    // The next photo's pieces may get the addresses of these.
    pieces.clear();
    device.uploads.DropUnused();
}

void Renderer::Frame::DrawTargetCameras() {
    for (const Ref<Camera>& camera : Camera::AllRunning()) {
        if (!camera->target) continue;
        if (number_ % std::max(camera->framesPerDraw, 1) != 0 && device.uploads.Has(*camera->target)) continue;
        if (!cameraTarget_ || cameraTarget_->size() != camera->pixelSize())
            cameraTarget_.emplace(camera->pixelSize(), 0);
        DrawCamera(*camera, cameraTarget_->framebuffer(), true);
        device.uploads.Store(*cameraTarget_, *camera->target);
    }
}

void Renderer::Frame::DrawScreenCameras(GLuint framebuffer, Size size, const std::function<void()>& meanwhile) {
    const std::vector<Ref<Camera>> cameras = ScreenCameras();
    if (cameras.empty()) {
        Aim(framebuffer, size);
        Clear(GL_COLOR_BUFFER_BIT, kBlack);
        if (meanwhile) meanwhile();
        return;
    }
    const bool smooth = QualityLevel() != kLowEndQuality;
    const GLuint canvas = smooth ? smoother_.Begin(size) : framebuffer;
    for (const Ref<Camera>& camera : cameras) DrawCamera(*camera, canvas, camera == cameras.front());
    // What is left to draw was gathered before, so the world may move on while the scene's pixels are shaded.
    if (meanwhile) {
        glFlush();
        meanwhile();
    }
    if (smooth) smoother_.End(framebuffer);
}

void Renderer::Frame::DrawCamera(const Camera& camera, GLuint framebuffer, bool bottom) {
    const View view = camera.view();
    gl::ViewUniforms uniforms(view);
    Light(camera, view, uniforms);
    const bool outdoors = bottom && !camera.target && !camera.studioLighting;
    const unsigned shadows = outdoors ? BeginShadows(camera, view, uniforms) : 0;
    const auto aim = [&] {
        device.SetView(uniforms, camera.target != nullptr);
        Aim(framebuffer, camera.pixelSize());
    };
    aim();

    // A parallel view has no horizon, and gets just the sky's colour.
    const bool sky = camera.background == Camera::Background::Sky;
    const Color background = sky ? gl::Exposed(*CurrentSky(), CurrentSky()->haze) : camera.backgroundColor;
    Clear(bottom ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT, background);

    // Drawn last, the sky is only shaded where nothing hides it. A software rasteriser had better have it first, even
    // before the shadows: its threads then shade it while this one transforms the casters and the scene, where drawn
    // last it would hold up the frame's end.
    const bool skyFirst = device.software;
    const bool drawsSky = sky && camera.parallelHeight <= 0;
    if (drawsSky && skyFirst) {
        sky_.Draw(*CurrentSky());
        glFlush();
    }
    if (shadows) {
        shadows_.DrawMoving(view);
        aim();
    }
    Gather(list_, view);
    if (outdoors && sky) rehearsal_.Submit(list_);
    surfaces_.Prepare(list_, shadows);
    surfaces_.DrawSolids();
    if (drawsSky && !skyFirst) sky_.Draw(*CurrentSky());
    DrawSeeThrough(camera, view);
}

unsigned Renderer::Frame::BeginShadows(const Camera& camera, const View& view, gl::ViewUniforms& uniforms) {
    if (camera.shadowDistance <= 0 || QualityLevel() == kLowEndQuality) return 0;
    shadows_.Begin(view, camera.shadowDistance, uniforms);
    return device.software ? gl::kShadows : gl::kShadows | gl::kSoftShadows;
}

// The camera's own canvases part what is blended: smoke stays behind a menu, sparkles in front of it stay in front.
void Renderer::Frame::DrawSeeThrough(const Camera& camera, const View& view) {
    std::vector<const FlatLayer*> world;
    std::vector<const FlatLayer*> own;
    for (const FlatLayer& layer : layers_) {
        if (layer.space == Space::World && view.Shows(layer.layer)) world.push_back(&layer);
        if (layer.space == Space::Camera && layer.camera.get() == &camera) own.push_back(&layer);
    }
    std::ranges::stable_sort(
        world, {}, [&](const FlatLayer* layer) { return std::pair(layer->sortOrder, -DepthOf(*layer, view)); });
    const float parting = own.empty() ? 0 : DepthOf(*own.front(), view);

    surfaces_.DrawBlended(parting, kInfinity);
    // Clearing alpha keeps the edge smoother off the lettering.
    if (!camera.target) glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    for (const FlatLayer* layer : world) flats_.Draw(*layer);
    for (const FlatLayer* layer : own) flats_.Draw(*layer);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    surfaces_.DrawBlended(0, parting);
}

void Renderer::Frame::DrawOverlay(Size size) {
    constexpr float kAnyDepth = 1e6f;
    gl::ViewUniforms uniforms;
    uniforms.worldToClip = glm::ortho<float>(0, size.x, 0, size.y, -kAnyDepth, kAnyDepth);
    device.SetView(uniforms);
    for (const FlatLayer& layer : layers_) {
        if (layer.space == Space::Overlay) flats_.Draw(layer);
    }
}

Renderer::Renderer() : frame_(std::make_unique<Frame>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const std::function<void()>& meanwhile) {
    frame_->Draw(0, glm::max(ScreenSize(), 1), meanwhile);
}

Bitmap Renderer::Capture() {
    const gl::RenderTarget target(glm::max(ScreenSize(), 1), 0);
    frame_->Draw(target.framebuffer(), target.size());

    Bitmap bitmap(target.size());
    for (int y = 0; y < bitmap.size.y; ++y) {
        glReadPixels(0, bitmap.size.y - 1 - y, bitmap.size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.at(0, y));
    }
    for (Color32& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Renderer::Finish() {
    glFinish();
}

Renderer::Statistics Renderer::statistics() const {
    return frame_->device.statistics;
}

}  // namespace zv

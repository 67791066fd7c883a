/*
 * Orders the running cameras and converts points and rays between world space, the viewport and
 * pixels. Screen conversions go through the viewport ones, which scale by the lens's half extent
 * at a depth, so a change to the lens reaches them all.
 */
#include "engine/render/camera.h"

#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace zv {

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : AllRunning()) {
        // Later matches replace earlier ones, so the highest in the drawing order wins.
        if (camera->isMain) main = camera;
    }
    return main;
}

std::vector<Ref<Camera>> Camera::AllRunning() {
    std::vector<Ref<Camera>> cameras = FindAll<Camera>();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->running(); });
    // The id settles equal orders, which keeps their sequence steady between calls.
    std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) { return std::pair(camera->order, camera.id()); });
    return cameras;
}

Size Camera::pixelSize() const {
    // At least 1 each way, since `aspect` and `ToViewport` divide by it.
    return glm::max(target ? target->size() : ScreenSize(), 1);
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

View Camera::view() const {
    return View(object().position(), object().rotation(), *this, aspect(), layers);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Inverse(object().rotation()) * (point - object().position());
    // Limits how small the divisor gets near the camera's own plane; the z returned is the
    // unaltered one.
    const float depth = Sign(local.z) * std::max(std::abs(local.z), 1e-5f);
    return {Vec2(local) / HalfExtentAt(depth, aspect()) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 viewport = WorldToViewport(point);
    return {Vec2(viewport.x, 1 - viewport.y) * Vec2(pixelSize()), viewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z, aspect());
    return object().position() + object().rotation() * Vec3(across, point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({ToViewport(point), point.z});
}

Ray Camera::ViewportRay(Vec2 point) const {
    // How far the half extent grows over one unit of depth. If it does not grow, the slope is 0
    // and all rays run straight ahead.
    const Vec2 slope = (point * 2.0f - 1.0f) * (HalfExtentAt(1, aspect()) - HalfExtentAt(0, aspect()));
    return {ViewportToWorld({point, nearPlane}), object().rotation() * Normalized(Vec3(slope, 1))};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    return ViewportRay(ToViewport(pixel));
}

Vec2 Camera::ToViewport(Vec2 pixel) const {
    // On an 800 by 600 screen, pixel (200, 150) becomes (0.25, 0.75).
    const Vec2 share = pixel / Vec2(pixelSize());
    return {share.x, 1 - share.y};
}

}  // namespace zv

#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"
#include "engine/render/view.h"

namespace zv {

/// Looks along its object's +z. Running cameras are drawn in `order`, each over those before it.
class Camera : public Behaviour<Camera>, public Lens {
public:
    enum class Background {
        Sky,
        Color,
        /// What earlier cameras drew shows through.
        Keep
    };

    /// The running camera that is marked `isMain`; of several, the one on top. Empty when there is none.
    static Ref<Camera> Main();
    /// The running cameras, bottom first.
    static std::vector<Ref<Camera>> AllRunning();

    /// Of the screen, or of `target`.
    Size pixelSize() const;
    float aspect() const;
    View view() const;

    // A viewport point runs from (0, 0) at the bottom left to (1, 1). A screen point is in pixels from the top left,
    // like a touch. In both, z is the distance ahead of the camera: negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 pixel) const;

    bool isMain = false;
    int order = 0;
    LayerMask layers = kAllLayers;
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    /// Lit by a fixed lamp over the viewer's shoulder instead of by the sky, with no haze or shadows: menus.
    bool studioLighting = false;
    /// How far shadows reach; a shorter reach is sharper, and 0 draws none. Only the bottom camera has them.
    float shadowDistance = 36;
    /// A `Texture::Target` to draw into instead of the screen, without shadows or haze.
    TexturePtr target;
    /// A target may be refreshed less often than the screen.
    int framesPerDraw = 1;

private:
    Vec2 ToViewport(Vec2 pixel) const;
};

}  // namespace zv

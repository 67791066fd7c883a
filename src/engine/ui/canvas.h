#pragma once

#include "engine/ui/frame.h"

namespace zv {
class Camera;
}

namespace zv::ui {

enum class CanvasMode {
    /// Drawn over everything, with or without a camera. World units are pixels, y up.
    Overlay,
    /// Fills the view of `camera` at `distance`, so that nearer models hide it. An overlay while that camera is off.
    Camera,
    /// Stays where its object is, with the size of its frame. Takes no touches.
    World
};

/// The root of a tree of widgets, which are drawn in tree order. A canvas inside another stands by itself.
class Canvas : public Behaviour<Canvas> {
public:
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float distance = 10;
    /// Higher is in front; among equals, the one enabled last. Overlays are in front of all camera canvases.
    int order = 0;
    /// The canvas is scaled so that this just fits on the screen. Zero: one unit is one pixel.
    Vec2 referenceSize{1280, 720};
    /// For a world canvas: turns to the main camera.
    bool faceCamera = false;

    /// The mode it is really drawn in.
    CanvasMode space() const;
    /// Pixels to a canvas unit.
    float scale() const;
    /// In pixels from the top left.
    Vec2 ToScreen(Vec3 world) const;

    /// Lays the whole canvas out now instead of at the end of the frame. Works on an inactive one too.
    void LayOut();

private:
    void OnEnable() override;
    void OnDisable() override;
    void CoverScreen(Frame& frame);
};

/// Lays out the canvas that holds the object, if there is one.
void LayOutNow(Ref<Object> widget);

/// Clips what its object and all below it draw, and their touches, to its frame.
class Mask : public Behaviour<Mask, Widget> {
public:
    /// The width of the fade at the sides (x) and at the top and bottom (y).
    Vec2 softness;
};

/// Keeps the strip of the screen that its frame lies in, top or bottom, clear of every `SafeArea` while it runs.
class ScreenReserve : public Behaviour<ScreenReserve, Widget> {
    void OnEnable() override;
    void OnDisable() override;
};

/// Fills the part of its parent that no `ScreenReserve` claims, and shrinks so that whatever fitted before still does.
/// It owns its object's scale.
class SafeArea : public Behaviour<SafeArea, Widget> {
    void Measure() override;
};

/// Makes its frame cover the screen, wherever in the tree it is.
class WholeScreen : public Behaviour<WholeScreen, Widget> {
    void Arrange() override;
};

/// On a camera canvas, brings its object nearer to the camera without changing its size or place on the screen, which
/// puts models in front of the canvas and widgets in front of models. It owns its object's scale and depth.
class Lift : public Behaviour<Lift, Widget> {
public:
    /// The part of the way to the camera, below 1.
    float amount = 0.3f;

private:
    void Arrange() override;
};

}  // namespace zv::ui

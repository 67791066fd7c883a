#pragma once

#include "engine/render/resources.h"
#include "engine/render/view.h"

namespace zv::gl {

/// Mirrors the `View` block of content/shaders/common.glsl.
struct ViewUniforms {
    ViewUniforms() = default;
    explicit ViewUniforms(const View& view);

    void LightBy(const Sky& sky);
    /// Needs the eye to be set.
    void LightByStudio();
    /// Takes the newest `FillLight` on those layers, if there is one.
    void AddFillLight(LayerMask layers);

    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 eyeRight;
    Vec4 eyeUp;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 toFill;
    Vec4 fillLight;
    Vec4 haze;
    Vec4 hazeRange;
    Vec4 shadowShape;
};

/// Never zero.
Vec3 SunDirection(const Sky& sky);
/// One of the sky's colours as it is shown.
Color Exposed(const Sky& sky, Color color);

}  // namespace zv::gl

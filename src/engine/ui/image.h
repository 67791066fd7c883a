#pragma once

#include "engine/ui/frame.h"
#include "engine/ui/sprite.h"

namespace zv::ui {

/// How a picture meets a frame of another shape: distorted, whole with room left, or cropped.
enum class Fit { Stretch, Contain, Cover };
/// Which way an image grows with its fill. `Radial` runs clockwise from the top.
enum class FillMode { Rightward, Upward, Radial };

/// Shows a sprite multiplied by `color`, or a plain rectangle when it has none.
class Image : public Behaviour<Image, Graphic> {
public:
    Sprite sprite;
    Fit fit = Fit::Stretch;
    FillMode fillMode = FillMode::Rightward;
    /// Cuts the corners off a picture. The cut is not smoothed, so put a rim over it.
    float cornerRadius = 0;

    float fill() const { return fill_; }
    void SetFill(float fill) { fill_ = Clamp01(fill); }

private:
    void Draw(Painter& painter) const override;
    void DrawWithEffects(Painter& painter, const Rect& area) const;
    void DrawSprite(Painter& painter, const Rect& area, Color tint) const;
    void DrawPicture(Painter& painter, const Rect& area, Color tint) const;
    void DrawRadially(Painter& painter, const Rect& area) const;

    float fill_ = 1;
};

}  // namespace zv::ui

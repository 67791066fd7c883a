#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace zv {

/// A strip through points. Its texture's u runs along it and v across; give it a two-sided material.
class Ribbon : public Drawable {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    /// Lies level, like a road marking, instead of turning to the camera.
    bool level = false;
    /// The texture repeats every metre instead of being stretched over the whole length.
    bool tiled = false;

protected:
    void SubmitStrip(DrawList& list, const std::vector<Vec3>& worldPoints) const;
};

class Line : public Behaviour<Line, Ribbon> {
public:
    void Submit(DrawList& list) const override;

    std::vector<Vec3> points;
    /// Otherwise the points are in the object's space.
    bool worldSpace = true;
};

/// A ribbon from its object back along the way it came. Switching it off clears it.
class Trail : public Behaviour<Trail, Ribbon> {
public:
    static constexpr int kUpdateOrder = 1000;

    /// Forgets the way so far; call it after a jump.
    void Clear();
    /// From the object backwards.
    std::vector<Vec3> Points() const;
    void Submit(DrawList& list) const override;

    float seconds = 0.2f;
    /// The least distance between the points it keeps.
    float spacing = 0.1f;

private:
    struct Mark {
        Vec3 position;
        float time = 0;
    };

    void OnEnable() override { Clear(); }
    void OnLateUpdate() override;

    /// Oldest first.
    std::vector<Mark> marks_;
};

}  // namespace zv

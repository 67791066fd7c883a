/*
 * Builds a throwaway object that holds one unlit, two-sided line and removes itself a frame later.
 */
#include "kit/ai/debug_line.h"

#include "engine/core/object.h"
#include "engine/effects/line.h"
#include "engine/render/material.h"

namespace zv::Kelvro {
namespace {

constexpr float kWidth = 0.04f;

Sequence RemoveNextFrame(Ref<Object> object) {
    co_await NextFrame();
    Destroy(object);
}

}  // namespace

void DrawDebugLine(Vec3 from, Vec3 to, Color color) {
    const Ref<Line> line = NewObject("DebugLine")->Add<Line>();
    line->points = {from, to};
    line->startWidth = line->endWidth = kWidth;
    line->material = NewMaterial({.shading = Shading::Unlit, .color = color, .twoSided = true});
    // The sequence is started on the line it will destroy, so a line that should stay visible must
    // be drawn again every frame.
    line->StartSequence(RemoveNextFrame(line->object()));
}

}  // namespace zv::Kelvro

/*
 * Draws one quad spanned by the view's own right and up, culled by a sphere that reaches its
 * corners.
 */
#include "engine/effects/billboard.h"

#include "engine/render/draw_list.h"

namespace zv {

void Billboard::Submit(DrawList& list) const {
    const View& view = list.view();
    const Vec2 half = size * Vec2(object().scale()) * 0.5f;
    const Vec3 centre = object().position();
    if (!view.frustum.Sees(centre, Length(half))) return;
    list.Begin(material.get(), centre);
    list.AddQuad(centre, view.right * half.x, view.up * half.y, region, color);
}

}  // namespace zv

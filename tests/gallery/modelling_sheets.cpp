/*
 * Shows the modelling shapes and the painter's patterns together in one wide picture. Six coloured
 * shapes stand in a front row, and behind them five walls carry one painted texture each. Both
 * rows are spaced evenly about x = 0, where the camera looks.
 */
#include "content/modelling/meshing.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "engine/render/material.h"
#include "gallery/gallery.h"

namespace zv::gallery {

using namespace content;

GALLERY_SHEET(vocabulary) {
    studio.AddFloor();
    const Shape shapes[] = {RoundedBox(Vec3(1), 0.15f, 2).Banded(kUp, -0.1f, 0.1f, Rgb(0xff2d95)),
                            Pillow({1.2f, 1, 1}, 0.6f).Graded(Rgb(0x2f7bff), Rgb(0x9fe3ff)),
                            Ball(0.55f, 16).Lumpy(0.12f, 0.3f).Painted(0x3f9a48),
                            Cylinder(0.5f, 1, 16, 0.1f).Tapered(0.5f).Painted(0xff8a1e),
                            Torus(0.38f, 0.14f).Along(kForward).Painted(0xffd93d),
                            Extrude(StarOutline(5, 0.6f, 0.3f), 0.25f, 0.05f).Painted(0x9a5cff)};
    // Steps of 1.6 from -4 put the sixth shape at 4, so the row is centred.
    float x = -4;
    for (const Shape& shape : shapes) {
        AddShape({}, "Shape", shape.At({x, 0.5f, -1.5f}).Shaded(0.2f).Grounded(0.3f));
        x += 1.6f;
    }

    // Lambdas that capture nothing convert to plain function pointers, which lets five different
    // ones share an array. A painter that captures something would not fit here.
    void (*const textures[])(Painter&) = {[](Painter& painter) {
                                              painter.Bricks(Rgb(0xd9654a), {3, 6}, 3);
                                          },
                                          [](Painter& painter) { painter.Mottle(Rgb(0x1f7a48), 6); },
                                          [](Painter& painter) { painter.Stripes(Rgb(0xff2d95), 2, 2); },
                                          [](Painter& painter) {
                                              painter.Star({64, 64}, 50, Rgb(0xff8a1e));
                                          },
                                          [](Painter& painter) {
                                              painter.Digits("0123456789", {64, 64}, 15, 2.5f, kBlack);
                                          }};
    x = -4.2f;
    for (const auto paint : textures) {
        const MaterialPtr material = NewMaterial({.texture = PaintTexture({128, 128}, Rgb(0xe8dcc0), paint, 2)});
        // The mesh is shifted by 1 along x and the object stands at x - 1, so the two cancel and
        // the wall is centred on x. With x running -4.2, -2.1, 0, 2.1, 4.2, the first two walls
        // are tiled once and the other three twice.
        AddShape({}, "Wall", RoundedBox({2, 2, 0.4f}, 0.08f).At({1, 1, 0}).Tiled(x < 0 ? 1 : 2), material,
                 {x - 1, 0.9f, 0.5f});
        x += 2.1f;
    }
    studio.Look({0, 2.6f, -10}, {0, 1.3f, 0}, 26);
    studio.Save(studio.Shoot({1500, 600}));
}

}  // namespace zv::gallery

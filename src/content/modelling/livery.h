#pragma once

#include "engine/core/math.h"

namespace zv::content {

class Painter;

/// The prints that shirts and guns share.
enum class Print {
    Plain,
    Chevrons,
    Hoops,
    Sash,
    Splats,
    Camouflage,
    Tiger,
    Checks,
    Dots,
    Flames,
    Zigzag,
    Waves,
    Panels
};

/// A print and its three colours.
struct Livery {
    Print print = Print::Plain;
    unsigned main = 0xffffff;
    unsigned second = 0xffffff;
    unsigned accent = 0xffffff;
};

/// Fills the painter's region, which should be wider than tall. Its left and right halves look alike.
void PaintLivery(Painter& painter, const Livery& livery);

}  // namespace zv::content

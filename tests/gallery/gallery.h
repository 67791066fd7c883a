#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"

namespace zv {
class Renderer;
}

// Contact sheets for reviewing content by eye. A file adds one with
//
//     GALLERY_SHEET(barrels) {
//         studio.AddFloor();
//         const Ref<Object> barrel = Place(content::BuildBarrel());
//         studio.Save(Grid(studio.Turnaround(*barrel, {320, 400}), 4));
//     }
namespace zv::gallery {

/// A fresh world with one main camera under the default sky.
class Studio {
public:
    Studio(Renderer& renderer, std::string pathStem);

    /// Made on first use, so a sheet that loads scenes or brings its own cameras never has it.
    Camera& camera();
    /// A mid-toned chequered floor at height 0, in one-metre squares, which makes sliding feet show.
    Ref<Object> AddFloor(int halfWidth = 30);
    void Look(Vec3 from, Vec3 at, float fieldOfView = 35);
    /// Moves the camera so that the box fills a picture of that size. Yaw 0 looks at the front (+z side) of a fighter.
    void Frame(const Bounds& bounds, Size size, float yaw = 25, float pitch = 10);

    /// Steps the world at 60 frames a second.
    void Step(int frames = 1);
    void RunFor(float seconds);

    /// What the running cameras and canvases show, without stepping. Canvases need a `Resize` and a `Step` first.
    Bitmap Shoot(Size size = {1280, 720});
    void Resize(Size size);
    /// Frames the models of a tree and shoots.
    Bitmap Portrait(const Object& subject, Size size, float yaw = 25, float pitch = 10);
    std::vector<Bitmap> Turnaround(const Object& subject, Size size, int views = 4);
    /// Shoots, then runs the world on, over and over. `beforeShot` may move the camera.
    std::vector<Bitmap> Film(Size size, int shots, float secondsApart, const std::function<void()>& beforeShot = {});

    /// Writes SHEET.png, or SHEET-suffix.png, and prints its path.
    void Save(const Bitmap& bitmap, const std::string& suffix = {}) const;

private:
    Renderer& renderer_;
    std::string pathStem_;
    Ref<Camera> camera_;
};

/// Puts a rifle in a fighter's hands and plays the idle clip that holds it, posed at once.
Ref<Object> Armed(Ref<Object> figure);

/// In rows from the top left.
Bitmap Grid(const std::vector<Bitmap>& cells, int columns);
/// Of the running models of a tree.
Bounds BoundsOf(const Object& root);

struct Sheet {
    std::string name;
    void (*draw)(Studio&);
};

std::vector<Sheet>& Sheets();

}  // namespace zv::gallery

#define GALLERY_SHEET(name)                                                                          \
    static void Draw_##name(zv::gallery::Studio& studio);                                            \
    static const bool kAdded_##name = (zv::gallery::Sheets().push_back({#name, Draw_##name}), true); \
    static void Draw_##name(zv::gallery::Studio& studio)

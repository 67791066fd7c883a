/*
 * Provides the studio in which the sheets are drawn: a camera made on demand, a floor, a clock in
 * fixed steps, and capture of pictures to be joined by Grid and written as PNG files. A sheet sets
 * up objects, aims with Look or Frame, moves time on with Step, RunFor or Film, and then shoots
 * and saves. Capturing does not move time, so a change that needs the world to run must be stepped
 * first. Sheets holds the list to which GALLERY_SHEET adds.
 */
#include "gallery/gallery.h"

#include <fmt/core.h>

#include "content/clips/gaits.h"
#include "content/guns/gun_models.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/world.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace zv::gallery {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kGutter = 4;

MeshPtr ChequeredFloor(int halfWidth) {
    MeshData floor;
    const auto addSquare = [&](Vec3 corner, float side, Color color) {
        // The index must be read before the corners are added, since the two triangles below count
        // from it.
        const auto first = static_cast<std::uint32_t>(floor.vertices.size());
        for (const Vec3 offset : {Vec3(0), kForward, kForward + kRight, kRight}) {
            floor.vertices.push_back({.position = corner + offset * side, .color = Color(Vec3(color), 0)});
        }
        floor.indices.insert(floor.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    for (int x = -halfWidth; x < halfWidth; ++x) {
        // The lowest bit of x + z alternates between neighbours, for negative sums as well.
        for (int z = -halfWidth; z < halfWidth; ++z) addSquare({x, 0, z}, 1, Rgb((x + z) & 1 ? 0x5c9e58 : 0x66a960));
    }
    // A plain 800 m square carries the ground on beyond the chequers. It lies 5 cm lower so that
    // the two surfaces do not flicker through each other.
    addSquare({-400, -0.05f, -400}, 800, Rgb(0x60a35c));
    return Mesh::Create(std::move(floor));
}

}  // namespace

Studio::Studio(Renderer& renderer, std::string pathStem) : renderer_(renderer), pathStem_(std::move(pathStem)) {}

Camera& Studio::camera() {
    if (!camera_) {
        camera_ = NewObject("Gallery camera")->Add<Camera>();
        camera_->isMain = true;
    }
    return *camera_;
}

Ref<Object> Studio::AddFloor(int halfWidth) {
    const Ref<Model> floor = AddModel({}, "Floor", ChequeredFloor(halfWidth));
    floor->castsShadow = false;
    return floor->object();
}

// The two points must differ, as their difference gives the direction. The near plane and shadow
// distance are left alone, so values set by an earlier Frame stay in force.
void Studio::Look(Vec3 from, Vec3 at, float fieldOfView) {
    camera().fieldOfView = fieldOfView;
    camera().object().SetPose(from, LookRotation(at - from));
}

void Studio::Frame(const Bounds& bounds, Size size, float yaw, float pitch) {
    constexpr float kFieldOfView = 28;
    constexpr float kMargin = 1.08f;
    const Quat rotation = Euler(pitch, 180 + yaw, 0);
    // Turning the box into the camera's axes gives its width, height and depth as seen from there.
    const Vec3 seen = bounds.Transformed(glm::mat4_cast(Inverse(rotation))).size();
    // Whichever side is tighter decides. A box seen 2 wide and 1.5 tall in a 400 x 200 picture
    // needs 2 x 200 / 400 = 1 for its width, so the height wins, and half of it with the margin is
    // 0.81.
    const float halfHeight = std::max(seen.y, seen.x * size.y / size.x) / 2 * kMargin;
    // A fifth of the depth is added because the near side of a deep box looks larger than its
    // middle.
    const float distance = halfHeight / std::tan(Radians(kFieldOfView / 2)) + seen.z * 0.2f;
    Look(bounds.centre() - rotation * kForward * distance, bounds.centre(), kFieldOfView);
    // Both distances scale with the subject, so a gun seen close up is not clipped and a large
    // scene still has its shadows.
    camera().nearPlane = distance / 20;
    camera().shadowDistance = std::max(distance * 3, 8.0f);
}

void Studio::Step(int frames) {
    for (int i = 0; i < frames; ++i) World::current().Step(kFrameSeconds);
}

void Studio::RunFor(float seconds) {
    // Time is rounded to whole steps, so less than half a step runs nothing.
    Step(RoundToInt(seconds / kFrameSeconds));
}

void Studio::Resize(Size size) {
    World::current().SetScreenSize(size);
}

Bitmap Studio::Shoot(Size size) {
    Resize(size);
    return renderer_.Capture();
}

Bitmap Studio::Portrait(const Object& subject, Size size, float yaw, float pitch) {
    Frame(BoundsOf(subject), size, yaw, pitch);
    return Shoot(size);
}

std::vector<Bitmap> Studio::Turnaround(const Object& subject, Size size, int views) {
    std::vector<Bitmap> shots;
    // Four views give yaws of 25, 115, 205 and 295.
    for (int i = 0; i < views; ++i) shots.push_back(Portrait(subject, size, 25 + 360.0f * i / views));
    return shots;
}

std::vector<Bitmap> Studio::Film(Size size, int shots, float secondsApart, const std::function<void()>& beforeShot) {
    std::vector<Bitmap> film;
    for (int i = 0; i < shots; ++i) {
        if (beforeShot) beforeShot();
        film.push_back(Shoot(size));
        // This runs after the last shot too, so the world ends a full interval past it.
        RunFor(secondsApart);
    }
    return film;
}

void Studio::Save(const Bitmap& bitmap, const std::string& suffix) const {
    const std::string path = pathStem_ + (suffix.empty() ? "" : "-") + suffix + ".png";
    bitmap.SavePng(path);
    fmt::print("{}\n", path);
}

Bitmap Grid(const std::vector<Bitmap>& cells, int columns) {
    Size pitch;
    // The largest cell sets the spacing for the whole grid, so pictures of different sizes still
    // line up.
    for (const Bitmap& cell : cells) pitch = glm::max(pitch, cell.size + kGutter);
    const int count = static_cast<int>(cells.size());
    // Rows are rounded up, and columns must be above 0. Eight cells of 240 x 270 in eight columns
    // are spaced 244 x 274 and make a picture of 1956 x 278, with the last gutter closing the far
    // edges.
    Bitmap grid(pitch * Size(std::min(columns, count), (count + columns - 1) / columns) + kGutter, Rgb(0x1c1b2e));
    for (int i = 0; i < count; ++i) grid.Paste(cells[i], pitch * Size(i % columns, i / columns) + kGutter);
    return grid;
}

Ref<Object> Armed(Ref<Object> figure) {
    content::BuildGunModel(WEAPONMESH::RIFLE, figure->FindDescendant("RightHandHolder"));
    figure->Add<Animator>(AnimatorController::Playing(content::IdleClip(content::Hold::Rifle)))->Advance(0);
    return figure;
}

Bounds BoundsOf(const Object& root) {
    Bounds bounds;
    for (const Ref<Model>& model : root.GetAllInTree<Model>()) {
        // Hidden models would widen the box without showing in the picture.
        if (!model->enabled() || !model->mesh) continue;
        const auto [vertices, toWorld] = model->surface();
        for (const Vertex& vertex : vertices) bounds.Include(Vec3(toWorld * Vec4(vertex.position, 1)));
    }
    // With nothing to measure, a box round the root still gives Frame a size to work out a
    // distance from.
    return bounds.empty() ? Bounds::Around(root.position(), Vec3(1)) : bounds;
}

std::vector<Sheet>& Sheets() {
    // Sheets add themselves while the program's statics are being set up, in no fixed order
    // between source files. A static inside the function is built on the first call, so the list
    // exists whichever file comes first.
    static std::vector<Sheet> sheets;
    return sheets;
}

}  // namespace zv::gallery

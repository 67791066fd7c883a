#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/render/drawable.h"

namespace zv {

class Model;

/// One splat picture in one colour.
struct Splat {
    /// Of `Shading::Paint`. Its `Texture::Kind::Data` sheet holds the blob's slope in red and green, its thickness in
    /// blue, and in alpha a distance that is a half at its edge.
    MaterialPtr material;
    Rect region{{0, 0}, {1, 1}};
    Color color = kWhite;
};

/// All the paint in the world: `Use<Paint>()`. A splat is cut from the triangles it lands on and moves with them.
/// The oldest go when there are too many, in all, on one spot or on one fighter.
class Paint : public System, public DrawSource {
public:
    static constexpr int kMaxSplats = 300;

    Paint();
    ~Paint() override;

    /// Splashes the surface nearest to `point`, and those that adjoin it, `size` metres across. `travel` is the way the
    /// paint was going, or zero. The models of `spare`'s tree stay clean. False when nothing was within reach.
    bool Splash(const Splat& splat, Vec3 point, Vec3 travel, float size, Ref<Object> spare = {});
    void ClearTree(const Object& root);

    int splatCount() const;
    /// How many splats lie on the models of a tree.
    int CountOn(const Object& root) const;

    void Run(Stage stage) override;
    void Submit(DrawList& list) const override;

private:
    struct Coat;

    Coat& CoatOf(Model& model);
    /// Makes room for the coat's newest patch.
    static void Thin(Coat& coat);
    void DropExcess();
    /// Of the splats on a tree, or on anything; oldest first.
    std::vector<std::uint64_t> Serials(const Object* root) const;

    std::vector<Coat> coats_;
    Generator generator_;
    std::uint64_t nextSerial_ = 0;
};

/// The splat that the `SurfacePainter` on its object leaves.
class PaintDecal : public Behaviour<PaintDecal> {
public:
    Splat splat;
    /// Half the splat's width in metres, on each axis; the largest counts.
    Vec3 scale{0.3f};
};

/// Each time it is switched on, paints what is near its object with that object's `PaintDecal`. It does so late in the
/// frame, or as it is switched off again if that comes first, so the decal may still be chosen after the switch.
/// One that is on from the start paints too: build a bullet's disabled.
class SurfacePainter : public Behaviour<SurfacePainter> {
public:
    static constexpr int kUpdateOrder = 1000;

    /// Paints at once.
    void Apply();

    /// Leaves the models of its own object and those below it clean.
    bool sparesOwnTree = true;
    /// The paint flies along the object's +z, and misses what faces away; otherwise it goes every way.
    bool directed = true;
    /// Raised when some has landed.
    Event<> painted;

private:
    void OnEnable() override { due_ = true; }
    void OnLateUpdate() override { ApplyIfDue(); }
    void OnDisable() override { ApplyIfDue(); }
    void ApplyIfDue();

    bool due_ = false;
};

/// Marks a character whose paint can be washed off.
class PaintClearer : public Behaviour<PaintClearer> {
public:
    void ClearAll() { Use<Paint>().ClearTree(object()); }
};

}  // namespace zv

#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/navigation/navigation.h"
#include "engine/render/resources.h"
#include "foundation/util/lazy_template.h"

namespace zv {
class Line;
class Model;
}  // namespace zv

// The maze's small parts: the path hint, the map's markers, and the looks.
namespace zv::Maze {

/// Draws the way from its object to a destination with the object's `Line`.
class NavmeshPathDraw : public Behaviour<NavmeshPathDraw> {
public:
    Ref<Object> destination;
    bool recalculatePath = true;
    float recalculationTime = 0;
    LayerMask groundLayers = 0;
    Vec3 OffsetFromGround{0, 0.5f, 0};
    /// May be unset.
    MaterialPtr lineMaterial;
    // The texture scrolls from 0 down to `OffsetMax`, over and over.
    float CurrentOffset = 0;
    float OffsetSpeed = 5;
    float OffsetMax = -1;

    /// Without a destination the line is empty.
    void Draw();
    /// Empties the line until the next `Draw`.
    void Stop();

private:
    void OnEnable() override;
    void OnUpdate() override;
    Vec3 OnGround(Vec3 point) const;

    Ref<Line> line_;
    NavPath path_;
    float time_ = 0;
    bool stopped_ = false;
};

/// Two seconds after it is switched on, points the `NavmeshPathDraw` beside it at a rival, until that one falls.
class HintTargetDetection : public Behaviour<HintTargetDetection> {
private:
    void OnEnable() override { StartSequence(Detect()); }
    Sequence Detect();
};

/// On a rival's marker for the maze's map: gives it the level's place and size, and hides it in other modes.
class MazeMapIndicatorScaleSetter : public Behaviour<MazeMapIndicatorScaleSetter> {
private:
    void OnEnable() override;
};

/// Keeps flat pieces from lying in exactly the same plane.
class QuardCollissionmanager : public Behaviour<QuardCollissionmanager> {
private:
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
};

/// A trigger along the edge of the maze: retags the "Wall"s that it touches "BorderWall".
class borders : public Behaviour<borders> {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Gives a set that was built by hand the look of this level's maze.
class CutScenewallManager : public Behaviour<CutScenewallManager> {
public:
    /// One look of the maze.
    struct WallTexture {
        /// Nine, one for each region.
        std::vector<TexturePtr> WallTextures;
        TexturePtr FloorTexture;
        std::vector<SkyPtr> sky;
        /// Takes the place of the spawner's `Pillar`. May be unset.
        LazyTemplate pillar;
        /// Adds the landscape round a maze that covers that area. May be unset.
        std::function<void(Ref<Object> parent, const Bounds& area)> addSurroundings;
    };

    std::vector<WallTexture> wall;
    std::vector<Ref<Model>> m_Renderer;
    std::vector<Ref<Model>> Floor;

private:
    void OnStart() override;
};

/// Shows a texture on one model, leaving the material that it shared alone.
void Retexture(Model& model, TexturePtr texture);

}  // namespace zv::Maze

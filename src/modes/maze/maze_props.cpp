/*
 * Small behaviours that guide the player through the maze and dress it. `HintTargetDetection`
 * finds a rival and hands it to the `NavmeshPathDraw` on the same object, which keeps finding the
 * path to it and scrolls a texture along the line. The others adjust their own object or what
 * touches it. `CutScenewallManager` reads the look that `MazeSpawner` draws in its `OnCreate`, so
 * the spawner must have run first.
 */
#include "modes/maze/maze_props.h"

#include "engine/effects/line.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "foundation/campaign/level.h"
#include "foundation/modes/mode_manager.h"
#include "kit/actors/actor.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/common/layers.h"
#include "modes/maze/maze_spawner.h"

namespace zv::Maze {
namespace {

using namespace Kelvro;

constexpr float kLineWidth = 0.2f;
constexpr float kSecondsBeforeHint = 2;
constexpr float kNudge = 0.001f;

float RandomNudge() {
    // The size lies between 0.001 and 0.0011 and the sign is drawn apart, so the shift is never
    // zero.
    const float amount = Random().Range(kNudge, 1.1f * kNudge);
    return Random().Range(0, 2) == 0 ? -amount : amount;
}

void Nudge(Object& piece, Vec3 by) {
    piece.SetLocalPosition(piece.localPosition() + by);
}

}  // namespace

void NavmeshPathDraw::OnEnable() {
    line_ = object().Get<Line>();
    line_->worldSpace = line_->tiled = line_->level = true;
    line_->startWidth = line_->endWidth = kLineWidth;
    Draw();
}

void NavmeshPathDraw::OnUpdate() {
    if (!recalculatePath) return;
    // With a `recalculationTime` of 0 the path is found anew in each frame. The clock stands still
    // while the line is stopped.
    if (!stopped_ && (time_ += Time::delta()) >= recalculationTime) {
        time_ = 0;
        Draw();
    }
    if (!line_->material) return;
    line_->material->offset = {CurrentOffset, 0};
    // At the default speed of 5 and limit of -1, the texture starts over about every 0.2 seconds.
    CurrentOffset -= Time::delta() * OffsetSpeed;
    if (CurrentOffset <= OffsetMax) CurrentOffset = 0;
}

void NavmeshPathDraw::Draw() {
    line_->points.clear();
    // Returning before `stopped_` is cleared means that a call without a destination does not set
    // a stopped line going again.
    if (!destination) return;
    stopped_ = false;
    if (lineMaterial) line_->material = lineMaterial;
    FindPath(path_, OnGround(object().position()), OnGround(destination->position()));
    for (const Vec3 corner : path_.corners) line_->points.push_back(corner + OffsetFromGround);
}

void NavmeshPathDraw::Stop() {
    stopped_ = true;
    line_->points.clear();
}

Vec3 NavmeshPathDraw::OnGround(Vec3 point) const {
    // The height is that of the object hit, not of the point where the ray met it. If nothing lies
    // below, the point stays as it was.
    if (const auto hit = CastRay(point, -kUp, kInfinity, groundLayers)) point.y = hit->object().position().y;
    return point;
}

Sequence HintTargetDetection::Detect() {
    co_await Seconds(kSecondsBeforeHint);
    const Ref<FighterBrain> brain = Find<FighterBrain>();
    const Ref<Actor> rival = brain ? brain->object().Get<Actor>() : nullptr;
    // `Find` yields a single brain. If it belongs to the player's own side, no other is looked for
    // and no hint appears.
    if (!rival || rival->Side == kPlayerSide) co_return;

    const Ref<NavmeshPathDraw> pathDraw = object().Get<NavmeshPathDraw>();
    pathDraw->destination = rival->object();
    while (rival && rival->IsAlive()) co_await NextFrame();
    pathDraw->destination = nullptr;
    pathDraw->Stop();
}

void MazeMapIndicatorScaleSetter::OnEnable() {
    if (!IsRunning(ModeKind::Maze)) return object().SetActive(false);
    const LevelSystem::Level* level = RunningMode()->currentLevel;
    if (!level) return;
    object().SetLocalPosition(level->npcMapIndicatorPostion);
    object().SetLocalScale(level->npcMapIndicatorScale);
}

void QuardCollissionmanager::OnEnable() {
    Nudge(object(), {RandomNudge(), RandomNudge(), RandomNudge()});
}

void QuardCollissionmanager::OnCollisionEnter(const Collision& collision) {
    if (collision.collider.object().layer() != Layers::kMarkerLayer) return;
    // The two move in opposite directions, which parts them by 0.002 along each axis.
    Nudge(collision.collider.object(), Vec3(kNudge));
    Nudge(object(), Vec3(-kNudge));
    if (const Ref<RigidBody> body = object().Get<RigidBody>()) body->isKinematic = true;
}

void borders::OnTriggerEnter(Collider& other) {
    if (other.object().tag() == "Wall") other.object().SetTag("BorderWall");
}

void CutScenewallManager::OnStart() {
    // The index was drawn for the spawner's `Walls`, so this list needs the same looks in the same
    // order; `at` throws if it is too short.
    const WallTexture& look = wall.at(*MazeSpawner::randomnum);
    for (const Ref<Model>& face : m_Renderer) Retexture(*face, Random().Pick(look.WallTextures));
    for (const Ref<Model>& tile : Floor) Retexture(*tile, look.FloorTexture);
}

void Retexture(Model& model, TexturePtr texture) {
    model.material = NewMaterial(*model.material);
    model.material->texture = std::move(texture);
}

}  // namespace zv::Maze

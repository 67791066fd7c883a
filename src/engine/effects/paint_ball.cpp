/*
 * Carries a ball's decal colour to the models and trails of its tree, and throws pooled droplets
 * of it when the painter on the same object has landed paint. The tree is walked only when the
 * colour differs from the last one applied, which enabling resets to clear so that a reused ball
 * is tinted afresh.
 */
#include "engine/effects/paint_ball.h"

#include "engine/core/pools.h"
#include "engine/effects/line.h"
#include "engine/effects/paint.h"
#include "engine/effects/particle_emitter.h"
#include "engine/render/model.h"

namespace zv {
namespace {

constexpr float kDropletSeconds = 1;

Color WithAlphaOf(Color color, Color other) {
    return {Vec3(color), other.a};
}

}  // namespace

void PaintBall::OnCreate() {
    const Ref<SurfacePainter> painter = object().Get<SurfacePainter>();
    if (!painter) return;
    // A copy of a live ball already listens.
    painter->painted.Remove(self());
    painter->painted.Add(*this, &PaintBall::ThrowDroplets);
}

void PaintBall::OnLateUpdate() {
    const Ref<PaintDecal> decal = object().Get<PaintDecal>();
    if (!decal || decal->splat.color == shown_) return;
    shown_ = decal->splat.color;
    for (const Ref<Model>& model : object().GetAllInTree<Model>()) model->tint = shown_;
    for (const Ref<Trail>& trail : object().GetAllInTree<Trail>()) {
        // Only the colour is replaced, so a trail that fades out still does.
        trail->startColor = WithAlphaOf(shown_, trail->startColor);
        trail->endColor = WithAlphaOf(shown_, trail->endColor);
    }
}

void PaintBall::ThrowDroplets() {
    if (!droplets) return;
    const Ref<Object> copy = Pools::Spawn(droplets, object().position(), LookRotation(-object().forward()));
    for (const Ref<ParticleEmitter>& emitter : copy->GetAllInTree<ParticleEmitter>()) {
        // Setting this after the spawn is in time, because a round's particles are born in the
        // late update and read the palette then.
        emitter->look.palette = {object().Get<PaintDecal>()->splat.color};
    }
    Pools::Despawn(copy, kDropletSeconds);
}

}  // namespace zv

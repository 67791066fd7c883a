/*
 * Builds the grenade, its burst and the markers that show where a throw goes and where it will go
 * off. The aim ring and the danger ring share one mesh and differ only in tint, and the arc shares
 * their material. `BuildGrenade` hands the burst and the danger ring to the grenade, while
 * `AddGrenadePreviews` gives the aim ring and the arc to the player's controller.
 */
#include "content/templates/grenades.h"

#include "content/effects/effects.h"
#include "content/guns/gun_models.h"
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/templates/shared_template.h"
#include "engine/effects/line.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "kit/actors/alert_sources.h"
#include "kit/common/layers.h"
#include "kit/control/third_person_controller.h"
#include "kit/grenades/grenade.h"
#include "kit/grenades/path_preview.h"

namespace zv::content {
namespace {

using namespace Kelvro;

constexpr Color kAimColor = kPaintCyan;
constexpr Color kDangerColor = Rgb(0xff3b30);
constexpr float kBlastShake = 22;
// Range of the burst's alert, three times that of a ball hitting a body.
constexpr float kHeardWithin = 30;
/// By then it has landed, so its ring lies on the ground.
constexpr float kWarningAfter = 1.3f;

// One material for the rings and the arc. It is two-sided because the ring's fence is seen from
// within as well as from outside.
MaterialPtr Marking() {
    static const MaterialPtr kMarking =
        NewMaterial({.name = "Marking", .shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true});
    return kMarking;
}

/// One metre across: a rim, a glow inside it, a low fence that still shows from eye height, and a centre spot.
Shape BlastRing() {
    // Keeps the flat bands 4 mm above the ground, where they would otherwise flicker against it.
    constexpr float kLift = 0.004f;
    const auto band = [](Vec2 inner, Vec2 outer, float innerAlpha, float outerAlpha) {
        return Lathe({outer + Vec2(0, kLift), inner + Vec2(0, kLift)}, 40).PaintedBy([=](const ShapeVertex& vertex) {
            // Recovers the vertex's place on the profile, as distance from the axis and height
            // without the lift, and takes the alpha of the nearer end. In the glow, vertices at
            // 0.36 get 0 and those at 0.48 get 0.35, and the fade lies between them.
            const Vec2 place{Length(Flat(vertex.position)), vertex.position.y - kLift};
            return Color(1, 1, 1, Length(place - inner) < Length(place - outer) ? innerAlpha : outerAlpha);
        });
    };
    return band({0.48f, 0}, {0.5f, 0}, 0.95f, 0.95f) + band({0.36f, 0}, {0.48f, 0}, 0, 0.35f) +
           band({0.5f, 0}, {0.5f, 0.035f}, 0.55f, 0) + band({0.022f, 0}, {0.04f, 0}, 0.95f, 0.95f);
}

Ref<Object> BuildRing(Color color) {
    static const MeshPtr kRing = ToMesh(BlastRing());
    const Ref<Object> ring = NewTemplate("Blast ring");
    Model& model = *ring->Add<Model>(kRing, Marking());
    // The mesh is painted white, so the tint alone decides the colour.
    model.tint = color;
    model.castsShadow = model.takesPaint = false;
    return ring;
}

Ref<Object> BuildArc() {
    const Ref<Object> arc = NewTemplate("Throw arc");
    Line& line = *arc->Add<Line>();
    line.material = Marking();
    line.startColor = line.endColor = kAimColor;
    arc->Add<PathPreview>()->Width = 0.07f;
    return arc;
}

Ref<Object> BuildBurst() {
    // The size comes from a default `Grenade`. `BuildGrenade` leaves `ExplosionRadius` at that
    // default, so the effect matches the blast; a radius set there would have to be used here too.
    const Ref<Object> burst = RemovedAfterPlaying(BuildExplosion(Grenade().ExplosionRadius));
    burst->Add<Alert>()->Range = kHeardWithin;
    return burst;
}

}  // namespace

Ref<Object> BuildGrenade() {
    const Ref<Object> item = NewTemplate("Grenade");
    item->SetLayer(Layers::kCharacterLayer);
    item->SetActive(false);
    BuildGrenadeModel(item);
    Grenade& grenade = *item->Add<Grenade>();
    grenade.Explosion = SharedTemplate("Grenade burst", BuildBurst);
    grenade.ExplosionSounds = {LoadSound("explosion")};
    grenade.ExplosionPreview = SharedTemplate("Danger ring", [] { return BuildRing(kDangerColor); });
    grenade.PreviewTime = kWarningAfter;
    grenade.ShakeIntensity = kBlastShake;
    return item;
}

void AddGrenadePreviews(ThirdPersonController& controller) {
    controller.ExplosionPreview = SharedTemplate("Aim ring", [] { return BuildRing(kAimColor); });
    controller.PathPreview = SharedTemplate("Throw arc", BuildArc);
}

}  // namespace zv::content

/*
 * Shows characters' health on bars, either fixed to one target or following a fighter's aim. The
 * aim sets the target on update, and the bar reads health and name from that target on late
 * update, so nothing is cached between the two. Bars that float in the world are also resized and
 * faded by the main camera's view of them.
 */
#include "kit/health/health_bar.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/common/layers.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {

void HealthBar::OnLateUpdate() {
    const Ref<CharacterHealth> health = Target ? CharacterHealth::Get(*Target) : nullptr;
    if (Panel) Panel->SetActive(health ? health->Health > 0 || !HideWhenDead : !HideWhenNone);
    if (Fill) Fill->SetFill(health ? health->Fraction() : 0);
    if (Name) Name->text = health ? Target->name() : "";
}

namespace {

/// The share of the bar's height above its character's feet at which the character is looked for: about the head.
constexpr float kHeadShare = 0.7f;

}  // namespace

void FloatingBar::OnEnable() {
    // Taken once only, because late updates overwrite the local scale; taking it again on a later
    // enable would build on an already adjusted size.
    if (!std::exchange(hasScale_, true)) scale_ = object().localScale();
    // One who appears behind a wall does not flash up first.
    const Ref<Camera> camera = Camera::Main();
    if (camera && Panel) Panel->opacity = IsInView(camera->object().position()) ? 1 : 0;
}

void FloatingBar::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Object& eye = camera->object();
    const float depth = Dot(object().position() - eye.position(), eye.forward());
    // With the default distances the factor is 1 from 8 to 18 m, a half at 4 m and 2 at 36 m.
    // Behind the camera it is 0.
    object().SetLocalScale(scale_ * (std::max(depth, 0.0f) / std::clamp(depth, NearDistance, FarDistance)));
    if (!Panel) return;
    const float wanted = IsInView(eye.position()) ? 1 : 0;
    Panel->opacity = MoveTowards(Panel->opacity, wanted, FadeSpeed * Time::delta());
}

// Only geometry can hide the bar. One without a parent always counts as in view.
bool FloatingBar::IsInView(Vec3 eye) const {
    const Ref<Object> owner = object().parent();
    if (!owner) return true;
    const Vec3 head = Lerp(owner->position(), object().position(), kHeadShare);
    return !CastLine(eye, head, Layers::Geometry);
}

void EnemyHealth::OnUpdate() {
    const Ref<HealthBar> bar = object().Get<HealthBar>();
    if (!bar) return;
    const Ref<Object> target = Motor ? Motor->AskForTarget() : nullptr;
    sinceLost_ = target ? 0 : sinceLost_ + Time::delta();
    // During the delay the old target stays; after it, the empty target is passed on and clears
    // the bar.
    if (target || sinceLost_ >= HideDelay) bar->Target = target;
}

}  // namespace zv::Kelvro

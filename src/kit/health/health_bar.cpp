#include "kit/health/health_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {

void HealthBar::OnLateUpdate() {
    const Ref<CharacterHealth> health = Target ? CharacterHealth::Get(*Target) : nullptr;
    if (Panel) Panel->SetActive(health ? health->Health > 0 || !HideWhenDead : !HideWhenNone);
    if (Fill) Fill->SetFill(health ? health->Fraction() : 0);
    if (Name) Name->text = health ? Target->name() : "";
}

void EnemyHealth::OnUpdate() {
    const Ref<HealthBar> bar = object().Get<HealthBar>();
    if (!bar) return;
    const Ref<Object> target = Motor ? Motor->AskForTarget() : nullptr;
    sinceLost_ = target ? 0 : sinceLost_ + Time::delta();
    if (target || sinceLost_ >= HideDelay) bar->Target = target;
}

}  // namespace zv::Kelvro

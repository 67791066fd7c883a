// What losing health does to the dragon: it flinches, moves on, and at last falls.

#include "engine/animation/animator.h"
#include "foundation/modes/mode_manager.h"
#include "kit/common/hud.h"
#include "kit/health/character_health.h"
#include "kit/health/death_set_pieces.h"

namespace zv::Kelvro {
namespace {

/// The share of its full health that the dragon loses before it moves on.
constexpr float kLossPerWaypoint = 0.4f;
constexpr float kFlinchSeconds = 1;

}  // namespace

bool CharacterHealth::IsDragon() const {
    return object().tag() == "Gameplay/Dragon" && IsDragonLevelRunning();
}

// Sets the mark from which the next loss is counted. With a `MaxHealth` of 100 the dragon moves on
// after losing 40 points.
void CharacterHealth::OnEnable() {
    if (!IsDragon()) return;
    dragonPreviousHealth = Health;
    dragonMinHealthLossForNextWaypointMovement = MaxHealth * kLossPerWaypoint;
    dragonAnimator = object().Get<Animator>();
}

void CharacterHealth::updateDragonHealthBar() {
    if (!IsDragon() || Side() != 0 || !FighterHud::current) return;
    const float loss = dragonMinHealthLossForNextWaypointMovement;
    // From 100 points with a loss of 40, the dragon moves at 60 and again at 20. Since 20 is below
    // 40, the flag then turns false and no third move follows.
    if (shouldDragonMoveToNextWaypoint && Health > 0 && dragonPreviousHealth - Health >= loss) {
        dragonPreviousHealth = Health;
        shouldDragonMoveToNextWaypoint = Health >= loss;
        // The health that starts a move does not also start a flinch; that is left to smaller
        // losses, and only while the dragon is not breathing fire.
        if (const Ref<DragonFlight> flight = object().Get<DragonFlight>()) flight->StartMovement();
    } else if (dragonAnimator && !dragonAnimator->GetBool("fire")) {
        dragonAnimator->SetBool("isHurt", true);
        CallAfter(kFlinchSeconds, &CharacterHealth::TurnOffDragonHurtAnimation);
    }
    FighterHud::current->ShowDragonHealth(Fraction());
}

void CharacterHealth::TurnOffDragonHurtAnimation() {
    if (dragonAnimator) dragonAnimator->SetBool("isHurt", false);
}

// Told apart by its flight component, not by its tag. The flight is grounded before the losing
// animation and the end of the level are asked for.
void CharacterHealth::OnDragonDeath() {
    const Ref<DragonFlight> flight = object().Get<DragonFlight>();
    if (!flight || !IsDragonLevelRunning()) return;
    flight->Ground();
    if (dragonAnimator) dragonAnimator->SetBool("isLost", true);
    if (const Ref<CoverLevelDeaths> level = RunningMode().As<CoverLevelDeaths>()) level->OnDragonDefeated();
}

}  // namespace zv::Kelvro

/*
 * Passes calls from the game on to whichever widgets a level's HUD has; links are tested before
 * use, so a canvas that lacks a widget just skips it. Switching the HUD on makes it both
 * `instance` and `current`, the two ways by which other code reaches it. The pallet text follows a
 * change event, and pausing hands over to one of two menu links.
 */
#include "combat/hud/hud_manager.h"

#include "combat/controls/greande_thower.h"
#include "combat/hud/hud_widgets.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/game_controls_controller.h"
#include "foundation/settings/pallets_constants.h"
#include "foundation/util/helper_methods.h"
#include "kit/camera/crosshair.h"
#include "modes/team/team_manager.h"
#include "story/helpers/level_helper_buttons_manager.h"
#include "story/level/count_down_timmer.h"

namespace zv::Vantor {

Ref<PlayerControlsManager> HudManager::Controls() {
    return instance ? instance->playerControlsManager : nullptr;
}

void HudManager::OnCreate() {
    SetPalletsFillPercentage(0);
    PalletsSystem::PalletsConstants::onPalletsChanged->Add(*this, &HudManager::UpdateTotalPalletsText);
}

void HudManager::OnEnable() {
    if (testingButtons) testingButtons->SetActive(World::current().settings().testing);
    if (enemyActionUI) enemyActionUI->setupEnemyActions();
    instance = this;
    current = this;
    // The event tells only of changes, so the count as it stands now is written here.
    UpdateTotalPalletsText();
}

void HudManager::setupStoryHud(float time, int totalNumberOfEnemies) {
    if (countDownTimmer) countDownTimmer->setupTimmer(time);
    if (enemyCounter) enemyCounter->setupEnemyCounter(totalNumberOfEnemies);
}

void HudManager::setupMultiplayerHud() {
    if (multiplayerFooter) multiplayerFooter->updateFooter();
}

void HudManager::EnableCrossHair(bool enabled) {
    const Ref<ModeManager> mode = RunningMode();
    // In flag protection the crosshair stays as it is, whether the call asks for on or off.
    if (mode && mode->crosshair && mode->kind() != ModeKind::FlagProtection) mode->crosshair->SetEnabled(enabled);
}

void HudManager::onPauseBtn() {
    SoundManager::SetListening(true);
    // With neither menu link set there is no menu to open, so a scene is loaded instead, and the
    // panel and the camera are left alone.
    if (!uiLink && !uiLinkMutiplayer) return Scenes::Load(Scenes::lastReplacingName());
    // The pause menu stops play itself, for as long as it is open.
    if (hudPanel) hudPanel->SetActive(false);
    // `uiLink` wins when both are set; the test above has made sure that the handler is set when
    // `uiLink` is not.
    uiLink ? uiLink->btnPauseOnClick() : uiLinkMutiplayer();
    const Ref<ModeManager> mode = RunningMode();
    if (mode && mode->gameplayCamera) mode->gameplayCamera->SetActive(false);
}

void HudManager::onGrenadeBtn() {
    if (const Ref<GreandeThower> thrower = Find<GreandeThower>()) thrower->throwGrenade();
}

void HudManager::ShowPlayerHealth(float fraction) {
    if (playerHealthBar) playerHealthBar->updatePlayerHealthBar(fraction);
}

void HudManager::ShowDragonHealth(float fraction) {
    if (dragonHealthBar) dragonHealthBar->updatePlayerHealthBar(fraction);
}

void HudManager::doStain() {
    if (stain) stain->doStain();
}

void HudManager::setupHealthPowerUp(bool offered) {
    // The helpers are looked up on the HUD's own object at each call; without them the offer is
    // dropped.
    if (const auto helpers = object().Get<LevelHelperButtonsManager>()) helpers->setupHealthPowerUp(offered);
}

void HudManager::SetPalletsFillPercentage(float fillAmount) {
    if (imgPalletsFill) imgPalletsFill->SetFill(fillAmount);
}

void HudManager::UpdateTotalPalletsText() {
    if (!lblTotalPallets) return;
    lblTotalPallets->text = HelperMethods::FormatNumber(PalletsSystem::PalletsConstants::GetCurrentPalletsCount());
}

void HudManager::doReloadSplash() {
    if (reloadSplash) reloadSplash->doReloadSplash();
}

}  // namespace zv::Vantor

/*
 * Carries out the presses of the testing panels and the console by passing them on to the running
 * mode, the shared managers or the saved settings. What is running is looked up at each press, and
 * a button whose mode is not running does nothing. The HUD and the console share the two kill
 * helpers, before which the console adds its own check for cover levels. Handlers that use
 * `GetUpward` rely on their panel hanging below the screen they change.
 */
#include "devtools/testing/testing_panels.h"

#include "combat/combat_mode.h"
#include "combat/hud/hud_manager.h"
#include "combat/pickups/pickable_manager.h"
#include "combat/player/player_manager.h"
#include "cover/level/cover_levels_necessities.h"
#include "engine/animation/virtual_camera.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/settings/character_constant.h"
#include "foundation/settings/pallets_constants.h"
#include "foundation/settings/weapons_constants.h"
#include "menus/common/menu_parts.h"
#include "menus/front/mode_selection_menu_controller.h"
#include "shop/catalogues.h"
#include "shop/selection/selection_menu.h"

namespace zv::Testing {
namespace {

using Activity::ActivitiesManager;
using Activity::ActivityState;
using DrumelCoverSystem::CoverLevelsNecessities;
using Vantor::CombatMode;

// Children are counted from 0, so this has to follow any change in the order of the panel's
// children.
constexpr int kDropdownChild = 1;
constexpr float kPickupDistance = 5;

ui::Dropdown& DropdownOf(const Object& panel) {
    return *panel.child(kDropdownChild)->Get<ui::Dropdown>();
}

// The player is killed through the player manager, which is reached from a `CombatMode`. Without
// one running, nothing happens.
void KillRunningPlayer() {
    if (const Ref<CombatMode> mode = CombatMode::Running()) mode->playerManager->killPlayer();
}

void KillRunningEnemies() {
    if (const Ref<ModeManager> mode = RunningMode()) mode->killAllAliveEnemies();
}

}  // namespace

void MenuTestingButtons::btnUnlockModesOnClick() const {
    const LevelSystem::LevelInventory& campaign = *DataHolder::instance->levelInventory;
    for (const LevelSystem::Episode& episode : campaign.storyEpisodes) episode.SetIsLocked(false);
    // The multiplayer episode is kept outside `storyEpisodes`, so the loop does not reach it. The
    // menu shows its locks last, once all the new values are set.
    campaign.multiplayerEpisode.SetIsLocked(false);
    object().GetUpward<VantorUI::ModeSelectionMenuController>()->ShowLocks();
}

void MenuTestingButtons::btnLockWeaponOnClick() const {
    Weapons::WeaponsConstants::SetWeaponLockedValue(DataHolder::instance->currentWeapon->key(), true);
    OfferUnlockAll();
}

void MenuTestingButtons::btnLockCharacterOnClick() const {
    Characters::CharacterConstant::SetCharacterLockedValue(DataHolder::instance->currentCharacter->key(), true);
    OfferUnlockAll();
}

// Called after something has been locked, when there is again something for the button to unlock.
void MenuTestingButtons::OfferUnlockAll() const {
    object().GetUpward<VantorUI::SelectionMenu>()->unlockAllButton->SetActive(true);
}

// The list is rebuilt on each enabling and cleared first, or the activities would pile up. Each
// option is the text of its activity, which `btnStartActivtyTestingClick` turns back into the
// value, so the two conversions have to agree.
void ActivityTestingButtons::OnEnable() {
    std::vector<std::string>& options = DropdownOf(object()).options;
    options.clear();
    for (const ActivityState activity : ActivitiesManager::instance->activitiesFlow) {
        const bool isGift = activity == ActivityState::CharacterUnlock || activity == ActivityState::WeaponUnlock;
        if (!isGift) options.emplace_back(ToText(activity));
    }
}

void ActivityTestingButtons::btnStartActivtyTestingClick() const {
    // A choice that matches no activity starts nothing.
    if (const auto activity = FromText<ActivityState>(DropdownOf(object()).chosen())) {
        ActivitiesManager::instance->StartActivity(*activity);
    }
}

void HudTestingButtons::killPlayer() const {
    KillRunningPlayer();
}

void HudTestingButtons::killEnemies() const {
    KillRunningEnemies();
}

void HudTestingButtons::btnDisableEnablePLayerOnClick() const {
    const Ref<ModeManager> mode = RunningMode();
    if (!mode || !mode->player() || mode->kind() == ModeKind::FlagCapture) return;
    Vantor::HudManager& hud = *object().GetUpward<Vantor::HudManager>();
    // The HUD's flag holds the state and the player is set from it, so the two agree after each
    // press even if something else has switched the player meanwhile.
    hud.isEnable = !hud.isEnable;
    mode->player()->SetActive(hud.isEnable);
}

void HudTestingButtons::btnInputDisablerStateContorllerOnClick() const {
    if (!IsRunning(ModeKind::Cover)) return;
    Object& disabler = *CoverLevelsNecessities::instance->inputDisabler;
    disabler.SetActive(!disabler.activeSelf());
}

void HudTestingButtons::btnSetPlayerFollowerVCamFollowLookaTargetsOnClick() const {
    if (!IsRunning(ModeKind::Cover)) return;
    const CoverLevelsNecessities& level = *CoverLevelsNecessities::instance;
    VirtualCamera& camera = *level.vCam;
    // Both targets are switched together: both empty become the player, and both set become empty.
    // A camera with only one of them set is left as it is.
    if (!camera.follow && !camera.lookAt) {
        camera.follow = camera.lookAt = level.player;
    } else if (camera.follow && camera.lookAt) {
        camera.follow = camera.lookAt = nullptr;
    }
}

void HudTestingButtons::SetPalletsAmount(int amount) const {
    namespace Pallets = Vantor::PalletsSystem::PalletsConstants;
    // The amount is set by taking away what is there and adding the new one: with 30 held and 100
    // asked for, -30 and then 100 are added.
    Pallets::AddPallets(-Pallets::GetCurrentPalletsCount());
    Pallets::AddPallets(amount);
}

void CoverRunPanel::OnLateUpdate() {
    // The kind of mode is tested first, so the level's instance and the running mode are used only
    // while a cover level runs.
    panel->SetActive(IsRunning(ModeKind::Cover) && CoverLevelsNecessities::instance->inputDisabler->active() &&
                     !RunningMode()->hudPanel()->active());
}

void ConsoleCommands::KillPlayer() const {
    if (!IsRunning(ModeKind::Cover)) KillRunningPlayer();
}

void ConsoleCommands::killAllEnemies() const {
    if (!IsRunning(ModeKind::Cover)) KillRunningEnemies();
}

void ConsoleCommands::GenerateWeaponPickUp() const {
    if (!IsRunning(ModeKind::Story)) return;
    // The test for a story level above is what allows `Running()` to be used here without a check.
    const CombatMode& mode = *CombatMode::Running();
    if (const Ref<Object> player = mode.player()) {
        // A player at (2, 0, 3) facing (0, 0, 1) gets the pickup at (2, 0, 8).
        mode.pickableManager->GenerateWeaponPickUp(player->position() + player->forward() * kPickupDistance);
    }
}

void ConsoleCommands::OnUpdate() {
    timeScaleText->text = fmt::format("Time scale: {:.3g}", Time::scale());
    // Whatever shows this label also routes its touches, so the answer cannot be no.
    eventSystemText->text = "Event System true";
}

void TestingManager::OnCreate() {
    instance = self();
    // Reads the slider at once, so its value replaces the default speed from the start. The slider
    // and the text must be linked by then.
    updateBulletSpeed();
}

void TestingManager::updateBulletSpeed() {
    bulletSpeed = bulletSpeedSlider->value();
    bulletSpeedText->text = fmt::format(" {:.4g}", bulletSpeed);
}

// The test is made on every enabling, so an object that something else switches on goes off again.
void TestingObjectsHandler::OnEnable() {
    if (isEditorOnly || !VantorUI::IsTestingMode()) object().SetActive(false);
}

void EnableIfDirect::OnEnable() {
    // The sound manager stands for all the persistent managers: if it exists, they are taken to be
    // there. It has to be created before this object is enabled.
    SoundManager::instance ? Destroy(object()) : holder->SetActive(true);
}

}  // namespace zv::Testing

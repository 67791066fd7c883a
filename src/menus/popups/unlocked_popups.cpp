/*
 * Fills one shared popup from a set of requirements, either to announce a new mode or to hand out
 * a hero or weapon, and confirms the unlocking of all levels in a second, simpler popup. Announce
 * stores the requirements and switches the popup on, which makes OnEnable lay it out and pick the
 * item. The action button then branches on the stored action: modes open a menu or scene, while
 * items are unlocked at once if free or through an advert reward if not. Closing also lets a
 * waiting win menu move on.
 */
#include "menus/popups/unlocked_popups.h"

#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/activity_constants.h"
#include "foundation/settings/level_constants.h"
#include "menus/common/level_start.h"
#include "menus/level/win_menu_controller.h"
#include "services/adverts/reward_receivers.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "shop/previews/preview_enablers.h"

namespace zv::VantorUI {
namespace {

namespace ActivityConstants = Activity::ActivityConstants;
namespace LevelConstants = LevelSystem::LevelConstants;
using Picture = UnlockedObjectImageState;

constexpr float kMessageDelay = 0.3f;
constexpr float kCloseButtonDelay = 2;

// These two popups can lie over this one without this one closing, so both the weapon model and
// the back key handling ask here first.
bool IsCoveredByAnotherPopup() {
    return PopupsManager::IsPopupEnabled(PopupStates::RateUs) ||
           PopupsManager::IsPopupEnabled(PopupStates::GameplayTimeReward);
}

}  // namespace

void FeatureUnlockedPopupMenuController::Announce(Requirements requirements) {
    PopupsManager::DisplayPopup(PopupStates::Unlocked);
    // DisplayPopup has to come first: instance is set in OnCreate, so the popup must exist before
    // it can be told what to show.
    instance->SetMenuRequirements(std::move(requirements));
}

void FeatureUnlockedPopupMenuController::OnCreate() {
    instance = this;
    RewardReceivers::Register(AdsRewards::ActivityCharacterUnlock, HANDLER(self(), UnlockCharacter));
    RewardReceivers::Register(AdsRewards::ActivityWeaponUnlock, HANDLER(self(), UnlockWeapon));
    RewardReceivers::Register(AdsRewards::ActivityWeaponUnlockAndRetryActivity,
                              HANDLER(self(), UnlockWeaponAndRetryActivity));
    Close();
}

void FeatureUnlockedPopupMenuController::SetMenuRequirements(Requirements requirements) {
    // OnEnable reads shown_ as soon as the object is switched on below, so the requirements must
    // be stored before that.
    shown_ = std::move(requirements);
    CallAfter(shown_.actionButtonActivateDelay, [this] { Show(btnAction, true); });
    object().SetActive(true);
}

void FeatureUnlockedPopupMenuController::OnEnable() {
    // Everything that appears later starts hidden. The message returns after 0.3 seconds, the
    // close button after 2, and the action button after the delay that the announcer chose.
    for (const Ref<Object>& later : {Ref<Object>(lblMessage->object()), btnAction, btnClose}) Show(later, false);
    Show(btnAction->child(0), false);
    Write(btnAction->child(1), shown_.actionButtonText);
    lblTitle->text = shown_.title;
    lblMessage->text = shown_.message;
    for (const auto& [state, image] : unlockedObjectsImages) Show(image, false);
    Show(picture(), true);
    Show(testingButtons, IsTestingMode());

    ReportMode("OPEN");
    if (shown_.imageState == Picture::Characters) PresentCharacter();
    if (shown_.imageState == Picture::Weapons || shown_.imageState == Picture::WeaponUnlock) PresentWeapon();
    CallAfter(kMessageDelay, [this] { Show(lblMessage->object(), true); });
    CallAfter(kCloseButtonDelay, [this] { Show(btnClose, true); });
}

Ref<Object> FeatureUnlockedPopupMenuController::picture() const {
    // The search result is used unchecked, so unlockedObjectsImages needs an entry for each image
    // state that gets announced.
    return std::ranges::find(unlockedObjectsImages, shown_.imageState, &UnlockedObject::state)->imgGameobject;
}

void FeatureUnlockedPopupMenuController::PresentCharacter() {
    const Characters::ShootingCharacterInventory& characters = *DataHolder::instance->characterInventory;
    isFree_ = !ActivityConstants::IsFreeCharacterGiven();
    // A free hero skips the random pick, so with nothing chosen yet it falls through to LISA
    // below. LISA also stands in when the pick finds no locked hero.
    if (!isFree_) characterToUnlock_ = characters.GetRandomLockedCharacter();
    if (!characterToUnlock_) characterToUnlock_ = characters.GetCharacter(CharacterName::LISA);
    picture()->GetInTree<CharacterEnabler>(Inactive::Include)->EnableCharacter(characterToUnlock_->characterState);
    if (!isFree_) ShowAdvertPrice();
}

void FeatureUnlockedPopupMenuController::PresentWeapon() {
    const Weapons::ShootingWeaponInventory& weapons = *DataHolder::instance->weaponInventory;
    // The WeaponUnlock state is never free, even if the first free weapon is still to be given; it
    // comes with an advert as its price.
    isFree_ = shown_.imageState == Picture::Weapons && !ActivityConstants::IsFreeWeaponGiven();
    // The random pick is limited to locked shotguns. With none left, or for a first free weapon
    // with nothing chosen yet, the BIZON is offered.
    if (!isFree_) weaponToUnlock_ = weapons.GetRandomLockedWeapon(WEAPONCATEGORY::SHOTGUN);
    if (!weaponToUnlock_) weaponToUnlock_ = weapons.GetWeaopn(WEAPONMESH::BIZON);
    picture()->GetInTree<WeaponMeshEnabler>(Inactive::Include)->ShowWeapon(*weaponToUnlock_);
    if (!isFree_) ShowAdvertPrice();
}

void FeatureUnlockedPopupMenuController::ShowAdvertPrice() {
    Show(btnAction->child(0), true);
    // WeaponUnlock keeps the announcer's own button text, since its button may also promise
    // another try at the activity.
    if (shown_.imageState != Picture::WeaponUnlock) Write(btnAction->child(1), "GET IT");
}

// The model would stand in front of another popup.
void FeatureUnlockedPopupMenuController::OnFrame() {
    if (shown_.imageState == Picture::Weapons) Show(picture(), !IsCoveredByAnotherPopup());
}

bool FeatureUnlockedPopupMenuController::IsInFront() const {
    // Having no active popup at all also counts as being on top, so the back key still works when
    // the manager does not list this one.
    const bool isOnTop = PopupController::IsInFront() || PopupsManager::ActivePopup() == PopupStates::None;
    return isOnTop && !IsCoveredByAnotherPopup();
}

void FeatureUnlockedPopupMenuController::OnClosed() {
    PopupsManager::DestroyPopup(PopupStates::Activity);
}

void FeatureUnlockedPopupMenuController::ReportMode(std::string_view status) const {
    const Picture state = shown_.imageState;
    // The analytics event is about modes, so hero and weapon offers send nothing, whatever the
    // status.
    if (state == Picture::Characters || state == Picture::Weapons || state == Picture::WeaponUnlock) return;
    RurevurozEvadiziza::SendModeUnlockPopupAnalytics(status, ToText(state));
}

void FeatureUnlockedPopupMenuController::btnActionOnClick() {
    switch (shown_.actionState) {
        case ActionButtonStates::CloseMenu: return DisableMenu();
        case ActionButtonStates::TryMultiplayerMode: return TryMultiplayerMode();
        // The first argument is the index of the story mode: 0 for maze, 1 for bubble, 2 for
        // cover. Each must stay paired with its scene.
        case ActionButtonStates::TryMazeMode: return TryStoryMode(0, GameScene::Maze);
        case ActionButtonStates::TryBubbleMode: return TryStoryMode(1, GameScene::STORY);
        case ActionButtonStates::TryCoverMode: return TryStoryMode(2, GameScene::COVER);
        case ActionButtonStates::UnlockCharacter:
            return isFree_ ? UnlockCharacter() : RequestAdvert(AdsRewards::ActivityCharacterUnlock);
        case ActionButtonStates::UnlockWeapon:
            return isFree_ ? UnlockWeapon() : RequestAdvert(AdsRewards::ActivityWeaponUnlock);
        case ActionButtonStates::WeaponUnlockAndRetryActivity:
            return RequestAdvert(AdsRewards::ActivityWeaponUnlockAndRetryActivity);
    }
}

void FeatureUnlockedPopupMenuController::TryMultiplayerMode() {
    if (!Commit()) return;
    ReportMode("CONTINUE");
    DataHolder::instance->isMultiplayerPlayedFromPopup = true;
    // The current mode is noted before the next line replaces it with the team mode. The flag set
    // above makes LeaveTeamMatch return to the mission selection instead of home.
    DataHolder::instance->modeMultiplayerPlayedFrom = LevelConstants::GetCurrentMode();
    LevelConstants::SetCurrentMode(LevelConstants::kTeamMode);
    SceneAndMenuManager::OpenUISceneWithState(MenuState::UI_MultiplayerEnvironmentSelection, true);
}

void FeatureUnlockedPopupMenuController::TryStoryMode(int mode, GameScene scene) {
    if (!Commit()) return;
    ReportMode("CONTINUE");
    LevelConstants::SetCurrentMode(mode);
    LevelConstants::SetCurrentLevel(0);
    SceneAndMenuManager::OpenSceneAfterLoadingScreen(scene);
}

void FeatureUnlockedPopupMenuController::UnlockCharacter() {
    // If the hero was not free, an advert has just been watched, so the next loading screen goes
    // without one.
    if (!isFree_) DataHolder::instance->shouldShowAdOnLoadingScreen = false;
    ActivityConstants::SetFreeCharacterGiven();
    DataHolder::instance->characterInventory->UnlockCharacter(*characterToUnlock_, true);
    DisableMenu();
}

void FeatureUnlockedPopupMenuController::UnlockWeapon() {
    ActivityConstants::SetFreeWeaponGiven();
    EquipWeapon();
    DisableMenu();
}

void FeatureUnlockedPopupMenuController::UnlockWeaponAndRetryActivity() {
    // Unlike the plain unlocks, this one leaves for a replay instead of going through DisableMenu,
    // so it commits first to keep a second call from starting the replay again.
    if (!Commit()) return;
    EquipWeapon();
    Activity::ActivitiesManager& activities = *Activity::ActivitiesManager::instance;
    // The retry is made easier for the boss activity alone; other activities just restart with the
    // new weapon.
    if (activities.lastPlayedActivity == Activity::ActivityState::Dragon) activities.shouldReduceDragonHealth = true;
    LevelStart::ReplayActivity();
}

void FeatureUnlockedPopupMenuController::EquipWeapon() {
    if (!isFree_) DataHolder::instance->shouldShowAdOnLoadingScreen = false;
    DataHolder::instance->weaponInventory->UnlockWeapon(weaponToUnlock_->weaponPrefName, true);
    const MaterialPtr& material = weaponToUnlock_->weaponMaterial;
    // A weapon's texture is written into its material on equipping. The material named "NoWeapon"
    // is left as it is, and so is a weapon without a material.
    if (material && material->name != "NoWeapon") material->texture = weaponToUnlock_->weaponTexture;
}

void FeatureUnlockedPopupMenuController::btnCloseOnClick() {
    // After a mode or a replay has been chosen, closing must not unlock anything or send the win
    // menu on to its next mission.
    if (isCommitted()) return;
    if (isFree_ && characterToUnlock_) {
        ActivityConstants::SetFreeCharacterGiven();
        // The last argument is false here and true in UnlockCharacter: the hero is unlocked
        // without being equipped.
        DataHolder::instance->characterInventory->UnlockCharacter(*characterToUnlock_, false);
    } else if (isFree_ && weaponToUnlock_) {
        ActivityConstants::SetFreeWeaponGiven();
        DataHolder::instance->weaponInventory->UnlockWeapon(weaponToUnlock_->weaponPrefName, false);
    }
    ReportMode("CLOSE");
    DisableMenu();
}

void FeatureUnlockedPopupMenuController::DisableMenu() {
    // The win menu holds back its next mission while an unlock is being announced, so it is told
    // to go on here. Without a win menu the popup just closes.
    if (const Ref<WinMenuController> winMenu = Find<WinMenuController>()) winMenu->StartNextMission();
    Close();
}

void LevelsUnlockedPopupMenuController::OnEnable() {
    UnlockMsg->text =
        LevelConstants::IsAllLevelsUnlockedOnTrail() ? "YOU UNLOCKED ALL LEVELS ON TRIAL" : "YOU UNLOCKED ALL LEVELS";
}

}  // namespace zv::VantorUI

/*
 * Lets the player browse the heroes, unlock them with coins or adverts, and go on towards a level.
 * The SelectionMenu base does the browsing and calls back through the overrides here to show an
 * item, save the choice and unlock. Advert rewards arrive through the handlers registered in
 * OnCreate. The ways out depend on charactersMenuCaller, which is shared through the scene
 * manager: Story_Gift there means the menu was opened by a gift after a win, and it has to be
 * cleared on leaving.
 */
#include "shop/selection/character_selection_menu_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/data_holder.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/level_constants.h"
#include "menus/common/level_start.h"
#include "services/adverts/reward_receivers.h"
#include "shop/catalogues.h"

namespace zv::VantorUI {

namespace CharacterConstant = Characters::CharacterConstant;

CharacterSelectionMenuController::CharacterSelectionMenuController()
    : Behaviour(MenuState::UI_CharacterSelection, Shelf::Heroes()) {}

void CharacterSelectionMenuController::OnCreate() {
    using RewardReceivers::Register;
    Register(AdsRewards::Coins1000CharacterMenu, HANDLER(self(), Add1000Coins));
    Register(AdsRewards::TryThisCharacter, HANDLER(self(), TryThisCharacter));
    Register(AdsRewards::UnlockRandomCharacter, HANDLER(self(), UnlockRandomCharacter));
    // The payment is bound here, so the advert ends in the same UnlockCharacter that the base
    // reaches through Unlock.
    Register(AdsRewards::UnlockCharacterCharacterSelectionMenu,
             HANDLER(self(), UnlockCharacter, UnlockState::VIDEO_AD));
    Register(AdsRewards::UnlockAllCharactersCharacterSelectionMenu, HANDLER(self(), UnlockAllCharacters),
             RewardReceivers::Rank::Fallback);
}

MenuState& CharacterSelectionMenuController::caller() const {
    return SceneAndMenuManager::instance->charactersMenuCaller;
}

const ShootingCharacter& CharacterSelectionMenuController::shown() const {
    return Roster().characters.at(shownIndex());
}

void CharacterSelectionMenuController::ShowItem() {
    // Holds the address of an element of the roster, so the roster's characters must stay in place
    // while it is in use.
    DataHolder::instance->currentCharacter = &shown();
    DisplayCharacterInfo(shown());
    SetCharacterModel(shown());
}

void CharacterSelectionMenuController::DisplayCharacterInfo(const ShootingCharacter& character) {
    // Each bar slides from its present fill, that is, from the stats of the hero shown before.
    Animate(SlideStatBar(imgAccuracy, character.accuracy));
    Animate(SlideStatBar(imgSpeed, character.speed));
    Animate(SlideStatBar(imgCriticalHit, character.criticalHit));
    Animate(SlideStatBar(imgHealth, character.health));
}

void CharacterSelectionMenuController::SetCharacterModel(const ShootingCharacter& character) {
    characterEnabler->EnableCharacter(character.characterState);
}

void CharacterSelectionMenuController::SaveChoice() const {
    CharacterConstant::SetLastSelectedCharacter(shown().prefName);
}

// Tests the same lock as btnGetFreeCoinsOrTryThisCharacterOnClick, and the two must agree, or the
// button would offer one reward and request another.
void CharacterSelectionMenuController::SetRewardedAdButtonText(bool isLocked) {
    lblRewardButton->text = isLocked ? "UNLOCK RANDOM HERO" : "GET FREE COINS";
    SetRewardedAdButtonScale(1);
}

void CharacterSelectionMenuController::btnBackOnClick() {
    // The back key leads out of the gift flow, which must not move on the level that the player picks next.
    for (MenuState* opener : {&caller(), &SceneAndMenuManager::instance->weaponsMenuCaller}) {
        // Left at Story_Gift, the caller would make a later StartMission advance the level and
        // skip the weapon menu.
        if (*opener == MenuState::Story_Gift) *opener = MenuState::None;
    }
    GoBack(DataHolder::instance->shouldShowLevelsMenu ? MenuState::UI_MissionSelection : MenuState::UI_ModeSelection);
}

void CharacterSelectionMenuController::btnNextOnClick() {
    // The same button buys a locked hero and starts the mission with an owned one.
    if (isShownLocked()) return btnGetOnClick();
    StartMission(true);
}

void CharacterSelectionMenuController::btnGetFreeCoinsOrTryThisCharacterOnClick() {
    RequestAdvert(isShownLocked() ? AdsRewards::UnlockRandomCharacter : AdsRewards::Coins1000CharacterMenu);
}

void CharacterSelectionMenuController::TryThisCharacter() {
    // Sets the hero for play without calling SaveChoice, and the false below keeps StartMission
    // from selecting on the shelf.
    CharacterConstant::selectedCharacterState = shown().characterState;
    StartMission(false);
}

void CharacterSelectionMenuController::UnlockRandomCharacter() {
    const ShootingCharacter* won = Roster().GetRandomLockedCharacter();
    // Null when no hero is locked. Leaving here keeps the buttons, since nothing would be shown in
    // their place.
    if (!won) return;
    ChangeButtonsActiveState(false);
    menuAnimator->SetEnabled(false);
    // Won, not chosen: the player's choice stays as it was.
    Roster().UnlockCharacter(*won, false);
    RefreshOwnershipKeepingChoice();

    imgRandomHero->sprite = won->avatar;
    lblRandomHero->text = won->characterGameName;
    randomHeroCard->SetActive(true);
    SoundManager::playsound(characterUnlockSound);
}

void CharacterSelectionMenuController::ChangeButtonsActiveState(bool setActive) const {
    for (const Ref<Object>& part : {rewardButton, unlockAllButton, Price->parent()}) part->SetActive(setActive);
}

void CharacterSelectionMenuController::UnlockCharacter(UnlockState state) {
    UnlockShownItem(state);
    characterEnabler->StartUnlockAnimation();
    SoundManager::playsound(characterUnlockSound);
}

void CharacterSelectionMenuController::UnlockAllCharacters() {
    // The animation waits for CountUnlockAllAdvert to return true; an advert that is merely
    // counted does not play it.
    if (CountUnlockAllAdvert()) characterEnabler->StartUnlockAnimation();
}

// Leads to one of three places. A finished campaign leaves at once, a gift goes straight to the
// next level, and a normal visit goes to the weapon menu, except in ROOFTOP mode, which starts the
// level directly.
void CharacterSelectionMenuController::StartMission(bool setCurrrentCharacter) {
    if (setCurrrentCharacter) shelf().Select(shelf().selected());
    if (LeaveIfCampaignIsOver()) return;
    if (caller() == MenuState::Story_Gift) {
        LevelSystem::LevelConstants::SetCurrentLevelToNext();
        // Cleared through the reference into the scene manager, so a later visit does not advance
        // the level a second time.
        caller() = MenuState::None;
    } else if (DataHolder::instance->currentLevel->modeType != LevelSystem::MODETYPE::ROOFTOP) {
        return SetMenuToDisplay(MenuState::UI_WeaponSelection);
    }
    LevelStart::Dispatch();
    Close();
}

}  // namespace zv::VantorUI

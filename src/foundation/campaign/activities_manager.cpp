/*
 * Keeps one manager alive across scenes and turns a chosen activity into a scene change.
 * StartActivity records the activity and resets the trial flags before it asks for the scene, so
 * the new scene finds them ready.
 */
#include "foundation/campaign/activities_manager.h"

#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/activity_constants.h"
#include "foundation/settings/level_constants.h"

namespace zv::Activity {

using VantorUI::GameScene;
using VantorUI::SceneAndMenuManager;

void ActivitiesManager::OnCreate() {
    KeepAcrossScenes(object());
    instance = this;
}

void ActivitiesManager::StartActivity(ActivityState activity) {
    lastPlayedActivity = activity;
    isActivityBeingPlayed = true;
    LevelSystem::LevelConstants::SetUnlockAllLevelsOnTrail(false);
    LevelSystem::LevelConstants::SetWinCheckForTrialEnabled(false);
    switch (activity) {
        case ActivityState::Dragon: return SceneAndMenuManager::OpenSceneAfterLoadingScreen(GameScene::DRAGON);
        case ActivityState::RoofTop: return SceneAndMenuManager::OpenSceneAfterLoadingScreen(GameScene::BOSS);
        case ActivityState::FlagCapture:
            return SceneAndMenuManager::OpenSceneAfterLoadingScreen(GameScene::FLAGCAPTURE);
        // The free items have no scene of their own to open.
        case ActivityState::CharacterUnlock:
        case ActivityState::WeaponUnlock: return;
    }
}

int ActivitiesManager::GetDragonLevel() const {
    // The saved value is an index into dragonLevels, and at() throws when it is past the end. With
    // the default list, index 2 holds levelNo 3, which returns 2.
    return dragonLevels.at(ActivityConstants::GetDragonLevelPref()).levelNo - 1;
}

void ActivitiesManager::SetDefaultValues() {
    shouldReduceDragonHealth = false;
    isActivityPlayedFromMainMenu = false;
}

}  // namespace zv::Activity

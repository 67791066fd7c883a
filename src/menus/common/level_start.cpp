#include "menus/common/level_start.h"

#include "engine/core/scenes.h"
#include "foundation/audio/vibration_manager.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/level_constants.h"

namespace zv::VantorUI::LevelStart {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;
using Activity::ActivitiesManager;
using Activity::ActivityState;
using LevelSystem::MODETYPE;

MODETYPE CurrentModeType() {
    const Ref<DataHolder> hub = DataHolder::instance;
    return hub && hub->currentLevel ? hub->currentLevel->modeType : MODETYPE::STORY;
}

void StepPastGiftedLevel() {
    const Ref<SceneAndMenuManager> menus = SceneAndMenuManager::instance;
    if (!menus || menus->weaponsMenuCaller != MenuState::Story_Gift) return;
    LevelConstants::SetCurrentLevelToNext();
    menus->weaponsMenuCaller = MenuState::None;
}

/// The trial covers the level that is starting, whose win must still be told from a real one.
void EndTrial() {
    if (LevelConstants::IsAllLevelsUnlockedOnTrail()) {
        LevelConstants::SetUnlockAllLevelsOnTrail(false);
    } else {
        LevelConstants::SetWinCheckForTrialEnabled(false);
    }
}

}  // namespace

void Start() {
    VibrationManager::TriggerHeavyImpact();
    StepPastGiftedLevel();
    Dispatch();
    EndTrial();
}

void Dispatch() {
    // A home activity may have been left for the level list, without passing the home menu again.
    ActivitiesManager::instance->isActivityPlayedFromMainMenu = false;
    switch (CurrentModeType()) {
        case MODETYPE::DRAGON: return ActivitiesManager::instance->StartActivity(ActivityState::Dragon);
        case MODETYPE::FLAGCAPTURE: return ActivitiesManager::instance->StartActivity(ActivityState::FlagCapture);
        case MODETYPE::ROOFTOP: return ActivitiesManager::instance->StartActivity(ActivityState::RoofTop);
        default: return Replay();
    }
}

void Replay() {
    const GameScene scene = CurrentModeType() == MODETYPE::MAZE            ? GameScene::Maze
                            : LevelConstants::IsCurrentLevelCoverMission() ? GameScene::COVER
                                                                           : GameScene::STORY;
    SceneAndMenuManager::OpenSceneAfterLoadingScreen(scene);
}

void LeaveFor(MenuState frontMenu) {
    LevelConstants::SetWinCheckForTrialEnabled(false);
    SceneAndMenuManager::OpenUISceneWithState(frontMenu, true);
}

void ReplayActivity() {
    const ActivityState last = ActivitiesManager::instance->lastPlayedActivity;
    // Flag protection is no activity of the rotation, and a level opened straight by its scene's name has none to hand.
    // Both are loaded again, else the spent menu would stay up with the level running under it.
    const bool opensScene = last != ActivityState::CharacterUnlock && last != ActivityState::WeaponUnlock;
    if (IsRunning(ModeKind::FlagProtection) || !opensScene) return Scenes::Load(Scenes::lastReplacingName());
    ActivitiesManager::instance->StartActivity(last);
}

}  // namespace zv::VantorUI::LevelStart

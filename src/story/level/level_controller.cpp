#include "story/level/level_controller.h"

#include <algorithm>

#include "foundation/campaign/episode.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/level_constants.h"
#include "modes/dragon/dragon_parts.h"

namespace zv::Vantor {

void LevelController::OnCreate() {
    fitEnemiesToRemoteCount();
}

void LevelController::fitEnemiesToRemoteCount() {
    const Ref<DataHolder> hub = DataHolder::instance;
    if (!hub || !hub->currentEpisode) return;
    const LevelDifficultyData* remote =
        hub->FindDifficulty(hub->currentEpisode->name, LevelSystem::LevelConstants::GetCurrentLevel0Based());
    if (!remote) return;
    // A level without markers has nothing to repeat. A count below one means nothing either: a missing member reads as
    // 0, and a level without enemies could never be won or lost.
    if (enemyTeamAI.empty() || !(remote->NPC_No >= 1)) {
        Log::Warning("The remote enemy count {} is ignored for a level with {} markers", remote->NPC_No,
                     enemyTeamAI.size());
        return;
    }

    const auto markers = std::exchange(enemyTeamAI, {});
    // Served counts are checked as they arrive; the bound keeps the conversion defined for any other.
    const int count = static_cast<int>(std::min(remote->NPC_No, kMostServedEnemies));
    for (int i = 0; i < count; ++i) enemyTeamAI.push_back(markers[i % markers.size()]);
    Log::Warning("The remote difficulty sets {} enemies", count);
}

void LevelController::OnEnable() {
    const Ref<DataHolder> hub = DataHolder::instance;
    if (!hub || hub->tiralBoughtForMultiplayerNo >= hub->levelPlayedNo) return;
    hub->SetIsTrailWeaponInProgress(false);
    hub->currentTrailWeapon = nullptr;
    hub->isTrailCharacterInProgress = false;
    hub->currentTrailCharacter = nullptr;
}

void LevelController::OnDisable() {
    if (DataHolder::instance) ++DataHolder::instance->levelPlayedNo;
}

void LevelController::hideObjects() const {
    for (const std::string& name : hideObjectNames) {
        if (const Ref<Object> scenery = FindNamed(name)) scenery->SetActive(false);
    }
}

void LevelController::setupLevel() {
    hideObjects();
    StartSequence(PlaceDragonTargets());
}

Sequence LevelController::PlaceDragonTargets() {
    co_await EndOfFrame();
    if (!IsDragonLevelRunning()) co_return;
    for (const Ref<Object>& target : dragonTargetObjects) {
        target->SetActive(true);
        for (Object* plane : Instantiate(target)->children()) DragonMode::DragonFire::AddPlaneToLevel(plane);
    }
}

}  // namespace zv::Vantor

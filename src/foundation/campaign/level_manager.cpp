/*
 * Picks the level for the running mode: by index within the current episode for story, maze and
 * ordinary cover play, and the first level of a special episode for the others that have one. Both
 * getters first call `FollowProgress`, so the public index and episode are brought up to date even
 * when the answer is null. A story level may come back as a copy held here, with remote difficulty
 * put in.
 */
#include "foundation/campaign/level_manager.h"

#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/level_constants.h"

namespace zv::LevelSystem {

const Level* LevelManager::getCurrentLevel() {
    const Episode& episode = FollowProgress();
    const Ref<ModeManager> mode = RunningMode();
    if (!mode) return nullptr;

    const LevelInventory& campaign = *DataHolder::instance->levelInventory;
    switch (mode->kind()) {
        case ModeKind::Story: return WithRemoteDifficulty(episode);
        case ModeKind::Maze: return &episode.levels.at(currentLevelNumber);
        case ModeKind::Cover:
            if (!mode->isDragonMode) return &episode.levels.at(currentLevelNumber);
            // The dragon level is read at 0, so the public index must not keep the value from the
            // player's progress.
            currentLevelNumber = 0;
            return &campaign.dragonEpisode.levels.at(0);
        case ModeKind::RoofTop: return &campaign.bossEpisode.levels.at(0);
        case ModeKind::FlagProtection: return &campaign.flagEpisode.levels.at(0);
        case ModeKind::FlagCapture: return &campaign.flagCaptureEpisode.levels.at(0);
        case ModeKind::TeamMatch: break;
    }
    // A team match has no episode here and plays the level already set in the data holder.
    return DataHolder::instance->currentLevel;
}

const Level* LevelManager::getTutroialLevel() {
    const Episode& episode = FollowProgress();
    return IsRunning(ModeKind::Story) && episode.tutorialLevel ? &*episode.tutorialLevel : nullptr;
}

const Episode& LevelManager::FollowProgress() {
    const Episode* episode = LevelConstants::GetCurrentMode();
    // Without the persistent managers the scene was opened on its own, and keeps the level it was built with.
    if (SoundManager::instance) {
        currentLevelNumber = LevelConstants::GetCurrentLevel0Based();
        currentEpisodeObj = episode;
    }
    return *episode;
}

const Level* LevelManager::WithRemoteDifficulty(const Episode& episode) {
    const Level& stored = episode.levels.at(currentLevelNumber);
    const LevelDifficultyData* remote = DataHolder::instance->FindDifficulty(episode.name, currentLevelNumber);
    if (!remote) return &stored;

    // Tuning a copy leaves the campaign's own values intact. A later call overwrites this copy in
    // place, so a pointer returned earlier then shows the new values.
    tunedLevel_ = stored;
    tunedLevel_->enemyDamage = remote->enemyDamage;
    tunedLevel_->enemyHealth = remote->enemyHealth;
    tunedLevel_->normalThreshold = remote->normalThreshold;
    tunedLevel_->mediumRange = remote->mediumRange;
    return &*tunedLevel_;
}

}  // namespace zv::LevelSystem

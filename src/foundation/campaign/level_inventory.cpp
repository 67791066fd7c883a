/*
 * Keeps story progress as one saved episode number and builds the difficulty export from the story
 * levels. Reading the progress and storing it can both open episode locks as a side effect. The
 * export takes its enemy counts from the spawn markers in each level's template.
 */
#include "foundation/campaign/level_inventory.h"

#include "engine/platform/preferences.h"
#include "foundation/campaign/level_ai.h"

namespace zv::LevelSystem {
namespace {

constexpr std::string_view kLastEpisodeKey = "LastStoryEpisodePlayed";

float CountEnemyMarkers(const Level& level) {
    const auto markers = level.LoadHolder()->GetAllInTree<LevelAI>(Inactive::Include);
    // Markers left at `OFF` count too, since just `PLAYER` is excluded.
    const auto isEnemy = [](Ref<LevelAI> marker) { return marker->characterType != CHARACTERTYPE::PLAYER; };
    return static_cast<float>(std::ranges::count_if(markers, isEnemy));
}

}  // namespace

int LevelInventory::LastStoryEpisodePlayed() const {
    if (!Preferences::Has(kLastEpisodeKey)) storyEpisodes.at(0).SetIsLocked(false);
    return std::clamp(Preferences::GetInt(kLastEpisodeKey), 0, static_cast<int>(storyEpisodes.size()) - 1);
}

void LevelInventory::SetLastStoryEpisodePlayed(int episodeNo) const {
    // The default of -1 keeps a first save of episode 0 from looking like a repeat.
    if (episodeNo == Preferences::GetInt(kLastEpisodeKey, -1)) return;
    // `at` throws on a number outside the list before that number can be saved.
    storyEpisodes.at(episodeNo).SetIsLocked(false);
    Preferences::SetInt(kLastEpisodeKey, episodeNo);
}

void LevelInventory::CreateAllLevelJson() {
    episodeDifficultyDatas.clear();
    for (const Episode& episode : storyEpisodes) {
        EpisodeDifficultyData& data = episodeDifficultyDatas.emplace_back();
        data.episodeName = episode.name;
        for (const Level& level : episode.levels) {
            data.levelDifficultyDatas.push_back({level.name, CountEnemyMarkers(level), level.enemyHealth,
                                                 level.enemyDamage, level.normalThreshold, level.mediumRange});
        }
    }
    Log::Info("{}", JsonUtilityOverride::ToJson(episodeDifficultyDatas, true));
}

}  // namespace zv::LevelSystem

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

/// The remote values that replace a story level's own.
struct LevelDifficultyData {
    /// Only informative: levels are matched by position.
    std::string levelName;
    float NPC_No = 0;
    float enemyHealth = 0;
    float enemyDamage = 0;
    float normalThreshold = 0;
    float mediumRange = 0;
};

struct EpisodeDifficultyData {
    /// An episode's `name`.
    std::string episodeName;
    std::vector<LevelDifficultyData> levelDifficultyDatas;
};

/// The JSON form of the remote key "LevelDifficultyData": the episodes as the list "Items" of one object.
namespace JsonUtilityOverride {

/// Absent members read as 0 or empty; anything unreadable throws `DataError`, and so does a level whose rivals
/// would have less than 1 health (an absent `enemyHealth` too) or negative damage.
std::vector<EpisodeDifficultyData> FromJson(std::string_view text);
std::string ToJson(const std::vector<EpisodeDifficultyData>& episodes, bool prettyPrint = false);

}  // namespace JsonUtilityOverride

}  // namespace zv

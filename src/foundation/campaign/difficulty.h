#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

/// The most rivals that a served level may ask for.
constexpr float kMostServedEnemies = 100;
/// The most that one hit of a served level's rival may take from the hero's 800 health: two and a half times the
/// hardest hit of the stadium levels (8), the only ones that take a served damage, so that the hero still stands forty
/// of them.
constexpr float kMostServedHit = 20;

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

/// Absent members read as 0 or empty; anything unreadable throws `DataError`, and so does a level with a number outside
/// what it can be played with, named in the error: `NPC_No` 0 (the level's own) to 100, `enemyHealth` 1 to 500 (so an
/// absent one is refused), `enemyDamage` 0 to 20, `normalThreshold` and `mediumRange` 0 to 3600 seconds.
std::vector<EpisodeDifficultyData> FromJson(std::string_view text);
std::string ToJson(const std::vector<EpisodeDifficultyData>& episodes, bool prettyPrint = false);

}  // namespace JsonUtilityOverride

}  // namespace zv

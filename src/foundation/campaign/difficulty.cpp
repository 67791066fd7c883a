#include "foundation/campaign/difficulty.h"

#include <fmt/format.h>

#include "engine/core/json.h"

namespace zv {

static void Read(const Json& json, LevelDifficultyData& level) {
    json["levelName"].ReadIfPresent(level.levelName);
    json["NPC_No"].ReadIfPresent(level.NPC_No);
    json["enemyHealth"].ReadIfPresent(level.enemyHealth);
    json["enemyDamage"].ReadIfPresent(level.enemyDamage);
    json["normalThreshold"].ReadIfPresent(level.normalThreshold);
    json["mediumRange"].ReadIfPresent(level.mediumRange);
    // Rivals without health could never be shot down, and the level never won.
    if (!(level.enemyHealth >= 1)) json.Fail("a level whose enemyHealth is at least 1");
    if (!(level.enemyDamage >= 0)) json.Fail("a level whose enemyDamage is not negative");
}

static void Read(const Json& json, EpisodeDifficultyData& episode) {
    json["episodeName"].ReadIfPresent(episode.episodeName);
    json["levelDifficultyDatas"].ReadIfPresent(episode.levelDifficultyDatas);
}

namespace JsonUtilityOverride {
namespace {

std::string LevelJson(const LevelDifficultyData& level) {
    return fmt::format(R"({{"levelName":{},"NPC_No":{},"enemyHealth":{},"enemyDamage":{},)"
                       R"("normalThreshold":{},"mediumRange":{}}})",
                       QuoteJson(level.levelName), level.NPC_No, level.enemyHealth, level.enemyDamage,
                       level.normalThreshold, level.mediumRange);
}

std::string ListJson(const std::vector<std::string>& items, std::string_view beforeEach) {
    std::string list;
    for (const std::string& item : items) list += fmt::format("{}{}{}", list.empty() ? "" : ",", beforeEach, item);
    return "[" + list + "]";
}

}  // namespace

std::vector<EpisodeDifficultyData> FromJson(std::string_view text) {
    return Json::Parse(text, "LevelDifficultyData")["Items"].Or(std::vector<EpisodeDifficultyData>());
}

std::string ToJson(const std::vector<EpisodeDifficultyData>& episodes, bool prettyPrint) {
    std::vector<std::string> items;
    for (const EpisodeDifficultyData& episode : episodes) {
        std::vector<std::string> levels;
        for (const LevelDifficultyData& level : episode.levelDifficultyDatas) levels.push_back(LevelJson(level));
        items.push_back(fmt::format(R"({{"episodeName":{},"levelDifficultyDatas":{}}})", QuoteJson(episode.episodeName),
                                    ListJson(levels, prettyPrint ? "\n    " : "")));
    }
    return fmt::format(R"({{"Items":{}}})", ListJson(items, prettyPrint ? "\n  " : ""));
}

}  // namespace JsonUtilityOverride

}  // namespace zv

#include "foundation/campaign/difficulty.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "foundation/util/checked_values.h"

namespace zv {

namespace {

/// A member of a served level and the values that a level can be played with.
struct DifficultyRange {
    std::string_view name;
    float LevelDifficultyData::*member;
    float least;
    float most;
};

constexpr DifficultyRange kRanges[] = {
    // 0 keeps the level's own rivals; more than a hundred would never all be painted out.
    {"NPC_No", &LevelDifficultyData::NPC_No, 0, kMostServedEnemies},
    // Rivals without health could never be shot down, and the level never won. Four times the toughest rival of the
    // campaign still falls to a magazine or two.
    {"enemyHealth", &LevelDifficultyData::enemyHealth, 1, 500},
    // Only stadium levels take it: a cover level, whose boss levels multiply the hits on the hero, keeps its own.
    {"enemyDamage", &LevelDifficultyData::enemyDamage, 0, kMostServedHit},
    // Seconds of play, for the win menu's easy, medium or hard: at most an hour.
    {"normalThreshold", &LevelDifficultyData::normalThreshold, 0, 3600},
    {"mediumRange", &LevelDifficultyData::mediumRange, 0, 3600},
};

}  // namespace

static void Read(const Json& json, LevelDifficultyData& level) {
    json["levelName"].ReadIfPresent(level.levelName);
    for (const DifficultyRange& range : kRanges) {
        const Json member = json[range.name];
        // An absent member reads as 0, which is refused where 0 is outside the range.
        if (!member.exists() && range.least <= 0) continue;
        level.*range.member = ReadWithin(member, range.least, range.most);
    }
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

/*
 * Reads the campaign from JSON into a LevelInventory. Load opens campaign.json, which names one
 * file per episode; each file becomes an Episode, and its levels are read through LevelFields so
 * that they can share defaults. The story episodes and the multiplayer one also go through a
 * single ArenaReader, which compares their saved keys with each other.
 */
#include <set>

#include "engine/core/json.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/settings/level_constants.h"
#include "foundation/util/checked_values.h"

namespace zv::LevelSystem {
namespace {

constexpr int kShortestLevelSeconds = 2;

/// A level's fields: its own, else its episode's "levelDefaults".
struct LevelFields {
    Json own;
    // Does not exist when the episode has no "levelDefaults", so it is tested before it is
    // indexed.
    Json defaults;

    Json operator[](std::string_view field) const {
        // With a default "time" of 90, a level that gives 60 gets 60 and one that gives none gets
        // 90. If neither has the field, the level's own absent value is returned and the reader of
        // that field decides what happens.
        const bool isInherited = !own[field].exists() && defaults.exists() && defaults[field].exists();
        return isInherited ? defaults[field] : own[field];
    }
};

void ReadMaze(const LevelFields& fields, Level& level) {
    // Read only for maze levels; other kinds keep the zeros that Level starts with.
    level.rowsCount = ReadAtLeast(fields["rowsCount"], 1);
    level.coulmnsCount = ReadAtLeast(fields["coulmnsCount"], 1);
    level.cellWidth = ReadAtLeast(fields["cellWidth"], 1.0f);
    level.cellHeight = ReadAtLeast(fields["cellHeight"], 1.0f);
}

void ReadLooks(const LevelFields& fields, Level& level) {
    // All of the looks are optional: an absent field keeps the initial value from Level, such as
    // DAY for timming.
    fields["envTextureIndex"].ReadIfPresent(level.envTextureIndex);
    fields["weather"].ReadIfPresent(level.weather);
    fields["timming"].ReadIfPresent(level.timming);
    fields["environmentState"].ReadIfPresent(level.environmentState);
    fields["minimapCameraFOV"].ReadIfPresent(level.minimapCameraFOV);
    fields["playerMapIndicatorScale"].ReadIfPresent(level.playerMapIndicatorScale);
    fields["playerMapIndicatorPostion"].ReadIfPresent(level.playerMapIndicatorPostion);
    fields["npcMapIndicatorScale"].ReadIfPresent(level.npcMapIndicatorScale);
    fields["npcMapIndicatorPostion"].ReadIfPresent(level.npcMapIndicatorPostion);
}

void ReadFight(const LevelFields& fields, Level& level) {
    level.time = ReadAtLeast(fields["time"], kShortestLevelSeconds);
    // Health has a floor of 1, while damage may be 0 for harmless enemies.
    level.enemyHealth = ReadAtLeast(fields["enemyHealth"], 1.0f);
    level.enemyDamage = ReadAtLeast(fields["enemyDamage"], 0.0f);
    fields["canEnemyThrowGrenade"].ReadIfPresent(level.canEnemyThrowGrenade);
    fields["haveWeaponPickables"].ReadIfPresent(level.haveWeaponPickables);
    fields["haveHealthPickables"].ReadIfPresent(level.haveHealthPickables);
    fields["isMultiplayerLevel"].ReadIfPresent(level.isMultiplayerLevel);
    fields["normalThreshold"].ReadIfPresent(level.normalThreshold);
    // Without a value here or in the defaults, the range stays at 5 seconds.
    fields["mediumRange"].ReadIfPresent(level.mediumRange);
}

Level ReadLevel(const LevelFields& fields) {
    Level level;
    level.name = fields["name"].As<std::string>();
    level.modeType = fields["modeType"].As<MODETYPE>();
    level.levelHolder = fields["levelHolder"].As<std::string>();
    // Needs modeType, so that must be read first. It may itself come from the episode's defaults.
    if (level.modeType == MODETYPE::MAZE) ReadMaze(fields, level);
    ReadLooks(fields, level);
    ReadFight(fields, level);
    return level;
}

Json EpisodeFile(const Json& fileName) {
    // A value of "maze" would load campaign/maze.json.
    return Json::Load(fmt::format("campaign/{}.json", fileName.As<std::string>()));
}

/// Reads the episodes that keep progress, which must not share their saved keys.
class ArenaReader {
public:
    Episode ReadArena(const Json& fileName) {
        const Json file = EpisodeFile(fileName);
        Episode episode = file.As<Episode>();
        // insert() reports false in second when the value is already in the set, which means an
        // earlier arena uses it. Two arenas with one code would overwrite each other's progress,
        // and two with one prefName would lock and unlock together.
        if (!codes_.insert(episode.modeCode).second) file["modeCode"].Fail("a code that no other arena has");
        if (!locks_.insert(episode.prefName).second) file["prefName"].Fail("a key that no other arena has");
        return episode;
    }

private:
    // These sets fill up as arenas are read, so one reader must serve all the arenas that are to
    // be compared.
    std::set<ModeCode> codes_;
    std::set<std::string> locks_;
};

}  // namespace

// Appends to the episode's levels, so it expects a freshly made episode.
void Read(const Json& json, Episode& episode) {
    episode.name = json["name"].As<std::string>();
    json["episodeName"].ReadIfPresent(episode.episodeName);
    episode.prefName = json["prefName"].As<std::string>();
    episode.modeCode = json["modeCode"].As<ModeCode>();
    const Json defaults = json["levelDefaults"];
    // The tutorial inherits the same defaults as the numbered levels but stays out of the levels
    // list, so it doesn't count towards progress.
    if (json["tutorialLevel"].exists()) episode.tutorialLevel = ReadLevel({json["tutorialLevel"], defaults});
    for (const Json& level : ReadNonEmptyList(json["levels"])) episode.levels.push_back(ReadLevel({level, defaults}));
}

LevelInventory LevelInventory::Load() {
    const Json campaign = Json::Load("campaign/campaign.json");
    const std::vector<Json> story = campaign["storyEpisodes"].items();
    // The story must fill exactly the places before kTeamMode; a change to that constant also
    // calls for a change to the error text.
    if (std::ssize(story) != LevelConstants::kTeamMode) campaign["storyEpisodes"].Fail("three episodes");

    LevelInventory inventory;
    ArenaReader arenas;
    for (const Json& fileName : story) inventory.storyEpisodes.push_back(arenas.ReadArena(fileName));
    // Uses the same reader as the story, so its keys are checked against theirs. There are four
    // mode codes for these four arenas, so each code is used exactly once.
    inventory.multiplayerEpisode = arenas.ReadArena(campaign["multiplayerEpisode"]);
    // This and the three below skip the arena check, so they may repeat a code or prefName.
    inventory.bossEpisode = EpisodeFile(campaign["bossEpisode"]).As<Episode>();
    inventory.flagEpisode = EpisodeFile(campaign["flagEpisode"]).As<Episode>();
    inventory.dragonEpisode = EpisodeFile(campaign["dragonEpisode"]).As<Episode>();
    inventory.flagCaptureEpisode = EpisodeFile(campaign["flagCaptureEpisode"]).As<Episode>();
    return inventory;
}

}  // namespace zv::LevelSystem

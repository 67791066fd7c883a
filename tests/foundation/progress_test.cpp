/*
 * Walks through the campaign's unlocking rules by calling the LevelConstants functions and reading
 * back the hub, the level inventory and the saved preferences. Those functions act on the hub's
 * current mode and level, so many tests first place the player with StandAt. The last test needs
 * no game: it parses short episode texts and checks the error each one raises.
 */
#include "engine/core/json.h"
#include "engine/platform/preferences.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/campaign/level_manager.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/level_constants.h"
#include "support/game/hub_test.h"

namespace zv::LevelSystem {
namespace {

using namespace LevelConstants;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Its kind is a plain field, so one object can pass for several modes in turn while LevelManager
// is asked for the level.
class FakeMode : public Behaviour<FakeMode, ModeManager> {
public:
    ModeKind modeKind = ModeKind::Story;

    ModeKind kind() const override { return modeKind; }
    std::string_view stateName() const override { return "GAMEPLAY"; }
    Ref<Object> player() const override { return {}; }
};

class Progress : public HubTest {
protected:
    // The mode must be chosen first, because the latest level is set on whatever GetCurrentMode
    // returns.
    static void StandAt(int mode, int level, int latest) {
        SetCurrentMode(mode);
        GetCurrentMode()->SetLatestUnlockedLevel(latest);
        SetCurrentLevel(level);
    }
};

TEST_F(Progress, WinningEveryLevelInTurnCompletesTheCampaignForGood) {
    for (int mode = 0; mode < kTeamMode; ++mode) {
        ASSERT_EQ(GetLastUnlockedMode(), GetMode(mode));
        SetCurrentMode(mode);
        SetCurrentLevel(0);
        for (int level = 0; level < 12; ++level) {
            ASSERT_EQ(hub().currentLevel, &GetMode(mode)->levels[level]);
            // Asked before this level's win is recorded. The win on level 10 has already unlocked
            // 11, so the answer turns true on reaching the last level of mode 2, not on winning
            // it.
            EXPECT_EQ(IsAllLevelsUnlocked(), mode == 2 && level == 11);
            UnlockNextLevel();
            if (!IsLastLevelOfCurrentMode()) SetCurrentLevelToNext();
        }
        UnlockNextMode();
        // No story episode follows mode 2, so the current one stays: min(2 + 1, 2) is 2.
        EXPECT_EQ(hub().currentEpisode, GetMode(std::min(mode + 1, 2)));
        EXPECT_FALSE(hub().currentEpisode->IsLocked());
    }
    UnlockAllLevelsOfCurrentEpisode();
    EXPECT_TRUE(AllStoryLevelPlayed());
    EXPECT_EQ(GetLastUnlockedMode(), &hub().levelInventory->multiplayerEpisode);
}

TEST_F(Progress, ReplaysTrialsAndSkipsUnlockOnlyWhatTheyShould) {
    // Replaying level 2 with 5 unlocked must not pull the saved mark back to 3.
    StandAt(0, 2, 5);
    UnlockNextLevel();
    EXPECT_EQ(Preferences::GetInt("Mode3LatestUnlockedLevel"), 5);

    StandAt(0, 5, 5);
    SetUnlockAllLevelsOnTrail(true);
    UnlockNextLevel();
    SkipLevel();
    EXPECT_EQ(GetModeLatestLevelUnlocked(0), 5);

    SetUnlockAllLevelsOnTrail(false);
    EXPECT_TRUE(GetWinCheckForTrailEnabled());
    // Twelve levels end at index 11: the first skip takes the mark from 10 to 11 and the second
    // must leave it there.
    StandAt(0, 10, 10);
    SkipLevel();
    SkipLevel();
    EXPECT_EQ(GetModeLatestLevelUnlocked(0), 11);
}

TEST_F(Progress, TheNextLevelIsAlwaysOneThatExists) {
    // With 4 unlocked, level 3 leads to 4, but level 4 leads back to 0, as 5 is still locked. The
    // last level of mode 0 leads on to mode 1, while mode 1 with a mark of 12 restarts at its own
    // level 0.
    const struct {
        int mode, level, latest, nextMode, nextLevel;
    } cases[] = {{0, 3, 4, 0, 4}, {0, 4, 4, 0, 0}, {0, 11, 11, 1, 0}, {1, 11, 12, 1, 0}, {2, 11, 11, kTeamMode, 0}};
    for (const auto& c : cases) {
        StandAt(c.mode, c.level, c.latest);
        SetCurrentLevelToNext();
        const Episode* expected =
            c.nextMode == kTeamMode ? &hub().levelInventory->multiplayerEpisode : GetMode(c.nextMode);
        EXPECT_EQ(hub().currentLevel, &expected->levels[c.nextLevel]) << c.mode << " " << c.level;
    }
}

TEST_F(Progress, ChoosingTheFirstEpisodeIsSavedWhateverWasSavedBefore) {
    // With 1 already stored, the 0 read back below can only come from the choice itself.
    Preferences::SetInt("LastStoryEpisodePlayed", 1);
    SetCurrentMode(0);
    EXPECT_EQ(hub().levelInventory->LastStoryEpisodePlayed(), 0);
    EXPECT_EQ(Preferences::GetInt("MazeArena"), 1);
}

TEST_F(Progress, BossLevelsFollowTheInterval) {
    StandAt(2, 2, 2);
    EXPECT_FALSE(IsCurrentLevelBossMission());
    EXPECT_TRUE(IsNextLevelBossMission());
    hub().coverLevelBossInterval = 0;
    EXPECT_FALSE(IsNextLevelBossMission());
}

TEST_F(Progress, TeamMatchesAreAnnouncedOnceAndGetHarder) {
    StandAt(0, 4, 5);
    EXPECT_FALSE(hub().ShouldShowMultiplayerUnlockedPopup());
    SetCurrentLevel(5);
    // Asking uses the announcement up, so the same question gets true and then false.
    EXPECT_TRUE(hub().ShouldShowMultiplayerUnlockedPopup());
    EXPECT_FALSE(hub().ShouldShowMultiplayerUnlockedPopup());
    EXPECT_EQ(Preferences::GetInt("TeamArena"), 1);

    EXPECT_EQ(GetMultiplayerWinKillCount(), 30);
    IncreaseMultiplayerWinKillCount();
    EXPECT_EQ(GetMultiplayerWinKillCount(), 31);
}

TEST_F(Progress, EachModeGetsItsLevelAndOnlyStoryLevelsGetRemoteDifficulty) {
    const auto levels = NewObject("Levels")->Add<LevelManager>();
    EXPECT_EQ(levels->getCurrentLevel(), nullptr);
    const auto mode = NewObject("Mode")->Add<FakeMode>();
    hub().episodeDifficultyDatas = JsonUtilityOverride::FromJson(JsonUtilityOverride::ToJson(
        {{"MazeEpisode", {{"", 1, 1}, {"", 1, 1}}}, {"BubbleEpisode", {{"", 0, 1}, {"", 3, 333}}}}, true));

    StandAt(1, 1, 5);
    // Difficulty entries go by level index, so level 1 takes the second one with its 333 health.
    // The shared table must stay unchanged, and level 2, which has no entry, is served straight
    // from that table.
    EXPECT_EQ(levels->getCurrentLevel()->enemyHealth, 333);
    EXPECT_NE(GetMode(1)->levels[1].enemyHealth, 333);
    SetCurrentLevel(2);
    EXPECT_EQ(levels->getCurrentLevel(), &GetMode(1)->levels[2]);

    StandAt(0, 1, 5);
    const LevelInventory& campaign = *hub().levelInventory;
    const std::pair<ModeKind, const Level*> cases[] = {{ModeKind::Maze, &GetMode(0)->levels[1]},
                                                       {ModeKind::RoofTop, &campaign.bossEpisode.levels[0]},
                                                       {ModeKind::FlagCapture, &campaign.flagCaptureEpisode.levels[0]},
                                                       {ModeKind::FlagProtection, &campaign.flagEpisode.levels[0]},
                                                       {ModeKind::Cover, &campaign.dragonEpisode.levels[0]}};
    mode->isDragonMode = true;
    for (const auto& [kind, level] : cases) {
        mode->modeKind = kind;
        // Comparing addresses shows that the table's own level is served, not a copy with other
        // numbers.
        EXPECT_EQ(levels->getCurrentLevel(), level) << ToText(kind);
    }
    EXPECT_EQ(levels->currentLevelNumber, 0);

    // A cover level keeps its own rivals' damage, so the boss levels' multiplied hits never meet a served one.
    const LevelDifficultyData hard{"", 0, 80, 20};
    // Four equal entries, so that the level at index 3 has one it could wrongly take.
    hub().episodeDifficultyDatas =
        JsonUtilityOverride::FromJson(JsonUtilityOverride::ToJson({{"CoverEpisode", {hard, hard, hard, hard}}}));
    StandAt(2, 3, 5);
    mode->modeKind = ModeKind::Cover;
    mode->isDragonMode = false;
    EXPECT_EQ(levels->getCurrentLevel(), &GetMode(2)->levels[3]);
}

TEST(CampaignFiles, ABrokenFieldIsReportedWithItsFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"time":"long"})", "arena.json: levels[0].time: expected a whole number"},
        {R"({"time":1})", "arena.json: levels[0].time: expected a number of at least 2"},
        {R"({"time":60,"weather":"FOG"})", "levels[0].weather: expected one of SIMPLE, SNOW, RAIN"},
        {R"({"time":60,"modeType":"MAZE"})", "levels[0].rowsCount"},
        {"", "arena.json: levels: expected at least one entry"},
    };
    for (const auto& [level, message] : cases) {
        // The defaults supply the name, holder and enemy numbers, so a case need only spell out
        // the field under test.
        const std::string text = std::string(R"({"name":"A","prefName":"A","modeCode":"Mode1","levelDefaults":
            {"name":"L","modeType":"STORY","levelHolder":"H","enemyHealth":9,"enemyDamage":1},"levels":[)") +
                                 level + "]}";
        EXPECT_THAT([&] { Json::Parse(text, "arena.json").As<Episode>(); },
                    ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

}  // namespace

}  // namespace zv::LevelSystem

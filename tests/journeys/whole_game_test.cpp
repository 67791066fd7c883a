#include <filesystem>

#include "drive/driver/autoplay.h"
#include "drive/driver/commands.h"
#include "drive/driver/observations.h"
#include "engine/core/object.h"
#include "engine/platform/device.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/character_constant.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/weapons_constants.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;

class WholeGame : public Journey {
protected:
    /// Does what a player in a hurry would: takes the way forward on each screen, and backs out of any without one.
    void PressOnUntil(const std::function<bool()>& arrived) {
        constexpr const char* kWaysForward[] = {"btnClaimOnClick", "btnContinueOnClick", "btnNextOnClick",
                                                "btnPlayOrGetOnClick", "Listener_PlayButton"};
        for (int second = 0; !arrived(); ++second) {
            if (second == 120) throw Failure("There is no way on from " + Whereabouts());
            const auto way =
                std::ranges::find_if(kWaysForward, [](const char* name) { return Holds(Condition::Button, name); });
            if (way != std::end(kWaysForward)) {
                Tap(*way);
            } else if (second % 4 == 3) {
                PressBack();
            }
            for (int frame = 0; frame < 60 && !arrived(); ++frame) game().Step();
        }
    }

    void GoIntoNextLevel() {
        const Ref<ModeManager> last = RunningMode();
        PressOnUntil([&] { return RunningMode() && RunningMode() != last; });
    }

    void GoHome() {
        PressOnUntil([] { return OpenPopups().empty() && Holds(Condition::Button, "Listener_PlayButton"); });
    }

    /// A monkey gets nowhere if it is stuck, so whatever screen it ends on must lead into a level.
    void LetMonkeyPlay(int seed, int moves) {
        SCOPED_TRACE(seed);
        Options options{.world = {.seed = static_cast<std::uint64_t>(seed)}, .adverts = static_cast<Adverts>(seed % 6)};
        if (seed % 4 != 0)
            options.saved = Save().AtLevel(seed % 3, seed % 12).WithAdvertOffers().With("TotalCoins", 30000);
        Launch(options);
        Monkey(game(), moves);
        game().SetAdverts(Adverts::Reward);
        if (!RunningMode()) GoIntoNextLevel();
    }
};

using LongWholeGame = WholeGame;

TEST_F(LongWholeGame, EveryCampaignLevelAndATeamMatchAreWonFromAnEmptySave) {
    Launch();
    GoHome();
    for (int episode = 0; episode < LevelConstants::kTeamMode; ++episode) {
        for (int level = 0; level < LevelConstants::GetMode(episode)->levelCount(); ++level) {
            SCOPED_TRACE(fmt::format("episode {}, level {}", episode, level + 1));
            GoIntoNextLevel();
            ASSERT_EQ(Autoplay(game(), 600, true), "Story_Win");
            ASSERT_EQ(LevelConstants::GetMode(episode)->LatestUnlockedLevel(), level + 1);
        }
        game().Relaunch(std::chrono::hours(25));
        GoHome();
    }
    GoIntoNextLevel();
    EXPECT_EQ(Autoplay(game(), 900, true), "Multiplayer_Gameover");
    const LevelSystem::MultiplayerMissionStats score = LevelConstants::GetMultiplayerMissionStats();
    EXPECT_GT(score.team1Scores, score.team2Scores);
}

TEST_F(LongWholeGame, ObjectsAndMemoryStayFlatOver50Levels) {
    Launch({.saved = Save()});
    std::vector<std::pair<int, int>> objectsAndMegabytes;
    for (int level = 0; level < 50; ++level) {
        GoHome();
        objectsAndMegabytes.emplace_back(ObjectCount(), ResidentMemoryMb());
        GoIntoNextLevel();
        // Drawn in play and over the result, so that what the renderer keeps of a level counts too.
        Bench(game(), 3);
        ASSERT_EQ(Autoplay(game(), 300, true), "Story_Win");
        Bench(game(), 3);
        // The same level each time, so that like is compared with like.
        LevelConstants::GetMode(0)->SetLatestUnlockedLevel(0);
        VantorUI::SceneAndMenuManager::OpenUISceneWithState(VantorUI::MenuState::UI_Home, false);
    }
    EXPECT_LE(objectsAndMegabytes.back().first, objectsAndMegabytes[10].first + 50);
    EXPECT_LE(objectsAndMegabytes.back().second, objectsAndMegabytes[10].second + 8);
}

TEST_F(LongWholeGame, MonkeysBreakNothing) {
    for (int seed = 1; seed <= 12; ++seed) LetMonkeyPlay(seed, 1000);
}

TEST_F(WholeGame, AMonkeyBreaksNothing) {
    for (const int seed : {20, 25}) LetMonkeyPlay(seed, 200);
}

TEST_F(WholeGame, TheSameSeedAndInputsGiveTheSameState) {
    const auto snapshot = [this] { return RunCommand(game(), "state").json + RunCommand(game(), "ui").json; };
    // A stadium fight under way, then random input on top of it.
    const auto fight = [&] {
        Launch({.world = {.seed = 7}, .scene = "STORY", .saved = Save().AtLevel(1, 1)});
        RunCommand(game(), "autoplay 25 immortal");
        const std::string midFight = snapshot();
        Monkey(game(), 40);
        return midFight + snapshot();
    };
    // From the home screen through both shops, and on into a maze.
    const auto menuRoad = [&] {
        Launch({.world = {.seed = 11}, .saved = Save().AtLevel(0, 3).With("TotalCoins", 30000)});
        GoHome();
        Tap("btnGunsOnClick");
        Tap("OnWeaponButtonClick", "BUMBLEBEE");
        std::string states = snapshot();
        GoHome();
        Tap("btnPlayersOnClick");
        Tap("btnNextCharacterOnClick");
        states += snapshot();
        GoIntoNextLevel();
        Wait(8);
        return states + snapshot();
    };
    for (const auto& [road, during] : {std::pair{std::function(fight), R"("alive": true)"},
                                       std::pair{std::function(menuRoad), R"("scene": "Maze")"}}) {
        const std::string first = road();
        EXPECT_THAT(first, testing::HasSubstr(during));
        EXPECT_EQ(road(), first);
    }
}

class SpoiledSave : public WholeGame, public testing::WithParamInterface<int> {};

TEST_P(SpoiledSave, StillStartsAndPlays) {
    const Preferences::Value nonsense[] = {-5, std::numeric_limits<int>::max(), -1e30f, 1e30f, "nonsense"};
    Save save;
    for (const char* key : {"TotalCoins",
                            "CurrentPalletsCount",
                            "Mode3LatestUnlockedLevel",
                            "Mode1LatestUnlockedLevel",
                            "LastStoryEpisodePlayed",
                            "LatestAdvancedModePlayed",
                            "LastSelectedWeapon",
                            "currentWeaponMeshType",
                            "LastSelectedCharacter",
                            "currentCharacterMeshType",
                            "RewardToClaim",
                            "LastRewardClaimTime",
                            "Reward1Name",
                            "GiftFillPercent",
                            "GiftState",
                            "OfferType",
                            "TipToDisplay",
                            "CurrentActivityState",
                            "CurrentDragonLevel",
                            "MultiplayerWinKillCount",
                            "UserNoOfTimesGamePlayed",
                            "GameSession",
                            "LevelWonCountForAdsButtonDisplay",
                            "NotificationMessage",
                            "PAINTSKIP",
                            "SENSATIVITY"}) {
        save.With(key, nonsense[GetParam()]);
    }
    Launch({.saved = save});
    GoIntoNextLevel();
    Autoplay(game(), 300, true);
    GoIntoNextLevel();
}

INSTANTIATE_TEST_SUITE_P(NegativeHugeFloatAndText, SpoiledSave, testing::Range(0, 5));

/// A save from a later version or a hand edit: keys the game has never heard of, and values beyond the end of what each
/// known key can mean. The game must start, show its shops and play, and leave what it does not know alone.
TEST_F(WholeGame, ASaveWithUnknownKeysAndValuesStartsPlaysAndKeepsWhatItDoesNotKnow) {
    const SavedValues unknownKeys = {{"SaveFormatVersion", 9},      {"Mode4LatestUnlockedLevel", 5},
                                     {"RIFLE_PLASMA", 0},           {"CHARACTER_NOBODY", 0},
                                     {"Reward9Name", "NINE COINS"}, {"FutureSetting", 0.5f}};
    Save save = Save().AtLevel(0, 2);
    for (const auto& [key, value] : SavedValues{{"LastStoryEpisodePlayed", 3},
                                                {"LatestAdvancedModePlayed", 4},
                                                {"Mode3LatestUnlockedLevel", 13},
                                                {"RewardToClaim", 8},
                                                {"TipToDisplay", 99},
                                                {"CurrentDragonLevel", 99},
                                                {"CurrentActivityState", "Submarine"},
                                                {"GiftState", "Spaceship"},
                                                {"OfferType", "Everything"},
                                                {"LastSelectedWeapon", "RIFLE_PLASMA"},
                                                {"currentWeaponMeshType", "PLASMA"},
                                                {"LastSelectedCharacter", "CHARACTER_NOBODY"},
                                                {"currentCharacterMeshType", "NOBODY"}}) {
        save.With(key, value);
    }
    for (const auto& [key, value] : unknownKeys) save.With(key, value);
    Launch({.saved = save});
    GoHome();
    // Of the guns and characters that the player owns.
    EXPECT_EQ(Weapons::WeaponsConstants::GetLastSelectedWeapon(), WeaponPrefName::RIFLE_M4A1S);
    EXPECT_EQ(Characters::CharacterConstant::GetLastSelectedCharacter(), CharacterPrefName::CHARACTER_CAPTAIN);
    for (const char* shop : {"btnGunsOnClick", "btnPlayersOnClick"}) {
        Tap(shop);
        Wait(1);
        GoHome();
    }
    GoIntoNextLevel();
    Autoplay(game(), 300, true);
    GoIntoNextLevel();
    game().Relaunch();
    GoHome();
    for (const auto& [key, value] : unknownKeys) EXPECT_EQ(Preferences::Get(key), value) << key;
}

/// A save cut short, as by a full disk or a copy broken off: at this many bytes, and this fraction of its size.
struct Cut {
    const char* name;
    std::uintmax_t bytes;
    double fraction;
};

class TruncatedSave : public WholeGame, public testing::WithParamInterface<Cut> {};

TEST_P(TruncatedSave, IsSetAsideAndANewGameStartsPlaysAndIsSaved) {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/save.db";
    Launch({.world = {.dataDirectory = folder.path()}, .saved = Save().AtLevel(2, 5).With("TotalCoins", 4321)});
    GoHome();
    game().Quit();
    const auto size = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, GetParam().bytes + static_cast<std::uintmax_t>(GetParam().fraction * size));

    Launch({.world = {.dataDirectory = folder.path()}});
    EXPECT_NE(GameConstants::GetTotalCoins(), 4321);
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));
    GoIntoNextLevel();
    Autoplay(game(), 300, true);
    const int coins = GameConstants::GetTotalCoins();
    EXPECT_GT(coins, 0);
    game().Relaunch();
    EXPECT_EQ(GameConstants::GetTotalCoins(), coins);
    // While its folder is still there.
    game().Quit();
}

INSTANTIATE_TEST_SUITE_P(Cuts, TruncatedSave, testing::Values(Cut{"InTheHeader", 60, 0}, Cut{"HalfWay", 0, 0.5}),
                         [](const testing::TestParamInfo<Cut>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv::drive

/*
 * Checks what the game takes in from a remote configuration and what it writes out about itself.
 * The remote tests serve a body from a loopback server or a file, launch the hub against that
 * address, and then read the hub's fields, the advert constants, the reported events and the log.
 * A refused answer must leave the shipped values standing, even where part of it was good. The
 * remaining tests follow analytics events to their targets and to files in the data folder, and
 * check the size limit of a journal and the report left by a fatal signal.
 */
#include <csignal>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/platform/outside/crash_report.h"
#include "engine/platform/outside/journal.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/settings/level_constants.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "services/analytics/zunt_session_analytics_manager.h"
#include "services/remote/cross_promotion.h"
#include "services/remote/remote_data_fetcher.h"
#include "support/engine/loopback_server.h"
#include "support/engine/temporary_folder.h"
#include "support/game/hub_test.h"

namespace zv {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class Remote : public HubTest {
protected:
    // Launches afresh against the address and runs eleven game seconds in steps of a tenth, about
    // 110 frames. The limits are set in the launch callback: a generous 30 seconds of waiting, and
    // 4096 bytes, which the oversized answer below relies on.
    void FetchFrom(const std::string& url) {
        frameSeconds = 0.1f;
        Launch({.remoteConfigUrl = url}, [] { Use<RemoteConfig>().limits = {std::chrono::seconds(30), 4096}; });
        RunFor(11);
    }
};

TEST_F(Remote, AServedValueChangesTheGameAndTheRestStayAsShipped) {
    // Mixes a fraction, a key the game does not know, level data given as a JSON string inside the
    // JSON, and a promotion order given as a plain object. None of these may cause the answer to
    // be refused.
    const LoopbackServer server(R"({"multiplayerInitialWinKillCount":12.7,"enableAds":false,"unheardOf":1,
        "LevelDifficultyData":"{\"Items\":[{\"episodeName\":\"BubbleEpisode\",\"levelDifficultyDatas\":[{\"NPC_No\":9,\"enemyHealth\":80}]}]}",
        "my_crosspromotionsquence":{"sequence":[2,1]}})");
    FetchFrom(server.url());
    // The fraction is cut off and not rounded: 12.7 becomes 12.
    EXPECT_EQ(LevelSystem::LevelConstants::GetMultiplayerWinKillCount(), 12);
    EXPECT_FALSE(hub().enableAds);
    ASSERT_TRUE(hub().FindDifficulty("BubbleEpisode", 0));
    EXPECT_EQ(hub().FindDifficulty("BubbleEpisode", 0)->NPC_No, 9);
    // This key was not served, so the shipped 7 must survive next to the changed values.
    EXPECT_EQ(hub().adsCountForUnlockingAllWeapons, 7);

    const auto promotion = NewObject("Promotion")->Add<CustomCrossPromotion::ZuntCrossPromotionManager>();
    // The promotion manager is created after the fetch and still gets the served order, 2 before
    // 1.
    promotion->fetchDataFromRemoteOnPluginCallBack();
    EXPECT_THAT(promotion->fetchcrossPromotionSequnece.sequence, testing::ElementsAre(2, 1));
}

TEST_F(Remote, ABrokenAnswerChangesNothing) {
    // The closing brace is left off so that the rows below can append more members. Used as it
    // stands, in the first row, it is unfinished JSON.
    const std::string good = R"({"levelsWinCountForGift":2)";
    // The rows cover broken JSON, a failing status with a sound body, a list in place of an
    // object, wrong types, numbers out of range and a body over the size limit. The last has 5000
    // bytes of padding against the 4096 allowed.
    const std::pair<std::string, int> answers[] = {
        {good, 200},
        {good + "}", 500},
        {"[1,2]", 200},
        {good + R"(,"enableAds":"yes"})", 200},
        {good + R"(,"dragonHitsForPlayerDeath":1e30})", 200},
        {good + R"(,"LevelDifficultyData":"{oops"})", 200},
        {good + R"(,"LevelDifficultyData":{"Items":5}})", 200},
        {good + R"(,"adsCountForUnlockingAllWeapons":-1})", 200},
        {R"({"levelsWinCountForGift":0})", 200},
        {good + R"(,"adsCountForUnlockingEverything":0})", 200},
        {good + R"(,"multiplayerInitialWinKillCount":101})", 200},
        {good + R"(,"LevelDifficultyData":{"Items":[{"levelDifficultyDatas":[{"enemyHealth":-5}]}]}})", 200},
        {good + R"(,"padding":")" + std::string(5000, 'x') + "\"}", 200},
    };
    for (const auto& [body, status] : answers) {
        const LoopbackServer server(body, status);
        FetchFrom(server.url());
        // 5 is the shipped value. Most of the bodies also serve a valid 2, so seeing 2 here would
        // mean that an answer was taken in part.
        EXPECT_EQ(hub().levelsWinCountForGift, 5) << body.substr(0, 80);
        EXPECT_THAT(Reported(), Contains("REMOTE_CONFIG FETCHING_STATS_REMOTE_CONFIG=FETCH_ERROR"));
    }
    EXPECT_TRUE(Logged("larger than 4096 bytes"));
}

TEST_F(Remote, AnAnswerOutsideWhatTheGameCanPlayIsRefusedByAllWhoFetchedAndEachRefusalIsNamed) {
    // Three values are wrong: a count of 0, a win count far above 100, and a level without
    // enemyHealth. The device rules and the gift count are fine by themselves, and are there to
    // show that they fall with the rest.
    const LoopbackServer server(R"({"levelsWinCountForGift":2,"adsCountForUnlockingAllLevels":0,
        "multiplayerInitialWinKillCount":2147483647,
        "LevelDifficultyData":{"Items":[{"episodeName":"BubbleEpisode","levelDifficultyDatas":[{"NPC_No":9}]}]},
        "Device_Settings":{"platform":"Android","allDevicesSettings":{"AdDelay":30}}})");
    FetchFrom(server.url());
    EXPECT_EQ(hub().levelsWinCountForGift, 5);
    // The served AdDelay of 30 lies within the accepted range, so 45 can only remain because the
    // refusal reaches the advert settings too.
    EXPECT_EQ(*AdConstants::adDelay, 45);
    EXPECT_THAT(Reported(), Contains("REMOTE_CONFIG FETCHING_STATS_REMOTE_CONFIG=FETCH_ERROR"));
    EXPECT_THAT(Reported(), Not(Contains("REMOTE_CONFIG FETCHING_STATS_REMOTE_CONFIG=FETCH_COMPLETED")));
    EXPECT_FALSE(Logged("Fetch completed successfully!"));
    EXPECT_TRUE(Logged("Fetch encountered an error."));
    EXPECT_TRUE(Logged("adsCountForUnlockingAllLevels: expected a number of at least 1"));
    EXPECT_TRUE(Logged("multiplayerInitialWinKillCount: expected a number of at most 100"));
    // A level that is served has to carry enemyHealth. Its absence is reported with the index of
    // the level in the list, here 0.
    EXPECT_TRUE(Logged("levelDifficultyDatas[0].enemyHealth: expected a number, found nothing"));
    EXPECT_TRUE(Logged("3 served values are refused"));
}

TEST_F(Remote, AServedValueOfTheWrongTypeIsNamedWithEveryOtherRefusalAndTheAnswerIsRefusedWhole) {
    // The second row holds three mistakes of different kinds: a number too large for its type, a
    // number where a flag belongs, and a negative count. All three must be named, so reading may
    // not stop at the first.
    const std::pair<std::string, std::vector<std::string>> answers[] = {
        {R"({"levelsWinCountForGift":2,"enableAds":"yes"})",
         {"enableAds: expected true or false", "1 served value is refused, so none are taken"}},
        {R"({"levelsWinCountForGift":2,"numberOFLevelsWithoutRewardOnSummary":1e30,"enableAds":3,
            "adsCountForUnlockingAllWeapons":-1})",
         {"numberOFLevelsWithoutRewardOnSummary: expected a smaller number", "enableAds: expected true or false",
          "adsCountForUnlockingAllWeapons: expected a number of at least", "3 served values are refused"}},
    };
    for (const auto& [body, refusals] : answers) {
        const LoopbackServer server(body);
        FetchFrom(server.url());
        EXPECT_EQ(hub().levelsWinCountForGift, 5) << body;
        for (const std::string& refusal : refusals) EXPECT_TRUE(Logged(refusal)) << body << ": " << refusal;
    }
}

/// An answer that serves one story level with these members.
std::string ServedLevel(const std::string& members) {
    // The braces and brackets opened in the first part are closed in the same order by the last,
    // so members must be bare key and value pairs without braces of their own.
    return R"({"LevelDifficultyData":{"Items":[{"episodeName":"BubbleEpisode","levelDifficultyDatas":[{)" + members +
           "}]}]}}";
}

TEST_F(Remote, EachServedNumberIsTakenUpToTheEdgesOfItsRangeAndRefusedBeyondThem) {
    // Both ends of the ranges are served together. The first level holds the highest numbers
    // except for mediumRange, the second the lowest except for mediumRange, and the whole answer
    // must be accepted.
    const LoopbackServer edges(R"({"adsCountForUnlockingEverything":100,"adsCountForUnlockingAllWeapons":1,
        "numberOFLevelsWithoutRewardOnSummary":12,"winsRequiredForMultiplayerModeUnlocking":0,
        "winsRequiredForNextModeUnlocking":12,"levelsWinCountForGift":100,"staticEnemiesRatioWithTotalEnemiesInMaze":10,
        "dragonHitsForPlayerDeath":10,"LevelDifficultyData":{"Items":[{"episodeName":"BubbleEpisode","levelDifficultyDatas":[
        {"NPC_No":100,"enemyHealth":500,"enemyDamage":20,"normalThreshold":3600,"mediumRange":0},
        {"NPC_No":0,"enemyHealth":1,"enemyDamage":0,"normalThreshold":0,"mediumRange":3600}]}]}})");
    FetchFrom(edges.url());
    EXPECT_EQ(hub().levelsWinCountForGift, 100);
    EXPECT_EQ(hub().dragonHitsForPlayerDeath, 10);
    EXPECT_EQ(hub().winsRequiredForNextModeUnlocking, 12);
    // The index counts from 0, so this is the second served level. The test stops here if it is
    // missing, before the pointers below are followed.
    ASSERT_TRUE(hub().FindDifficulty("BubbleEpisode", 1));
    EXPECT_EQ(hub().FindDifficulty("BubbleEpisode", 0)->enemyHealth, 500);
    EXPECT_EQ(hub().FindDifficulty("BubbleEpisode", 0)->enemyDamage, 20);
    EXPECT_EQ(hub().FindDifficulty("BubbleEpisode", 1)->enemyHealth, 1);

    // Each row breaks one limit, mostly by the smallest step, such as 101 where 100 is allowed.
    // Level rows add a valid enemyHealth of 80 unless that is the number on trial, so that its
    // absence does not count as a second refusal.
    const std::pair<std::string, std::string> beyond[] = {
        {R"({"adsCountForUnlockingAllArenas":101})", "adsCountForUnlockingAllArenas: expected a number of at most 100"},
        {R"({"numberOFLevelsWithoutRewardOnSummary":13})",
         "numberOFLevelsWithoutRewardOnSummary: expected a number of at most 12"},
        {R"({"winsRequiredForMultiplayerModeUnlocking":2147483647})",
         "winsRequiredForMultiplayerModeUnlocking: expected a number of at most 12"},
        {R"({"winsRequiredForNextModeUnlocking":-1})",
         "winsRequiredForNextModeUnlocking: expected a number of at least 0"},
        {R"({"levelsWinCountForGift":101})", "levelsWinCountForGift: expected a number of at most 100"},
        {R"({"staticEnemiesRatioWithTotalEnemiesInMaze":11})",
         "staticEnemiesRatioWithTotalEnemiesInMaze: expected a number of at most 10"},
        {R"({"dragonHitsForPlayerDeath":1})", "dragonHitsForPlayerDeath: expected a number of at least 2"},
        {ServedLevel(R"("enemyHealth":1e30)"), "enemyHealth: expected a number of at most 500, found 1e+30"},
        {ServedLevel(R"("enemyHealth":0.5)"), "enemyHealth: expected a number of at least 1, found 0.5"},
        {ServedLevel(R"("enemyHealth":80,"enemyDamage":1e30)"), "enemyDamage: expected a number of at most 20"},
        {ServedLevel(R"("enemyHealth":80,"enemyDamage":-0.5)"), "enemyDamage: expected a number of at least 0"},
        {ServedLevel(R"("enemyHealth":80,"NPC_No":101)"), "NPC_No: expected a number of at most 100"},
        {ServedLevel(R"("enemyHealth":80,"normalThreshold":-1)"), "normalThreshold: expected a number of at least 0"},
        {ServedLevel(R"("enemyHealth":80,"mediumRange":1e9)"), "mediumRange: expected a number of at most 3600"},
    };
    for (const auto& [body, refusal] : beyond) {
        const LoopbackServer server(body);
        FetchFrom(server.url());
        EXPECT_EQ(hub().levelsWinCountForGift, 5) << body;
        // With the answer refused there is no difficulty record for this level at all, so null is
        // the expected result and not a default record.
        EXPECT_EQ(hub().FindDifficulty("BubbleEpisode", 0), nullptr) << body;
        EXPECT_TRUE(Logged(refusal)) << body;
        EXPECT_TRUE(Logged("1 served value is refused")) << body;
    }
}

TEST_F(Remote, ServedDeviceRulesDecideTheAdvertsAndBrokenOnesLeaveTheShippedRules) {
    // The number in each row is the delay expected afterwards. 10 and 3600 are the ends of the
    // accepted range and are taken; 9 and 3601 fall just outside, so the shipped 45 stays.
    const std::pair<std::string, int> answers[] = {
        {R"({"Device_Settings":{"platform":"Android","allDevicesSettings":{"AdDelay":10,"RewardedAd":true}}})", 10},
        {R"({"Device_Settings":{"platform":"Android","allDevicesSettings":{"AdDelay":3600,"RewardedAd":true}}})", 3600},
        {R"({"Device_Settings":"{oops"})", 45},
        // An advert at almost every loading screen, or hardly one in a sitting.
        {R"({"Device_Settings":{"allDevicesSettings":{"AdDelay":9}}})", 45},
        {R"({"Device_Settings":{"allDevicesSettings":{"AdDelay":3601}}})", 45},
        {R"({"Device_Settings":{"allDevicesSettings":{"AdDelay":-1}}})", 45},
        {R"({"Device_Settings":{"androidSettings":[{"os":"Any","threshold_BatteryLevel":101}]}})", 45},
        {R"({"Device_Settings":{"androidSettings":[{"os":"Any","deviceHardware":{"threshold_SystemMemory":-1}}]}})",
         45},
        {R"({"Device_Settings":{"platform":"Toaster"}})", 45},
    };
    for (const auto& [body, delay] : answers) {
        const LoopbackServer server(body);
        FetchFrom(server.url());
        EXPECT_EQ(*AdConstants::adDelay, delay) << body;
        // Holds for taken and refused rules alike: the accepted rows serve true, and the shipped
        // setting is true as well.
        EXPECT_TRUE(*AdConstants::showRewardedAd) << body;
    }
}

TEST_F(Remote, ServedDeviceRulesAreToldFetchedOnlyWhenTaken) {
    constexpr std::string_view kFetched = "Android Ads Settings Fetched Sucessfully";
    // Refused first: the log keeps every launch's lines.
    const std::pair<std::string, std::string> refusals[] = {
        {R"({"Device_Settings":"{oops"})", "Device_Settings: parse error"},
        {R"({"Device_Settings":{"allDevicesSettings":{"AdDelay":9}}})",
         "Device_Settings: allDevicesSettings.AdDelay: expected"},
    };
    for (const auto& [body, warning] : refusals) {
        const LoopbackServer refused(body);
        FetchFrom(refused.url());
        EXPECT_TRUE(Logged(warning)) << body;
        EXPECT_FALSE(Logged(kFetched)) << body;
    }

    const LoopbackServer taken(R"({"Device_Settings":{"platform":"Android","allDevicesSettings":{"AdDelay":10}}})");
    FetchFrom(taken.url());
    EXPECT_EQ(*AdConstants::adDelay, 10);
    EXPECT_TRUE(Logged(kFetched));
}

TEST_F(Remote, ASilentServerHoldsUpNeitherAFrameNorQuittingAndTimesOut) {
    // A server built without a body accepts the game's request but gives no answer to it.
    const LoopbackServer silent(std::nullopt);
    const auto began = std::chrono::steady_clock::now();
    // Waiting for the server is switched off here, so that the frames run at their own pace while
    // the download is still pending.
    Launch({.remoteConfigUrl = silent.url()}, [] { Use<RemoteConfig>().waitsForServer = false; });
    Step(10);
    Restart();
    // Ten frames and a restart must together take less real time than the download's own default
    // time limit. If either waited for the download to end, this would fail.
    EXPECT_LT(std::chrono::steady_clock::now() - began, DownloadLimits().time);

    // The time limit itself is tested on a separate download with 50 milliseconds, which keeps the
    // test short.
    const Download hasty(silent.url(), {std::chrono::milliseconds(50)});
    hasty.Wait();
    EXPECT_THAT(hasty.result()->error, HasSubstr("Timeout"));
}

TEST_F(Remote, FilesAreFetchedByAddressOrPathButOtherProtocolsAreNot) {
    const TemporaryFolder folder;
    ASSERT_TRUE(AppendToFile(folder.path() + "/values.json", R"({"levelsWinCountForGift":2})"));
    FetchFrom("file://" + folder.path() + "/values.json");
    // The meter is full at 100 percent, so 2 wins per gift give 50 per level, and the 4 served
    // below give 25.
    EXPECT_EQ(hub().GiftFillPercentPerLevel(), 50);
    // The space and the percent sign would need escaping in an address. Given as a plain path, the
    // name has to work as written, even with a "/./" in the middle.
    ASSERT_TRUE(AppendToFile(folder.path() + "/my 100%.json", R"({"levelsWinCountForGift":4})"));
    FetchFrom(folder.path() + "/./my 100%.json");
    EXPECT_EQ(hub().GiftFillPercentPerLevel(), 25);
    FetchFrom("ftp://127.0.0.1/values.json");
    EXPECT_TRUE(Logged("Unsupported protocol"));
}

using Reporting = HubTest;

TEST_F(Reporting, EventsGoOutInLowerCaseToTheChosenTargets) {
    using Door = RurevurozEvadiziza;
    // Levels are stored from 0 and reported from 1, so 5 appears as level 6 in the expected
    // events.
    LevelSystem::LevelConstants::SetCurrentLevel(5);
    Door::SendStoryModeAnalytics(LevelStates::LEVEL_END);
    Door::SendMultiplayerModeAnalytics(LevelStates::LEVEL_WIN);
    Door::SendWeaponUnlockButtonClickedAnalytics(UnlockState::VIDEO_AD);
    // With no target chosen the next call must leave no trace, which is why a rating of 1 is
    // absent from the list below.
    Door::instance->targetPlatform = Door::AnalyticsType::NONE;
    Door::SendRateUsAnalytics(1);
    // With both targets chosen, one call is reported twice, and so the rating of 5 ends the list
    // as two equal lines.
    Door::instance->targetPlatform = Door::AnalyticsType::ServiceAndEngine;
    Door::SendRateUsAnalytics(5);
    RunFor(0.2f);
    // ElementsAre fixes the order and the number of lines as well as their text, so an extra event
    // fails the test too.
    EXPECT_THAT(Reported(), testing::ElementsAre("level_6_completed", "level level_end=maze level 6",
                                                 "multiplayer_level multiplayer_level_win=maze level 6",
                                                 "weapon_unlock weapon_unlock_clicked_video_ad=rifle_m4a1s",
                                                 "rate_us rate_us_clicked=5", "rate_us rate_us_clicked=5"));
}

TEST_F(Reporting, MilestonesTheReviewAndTheNotificationAreWrittenToTheDataFolder) {
    const TemporaryFolder folder;
    frameSeconds = 0.1f;
    Launch({.dataDirectory = folder.path()});
    // The first milestone is switched off, so no session event may appear in the first 121
    // seconds. The two-minute one must be in the file a second later.
    ZuntSessionAnalyticsManager::instance->milestones[0].isOn = false;
    PluginCallBackManager::ShowNativeRateUsPopup();
    RunFor(121);
    EXPECT_THAT(Reported(), Not(Contains(testing::StartsWith("Session_"))));
    RunFor(1);
    EXPECT_THAT(ReadFile(DataPath("analytics.jsonl")).value(), HasSubstr(R"("event":"Session_2_Minutes")"));
    RunFor(80);
    const std::string requests = ReadFile(DataPath("requests.jsonl")).value();
    EXPECT_THAT(requests, HasSubstr(R"("request":"review")"));
    // The text stops after the tens digit of the seconds, so a due time from 12:03:20 to 12:03:29
    // matches. That leaves room for a few frames' difference.
    EXPECT_THAT(requests, HasSubstr(R"("due":"2027-01-31T12:03:2)"));
    Restart();
}

TEST(Journal, StaysWithinItsLimitAndKeepsTheLatestLines) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/lines";
    Journal journal(path, 100);
    // The numbers 0 to 199 with their line ends come to 20 + 270 + 400 = 690 bytes, far more than
    // the limit of 100, so old lines have to go.
    for (int line = 0; line < 200; ++line) journal.Append(std::to_string(line));
    // The limit applies to the current file and to the one set aside, hence 200 for both.
    // file_size throws if a file is missing, so the older one must exist.
    EXPECT_LE(std::filesystem::file_size(path) + std::filesystem::file_size(path + ".old"), 200u);
    EXPECT_THAT(ReadFile(path).value(), testing::EndsWith("199\n"));
}

TEST(CrashReportDeathTest, AFatalSignalLeavesABacktraceAndStillKills) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/crash.txt";
    // The death test runs both calls in a child process, joined by a comma into one expression.
    // The empty pattern accepts any error output, because the proof is the file that the child
    // leaves behind.
    EXPECT_DEATH((CollectCrashReports(path), std::abort()), "");
    // If no report was written, value_or turns that into an empty text, and the check fails with a
    // readable message.
    EXPECT_THAT(ReadFile(path).value_or(""), testing::StartsWith("Fatal signal SIGABRT\n"));
}

}  // namespace

}  // namespace zv

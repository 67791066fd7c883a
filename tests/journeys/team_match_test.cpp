/*
 * Plays team matches between RED and GREEN by taps and waits, and checks scoring, respawns, the
 * end of a match and the rematch. The fixture starts a match with a chosen winning kill count and
 * waits for the GAMEPLAY step. From there the tests act directly on the match manager's single
 * instance and on the fighters' health. A score is a pair with green first, and the player fights
 * for green: a fallen RED raises the first number, the player's death the second.
 */
#include "combat/hud/hud_manager.h"
#include "drive/driver/autoplay.h"
#include "engine/core/scenes.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/settings/level_constants.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/health/character_health.h"
#include "modes/team/multi_player_manager.h"
#include "story/helpers/level_helper_buttons_manager.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

using Kelvro::CharacterHealth;
using Vantor::MultiPlayerManager;
namespace LevelConstants = LevelSystem::LevelConstants;

class TeamMatch : public Journey {
protected:
    void Start(int killsToWin) {
        Launch({.scene = "MULTIPLAYER", .saved = Save().With("MultiplayerWinKillCount", killsToWin)});
        KickOff();
    }

    void KickOff() {
        Tap("OnContinue");
        UntilStep("GAMEPLAY");
    }

    static MultiPlayerManager& match() { return *MultiPlayerManager::instance; }
    static std::pair<int, int> Score() { return {match().greenKill, match().redKill}; }

    /// The living bots of the team "RED" or "GREEN".
    static std::vector<Ref<CharacterHealth>> Bots(std::string_view team) {
        std::vector<Ref<CharacterHealth>> bots = FindAll<CharacterHealth>();
        // Health is checked as well as the name, because a fallen bot can still be found among the
        // objects.
        std::erase_if(bots, [&](const auto& bot) { return bot->object().name() != team || bot->Health <= 0; });
        return bots;
    }

    // The damage equals the health that is left, so one blow does it whatever the fighter started
    // with.
    static void KnockOut(Ref<CharacterHealth> fighter) { fighter->Deal(fighter->Health); }
    static void KnockOutPlayer() { KnockOut(match().player()->Get<CharacterHealth>()); }
};

TEST_F(TeamMatch, GoesFromTheModeMenuToGameOverAndOnToALongerRematch) {
    Launch({.saved = Save().AtLevel(2, 0).With("MultiplayerWinKillCount", 8)});
    Tap("btnCloseOnClick");
    Tap("btnStartOnClick");
    Tap("btnModeOnClick", "3");
    for (const char* menu : {"UI_MultiplayerCountdown", "UI_MultiplayerTeamScreen", "UI_MultiplayerMapLoadingScreen"}) {
        UntilMenu(menu);
    }
    UntilStep("INTROCUTSCENE");
    UntilStep("READY");
    KickOff();
    // Four against three, as the player is the fourth fighter on the green side.
    EXPECT_EQ(Bots("RED").size(), 4u);
    EXPECT_EQ(Bots("GREEN").size(), 3u);

    ASSERT_EQ(Autoplay(game(), 200, true), "Multiplayer_Gameover");
    EXPECT_EQ(LevelConstants::GetMultiplayerMissionStats().team1Scores, 8);
    EXPECT_GT(match().killedByPlayer, 0);

    Tap("btnRematchOnClick");
    UntilStep("READY");
    KickOff();
    // The first match was saved with a target of 8, so the rematch asks for one kill more.
    EXPECT_EQ(match().maxKillCount, 9);
}

TEST_F(TeamMatch, BothTeamsScoreOnEveryMapWhileThePlayerLooksAway) {
    Start(30);
    // This must stay a reference: currentLevel keeps the address beyond the pass, and a copy would
    // leave it dangling.
    for (const LevelSystem::Level& map : DataHolder::instance->levelInventory->multiplayerEpisode.levels) {
        SCOPED_TRACE(map.name);
        DataHolder::instance->currentLevel = &map;
        Scenes::Load("MULTIPLAYER");
        UntilStep("READY");
        KickOff();
        match().player()->SetActive(false);
        match().gameplayCamera->SetActive(false);
        // The lower score has to reach 3, so 7 to 2 is not enough. The target of 30 keeps the
        // match from ending first.
        game().WaitUntil([] { return std::min(match().greenKill, match().redKill) >= 3; }, "three kills each", 90);
        EXPECT_EQ(match().killedByPlayer, 0);
        EXPECT_EQ(Bots("RED").size(), 4u);
        EXPECT_EQ(Bots("GREEN").size(), 3u);
    }
}

TEST_F(TeamMatch, ThePlayerRespawnsAtBaseAndPlayTimeKeepsItsPace) {
    Start(30);
    for (int deaths = 1; deaths <= 2; ++deaths) {
        Vantor::LevelMode::DisableAllAliveEnemies();
        // Far from the base, so that a z below -20 after the revival proves the player was moved.
        match().player()->SetPosition({10, 0, 0});
        KnockOutPlayer();
        UntilStep("REVIVE");
        EXPECT_EQ(Time::scale(), 0);
        Tap("BackButtonClickListner");
        UntilStep("GAMEPLAY");
        EXPECT_TRUE(Player()->alive);
        EXPECT_LT(Player()->position.z, -20);
        EXPECT_EQ(Score(), std::pair(0, deaths));
    }
    const auto before = DataHolder::instance->gameplayTimeInSeconds;
    Wait(5.2f);
    // Play time counts whole seconds, so 5.2 gives 5. A further counter started by either respawn
    // would give more.
    EXPECT_EQ(DataHolder::instance->gameplayTimeInSeconds - before, 5);
}

TEST_F(TeamMatch, AnAirStrikeCountsEachLivingEnemyOnceAndTheirReplacementsArriveFrozen) {
    Start(30);
    KnockOut(Bots("RED").front());
    Vantor::LevelHelperButtonsManager::OnHud()->FreezeEnemies();
    match().killAllAliveEnemies();
    // Green has 5 and the player is credited with 4, so one kill is not the player's. A RED
    // counted twice would raise the numbers.
    EXPECT_EQ(Score(), std::pair(5, 0));
    EXPECT_EQ(match().killedByPlayer, 4);
    Wait(0.2f);
    ASSERT_EQ(Bots("RED").size(), 4u);
    for (const auto& bot : Bots("RED")) EXPECT_FALSE(bot->object().Get<Kelvro::AIFire>()->enabled());
}

TEST_F(TeamMatch, TheDecidingKillSettlesTheScoreAndCallsOffARespawn) {
    Start(2);
    KnockOut(Bots("RED").front());
    KnockOutPlayer();
    Wait(1);
    KnockOut(Bots("RED").front());
    // Green reached its 2 with the kill before, so this fall must not count for red, which stays
    // at 1.
    KnockOut(Bots("GREEN").front());
    EXPECT_EQ(Bots("RED").size(), 3u);
    UntilMenu("Multiplayer_GreenTeamSplash");
    EXPECT_EQ(Score(), std::pair(2, 1));
    EXPECT_EQ(ModeStep(), "SUMMARY");
    EXPECT_TRUE(Bots("RED").empty());
}

TEST_F(TeamMatch, OneThatIsLeftWhileThePlayerIsDownDoesNotHoldUpTheNext) {
    Start(30);
    KnockOutPlayer();
    Tap("onPauseBtn");
    Tap("btnLeaveRoomOnClick");
    UntilScene("UIScene");
    // Time for a pending revival to come due in the menu scene, where it must not stop the clock.
    Wait(3);
    EXPECT_EQ(Time::scale(), 1);
    Scenes::Load("MULTIPLAYER");
    KickOff();
    EXPECT_EQ(Score(), std::pair(0, 0));
}

TEST_F(TeamMatch, ThePlayersOwnFallCanLoseIt) {
    Start(1);
    KnockOutPlayer();
    UntilMenu("Multiplayer_RedTeamSplash");
    UntilMenu("Multiplayer_Gameover");
    EXPECT_EQ(LevelConstants::GetMultiplayerWinKillCount(), 1);
}

}  // namespace
}  // namespace zv::drive

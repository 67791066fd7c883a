/*
 * Plays story, cover, flag protection and rooftop levels from their intros through the fight to
 * the result menu, and checks the rules and the staging on the way. The helpers of Story build on
 * one another: OpenLevel launches a save with the intros off, StartFight goes on into the fight,
 * and WinAtOnce or ExpectWin brings it to its end. State is read from the level that is running,
 * so the accessors need one, and what they return must not be kept across a launch or a scene
 * load. Autoplay fights where the fight itself is under test; elsewhere rivals are killed directly
 * to reach the moment in question sooner.
 */
#include "combat/bullets/slowmo_bullet.h"
#include "combat/controls/player_controls_manager.h"
#include "combat/hud/hud_manager.h"
#include "combat/waves/npc_manager.h"
#include "content/cutscenes/celebration_props.h"
#include "content/effects/effects.h"
#include "content/places/stadium.h"
#include "drive/driver/autoplay.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/animation/virtual_camera.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/preloader.h"
#include "engine/render/sky.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/screens/canvas_cameras.h"
#include "foundation/screens/layout_aids.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/shooting_constants.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/layers.h"
#include "kit/health/character_health.h"
#include "kit/health/hit_effect.h"
#include "kit/motor/character_effects.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/character_inventory.h"
#include "services/adverts/ad_controller.h"
#include "story/cutscenes/celebrations.h"
#include "story/cutscenes/coins_chest_manager.h"
#include "story/cutscenes/ending_cutscenes.h"
#include "story/helpers/air_support.h"
#include "story/level/count_down_timmer.h"
#include "story/looks/enviroment_control.h"
#include "story/modes/boss_manager.h"
#include "story/modes/helicopter.h"
#include "story/modes/story_manager.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

using namespace Vantor;
using LevelSystem::LevelConstants::GetMissionStats;

// The episode's index, counted from 0 like the level index that a save takes.
constexpr int kBubbleEpisode = 1;

// The accessors dereference the running level unchecked, so they may be called only after a launch
// has brought one up.
class Story : public Journey {
protected:
    static LevelMode& mode() { return *LevelMode::Running(); }
    static CountDownTimmer& clock() { return *mode().hudmanager->countDownTimmer; }
    // A clock at 1:35 gives 95.
    static int SecondsLeft() { return clock().minutes * 60 + clock().seconds; }
    static WEAPONMESH GunInHand() { return mode().player()->Get<Kelvro::CharacterMotor>()->Weapon.weaponMesh; }
    // Levels count from 1 in these tests and from 0 in a save, so level 2 is stored as 1.
    static Save AtLevel(int level) { return Save().AtLevel(kBubbleEpisode, level - 1); }

    // The reference is good only while the scene is there. A test that wants to see the scene
    // vanish has to hold a Ref instead.
    Object& UntilCutscene() {
        game().WaitUntil([] { return !!FindTagged(VantorCutScenes::kCutsceneTag); }, "a cutscene", 10);
        Wait(0.1f);
        // Looked up again, not kept from the wait, so that it is the scene present after the
        // pause.
        return *FindTagged(VantorCutScenes::kCutsceneTag);
    }

    /// A level of the bubble episode, counted from 1, with the intros switched off.
    void OpenLevel(int level, CharacterName character = CharacterName::CAPTION) {
        OpenLevel(AtLevel(level), character);
    }

    void OpenLevel(Save saved, CharacterName character = CharacterName::CAPTION) {
        Launch({.scene = "STORY", .saved = saved});
        // The hub comes with the scene, so the switch and the character can be set no earlier.
        // They are set as soon as it appears, before an intro can start.
        game().WaitUntil([] { return !!DataHolder::instance; }, "the hub");
        DataHolder& hub = *DataHolder::instance;
        hub.shouldDisplayInstructionCutScene = false;
        hub.characterInventory->UpdateSelectedCharacter(*hub.characterInventory->GetCharacter(character));
    }

    // Takes a level number or a whole save, as OpenLevel has an overload for either.
    template <class Level>
    void StartFight(Level level, CharacterName character = CharacterName::CAPTION) {
        OpenLevel(level, character);
        // Closes the power-ups popup that stands between the loaded level and the fight.
        Tap("OnContinue");
        UntilStep("GAMEPLAY");
    }

    /// Kills rivals until one is left and plays until the player's shot at it becomes the slow ball.
    void UntilTheSlowBall() {
        const Kelvro::SlowMotion& slowMotion = *Kelvro::SlowMotion::current;
        int frames = 0;
        game().WaitUntil(
            [&] {
                if (slowMotion.shouldDoSlowmoBullet) return true;
                // One kill in 30 checks gives the game time to bring on the next rivals and to
                // notice when a single one is left. It then raises the flag itself, and the
                // killing stops before that last rival.
                if (++frames % 30 == 0) KillOneRival();
                return false;
            },
            "one rival left", 60);
        // The last shot has to be the player's own, since a rival killed directly would bring no
        // ball.
        PlayUntil([] { return Kelvro::SlowMotion::IsPlaying(); }, 60, true);
    }

    void WinAtOnce() {
        game().WaitUntil(
            [] {
                // The kill is repeated at each check, because rivals arrive in batches and one
                // sweep would miss those still to come.
                mode().killAllAliveEnemies();
                return mode().isInSummary();
            },
            "the last kill");
    }

    /// Waits that long, taking pictures for a film strip.
    void Watch(const std::string& name, float seconds) {
        // The pictures are spread evenly: a film of 6 seconds gives one every half second,
        // numbered 00 to 11.
        constexpr int kPictures = 12;
        for (int i = 0; i < kPictures; ++i) {
            Wait(seconds / kPictures);
            Snap(fmt::format("{}_{:02}", name, i));
        }
    }

    // Plays one level to its end with the autopilot. A lost level ends only this function, so a
    // loop over levels still goes on to the next.
    void ExpectWin(int level, bool immortal) {
        SCOPED_TRACE(level);
        StartFight(level);
        Wait(1);
        Snap(fmt::format("bubble_{:02}", level));
        const int rivals = mode().npcManager->totalNumberOfEnemies;
        ASSERT_EQ(Autoplay(game(), 400, immortal), "Story_Win");
        EXPECT_FALSE(clock().isTimeOut());
        const LevelSystem::MissionStats stats = GetMissionStats();
        // For example, 10 kills with 2 headshots in level 5 earn 500 + 500 + 400 = 1400.
        EXPECT_EQ(stats.totalReward, 50 * stats.totalKilled + 250 * stats.headshots + 100 * (level - 1));
        EXPECT_GE(stats.totalKilled, rivals - 2) << "A barrel may take a few";
    }

    /// Real seconds over that many metres: the ball covers 10 m a second of game time, while the time scale rises from
    /// 0.05 by 0.5 a second until it is back to 1, after 19 m.
    static float SlowFlightSeconds(float metres) {
        // Both rates run in game time. After m metres, m / 10 seconds of it have passed and the
        // scale is 0.05 * (1 + m); adding up the real time spent at each scale gives 2 * ln(1 +
        // m). So 19 m take 2 * ln(20), about 6 seconds, and 24 m take half a second more at full
        // pace.
        constexpr float kFullPace = 19;
        return metres <= kFullPace ? 2 * std::log(1 + metres) : 2 * std::log(1 + kFullPace) + (metres - kFullPace) / 10;
    }

    // Fallen rivals may still be in the scene, so the first one alive is picked. With nobody alive
    // nothing happens.
    static void KillOneRival() {
        for (const Ref<Kelvro::FighterBrain>& rival : FindAll<Kelvro::FighterBrain>()) {
            if (rival->object().Get<Kelvro::CharacterMotor>()->IsAlive) {
                return rival->object().Get<Kelvro::CharacterHealth>()->Deal(5000);
            }
        }
    }

    // Needs a fight that is lost or about to be, as it first waits for the defeat menu.
    void Revive() {
        UntilMenu("Story_Defeat");
        Tap("OnSaveMe");
        UntilStep("GAMEPLAY");
        EXPECT_TRUE(Player()->alive);
    }
};

using LongStory = Story;

TEST_F(Story, TheFirstLevelIsWonUnaided) {
    // The autopilot has to survive by itself here, without being made immortal.
    ExpectWin(1, false);
}

TEST_F(Story, RivalsKilledWhileTheirBatchIsArrivingBringNoNewBatchBeforeTheLastOfItIsDead) {
    StartFight(5);
    // The player only stands by in this test and must not be shot meanwhile.
    mode().player()->Get<Kelvro::CharacterHealth>()->IsTakingDamage = false;
    const WaveSpawner& rivals = *mode().npcManager;
    // The batches used below are of 1, 2, 3 and 4, which makes 10 rivals.
    ASSERT_GE(rivals.totalNumberOfEnemies, 10);
    // Waits until that many have arrived in all, kills those present, and waits until the count of
    // the living has followed.
    const auto killOnArrival = [&](int arrived) {
        game().WaitUntil([&] { return rivals.currentNPCIndex == arrived; }, fmt::format("rival {}", arrived), 20);
        mode().killAllAliveEnemies();
        game().WaitUntil([&] { return rivals.aliveNPC == 0; }, "the kills", 5);
    };
    // Batches of one and two, and then the first pair of the third.
    for (const int arrived : {1, 3, 5}) killOnArrival(arrived);
    // Five have arrived and all five are dead, but the third batch is one short. Taking it for
    // finished now would bring the fourth in as well, and more than one would be alive.
    Wait(3);
    EXPECT_EQ(rivals.aliveNPC, 1) << "only the last of the third batch";
    EXPECT_EQ(rivals.currentNPCIndex, 6);
    killOnArrival(6);
    Wait(1);
    EXPECT_EQ(rivals.aliveNPC, 2) << "the fourth batch begins with a pair";
}

// A suite name of its own lets this long run be selected or left out by a test filter. From level
// 5 on the player is immortal, so what is tested there is the clock and the reward, not survival.
TEST_F(LongStory, EveryLevelIsWonInsideItsClock) {
    for (const int level : {2, 3, 5, 6, 7, 9, 10, 11}) ExpectWin(level, level > 3);
}

TEST_F(Story, TheStoryScenesPlayOnceAndTheOtherIntrosAlternate) {
    // Launched directly, because OpenLevel would switch the intros off.
    Launch({.scene = "STORY", .saved = AtLevel(1)});
    EXPECT_EQ(UntilCutscene().name(), "Chest theft");
    EXPECT_TRUE(FindTagged("Gameplay/CutScenePlayer"));
    // While the scene's own player acts, the fight's controls must be away.
    EXPECT_FALSE(Holds(Condition::Button, "Fire"));
    Watch("theft", 11);
    UntilPopup("PowerUpsPopup");
    EXPECT_FALSE(FindTagged("Gameplay/CutScenePlayer"));

    Launch({.scene = "STORY", .saved = AtLevel(2)});
    for (const char* intro : {"Gatecrash", "Rope drop", "Gatecrash"}) {
        const Timeline& timeline = *UntilCutscene().Get<Timeline>();
        EXPECT_EQ(timeline.object().name(), intro);
        // The rifle has to hang somewhere under the puppet, or it would not move along with it.
        EXPECT_TRUE(timeline.BoundTo("rifle")->IsWithin(*timeline.BoundTo("charPlayer")));
        Watch(intro, 5.8f);
        // Index 0 is the first level. An ordinary intro is expected there now, in its turn, and
        // not the chest theft.
        LevelSystem::LevelConstants::SetCurrentLevel(0);
        Scenes::Load("STORY");
        // Lets the old scene go first; otherwise the next search could still find the intro just
        // watched.
        Wait(0.05f);
    }
}

TEST_F(Story, APlayerWhoIsMiaSeesSomebodyElseKidnappedEvenWithIntrosOffAndRescuesHer) {
    // OpenLevel has switched the intros off, and the kidnapping must play all the same.
    OpenLevel(5, CharacterName::MIA);
    const Timeline& kidnapping = *UntilCutscene().Get<Timeline>();
    EXPECT_EQ(kidnapping.BoundTo("Victim")->name(), "Stand-in");
    EXPECT_FALSE(FindNamed("Victim"));
    Watch("kidnapping", 11);

    Tap("OnContinue");
    WinAtOnce();
    EXPECT_EQ(UntilCutscene().name(), "Rescue");
    const auto& rescue = *Find<Celebration_NS::KidnappedRetrievedCelebration>();
    // The scene's own pair is switched off, and the two animators counted next are those who act
    // in their place.
    EXPECT_FALSE(rescue.kidnapped->active() || rescue.player->active());
    EXPECT_EQ(rescue.object().GetAllInTree<Animator>().size(), 2u);
    Watch("rescue", 7);
    UntilMenu("Story_Win");
}

TEST_F(Story, TheMenusCameraRestsWhileAnIntroFilmsAndIsBackForTheResultMenu) {
    // Looked up at each call, so that the check is made on the camera in use at that moment.
    const auto menuCamera = [] { return VantorUI::CanvasCameraManager::instance->UICamera; };
    Launch({.scene = "STORY", .saved = AtLevel(2)});
    EXPECT_EQ(UntilCutscene().name(), "Gatecrash");
    EXPECT_FALSE(menuCamera()->active());
    UntilPopup("PowerUpsPopup");
    EXPECT_TRUE(menuCamera()->active());
    Tap("OnContinue");
    UntilStep("GAMEPLAY");
    WinAtOnce();
    UntilCutscene();
    EXPECT_TRUE(menuCamera()->active()) << "An ending plays on behind the result menu";
    UntilMenu("Story_Win");
    // The menu opened last is at the back of the list; the assertion makes sure that it is the
    // result menu before its canvas is examined.
    const VantorUI::MenuInfo& result = VantorUI::SceneAndMenuManager::instance->menusClones.back();
    ASSERT_EQ(result.menuState, VantorUI::MenuState::Story_Win);
    EXPECT_EQ(result.menu->Get<ui::Canvas>()->space(), ui::CanvasMode::Camera) << "Its hero is drawn";
    Watch("win_menu", 2.4f);
    // The reward's coin turns in front of the page, on the spot of the picture that it stands for.
    const Object& coin = *result.menu->FindDescendant("CoinHolder");
    const Camera& lens = *menuCamera()->Get<Camera>();
    // The picture on the page and the coin before it are both projected to the screen, where they
    // may be no more than a pixel apart. The smaller z then says that the coin is nearer to the
    // camera than the page.
    const Vec2 spot = Vec2(lens.WorldToScreen(coin.Get<UITo3DAnchor>()->uiObject->position()));
    EXPECT_LT(Length(Vec2(lens.WorldToScreen(coin.position())) - spot), 1);
    EXPECT_LT(coin.position().z, result.menu->position().z - 1);
}

TEST_F(Story, ThePlayersCharacterTakesThePodiumAndTheDanceCanBeSkipped) {
    StartFight(2, CharacterName::MIA);
    WinAtOnce();
    const Object& dance = UntilCutscene();
    // More than half a metre up means standing on the podium, while CAPTION dances on at floor
    // level, at a height of 0.
    EXPECT_GT(dance.FindDescendant("charMIA")->position().y, 0.5f);
    EXPECT_TRUE(dance.FindDescendant("charCAPTION")->active());
    EXPECT_EQ(dance.FindDescendant("charCAPTION")->position().y, 0);
    Watch("podium", 6.6f);
    Tap("OnSkip");
    // The limit of 0.2 seconds tells a skip from a dance that merely ran out.
    Until(game(), Condition::Menu, "Story_Win", 0.2f);
    EXPECT_FALSE(mode().gameplayCamera->active());
}

TEST_F(Story, ACharacterFromOffStageTakesThePodiumToo) {
    StartFight(2, CharacterName::WILLIAM);
    WinAtOnce();
    const Object& dance = UntilCutscene();
    EXPECT_TRUE(dance.FindDescendant("charWILLIAM")->active());
    EXPECT_GT(dance.FindDescendant("charWILLIAM")->position().y, 0.5f);
    // Here CAPTION must be off the stage as well, unlike in the dance that MIA wins.
    EXPECT_FALSE(dance.FindDescendant("charCAPTION")->active() || dance.FindDescendant("charVACY")->active());
}

TEST_F(Story, AHelicopterIntroSeatsThePuppetAndIsGoneBeforeTheFight) {
    Launch({.scene = "STORY", .saved = AtLevel(2)});
    game().WaitUntil([] { return !!StoryManager::instance; }, "the level");
    auto& scenes = mode().cutSceneManager->allEpisodeCutScene.front().cutScenes;
    using VantorCutScenes::CUTSCENESTATE, VantorCutScenes::EnviromentCutScene;
    // Makes the helicopter scenes the choice for the story state, so that the level is bound to
    // play one. It has to happen between the level's appearance and the start of the intro. Both
    // states must be in the list, since the results of the search are used unchecked.
    std::ranges::find(scenes, CUTSCENESTATE::STROY, &EnviromentCutScene::state)->variants =
        std::ranges::find(scenes, CUTSCENESTATE::HELICOPTER, &EnviromentCutScene::state)->variants;
    // Held as a Ref, which can be asked after the intro whether the object still exists.
    const Ref<Object> intro = UntilCutscene();
    EXPECT_EQ(StoryManager::instance->heliCutScene, intro);
    // Depends on the order of the intro's children: the timeline is on the first, and the puppet
    // has to sit within the fifth.
    EXPECT_TRUE(intro->child(0)->Get<Timeline>()->BoundTo("charPlayer")->IsWithin(*intro->child(4)));
    UntilPopup("PowerUpsPopup");
    EXPECT_FALSE(intro);
}

TEST_F(Story, TheSaveMeStepRevivesOnceAndATestedLevelHasNoEndingScene) {
    StartFight(1);
    mode().isTesting = true;
    // An advert is fetched ahead, so that the step has one to offer.
    AdController::PreloadRewardedAd();
    StoryManager::instance->doChangeState(STORYSTATES::SAVEME);
    Wait(1);
    EXPECT_FALSE(Player()->alive);
    Tap("btnWatchVideoOnClick");
    UntilStep("GAMEPLAY");
    EXPECT_TRUE(Player()->alive);

    // The second fall must go straight to the summary, because the offer has been used.
    StoryManager::instance->doChangeState(STORYSTATES::SAVEME);
    UntilStep("SUMMARY");
    // Long enough for an ending scene to have started if there were one.
    Wait(3.5f);
    EXPECT_FALSE(FindTagged(VantorCutScenes::kCutsceneTag));
    UntilMenu("Story_Defeat");
}

TEST_F(Story, AnIdlePlayerLosesAndAReviveResumesTheFightAndTheClock) {
    StartFight(3);
    // Little health left, so that standing idle loses the fight sooner.
    mode().player()->Get<Kelvro::CharacterHealth>()->Health = 60;
    Until(game(), Condition::Step, "SUMMARY", 100);
    EXPECT_FALSE(Player()->alive);
    EXPECT_EQ(UntilCutscene().name(), "Sad celebration");
    // Read after the defeat. The clock must stand still through the scene and the menu, however
    // long those take.
    const int left = SecondsLeft();
    Watch("sulk", 5.2f);
    Revive();
    EXPECT_EQ(GetMissionStats().totalReward, 0);
    Wait(3.2f);
    // It runs again from where it stood: 3.2 seconds into the fight the whole seconds may have
    // dropped by 3 to 5.
    EXPECT_NEAR(SecondsLeft(), left - 4, 1);
    EXPECT_EQ(Autoplay(game(), 200, true), "Story_Win");
}

TEST_F(Story, APlayerWhoOwnsTwoGunsChangesBetweenThemWithTheButton) {
    // A stored 0 marks the gun as owned, which gives the player a second one to change to.
    StartFight(AtLevel(2).With("PISTOL_TEC9", 0));
    Wait(2);
    const WEAPONMESH first = GunInHand();
    std::vector<WEAPONMESH> held;
    for (int press = 0; press < 2; ++press) {
        Tap("Use");
        Wait(1.5f);
        held.push_back(GunInHand());
    }
    // Which gun comes first is left open: the first press must bring the other kind, and the
    // second the first gun again.
    EXPECT_THAT(held, testing::ElementsAre(first == WEAPONMESH::RIFLE ? WEAPONMESH::PISTOL : WEAPONMESH::RIFLE, first));
    EXPECT_EQ(mode().hudmanager->playerControlsManager->weaponImage->sprite,
              mode().player()->Get<Kelvro::CharacterMotor>()->ActiveWeapon().weaponIcon);
}

// A gun's icon is a photograph of it, which stalls the frame that first shows it unless the level prepared it.
TEST_F(Story, TheIconsOfTheCarriedGunsArePreparedWhileTheLevelLoads) {
    StartFight(AtLevel(2).With("PISTOL_TEC9", 0));
    const std::vector<TexturePtr> prepared = TexturesToPreload();
    const auto& carried = mode().player()->Get<Kelvro::CharacterInventory>()->Weapons;
    // Without two guns the loop below could pass having checked next to nothing.
    ASSERT_GE(carried.size(), 2u);
    for (const Kelvro::WeaponDescription& weapon : carried) {
        if (weapon.weaponIcon) {
            EXPECT_TRUE(std::ranges::count(prepared, weapon.weaponIcon.texture())) << ToText(weapon.weaponMesh);
        }
    }
}

TEST_F(Story, TheLastRivalIsTakenByTheSlowBallInSlowTimeAndTheAutoFireChoiceOutlastsIt) {
    StartFight(2);
    UntilTheSlowBall();
    const Slowmo::SlowmoBulletFollower& ball = *Find<Slowmo::SlowmoBulletFollower>();
    Wait(0.1f);
    EXPECT_LT(Time::scale(), 0.1f);
    // The whole panel has to be gone, and the fire button with it, while the ball flies.
    EXPECT_FALSE(mode().hudPanel()->active() || Holds(Condition::Button, "Fire"));
    EXPECT_FALSE(ShootingConstants::isAutoFire());
    // Measured shortly after the start, when the ball has hardly moved: a twentieth of 10 m a
    // second makes about 5 cm in a tenth of a second. The tolerance below covers that.
    const float flight = Distance(ball.object().position(), ball.targetPos);
    Snap("slow_ball");
    // The wait returns the seconds it took, which are compared with the computed flight. The blood
    // effect marks the arrival.
    EXPECT_NEAR(game().WaitUntil([&] { return ball.bloodEffect->activeSelf(); }, "the arrival", 12),
                SlowFlightSeconds(flight), 0.2f);
    UntilMenu("Story_Win");
    EXPECT_EQ(Time::scale(), 1);

    // Claiming the reward leads into the next level, where the player's own setting must be back.
    Tap("btnClaimOnClick");
    Tap("OnContinue");
    UntilStep("GAMEPLAY");
    EXPECT_TRUE(ShootingConstants::isAutoFire());
}

// The slow ball holds auto fire off until the level is left. A phone call in flight, or at the win menu that follows,
// must not leave it off in every later level.
TEST_F(Story, AGameKilledWhileTheSlowBallHoldsAutoFireOffStartsAgainWithThePlayersChoice) {
    for (const bool isAtWinMenu : {false, true}) {
        SCOPED_TRACE(isAtWinMenu ? "at the win menu" : "in flight");
        StartFight(2);
        UntilTheSlowBall();
        Wait(0.5f);
        if (isAtWinMenu) UntilMenu("Story_Win");
        // It has to be off up to here, or finding it on after the kill would prove nothing.
        EXPECT_FALSE(ShootingConstants::isAutoFire());
        game().Kill();
        Wait(0.1f);
        EXPECT_TRUE(ShootingConstants::isAutoFire());
    }
}

TEST_F(Story, AnAirStrikeKillsEveryoneAfterItsAdvertAndGivesTheControlsBack) {
    StartFight(2);
    game().SetAdverts(Adverts::Cancel);
    Tap("Listener_OnAirStrike");
    Wait(8);
    // The number goes up with kills, as the end of the test shows, so 0 means that the advert
    // closed early has bought no strike.
    EXPECT_EQ(mode().npcManager->currentEnemyNumber, 0);

    game().SetAdverts(Adverts::Reward);
    Tap("Listener_OnAirStrike");
    UntilCutscene();
    EXPECT_FALSE(mode().hudPanel()->active() || mode().gameplayCamera->active());
    const float health = Player()->health;
    Watch("strike", 3.2f);
    // Rivals must not be able to hurt a player who has no controls while the strike is filmed.
    EXPECT_EQ(Player()->health, health);
    EXPECT_EQ(mode().npcManager->currentEnemyNumber, 0);
    Wait(0.4f);
    Snap("strike_12");
    // The kill falls between 3.2 and 3.6 seconds into the film. One rival had arrived by then, so
    // the number becomes 1.
    EXPECT_EQ(mode().npcManager->currentEnemyNumber, 1);
    Until(game(), Condition::Button, "Listener_OnAirStrike", 1);
    EXPECT_TRUE(mode().gameplayCamera->active());
}

TEST_F(Story, AnAirDropLandsUprightAndGivesTheMachineGunToThePlayerAlone) {
    StartFight(1);
    Wait(5);
    // Counts the active cyan pictures. Only the difference matters, so others of that colour do no
    // harm.
    const auto blips = [] {
        return std::ranges::count_if(FindAll<ui::Image>(), [](const Ref<ui::Image>& blip) {
            return blip->object().active() && blip->color == content::kPaintCyan;
        });
    };
    const long blipsBefore = blips();
    Tap("Listener_OnAirDropClick");
    game().WaitUntil([] { return !!Find<AirDrop>(); }, "the crate");
    const Ref<Object> crate = Find<AirDrop>()->object();
    // The landing place is copied now, so that it is still known when the crate is down.
    const Vec3 target = Find<AirDrop>()->landingPosition->position();
    // The crate gets a rigid body only when it is let go, so the body's appearance marks the
    // release.
    EXPECT_NEAR(game().WaitUntil([&] { return !!crate->Get<RigidBody>(); }, "the release"), 4.8f, 0.1f);
    EXPECT_EQ(blips(), blipsBefore + 1) << "the map shows where the crate comes down";
    Snap("crate_released");
    Wait(3);
    Snap("crate_landed");
    ASSERT_TRUE(crate);
    // Height is left out: the crate must land within half a metre along the ground.
    EXPECT_LT(Length(Flat(crate->position() - target)), 0.5f);
    // An upward axis of 0.999 allows a tilt of about 2.5 degrees.
    EXPECT_GT(crate->up().y, 0.999f);
    EXPECT_FALSE(Holds(Condition::Button, "Listener_OnAirDropClick"));

    mode().DisableAllAliveEnemies();
    Thumbs thumbs;
    game().WaitUntil(
        [&] {
            // The crate's place is read afresh for each step. Once it has been picked up the Ref
            // is empty, no direction is given any more, and the wait ends.
            if (crate) WalkTo(thumbs, *mode().player(), crate->position());
            thumbs.Commit();
            return !crate;
        },
        "the pick-up", 20);
    Wait(2);
    EXPECT_EQ(GunInHand(), WEAPONMESH::MACHINEGUN);
}

TEST_F(Story, TheChestLeapsOpensAndLeadsToTheWinMenu) {
    StartFight(1);
    mode().enableTesting();
    mode().hudPanel()->SetActive(false);
    // The delay is set while the chest is still inactive, because activating it starts the show.
    const Ref<Object> prize = Instantiate(content::BuildCoinsChest(), {0, 0, -6}, Euler(0, 180, 0));
    auto& chest = *prize->Get<CoinsChest::CoinsChestManager>();
    chest.delayBeforeAnimationStartUp = 1.8f;
    prize->SetActive(true);
    Watch("chest", 8);
    // After its leap the box must be back at its resting place.
    EXPECT_LT(Length(chest.coinsChestBox->localPosition()), 0.02f);
    // The whole show lasts 1.8 + 2.22 + 7 = 11.02 seconds. Eight of them have been watched, so the
    // menu is due in about 3.
    EXPECT_NEAR(Until(game(), Condition::Menu, "Story_Win"), 1.8f + 2 / 0.9f + 7 - 8, 0.2f);
}

TEST_F(Story, ACelebrationTurnsThePlayerToTheCameraAndTheDancesTakeTurns) {
    StartFight(1);
    mode().enableTesting();
    const auto celebration = content::AddCelebrationSetup({});
    celebration->isCover = false;
    // Six is the last dance: it must play as Flex and leave 1 as the next in turn. The number has
    // to be set before the setup is activated.
    DataHolder::instance->celebrationNo = 6;
    celebration->object().SetActive(true);
    Watch("dance", 5);
    const Animator& animator = *mode().player()->Get<Animator>();
    EXPECT_EQ(animator.stateName(), "Flex");
    EXPECT_EQ(DataHolder::instance->celebrationNo, 1);
}

TEST_F(Story, TheCelebrationKeepsItsWholeCastInViewAndBarsOnlyWhereTheScreenIsNotWideAlready) {
    constexpr Size kWide{1280, 720};
    constexpr Size kShapes[] = {{1024, 768}, {1680, 720}};
    StartFight(1);
    WinAtOnce();
    Object& film = UntilCutscene();
    const auto& cast = film.Get<VantorCutScenes::CelebrationCutscene>()->charactersInfo;
    // Looks at each dancer near the feet and near the head, and only from side to side, since the
    // shape of the screen is what could cut them off there. Dancers who are switched off do not
    // count.
    const auto inView = [&] {
        const Camera& lens = *Camera::Main();
        return std::ranges::all_of(cast, [&](const VantorCutScenes::CharacterInfo& dancer) {
            if (!dancer.character->active()) return true;
            return std::ranges::all_of(std::array{0.2f, 1.6f}, [&](float height) {
                const float across = lens.WorldToViewport(dancer.character->position() + kUp * height).x;
                return across > 0 && across < 1;
            });
        });
    };
    const auto barDepth = [&] {
        return film.FindDescendant("Screen")->child(0)->Get<ui::Frame>()->ScreenRect().size().y;
    };

    int framedWide = 0;
    for (float time = 0.5f; time < 7; time += 0.5f, Wait(0.5f)) {
        game().world().SetScreenSize(kWide);
        game().Step();
        // Only moments that show the whole cast at 16:9 are compared, as a close-up leaves
        // somebody out in any shape.
        if (!inView()) continue;
        ++framedWide;
        // A tenth of the 720 pixels.
        EXPECT_NEAR(barDepth(), 72, 1);
        for (const Size shape : kShapes) {
            game().world().SetScreenSize(shape);
            game().Step();
            EXPECT_TRUE(inView()) << shape.x << "x" << shape.y << " at " << time << " s";
            // Bars belong on shapes no wider than 16:9. For 1024x768, 9216 is below 12289, so
            // there are bars; for 1680x720, 15120 is above 11521, so there are none.
            EXPECT_EQ(barDepth() > 0, shape.x * 9 < shape.y * 16 + 1) << shape.x << "x" << shape.y;
        }
    }
    game().world().SetScreenSize(kWide);
    // Of the 13 moments looked at, at least 6 must have been compared; otherwise skipping them all
    // would pass.
    EXPECT_GE(framedWide, 6);
}

using Places = Story;

TEST_F(Places, ACoverLevelHasItsOwnTimeOfDayAndWeather) {
    constexpr int kCoverEpisode = 2;
    for (const auto& [level, isStormyNight] : {std::pair{12, true}, {1, false}}) {
        Launch({.scene = "COVER", .saved = Save().AtLevel(kCoverEpisode, level - 1)});
        Wait(1);
        const auto& looks = *Find<Eviroement::EnviromentControl>();
        EXPECT_EQ(CurrentSky(), isStormyNight ? looks.skyBoxNight : looks.skyBox);
        // The rain is searched for by the name of the effect it is made from, and must be missing
        // on the clear day as surely as it is there in the storm.
        EXPECT_EQ(!!FindNamed(looks.rainVFX->name()), isStormyNight);
    }
}

// Night, snow and rain belong to cover levels; a story level is the green stadium in daylight, whichever level it is.
TEST_F(Places, EveryStoryLevelWearsTheGreenStadiumUnderItsDaySky) {
    const content::StadiumDressing& green = content::GreenDressing();
    for (const int level : {6, 7, 9}) {
        StartFight(level);
        Wait(1);
        Snap(fmt::format("story_look_{}", level));
        EXPECT_EQ(CurrentSky(), green.sky) << level;
        EXPECT_EQ(content::StadiumLook().ground->texture, green.ground) << level;
        EXPECT_FALSE(FindNamed("Snow") || FindNamed("Rain")) << level;
    }
}

TEST_F(Places, TheGetawayHelicopterBobsOverFlagProtection) {
    Launch({.scene = "FLAGPROTECTION", .saved = Save()});
    UntilStep("GAMEPLAY");
    mode().enableTesting();
    const Ref<HelicopterMovement> helicopter = Find<HelicopterMovement>();
    Snap("getaway_helicopter");
    // The flag flips at either end of the path. It goes false at the top and true again at the
    // bottom, 3 m lower.
    game().WaitUntil([&] { return !helicopter->movingForward; }, "the top");
    const Vec3 top = helicopter->object().position();
    game().WaitUntil([&] { return helicopter->movingForward; }, "the bottom");
    EXPECT_LT(Distance(helicopter->object().position(), top - kUp * 3.0f), 0.1f);
}

TEST_F(Places, PaintSplashesOnEverySolidPieceOfTheFlagProtectionYard) {
    Launch({.scene = "FLAGPROTECTION", .saved = Save()});
    UntilStep("GAMEPLAY");
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        const Object& piece = collider->object();
        // Triggers stop no ball, and characters are not pieces of the yard.
        if (collider->isTrigger() || piece.layer() == Kelvro::Layers::kCharacterLayer) continue;
        EXPECT_TRUE(piece.Get<Kelvro::HitEffect>() && piece.Get<Kelvro::HitSounds>()) << piece.name();
    }
}

// Rooftop levels run in a scene of their own. The flight is level 12 of the bubble episode.
class RoofTop : public Story {
protected:
    void StartFlight() {
        Launch({.scene = "BOSS", .saved = AtLevel(12)});
        UntilStep("GAMEPLAY");
    }
};

TEST_F(RoofTop, TheGunnerRidesWithTheMachineGunAndEarnsTheBonus) {
    StartFlight();
    EXPECT_EQ(Enemies().size(), 2u);
    EXPECT_EQ(GunInHand(), WEAPONMESH::MACHINEGUN);
    // The pause button must come about 2 seconds after the fight has begun.
    EXPECT_NEAR(Until(game(), Condition::Button, "onPauseBtn"), 2, 0.1f);
    ASSERT_EQ(Autoplay(game(), 250), "Story_Win");
    // Even at the end the player must still be where the helicopter is, and not left behind by it.
    EXPECT_LT(Length(Player()->position - BossManager::instance->helicopter->position()), 0.1f);
    const LevelSystem::MissionStats stats = GetMissionStats();
    // A flat 1500 takes the place of the 100 for each earlier level: 10 kills with 2 headshots
    // earn 500 + 500 + 1500 = 2500.
    EXPECT_EQ(stats.totalReward, 50 * stats.totalKilled + 250 * stats.headshots + 1500);
    EXPECT_EQ(Preferences::GetInt("IsFirstHelicopterLevelCleared"), 1);
}

// The gun turns through half a circle beside the roof, and the play camera with it; before that, the intro's last shot
// swings round to it from in front of the gunner. Nothing of the helicopter but the basket may come into either view,
// or go out of it while it is watched; the corners of a piece's bounds are not enough, as a rope that reaches from
// under the view to over it has every corner out of it.
TEST_F(RoofTop, NothingThatTheBasketHangsByCrossesTheGunnersView) {
    // Returns the name of the first piece in view, or an empty text. A name makes a failure say
    // which piece it was.
    const auto seenPiece = [this](const Camera& lens) -> std::string {
        const auto isSeen = [&lens](Vec3 point) {
            const Vec3 at = lens.WorldToViewport(point);
            return at.z > lens.nearPlane && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
        };
        // Eight steps make 9 points along each edge and 729 in the box, its inside included, so
        // that a piece crossing the view is met between its corners.
        constexpr int kSteps = 8;
        // The gunner rides within the helicopter's tree, so the gunner's own models have to be
        // left out.
        const std::vector<Ref<Model>> gunners = mode().player()->GetAllInTree<Model>();
        for (const Ref<Model>& piece : BossManager::instance->helicopter->GetAllInTree<Model>()) {
            if (piece->object().name() == "Basket" || std::ranges::count(gunners, piece)) continue;
            const Bounds box = piece->WorldBounds();
            for (int i = 0; i < (kSteps + 1) * (kSteps + 1) * (kSteps + 1); ++i) {
                // Reads i as three digits to the base 9, one for each axis: 100 becomes 1, 2 and
                // 1, as 1 + 2 * 9 + 1 * 81 = 100.
                const Vec3 step(i % (kSteps + 1), i / (kSteps + 1) % (kSteps + 1), i / ((kSteps + 1) * (kSteps + 1)));
                if (isSeen(box.min + (box.max - box.min) * step / float(kSteps))) return piece->object().name();
            }
        }
        return "";
    };
    Launch({.scene = "BOSS", .saved = AtLevel(12)});
    UntilStep("READY");
    // From the first frame that the swing films. The intro's camera goes with the intro, so it is looked up afresh.
    for (float waited = 0.1f;; waited += 0.1f) {
        Wait(0.1f);
        const Ref<CameraBrain> brain = Find<CameraBrain>();
        // The swing is over when the level leaves READY or the intro's camera has gone, whichever
        // is seen first.
        if (mode().stateName() != "READY" || !brain) break;
        ASSERT_EQ(seenPiece(*brain->object().Get<Camera>()), "") << waited << " s into the swing";
    }
    UntilStep("GAMEPLAY");

    const Camera& lens = *mode().gameplayCamera->Get<Camera>();
    Kelvro::ThirdPersonCamera& camera = *mode().gameplayCamera->Get<Kelvro::ThirdPersonCamera>();
    // Eleven headings from 175 to 325; the limit lies just above the last so that it is not
    // missed.
    for (float heading = 175; heading <= 326; heading += 15) {
        camera.Horizontal = heading;
        // Gives the camera time to follow the new heading before the view is examined.
        Wait(0.3f);
        ASSERT_EQ(seenPiece(lens), "") << "at heading " << heading;
    }
}

TEST_F(RoofTop, AnIdleGunnerIsPaintedAndAReviveGoesOnWithTheTimeThatWasLeft) {
    StartFlight();
    Until(game(), Condition::Menu, "Story_Defeat", 200);
    EXPECT_FALSE(Player()->alive);
    EXPECT_TRUE(Activity::ActivitiesManager::instance->isActivityFailed);
    EXPECT_GE(GetMissionStats().totalReward, 1500) << "The bonus is paid for a defeat too";
    // Read at the defeat menu, so the time spent there must not be taken off the clock.
    const int left = SecondsLeft();
    Revive();
    Wait(3.2f);
    EXPECT_NEAR(SecondsLeft(), left - 4, 1);
    EXPECT_EQ(Autoplay(game(), 250, true), "Story_Win");
}

TEST_F(RoofTop, EachEpisodeHasItsOwnLookAndTheIntrosAlternate) {
    Launch({.scene = "BOSS", .saved = Save().AtLevel(2, 0)});
    UntilCutscene();
    for (const int episode : {0, 2, 1}) {
        // The name is copied before the load, because the intro goes with its scene.
        const std::string lastIntro = FindTagged(VantorCutScenes::kCutsceneTag)->name();
        LevelSystem::LevelConstants::SetCurrentMode(episode);
        Scenes::Load("BOSS");
        Wait(0.05f);
        EXPECT_NE(UntilCutscene().name(), lastIntro);
        const auto& looks = *Find<Eviroement::BossEnviromentControl>();
        // The packs are indexed by episode, so there has to be one for each of the three.
        EXPECT_EQ(looks.groundMaterial->texture, looks.enviromentPacks[episode].ground);
        Watch(fmt::format("roof{}", episode), 7.8f);
    }
}

}  // namespace
}  // namespace zv::drive

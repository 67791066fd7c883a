/*
 * Plays the dragon fight in a launched game and checks its outcome, its pay, its rounds of fire,
 * the touches a player survives, the young cobra's walk and the look of the intro's hero. A test
 * enters either straight into the scene or by way of the home menu or campaign, then waits for a
 * button, menu, text or step before it acts on it. State is read from and written to the live
 * objects of the running game, so the launch has to come before any look at the boss, the player
 * or the mode. The last two tests compare figures by a sorted listing of their skinned parts.
 */
#include "content/dragon/dragon.h"
#include "combat/looks/male_character_customization.h"
#include "content/templates/combatants.h"
#include "cover/level/cover_levels_necessities.h"
#include "cover/level/cover_manager.h"
#include "drive/driver/autoplay.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/effects/swings.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "kit/health/character_health.h"
#include "modes/dragon/ai_waypoints_for_dragon.h"
#include "modes/dragon/dragon_damage.h"
#include "modes/dragon/dragon_parts.h"
#include "modes/flag_capture/collision_detector.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

using namespace DragonMode;
namespace LevelConstants = LevelSystem::LevelConstants;

class DragonFight : public Journey {
protected:
    // Skips the menus by launching the scene itself. The Fire button marks the point from which
    // the player can act, so tests may touch the boss and the player as soon as this returns.
    void Start() {
        Launch({.scene = "DRAGON", .saved = Save().AtLevel(1, 5)});
        Until(game(), Condition::Button, "Fire", 40);
    }

    // Takes the menu path to the fight and stops at its title text, before play has begun. A test
    // that needs a live player must still wait for the Fire button.
    void StartFromHome() {
        Launch({.saved = Save().AtLevel(1, 1).WithAdvertOffers()});
        Tap("btnCloseOnClick");
        Tap("btnActivityOnClick");
        Tap("btnActionOnClick");
        UntilText("KING COBRA");
    }

    /// What each skinned part of a figure shows: its name, whether it is shown, its mesh and its material.
    static std::vector<std::tuple<std::string, bool, MeshPtr, MaterialPtr>> Looks(const Object& figure) {
        std::vector<std::tuple<std::string, bool, MeshPtr, MaterialPtr>> parts;
        for (const Ref<SkinnedModel>& part : figure.GetAllInTree<SkinnedModel>(Inactive::Include)) {
            parts.emplace_back(part->object().name(), part->object().activeSelf(), part->mesh, part->material);
        }
        // Two figures may hold the same parts in a different order, so the list is sorted before
        // it is compared. Meshes and materials are compared as pointers: a material with equal
        // contents but its own allocation counts as different.
        std::ranges::sort(parts);
        return parts;
    }

    // This and the next helper dereference what they look up without a check, so the fight must be
    // running when they are called.
    static Kelvro::CharacterHealth& boss() { return *LevelDragon()->Get<Kelvro::CharacterHealth>(); }
    static ParticlesHitDetector& detector() { return *RunningMode()->player()->Get<ParticlesHitDetector>(); }
};

TEST_F(DragonFight, IsWonFromTheHomeMenuWithoutAdvancingTheCampaign) {
    StartFromHome();
    ASSERT_EQ(Autoplay(game(), 240), "Story_Win");
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 5000);
    // A win alone would also pass if the dragon fell at its first stop, so the route has to have
    // reached index 2 or beyond.
    EXPECT_GE(LevelDragon()->Get<AIWaypointsForDragon>()->waypoint(), 2);
    // The save starts at 1 and must stay there: a fight entered as an activity pays but unlocks
    // nothing.
    EXPECT_EQ(Preferences::GetInt("Mode1LatestUnlockedLevel"), 1);
}

TEST_F(DragonFight, ADefeatFromTheHomeMenuIsRetriedAsTheSameActivity) {
    StartFromHome();
    Until(game(), Condition::Button, "Fire", 40);
    detector().KillPlayer();
    UntilMenu("Story_Defeat");
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 2000);
    Tap("btnRetryOnClick");
    Until(game(), Condition::Button, "Fire", 40);
    // Ends the retried fight at once, as this test is about what the retry leads to and not about
    // the shooting.
    RunningMode()->killAllAliveEnemies();
    UntilMenu("Story_Win");
    // Leaves time after the menu opens for a late change to the unlocked level to show up before
    // it is read.
    Wait(3);
    EXPECT_EQ(Preferences::GetInt("Mode1LatestUnlockedLevel"), 1);
}

TEST_F(DragonFight, PaysForADefeatAndThenAWinAfterTheReviveAsForTheWinAlone) {
    Start();
    // The balance is taken before either payment, so both later differences are measured from the
    // same start.
    const int before = GameConstants::GetTotalCoins();
    detector().KillPlayer();
    UntilMenu("Story_Defeat");
    Wait(1.5f);
    EXPECT_EQ(GameConstants::GetTotalCoins() - before, 2000);
    Tap("OnSaveMe");
    UntilStep("GAMEPLAY");
    RunningMode()->killAllAliveEnemies();
    UntilMenu("Story_Win");
    Wait(1.5f);
    Snap("dragon_won_after_revive");
    // The defeat has already paid 2000, so the win may add just 3000 to reach 5000. Paying both in
    // full would give 7000.
    EXPECT_EQ(GameConstants::GetTotalCoins() - before, 5000);
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 5000);
}

TEST_F(DragonFight, IsWonAsTheFourthBubbleLevelAndTheCampaignGoesOn) {
    Launch({.saved = Save().AtLevel(1, 3)});
    Tap("btnCloseOnClick");
    Tap("Listener_PlayButton");
    UntilScene("DRAGON");
    // Play stops at the summary step rather than at the menu, which leaves the dragon's fall to be
    // filmed before the win menu covers it.
    PlayUntil([] { return ModeStep() == "SUMMARY"; }, 240);
    Film("dragon_defeat", 15, 0.4f);
    UntilMenu("Story_Win");
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 5000);
    // From a save at 3 the win moves the campaign on to 4, unlike the same fight entered from the
    // home menu.
    EXPECT_EQ(Preferences::GetInt("Mode1LatestUnlockedLevel"), 4);
    Tap("btnClaimOnClick");
    UntilScene("STORY");
}

TEST_F(DragonFight, WaitsAtItsFirstStopForThePlayersShotsAndSparesAPlayerWhoDucksButBurnsOneWhoNeverDoes) {
    Start();
    const auto stop = [] { return LevelDragon()->Get<AIWaypointsForDragon>()->waypoint(); };
    const auto isFiring = [] { return LevelDragon()->Get<Animator>()->GetBool("fire"); };
    game().WaitUntil(isFiring, "the round that it surfaces with", 20);
    // The round that is already burning must end first, or the watch below would count it as a
    // second one.
    game().WaitUntil([&] { return !isFiring(); }, "the end of that round", 5);
    // Longer than the stop's delay between rounds.
    bool firedAgain = false;
    // Samples the flag before each of 600 steps and keeps any hit, so a round that starts and ends
    // within the watch is still noticed.
    for (int frame = 0; frame < 10 * 60; ++frame, game().Step()) firedAgain |= isFiring();
    EXPECT_FALSE(firedAgain) << "it fired again at its first stop before it was shot at";
    EXPECT_EQ(stop(), 0) << "it moved on without being shot";

    Thumbs thumbs;
    game().WaitUntil(
        [&] {
            // The hold is renewed at each poll. A commit without a hold, as after this wait, lifts
            // the thumb and lets the player duck.
            thumbs.Hold("Fire");
            thumbs.Commit();
            return stop() == 1;
        },
        "the shots that send it on", 30);
    thumbs.Commit();
    // Keeps the player's long firing below from winning the fight before the third touch can end
    // it.
    boss().IsTakingDamage = false;
    game().WaitUntil([&] { return stop() == 2; }, "two stops", 90);
    // Health runs from 1 down to 0, so exactly 1 means that no touch landed while the player
    // ducked.
    EXPECT_EQ(detector().currentHealth, 1);

    const auto blazeAway = [&] {
        thumbs.Hold("Fire");
        thumbs.Commit();
        return !Player()->alive;
    };
    game().WaitUntil(blazeAway, "the third touch", 90);
    thumbs.Commit();
    Film("dragon_gloat", 5, 0.5f);
    UntilMenu("Story_Defeat");
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 2000);

    // The stop is noted before the revive, so that the wait below proves the dragon goes on along
    // its route afterwards.
    const int lastStop = stop();
    Tap("OnSaveMe");
    UntilStep("GAMEPLAY");
    game().WaitUntil([&] { return stop() > lastStop; }, "more rounds", 70);
}

TEST_F(DragonFight, ItsBeamAnswersAPlayerWhomItCatchesFiringAndSweepsOnOnceHeDucks) {
    Start();
    // With no route it has no rounds of its own.
    LevelDragon()->Get<AIWaypointsForDragon>()->Waypoints.clear();
    boss().IsTakingDamage = false;
    Thumbs thumbs;
    const auto blazeAway = [&] {
        thumbs.Hold("Fire");
        thumbs.Commit();
        return LevelDragon()->Get<Animator>()->GetBool("fire");
    };
    game().WaitUntil(blazeAway, "a round of fire", 60);
    const Ref<Activity::FlagCapture::CollisionDetector> beam =
        LevelDragon()->GetInTree<Activity::FlagCapture::CollisionDetector>();
    // The beam neither detects nor turns while the round it set off is burning; either flag still
    // on fails this.
    EXPECT_FALSE(beam->isDetecting || beam->object().Get<Rotator>()->shouldRotate);

    // Once the player ducks, the beam sweeps on and the dragon holds its fire.
    thumbs.Commit();
    Wait(4.2f);
    EXPECT_TRUE(beam->isDetecting && beam->object().Get<Rotator>()->shouldRotate);
    EXPECT_TRUE(beam->object().Get<Model>()->enabled());
    game().WaitUntil([] { return !LevelDragon()->Get<Animator>()->GetBool("fire"); }, "the end of the round", 1);
    // The flag is read once a second for eight seconds, and the streamed number tells which second
    // failed.
    for (int second = 0; second < 8; ++second) {
        Wait(1);
        EXPECT_FALSE(LevelDragon()->Get<Animator>()->GetBool("fire")) << second;
    }
}

TEST_F(DragonFight, TouchesCountOnceInThreeSecondsAndAFullHealForgetsThem) {
    Start();
    // With the dragon switched off, the calls below are the source of the touches that are
    // counted.
    LevelDragon()->SetActive(false);
    // Two calls in a row stand for one touch, as the second falls inside the three seconds. The
    // 3.1 s wait then lets the next touch count.
    const auto touch = [&] {
        detector().updatePlayerHealthBar();
        detector().updatePlayerHealthBar();
        Wait(3.1f);
    };
    touch();
    touch();
    // Four calls make two touches at a third each: 1 - 2/3 leaves 1/3. Had each call counted, the
    // player would be dead by now.
    EXPECT_NEAR(detector().currentHealth, 1 / 3.0f, 0.001f);

    RunningMode()->player()->Get<Kelvro::CharacterHealth>()->heal(100);
    detector().maxHits = 10;
    // The player must be alive before each of the nine touches, so death has to come with the
    // ninth. If the heal had left the old touches in place, health would start at 1/3 and run out
    // after a few tenths.
    for (int touches = 1; touches <= 9; ++touches) {
        EXPECT_TRUE(Player()->alive) << touches;
        touch();
    }
    // Nine tenths taken in single precision leave just under one.
    EXPECT_FALSE(Player()->alive);
}

TEST_F(DragonFight, AYoungCobraSlithersRoundTheEdgeOfTheFightAndTurnsBetweenItsWalks) {
    Start();
    const Ref<DragonMovement> walker = Find<DragonMovement>();
    ASSERT_TRUE(walker);
    Object& hatchling = walker->object();
    // Shots, the player and the fire go through it, and it is no second boss.
    EXPECT_TRUE(hatchling.GetAllInTree<Collider>().empty());
    EXPECT_FALSE(hatchling.GetInTree<Kelvro::CharacterHealth>());
    EXPECT_NE(hatchling.tag(), kDragonTag);

    const Animator& animator = *hatchling.Get<Animator>();
    const auto walking = [&] { return animator.GetBool("isWalking"); };
    const auto target = [&] { return walker->positions[walker->currentIndex]; };
    // A turn keeps "isWalking" on as well, but only a walk moves it.
    Vec3 last = hatchling.position();
    // Swaps in the current position and compares it with the one from the call before, so each
    // call also resets the comparison.
    const auto moving = [&] { return std::exchange(last, hatchling.position()) != hatchling.position(); };
    // The movement check stands first so that it runs at each poll. Behind the other one it could
    // be skipped, and would then compare with an old position.
    game().WaitUntil([&] { return moving() && walking(); }, "a walk", 30);

    // A walk ends exactly on its point, and it rests there for 2 s before it turns to the next.
    const Vec3 reached = target();
    Film("hatchling_walk", 3, 0.5f);
    game().WaitUntil([&] { return !walking(); }, "the end of the walk", 4);
    EXPECT_EQ(hatchling.position(), reached);
    EXPECT_NE(target(), reached);
    // The two waits close in on the 2 s rest: still resting at 1.9 s, turning by 2.1 s.
    Wait(1.9f);
    EXPECT_FALSE(walking());
    Wait(0.2f);
    EXPECT_TRUE(walking());
    const Quat before = hatchling.rotation();
    Film("hatchling_turn", 3, 0.2f);
    EXPECT_FALSE(NearlyEqual(hatchling.rotation(), before));
    EXPECT_TRUE(walking());

    // The turn stays on the spot and ends facing the next point; the next walk starts 2 s later.
    game().WaitUntil([&] { return !walking(); }, "the end of the turn", 12);
    EXPECT_EQ(hatchling.position(), reached);
    // A dot product of unit vectors above 0.9999 allows less than one degree between the facing
    // and the way to the next point.
    EXPECT_GT(Dot(hatchling.forward(), Normalized(target() - reached)), 0.9999f);
    Wait(1.9f);
    EXPECT_EQ(hatchling.position(), reached);
    Wait(0.6f);
    EXPECT_TRUE(walking());
    // The walking flag is on during a turn too, so the shrinking distance is what proves that a
    // walk has begun.
    EXPECT_LT(Distance(hatchling.position(), target()), Distance(reached, target()));
}

}  // namespace
}  // namespace zv::drive

namespace zv::drive {
namespace {

TEST_F(DragonFight, TheIntrosHeroIsTheOneWhoFightsInTheSameLook) {
    Launch({.saved = Save().AtLevel(1, 1).WithAdvertOffers()});
    Tap("btnCloseOnClick");
    Tap("btnActivityOnClick");
    // A hero on loan fights instead of the chosen one.
    DataHolder& hub = *DataHolder::instance;
    // The loan is set up between opening the activity and starting it, so that it is in place when
    // the fight's figures are built.
    hub.isTrailCharacterInProgress = true;
    hub.currentTrailCharacter = hub.characterInventory->GetCharacter(CharacterName::ROBERT);
    hub.tiralBoughtForMultiplayerNo = hub.levelPlayedNo;
    Tap("btnActionOnClick");
    UntilScene("DRAGON");
    UntilText("WHEN THE WARNING FLASHES");

    const Object& hero = *Find<DrumelCoverSystem::CoverManager>()->dragonCutScene->FindDescendant("Hero");
    EXPECT_EQ(Looks(hero), Looks(*RunningMode()->player()));
    EXPECT_FALSE(hero.Get<Vantor::MaleCharacterCustomization>()) << "dressed by the copy alone";
    Snap("dragon_intro_hero");
}

TEST_F(DragonFight, TheIntrosHeroTakesEachPartsSwitchAndMaterialFromThePlayer) {
    Launch({.saved = Save().AtLevel(1, 1)});
    Tap("btnCloseOnClick");
    using Accessory = Vantor::MaleAccessory;
    const Ref<Object> player = content::BuildPlayer(CharacterName::ROBERT);
    const auto part = [](const Object& figure, const char* name) { return figure.FindDescendant(name); };
    part(*player, Accessory::kScarf)->SetActive(false);
    // A copy has its own address, so the pouch check further down passes just when the hero got
    // this very material and not a lookalike.
    const MaterialPtr repainted = std::make_shared<Material>(*part(*player, "Body")->Get<SkinnedModel>()->material);
    part(*player, Accessory::kPouch)->Get<SkinnedModel>()->material = repainted;

    const Ref<Object> intro = Place(content::BuildDragonIntro({}, 0, {0, 0, 20}, CharacterName::ROBERT, player));
    intro->SetActive(true);
    Wait(0.5f);
    const Object& hero = *intro->FindDescendant("Hero");
    EXPECT_EQ(Looks(hero), Looks(*player));
    // Equal looks would also hold if both figures had the scarf on, so the changed switch and
    // material are checked by themselves too.
    EXPECT_FALSE(part(hero, Accessory::kScarf)->activeSelf());
    EXPECT_EQ(part(hero, Accessory::kPouch)->Get<SkinnedModel>()->material, repainted);
    // The comparison of looks covers skinned parts alone, so the weapon in the hand needs a check
    // of its own.
    EXPECT_TRUE(part(hero, "RightHandHolder")->GetInTree<Model>()) << "still armed";
}

}  // namespace
}  // namespace zv::drive

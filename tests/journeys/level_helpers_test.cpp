/*
 * Checks the power-ups and the health kit that the HUD offers in the maze levels: what they do,
 * how long they last, and when they are free or cost an advert. The tests press the buttons or
 * their keys and follow the helpers' in-progress flag through its start and end. Speed is measured
 * by actually running the player, and the looks on the fighters are counted in the scene. Free
 * uses are stored in the preferences, so which use of a power-up it is decides the price.
 */
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "kit/camera/third_person_camera.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "modes/maze/maze_spawner.h"
#include "story/helpers/level_helper_buttons_manager.h"
#include "story/helpers/power_up_looks.h"
#include "support/game/maze_journey.h"

namespace zv::drive {
namespace {

using Vantor::LevelHelperButtonsManager;

class LevelHelpers : public MazeJourney {
protected:
    static LevelHelperButtonsManager& helpers() { return *LevelHelperButtonsManager::OnHud(); }
    // The button's first child is its advert badge. The button has to be showing, since its first
    // match is taken without a check.
    static bool CostsAdvert(const char* button) {
        return ControlsNamed(button).at(0).control->object().child(0)->active();
    }

    // Counts the fighters that wear the look of this state; a setter shows it by activating its
    // first child.
    static int LooksShowing(HelperButtonState state) {
        return static_cast<int>(std::ranges::count_if(FindAll<Vantor::PowerUpStateSetter>(), [&](const auto& setter) {
            return setter->powerUpState == state && setter->object().child(0)->active();
        }));
    }

    /// Metres a second, on a run from the start along the first column.
    float Pace() {
        mode().player()->SetPosition({});
        // Turns the view to a fixed heading, so that pushing the stick forward runs along the
        // column.
        Find<Kelvro::ThirdPersonCamera>()->Horizontal = 0;
        Thumbs thumbs;
        Vec3 from;
        for (int frame = 0; frame < 60; ++frame) {
            // The first 40 frames are a run-up. The distance is taken over the remaining 20, a
            // third of a second at 60 frames a second, so 2 metres there make a pace of 6.
            if (frame == 40) from = Player()->position;
            thumbs.Tilt({0, 1});
            thumbs.Commit();
            game().Step();
        }
        // Committed with nothing tilted, which lets go of the stick.
        thumbs.Commit();
        return Distance(from, Player()->position) * 3;
    }

    // Returns how long it waited, which lets a caller measure what is left of a power-up.
    float UntilPowerUp(bool runs) {
        return game().WaitUntil([&] { return helpers().isPowerUpInProgress == runs; }, "the power-up");
    }
};

TEST_F(LevelHelpers, FreezeHoldsRivalsOldAndNewForThirtySecondsAndIsFreeOnlyOnce) {
    StartLevel(3, {.adverts = Adverts::Cancel});
    EXPECT_FALSE(CostsAdvert("OnFreeze"));
    Tap("OnFreeze");
    Wait(0.5f);
    EXPECT_TRUE(Shows("POWER UP : FREEZE ENEMIES"));
    EXPECT_TRUE(ControlsNamed("OnSpeedUp").empty());
    EXPECT_EQ(LooksShowing(HelperButtonState::Freeze), 1);

    // Brings on the next batch while the freeze is still running.
    mode().killAllAliveEnemies();
    Wait(9.5f);
    EXPECT_EQ(LooksShowing(HelperButtonState::Freeze), 2) << "The next batch arrives frozen";
    const std::vector<FighterInfo> before = Enemies();
    Wait(10);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_LT(Distance(Enemies()[i].position, before[i].position), 0.1f);
    // By now 0.5 + 9.5 + 10 = 20 seconds have gone by, so 10 of the 30 are left.
    EXPECT_NEAR(UntilPowerUp(false), 10, 0.2f);
    EXPECT_EQ(LooksShowing(HelperButtonState::Freeze), 0);

    EXPECT_TRUE(CostsAdvert("OnFreeze"));
    // Each power-up has a free use of its own: spending that of freeze leaves that of speed.
    EXPECT_FALSE(CostsAdvert("OnSpeedUp"));
    Tap("OnFreeze");
    Wait(10);
    EXPECT_FALSE(helpers().isPowerUpInProgress) << "A cancelled advert pays nothing";
    game().SetAdverts(Adverts::Reward);
    Tap("OnFreeze");
    UntilPowerUp(true);
}

TEST_F(LevelHelpers, SpeedDoublesThePaceUntilItRunsOutFreeAndByAdvert) {
    StartLevel(1);
    mode().enableTesting();
    // A clear run, with the walls still standing on the map and in the picture.
    for (const Ref<Object>& wall : Find<Maze::MazeSpawner>()->walls) {
        // Only the colliders are switched off, so the run cannot be blocked.
        for (const Ref<Collider>& solid : wall->GetAllInTree<Collider>()) solid->SetEnabled(false);
    }
    Wait(5);
    const float pace = Pace();
    // The first use is free and the second is paid for with an advert; both must work alike.
    for (int use = 0; use < 2; ++use) {
        EXPECT_EQ(CostsAdvert("OnSpeedUp"), use > 0);
        Tap("OnSpeedUp");
        UntilPowerUp(true);
        // A pace of 6 has to become 12, give or take 1.2.
        EXPECT_NEAR(Pace(), 2 * pace, 0.2f * pace);
        EXPECT_EQ(LooksShowing(HelperButtonState::Speed), 1);
        Snap("speed");
        UntilPowerUp(false);
        EXPECT_NEAR(Pace(), pace, 0.1f * pace);
        Wait(0.1f);
    }
}

// The digit keys choose guns, so the helpers have letters of their own.
TEST_F(LevelHelpers, TheirKeysAtADeskLeaveTheGunInHand) {
    StartLevel(1);
    mode().enableTesting();
    Wait(5);
    const Kelvro::CharacterMotor& player = *mode().player()->Get<Kelvro::CharacterMotor>();
    const WEAPONMESH gun = player.EquippedWeapon().weaponMesh;
    for (const char* key : {"X", "V"}) {
        // Held for a single frame, as in a quick press.
        Input::FeedKey(key, true);
        game().Step();
        Input::FeedKey(key, false);
        UntilPowerUp(true);
        EXPECT_TRUE(player.IsEquipped) << key;
        EXPECT_EQ(player.Weapon.weaponMesh, gun) << key;
        UntilPowerUp(false);
    }
}

TEST_F(LevelHelpers, TheHealthKitIsOfferedBelowHalfHealthAndRefillsIt) {
    StartLevel(1);
    mode().enableTesting();
    Wait(5);
    Kelvro::CharacterHealth& health = *mode().player()->Get<Kelvro::CharacterHealth>();
    // From full health this leaves 60 percent, still too much for the kit; the next blow leaves 40
    // and brings it up.
    health.Deal(0.4f * health.MaxHealth);
    Wait(0.1f);
    EXPECT_TRUE(ControlsNamed("OnHealthKit").empty());
    health.Deal(0.2f * health.MaxHealth);
    Wait(1);
    Snap("health_kit");
    Tap("OnHealthKit");
    game().WaitUntil([&] { return health.Health == health.MaxHealth; }, "the refill");
    EXPECT_TRUE(ControlsNamed("OnHealthKit").empty());
}

TEST_F(LevelHelpers, WithoutExactlyTwoButtonsAUsedOneGivesWayToTheNext) {
    using enum HelperButtonState;
    StartLevel(1);
    mode().enableTesting();
    Wait(5);
    // Three power-ups with only one on show, so the buttons take turns. The speed button is hidden
    // to match the active list.
    helpers().currentLevelPowerups = {Freeze, Speed, Damage};
    helpers().activeHelperButtons = {Freeze};
    helpers().allHelperButtons[1].button->SetActive(false);
    // Short enough to be over within the 1.5 seconds waited after each tap.
    for (Vantor::HelperButtonInfo& info : helpers().allHelperButtons) info.powerupTimeInSeconds = 1;
    for (const auto& [used, next] : {std::pair{"OnFreeze", "OnSpeedUp"}, {"OnSpeedUp", "OnFreeze"}}) {
        Wait(0.1f);
        Tap(used);
        Wait(1.5f);
        EXPECT_TRUE(ControlsNamed(used).empty()) << used;
        EXPECT_FALSE(ControlsNamed(next).empty()) << next;
    }
}

TEST_F(LevelHelpers, ThePopupStopsTimeAndGivesItsPowerUpOnlyForAWholeAdvert) {
    OpenLevel(1, {.adverts = Adverts::Cancel});
    Wait(1);
    Tap("RegisterPowerUp", "Speed");
    // Time is stopped for the game, yet the cancelled advert runs its course, and the popup must
    // still be there afterwards.
    Wait(10);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(Holds(Condition::Popup, "PowerUpsPopup"));

    game().SetAdverts(Adverts::Reward);
    Tap("RegisterPowerUp", "Freeze");
    UntilStep("GAMEPLAY");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_TRUE(helpers().isFreezingEnemies());
    EXPECT_EQ(Preferences::GetInt("IsFreeFreezePowerupTaken"), 1);
    // The speed chosen first was never granted, so its free use must remain.
    EXPECT_EQ(Preferences::GetInt("IsFreeSpeedPowerupTaken"), 0);
    const float health = Enemies().at(0).health;
    // Frozen rivals can still be hurt.
    PlayUntil([&] { return Enemies().at(0).health < health; });
    Snap("frozen_rival");
}

}  // namespace
}  // namespace zv::drive

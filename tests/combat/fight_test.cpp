// Whole fights, in the running game.

#include "combat/waves/npc_manager.h"
#include "content/templates/pickups.h"
#include "drive/driver/autoplay.h"
#include "engine/core/scenes.h"
#include "engine/effects/paint.h"
#include "engine/physics/queries.h"
#include "foundation/settings/shooting_constants.h"
#include "kit/common/layers.h"
#include "support/game/journey.h"
#include "support/game/practice_level.h"

namespace zv::drive {
namespace {

using enum LevelSystem::CHARACTERTYPE;

// The ball spans 0.5 to 0.7 metres above the rival's feet, which clears the floor and still
// touches a bunker that the rival has run into.
bool IsAnyRivalInsideABunker() {
    return std::ranges::any_of(PracticeLevel::Enemies(), [](const Ref<Object>& rival) {
        std::vector<Ref<Collider>> solids;
        OverlapSphere(solids, rival->position() + kUp * 0.6f, 0.1f, Kelvro::Layers::Geometry);
        return !solids.empty();
    });
}

// Both tests use the same rivals: one lets the autopilot win the fight, the other leaves the
// player idle until defeat.
class Fight : public Journey {
protected:
    /// Ten rivals of every profile and gun, among bunkers.
    PracticeLevel& Enter() {
        Launch({.scene = "UIScene", .saved = {{"StoryTutorialPlayed", 1}}});
        Wait(0.2f);
        // The scene builds nothing of its own, so what stands in it comes from the practice level.
        // It has to be the current scene before that level is built.
        Scenes::Define("Practice", [] {});
        Scenes::Load("Practice");
        UntilScene("Practice");

        PracticeLevel& level = PracticeLevel::Build(ModeKind::Story, true);
        level.level.haveWeaponPickables = level.level.haveHealthPickables = true;
        level.AddMarker({0, 0, 2}, BASIC);
        level.AddMarker({-8, 0, 18}, ATTACKER, WEAPONMESH::SHOTGUN);
        level.AddMarker({8, 0, 18}, BASICCROUCH, WEAPONMESH::PISTOL);
        level.AddMarker({-5, 0, 11.2f}, HOLDPOSITION, WEAPONMESH::SNIPER);
        level.AddMarker({6, 0, 16}, DEFENDER, WEAPONMESH::UMP45);
        level.AddMarker({0, 0, 20}, RUNNER, WEAPONMESH::AK47);
        // The value of the profile sets the place, so neighbouring values stand three metres
        // apart. These four name no gun and bring the markers to ten, the number that the autoplay
        // test expects.
        for (const auto profile : {OFF, STATICAI, ATTACKER, BASIC}) {
            level.AddMarker({3.0f * static_cast<int>(profile) - 14, 0, 22}, profile);
        }
        Instantiate(content::BuildBarrel(), {-2, 0, 6}, Quat());
        level.Begin();
        return level;
    }
};

TEST_F(Fight, AutoplayClearsTheArena) {
    PracticeLevel& level = Enter();
    Autopilot pilot(true);
    int frame = 0;
    // Runs at each poll of the wait below: the pilot acts, the rivals are checked, and the result
    // tells whether the fight is over.
    const auto play = [&] {
        pilot.Think();
        EXPECT_FALSE(IsAnyRivalInsideABunker()) << "frame " << frame;
        // The count goes up here, so the message above gives the number before this frame. A
        // picture is taken every 110 frames, or every 50 in slow motion.
        if (++frame % (Time::scale() < 1 ? 50 : 110) == 0) Snap(fmt::format("fight_{:04}", frame));
        return level.isOver;
    };
    game().WaitUntil(play, "the end of the fight", 150);
    Wait(0.25f);
    Snap("fight_over");
    // Gives any slow motion time to end before the time scale is compared with 1.
    Wait(2.5f);

    EXPECT_EQ(level.npcManager->currentEnemyNumber, 10);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_GT(Use<Paint>().splatCount(), 20);
}

TEST_F(Fight, RivalsBeatAnIdlePlayer) {
    PracticeLevel& level = Enter();
    // With auto fire on, the player could shoot back without any input and would not be idle.
    ShootingConstants::setAutoFire(false);
    Wait(8);
    Snap("under_fire");
    game().WaitUntil([&] { return level.isPlayerDead; }, "the player's defeat", 120);
}

}  // namespace
}  // namespace zv::drive

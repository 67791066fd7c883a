/*
 * Tests a cover rival's own components in a small arena: how it takes cover, how its brain reacts
 * to a hit, how it throws grenades and what it does with a route of one point. The fixture
 * prepares the arena's navigation, then each test wakes a rival there and gives it orders by
 * message or by calling its brain. What the rival did is read from the flags on its CharacterMotor
 * or from the messages that a MoveLog noted.
 */
#include <gmock/gmock.h>

#include "combat/properties/character_properties_holder.h"
#include "content/cover/cover_mode.h"
#include "cover/cover_messages.h"
#include "cover/enemy/enemy_parts.h"
#include "cover/level/cover_levels_necessities.h"
#include "foundation/settings/tutorial_constants.h"
#include "kit/actors/alerts.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/grenades/grenade.h"
#include "kit/motor/character_motor.h"
#include "support/engine/engine_test.h"
#include "support/game/fight_arena.h"

namespace zv {
namespace {

using namespace DrumelCoverSystem;
using namespace Kelvro;
using LevelSystem::NPCWeaponType;

/// Writes down the moves that reach its object.
class MoveLog : public Behaviour<MoveLog> {
public:
    std::vector<std::string> moves;

private:
    // Walking and running orders are noted under their message names and the three cover notices
    // under short words of their own. Anything else goes unrecorded, so an exact match on the list
    // also proves that no further move was ordered.
    void Receive(const Envelope& envelope) override {
        for (const auto* order :
             {&Msg::ToWalkTo, &Msg::ToRunTo, &Msg::ToWalkToSpecifically, &Msg::ToRunToSpecifically}) {
            if (envelope.Is(*order)) moves.emplace_back(order->name);
        }
        if (envelope.Is(Msg::OnCoverSearch)) moves.emplace_back("search");
        if (envelope.Is(Msg::OnFoundCover)) moves.emplace_back("found");
        if (envelope.Is(Msg::OnNoCover)) moves.emplace_back("none");
    }
};

class RivalParts : public EngineTest {
protected:
    // The arena is a member and thus complete before this body runs, so its navigation can be
    // baked here, ahead of any rival.
    RivalParts() {
        StoryTutorial::TutorialConstants::SetStoryTutorialPlayed();
        NewObject("Properties")->Add<Vantor::CharacterPropertiesHolder>();
        arena.BakeNavigation();
    }

    /// As the batches leave one, before it is armed.
    static Ref<CharacterMotor> Spawn(NPCWeaponType weapon, bool moves) {
        const Ref<CharacterMotor> motor = FightArena::Wake(content::BuildCoverRival(weapon, moves), {});
        // Set separately from the flag given to the builder, and as its opposite. The two must
        // agree, because components such as AICoverForEnemy go by the motor's value.
        motor->isEnemyStatic = !moves;
        return motor;
    }

    FightArena arena;
};

TEST_F(RivalParts, ACoverTakerMovesAsItsRivalMayAndIgnoresThePlainCoverOrders) {
    for (const bool moves : {false, true}) {
        SCOPED_TRACE(moves ? "moving" : "static");
        const Ref<Object> rival = FightArena::BuildPuppet();
        const Ref<MoveLog> log = rival->Add<MoveLog>();
        rival->Add<AICoverForEnemy>();
        FightArena::Wake(rival, {})->isEnemyStatic = !moves;

        // Only the third of these orders may have an effect. Had either of the first two been
        // heeded, the log would hold more than the single entry expected below.
        rival->Send(Msg::ToTakeCover);
        rival->Send(Msg::ToTakeCoverAgainst, {0, 0, 9});
        rival->Send(Msg::ToMoveToSpecificpoint, {1, 0, 2});
        Step(3);
        // A moving rival is walked by the order meant for it alone, a static one by the plain
        // order.
        const char* expected = moves ? "ToWalkToSpecifically" : "ToWalkTo";
        EXPECT_THAT(log->moves, testing::ElementsAre(expected));

        // Nothing has been told yet, so the retake that the fire cycle orders finds no cover to go to.
        rival->Send(Msg::ToTakeLastToldCoverForWayPoint);
        rival->Send(Msg::ToTakeCoverSpecificallyTold);
        Step(3);
        EXPECT_THAT(log->moves, testing::ElementsAre(expected, "search", "none"));
        // Removed so that the rival of the second round does not share the arena with this one.
        Destroy(rival);
    }
}

TEST_F(RivalParts, ABrainIsTheKitsSiblingAndMarksItsMotorForAWhileAfterAHit) {
    const Ref<CharacterMotor> motor = Spawn(NPCWeaponType::RIFLE, false);
    EXPECT_FALSE(Find<FighterBrain>()) << "friend look-ups and the slow motion must not take it for the kit's";
    motor->object().Send(Msg::OnHit, {.Position = motor->object().position() + kUp, .Damage = 1});
    EXPECT_TRUE(motor->isEnemyHit);
    // Closes in on the end of the mark: it is still set 1.25 s after the hit and gone by 1.35 s.
    RunFor(1.25f);
    EXPECT_TRUE(motor->isEnemyHit);
    RunFor(0.1f);
    EXPECT_FALSE(motor->isEnemyHit);
}

TEST_F(RivalParts, AGrenadierThrowsAtWhereItHuntsUnseenAndWithoutLimit) {
    const Ref<CharacterMotor> motor = Spawn(NPCWeaponType::GRENADE, false);
    FighterBrainForEnemy& brain = *motor->object().Get<FighterBrainForEnemy>();
    ASSERT_TRUE(brain.shouldThrowGrenades);
    brain.Grenades.GrenadeCount = 1;
    // With a first check after 2 s and an interval of 3 s, the 6 s allowed for each throw to begin
    // leave some room.
    brain.Grenades.FirstCheckDelay = 2;
    brain.Grenades.Interval = 3;
    brain.Start.Position = {0, 0, 12};
    brain.Hunt();

    // More than its count allows, and the first while nobody is in sight.
    for (int throws = 0; throws < 2; ++throws) {
        SCOPED_TRACE(throws);
        // Waits for the flag to rise, then times how long it stays up, about 2 s. The next round
        // starts only after it has dropped, so one throw cannot be counted twice.
        ASSERT_TRUE(RunUntil([&] { return motor->isEnemyThrowingGrenade; }, 6));
        const float start = Time::now();
        ASSERT_TRUE(RunUntil([&] { return !motor->isEnemyThrowingGrenade; }, 3));
        EXPECT_NEAR(Time::now() - start, 2, 0.05f);
        EXPECT_GT(GrenadeList::Count(), 0);
    }
    EXPECT_FALSE(brain.Threat()) << "it was never shown anybody";
}

TEST_F(RivalParts, ARunnerWhoseRouteIsOnePointStopsOnItAndHuntsFromThereTwoSecondsLater) {
    NewObject("Level")->Add<CoverLevelsNecessities>();
    const Ref<Object> rival = content::BuildCoverRival(NPCWeaponType::RIFLE, true);
    const Vec3 post{2, 0, 3};
    // The route is filled in before the rival wakes, and the rival wakes on its only point. There
    // is no way to walk, so the 2 s measured below are all waiting.
    rival->Get<AIWaypointsForEnemy>()->Waypoints = {{.Position = post, .takeCover = true}};
    const CharacterMotor& motor = *FightArena::Wake(rival, post);
    const float start = Time::now();

    ASSERT_TRUE(RunUntil([&] { return motor.hasEnemyTakenCover; }, 3));
    EXPECT_NEAR(Time::now() - start, 2, 0.1f);
    EXPECT_EQ(motor.enemyCurrentWaypointPos, post) << "where it steps out to fire";
    EXPECT_TRUE(rival->Get<AISight>()->enabled());
    EXPECT_TRUE(rival->Get<AIListener>()->enabled());
    EXPECT_LT(Distance(rival->position(), post), 0.3f);
}

}  // namespace
}  // namespace zv

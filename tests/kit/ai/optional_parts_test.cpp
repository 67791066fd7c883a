// The optional parts that choose a target, gather friends, use abilities and give cues.

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "kit/ai/ai_test.h"
#include "kit/ai/extras/action_kinds.h"
#include "kit/ai/extras/ai_cues.h"
#include "kit/ai/extras/ai_formation.h"
#include "kit/ai/extras/ai_traits.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_cover.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/parts/ai_regrouper.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/ai/parts/ai_threat_control.h"
#include "kit/grenades/grenade.h"

namespace zv::Kelvro {
namespace {

class OptionalParts : public AITest {
protected:
    // Bakes the bare arena. The tests that add walls have to bake again once these stand.
    OptionalParts() { arena.BakeNavigation(); }

    // The fighter must have a CharacterHealth, and the reference is good only while that component
    // exists.
    static CharacterHealth& HealthOf(Fighter fighter) { return *fighter->object().Get<CharacterHealth>(); }
};

TEST_F(OptionalParts, AProtectorFightsWhoeverIsNearestItsWardAndAFollowerWhomItsLeaderDoes) {
    const Fighter near = AddDummy({-2, 0, 6});
    const Fighter far = AddDummy({9, 0, 12});
    const Fighter guard = AddWith<FighterBrain, AISight, AIThreatControl, AIProtector>({});
    // It has no AISight and stands far off, so its threat has to come through its leader.
    const Fighter follower = AddWith<FighterBrain, AIThreatControl, AIFormation>({0, 0, -28});
    follower->object().Get<AIThreatControl>()->Priority = ThreatPriority::LeadersTarget;
    follower->object().Get<AIFormation>()->Leader = ActorOf(guard);
    RunFor(0.3f);
    EXPECT_EQ(BrainOf(follower)->Threat(), ActorOf(near));

    // Measured from this ward, the far dummy is about 3.6 units away and the near one about 14.6,
    // so the guard must switch although the near one is still closer to the guard itself.
    guard->object().Get<AIProtector>()->Target = ActorOf(arena.AddPuppet({12, 0, 10}));
    RunFor(0.3f);
    EXPECT_EQ(BrainOf(guard)->Threat(), ActorOf(far));
    EXPECT_EQ(BrainOf(follower)->Threat(), ActorOf(far));
}

TEST_F(OptionalParts, RegroupTriggersFireOnceAndRearm) {
    const Fighter player = AddDummy({0, 0, 15});
    // Both triggers send the same message, so one tally on a nearby friend counts the two
    // together.
    const Ref<Tally> calls = Count(arena.AddPuppet({3, 0, 0}), Msg::ToRegroupAround);
    const Fighter leader = AddWith<FighterBrain, AISight, AIRegrouperHealth, AIRegrouperProximity>({});
    leader->object().Get<AIRegrouperProximity>()->Distance = 10;

    // Health falling to 0.4 calls once and staying low does not call again; returning to 1 rearms
    // it, so 0.3 makes the second call. Distance works the same way around 10: 9 calls, 8 does
    // not, and going back to 15 lets the next 9 call.
    const struct {
        float health, distance;
        int calls;
    } steps[] = {{1, 15, 0}, {0.4f, 15, 1}, {0.3f, 15, 1}, {1, 15, 1}, {0.3f, 15, 2},
                 {1, 9, 3},  {1, 8, 3},     {1, 15, 3},    {1, 9, 4}};
    for (const auto& step : steps) {
        HealthOf(leader).Health = HealthOf(leader).MaxHealth * step.health;
        player->object().SetPosition({0, 0, step.distance});
        RunFor(0.3f);
        EXPECT_EQ(calls->count, step.calls) << &step - steps;
    }
}

TEST_F(OptionalParts, AFighterShortOfCompanyRegroupsOnlyOnceItHasSeenTheEnemy) {
    const Ref<Tally> calls = Count(arena.AddPuppet({15, 0, 0}), Msg::ToRegroupAround);
    arena.AddRival({})->object().Add<AIRegrouperCompany>();
    RunFor(1);
    // It is short of company from the start, so a count of zero shows that this alone is not
    // enough.
    EXPECT_EQ(calls->count, 0);
    AddDummy({0, 0, 15});
    RunFor(1);
    EXPECT_EQ(calls->count, 1);
}

TEST_F(OptionalParts, AMeleeFighterStrikesOnlyWithinReach) {
    const Fighter player = AddDummy({0, 0, 2.5f});
    // With no AIMovement among its parts, the gap closes only when the test moves the player from
    // 2.5 to 1, either side of the reach of 1.2.
    const Fighter rival = AddWith<FighterBrain, AISight, AIAim, AIMelee>({}, 0, {WEAPONMESH::KNIFE});
    rival->object().Get<AIMelee>()->Distance = 1.2f;
    const auto strikes = [&] { return RunUntil([&] { return rival->IsPerformingMelee(); }, 2); };
    EXPECT_FALSE(strikes());
    player->object().SetPosition({0, 0, 1});
    EXPECT_TRUE(strikes());
}

TEST_F(OptionalParts, ACueShowsAtItsOwnMomentAndNeverOverTheDead) {
    const Fighter rival = AddWith<AIEffects, AISounds>({});
    const Ref<Object> mark = NewTemplate("Mark");
    // Every mark shown carries this Tally, so counting the Tally objects in the scene counts the
    // marks.
    mark->Add<Tally>()->Watch(Msg::OnAlerted);
    rival->object().Get<AIEffects>()->Alert = mark;
    // No mark is assigned for this moment, so only the alert that follows may show one.
    rival->object().Send(Msg::OnScared);
    rival->object().Send(Msg::OnAlerted);
    EXPECT_EQ(FindAll<Tally>().size(), 1u);

    HealthOf(rival).Deal(5000);
    // Outlasts the mark from the first alert, so that anything found afterwards could only come
    // from the alert sent to the dead fighter.
    RunFor(3.1f);
    rival->object().Send(Msg::OnAlerted);
    EXPECT_EQ(FindAll<Tally>().size(), 0u);
}

TEST_F(OptionalParts, OrdersGivenAsActionsReachTheBrainAndTheMotor) {
    const Fighter player = AddDummy({0, 0, -12});
    const Fighter rival =
        AddWith<FighterBrain, AIMovement, AIAim, AIActions, AttackAction, HoldPositionAction, GrenadeAction>({});
    AIActions& actions = *rival->object().Get<AIActions>();
    Step(3);

    // No target is passed and the fighter has no AISight, yet the action must find the player and
    // lock on to it.
    EXPECT_TRUE(actions.Execute(*rival->object().Get<AttackAction>()));
    EXPECT_EQ(BrainOf(rival)->LockedThreat(), ActorOf(player));
    EXPECT_TRUE(actions.Execute(*rival->object().Get<HoldPositionAction>(), {.position = {4, 0, 0}}));
    RunFor(3);
    EXPECT_TRUE(IsNear(At(rival), {4, 0, 0}, 0.5f));
    EXPECT_TRUE(actions.Execute(*rival->object().Get<GrenadeAction>()));
    EXPECT_TRUE(RunUntil([] { return !GrenadeList::All().empty(); }, 2));
}

TEST_F(OptionalParts, AButtonRunsItsActionAndWaitsOutTheCooldownAndAToggleLetsItRunUnasked) {
    AddDummy({0, 0, 12});
    const Fighter rival = AddWith<FighterBrain, AISight, AIActions, ShieldAction>({});
    const Ref<ShieldAction> action = rival->object().Get<ShieldAction>();
    action->Shield = NewObject("Shield", rival->object());
    // Hidden beforehand, so that a visible shield can only be the work of the action.
    action->Shield->SetActive(false);
    action->Duration = 1;
    action->Cooldown = 2;
    const Ref<ui::Button> button = NewObject("Button")->Add<ui::Button>();
    button->object().Add<ActionButton>()->Action = action;
    const Ref<ui::Toggle> toggle = NewObject("Toggle")->Add<ui::Toggle>();
    toggle->object().Add<AutoActionToggle>()->Action = action;
    RunFor(0.5f);

    button->onClick();
    EXPECT_TRUE(action->Shield->activeSelf());
    RunFor(1.5f);
    // Checks two things at once: after 1.5 seconds the one-second shield is down, and the button
    // is still held by the cooldown.
    EXPECT_FALSE(action->Shield->activeSelf() || button->interactable);
    RunFor(4);
    // The cooldown is long over and the shield has stayed down, so the action does not repeat
    // unasked until the toggle is on.
    EXPECT_TRUE(button->interactable && !action->Shield->activeSelf());
    toggle->SetOn(true);
    EXPECT_TRUE(RunUntil([&] { return action->Shield->activeSelf(); }, 1));
}

TEST_F(OptionalParts, ADefenceCoverFacesAwayFromThePlaceDefendedAndNeedsALeashFirst) {
    const Ref<Cover> outward = arena.AddWall({0, 0, 8}, {4, 1, 0.6f});
    arena.BakeNavigation();
    const Ref<AICover> taker = AddWith<AIMovement, AIAim, AICover>({0, 0, 14})->object().Get<AICover>();
    // Gives the search a few frames and returns the chosen cover, which is empty if none was
    // found.
    const auto choice = [&] {
        taker->ToTakeDefenseCover({});
        Step(4);
        return taker->TargetCover();
    };
    EXPECT_FALSE(choice());
    // The wall is 8 units from the defended origin, so a limit of 20 admits it. Before any limit
    // is set, nothing is chosen.
    taker->object().Send(Msg::OnMaxCoverPivotDistance, 20.0f);
    EXPECT_EQ(choice(), outward);
}

TEST_F(OptionalParts, AFollowerClosesInFromCoverToCover) {
    for (const float z : {-10, 0}) arena.AddWall({0, 0, z}, {4, 1, 0.6f});
    arena.BakeNavigation();
    const Fighter shadow = AddWith<AIMovement, AIAim, AICover, AIFollow>({0, 0, -20});
    shadow->object().Get<AIFollow>()->UseCovers = true;
    AddDummy({0, 0, 12});
    // The follower has no AISight, so it must be told where the threat is before it is told to
    // follow.
    shadow->object().Send(Msg::OnThreatPosition, {0, 0, 12});
    shadow->object().Send(Msg::ToStartFollowing);
    for (const float z : {-10, 0}) {
        // The covers must be reached in this order. The margin allows for the fighter standing
        // beside the wall and not at its centre.
        EXPECT_TRUE(RunUntil([&] { return shadow->IsInCover() && std::abs(At(shadow).z - z) < 1.5f; }, 9)) << z;
    }
}

}  // namespace
}  // namespace zv::Kelvro

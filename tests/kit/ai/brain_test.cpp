#include "kit/actors/ai_communication.h"
#include "kit/ai/ai_test.h"
#include "kit/ai/parts/ai_assault.h"
#include "kit/ai/parts/ai_cover.h"
#include "kit/ai/parts/ai_flee.h"
#include "kit/ai/parts/ai_regrouper.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/ai/parts/ai_threat_control.h"
#include "kit/grenades/grenade.h"

namespace zv::Kelvro {
namespace {

using enum FighterState;

class Brains : public AITest {
protected:
    Brains() { arena.BakeNavigation(); }

    /// As the game's spawners leave them: without grenades.
    Fighter AddRival(Vec3 position, float yaw = 0, const FightArena::Weapons& weapons = {WEAPONMESH::RIFLE}) {
        const Fighter rival = arena.AddRival(position, yaw, weapons);
        BrainOf(rival)->Grenades.GrenadeCount = 0;
        return rival;
    }
};

TEST_F(Brains, TheLastRequestWinsAndOnlyItsOwnOrdersEndAProcess) {
    const Fighter rival = AddRival({});
    const Ref<FighterBrain> brain = BrainOf(rival);
    const Ref<Tally> scares = Count(rival, Msg::OnScared);
    Step(3);
    EXPECT_EQ(brain->State(), idle) << "it has no route to patrol";

    brain->ToBecomeScared();
    brain->ToHoldPosition({2, 0, 0});
    RunFor(3);
    EXPECT_EQ(scares->count, 0);
    EXPECT_TRUE(rival->IsCrouching());

    brain->ToEnterProcess(false);
    Step();
    brain->ToFindCover();
    brain->ToBecomeScared();
    Step();
    EXPECT_EQ(brain->State(), process);
    brain->ToExitProcessAndMaintainPosition();
    AddDummy({5, 0, 0});
    RunFor(6);
    EXPECT_EQ(brain->State(), maintainPosition) << "not even a threat within reach moves it";
    EXPECT_TRUE(brain->Threat());
}

TEST_F(Brains, ARivalOpensFireTakesCoverFiresFromItAndThenMovesUp) {
    for (const float height : {1.0f, 1.6f}) {
        SCOPED_TRACE(height);
        const Ref<Cover> first = arena.AddWall({2, 0, -8}, {3, height, 1});
        const Ref<Cover> second = arena.AddWall({-4, 0, 2}, {3, height, 1});
        arena.BakeNavigation();
        const Fighter player = AddDummy({0, 0, 12}, 180);
        const Fighter rival = AddRival({-1, 0, -10});
        const Ref<Tally> hits = Count(player, Msg::OnHit);
        ASSERT_TRUE(Reaches(rival, standAndFight, 0.5f));
        ASSERT_TRUE(Reaches(rival, fightInCover, 6));
        EXPECT_EQ(rival->Cover(), first);

        hits->count = 0;
        int framesHidden = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                framesHidden += !rival->IsAimingGun();
                return BrainOf(rival)->State() != fightInCover;
            },
            11));
        EXPECT_GT(hits->count, 2);
        EXPECT_GT(framesHidden, 120);
        EXPECT_EQ(BrainOf(rival)->State(), switchCover);
        EXPECT_TRUE(RunUntil([&] { return rival->Cover() == second; }, 8));
        for (const Ref<Object>& gone : {Ref<Object>(player->object()), Ref<Object>(rival->object()),
                                        first->object().parent(), second->object().parent()}) {
            DestroyNow(gone);
        }
    }
}

TEST_F(Brains, ARivalWinsAgainstSomebodyWhoStandsStillAndThenCalmsDown) {
    const Fighter player = AddDummy({0, 0, 12});
    player->object().Get<CharacterHealth>()->IsTakingDamage = true;
    const Fighter rival = AddRival({});
    EXPECT_TRUE(RunUntil([&] { return !player->IsAlive; }, 40));
    EXPECT_TRUE(Reaches(rival, idle, 10));
}

TEST_F(Brains, ARivalBacksAwayFromAThreatTooNear) {
    const Fighter player = AddDummy({0, 0, 2});
    const Fighter rival = AddRival({});
    EXPECT_TRUE(Reaches(rival, avoidAndFight, 1));
    EXPECT_TRUE(Reaches(rival, standAndFight, 3));
    EXPECT_GT(Distance(At(rival), At(player)), 4);
}

TEST_F(Brains, ABadlyHurtRivalHidesIfItCanAndFightsOnIfItCannot) {
    const Fighter player = AddDummy({0, 0, 15});
    const Fighter rival = AddRival({});
    const Ref<Tally> hits = Count(player, Msg::OnHit);
    const auto wound = [&] {
        rival->object().Get<CharacterHealth>()->Health = 20;
        Shoot(rival, player, 0);
        EXPECT_EQ(BrainOf(rival)->State(), retreatToCover);
    };
    wound();
    RunFor(8);
    EXPECT_GT(hits->count, 0);

    arena.AddWall({0, 0, -2}, {3, 1, 1});
    arena.BakeNavigation();
    rival->object().SetPosition({0, 0, -5});
    wound();
    ASSERT_TRUE(Reaches(rival, hideInCover, 6));
    ASSERT_TRUE(Reaches(rival, fightInCover, 3.2f));
    RunFor(0.6f);
    Shoot(rival, player, 0);
    EXPECT_EQ(BrainOf(rival)->State(), hideInCover);
}

TEST_F(Brains, ARivalHitFromBehindAWallComesRoundItInsteadOfStaringThrough) {
    arena.AddBlock({0, 0, 5}, {8, 3, 1});
    arena.BakeNavigation();
    const Fighter player = AddDummy({0, 0, 10});
    const Fighter rival = AddRival({}, 180);
    const Ref<Tally> hits = Count(player, Msg::OnHit);
    Step(3);
    Shoot(rival, player, 1);
    EXPECT_TRUE(Reaches(rival, investigate, 5));
    EXPECT_TRUE(RunUntil([&] { return hits->count > 0; }, 20));
}

TEST_F(Brains, NoisesAreFollowedUpAndFarOnesOnlyGuessedAt) {
    const Fighter player = AddDummy({0, 0, -14});
    for (const float z : {-6.0f, 17.0f}) {
        const Fighter rival = AddRival({0, 0, z});
        Step(3);
        Alerts::Broadcast(At(player), 50, true, ActorOf(player), true);
        const float error = Distance(BrainOf(rival)->LastKnownThreatPosition(), At(player));
        EXPECT_EQ(BrainOf(rival)->State(), investigate);
        EXPECT_TRUE(z < 0 ? error == 0 : error >= 2.5f && error <= 10) << error;
        DestroyNow(rival->object());
    }
}

TEST_F(Brains, NewsOfAnEnemySpreadsToFriendsWhoCannotSeeIt) {
    const Fighter lookout = AddRival({});
    const Fighter friendly = AddRival({3, 0, -3}, 180);
    const Fighter stranger = AddRival({-20, 0, -20}, 180);
    RunFor(1);
    const Fighter player = AddDummy({0, 0, 20});
    RunFor(0.3f);
    EXPECT_EQ(BrainOf(lookout)->Threat(), ActorOf(player));
    EXPECT_EQ(BrainOf(friendly)->Threat(), ActorOf(player));
    EXPECT_FALSE(BrainOf(stranger)->Threat());
}

TEST_F(Brains, AGrenadeIsThrownOnlyClearOfFriendsAndRunFrom) {
    AddDummy({0, 0, 9.5f});
    const Fighter bystander = arena.AddPuppet({5, 0, 9});
    const Fighter rival = arena.AddRival({0, 0, -1.5f});
    BrainOf(rival)->ToHoldPosition(At(rival));
    const auto thrown = [] { return GrenadeList::Count() > 0; };
    EXPECT_FALSE(RunUntil(thrown, 9));
    bystander->object().SetPosition({25, 0, 0});
    ASSERT_TRUE(RunUntil(thrown, 5));

    RunFor(1.2f);
    const Ref<Grenade> grenade = GrenadeList::Get(0);
    grenade->Timer = 10;
    const Fighter victim = AddRival(Flat(grenade->object().position()) + kRight);
    BrainOf(victim)->GrenadeAvoidance.ReactionTime = 0.2f;
    EXPECT_TRUE(Reaches(victim, avoidGrenade, 0.5f));
    RunFor(1.2f);
    EXPECT_TRUE(!grenade || Distance(At(victim), grenade->object().position()) > 2);
}

TEST_F(Brains, AGunmanChargesOnlyUntilNearAndABrawlerUntilItHasLandedItsBlows) {
    const Fighter player = AddDummy({0, 0, 16}, 180);
    const Fighter gunman = AddRival({});
    gunman->object().Add<AIAssault>();
    ASSERT_TRUE(Reaches(gunman, assault, 3));
    ASSERT_TRUE(RunUntil([&] { return BrainOf(gunman)->State() != assault; }, 6));
    EXPECT_NEAR(Distance(At(gunman), At(player)), 8, 0.5f);
    DestroyNow(gunman->object());

    const Ref<Object> model = content::BuildRivalFighter({WEAPONMESH::KNIFE});
    model->Add<AIAssault>()->MeleeHits = 2;
    const Fighter brawler = FightArena::Wake(model, {0, 0, 8});
    RunFor(0.5f);
    const Ref<Tally> hits = Count(player, Msg::OnHit);
    const Ref<Tally> stops = Count(brawler, Msg::OnAssaultStop);
    EXPECT_TRUE(RunUntil([&] { return stops->count > 0; }, 18));
    EXPECT_EQ(hits->count, 2);
}

TEST_F(Brains, AScaredRivalRunsToTheZoneAwayFromTheThreatAndIsGone) {
    AddZone<FleeZone>({0, 0, 25}, {4, 3, 4});
    AddZone<FleeZone>({0, 0, -18}, {4, 3, 4});
    AddDummy({0, 0, 12});
    const Fighter rival = AddRival({});
    rival->object().Add<AIFlee>();
    RunFor(0.5f);
    BrainOf(rival)->ToBecomeScared();
    EXPECT_TRUE(RunUntil([&] { return At(rival).z < -16; }, 8));
    EXPECT_TRUE(RunUntil([&] { return !rival; }, 3.5f));
}

TEST_F(Brains, ThreatControlChangesItsMindOnlyForAClearlyBetterTarget) {
    const Fighter left = AddDummy({-6, 0, 8});
    const Fighter right = AddDummy({6, 0, 9});
    const Fighter rival = AddWith<FighterBrain, AISight, AIThreatControl>({});
    const auto choice = [&] {
        RunFor(0.3f);
        return BrainOf(rival)->Threat();
    };
    EXPECT_EQ(choice(), ActorOf(left));
    right->object().SetPosition(Vec3(0.6f, 0, 0.8f) * 9.9f);
    EXPECT_EQ(choice(), ActorOf(left));
    right->object().SetPosition(Vec3(0.6f, 0, 0.8f) * 9.7f);
    EXPECT_EQ(choice(), ActorOf(right));
    left->object().Get<CharacterHealth>()->Health = 50;
    rival->object().Get<AIThreatControl>()->Priority = ThreatPriority::LeastHealth;
    EXPECT_EQ(choice(), ActorOf(left));
    rival->object().Send(Msg::ToOverrideThreat, ActorOf(right));
    EXPECT_EQ(choice(), ActorOf(right));
}

TEST_F(Brains, ARegrouperGathersAsManyFriendsAsItMayEvenWhereThereIsNoCover) {
    const Ref<AIBaseRegrouper> leader = arena.AddPuppet({})->object().Add<AIRegrouperRetreat>();
    leader->Limit = 2;
    leader->Radius = 3;
    const std::vector<Fighter> squad{AddRival({12, 0, 0}), AddRival({-12, 0, 0}), AddRival({0, 0, 12})};
    Step(3);
    leader->object().Send(Msg::OnRetreat);
    RunFor(6);
    EXPECT_LT(Length(At(squad[0])), 3.5f);
    EXPECT_LT(Length(At(squad[1])), 3.5f);
    EXPECT_GT(Length(At(squad[2])), 11);
}

/// Nobody may go long without either firing or getting somewhere while an enemy lives.
TEST_F(Brains, TwoTeamsFightItOutAmongBunkersAndNobodyStandsStuck) {
    Generator layout(7);
    for (int i = 0; i < 16; ++i) {
        const Vec3 foot = Vec3(i % 4 - 1.5f, 0, i / 4 - 1.5f) * 9.0f + Flat(layout.InSphere()) * 2.0f;
        arena.AddWall(foot, {3, i % 3 == 0 ? 2.4f : i % 3 == 1 ? 1.6f : 1.0f, 1.2f}, layout.Range(-30.0f, 30.0f));
    }
    AddZone<SearchZone>({}, {44, 3, 44});
    arena.BakeNavigation();
    std::vector<Fighter> fighters;
    for (int i = 0; i < 8; ++i) {
        fighters.push_back(AddRival({i / 2 * 3 - 4, 0, i % 2 ? 22 : -22}, i % 2 ? 180 : 0));
        ActorOf(fighters.back())->Side = i % 2 * 2;
        BrainOf(fighters.back())->Hunt();
    }
    const auto living = [&](int side) {
        return std::ranges::count_if(fighters, [&](Fighter f) { return f && f->IsAlive && ActorOf(f)->Side == side; });
    };
    std::vector<std::pair<Vec3, float>> lastActive(fighters.size());
    for (int second = 0; second < 180 && living(0) > 0 && living(2) > 0; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            for (std::size_t i = 0; i < fighters.size(); ++i) {
                const Fighter f = fighters[i];
                if (!f || !f->IsAlive) continue;
                if (f->IsReloading() || Distance(At(f), lastActive[i].first) > 1.5f)
                    lastActive[i] = {At(f), Time::now()};
                ASSERT_LT(Time::now() - lastActive[i].second, 25)
                    << i << " in " << ToText(BrainOf(f)->State()) << " at " << At(f).x << ", " << At(f).z;
            }
        }
    }
    EXPECT_EQ(std::min(living(0), living(2)), 0);
}

}  // namespace
}  // namespace zv::Kelvro

#include "kit/actors/ai_communication.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/alert_sources.h"
#include "kit/actors/alerts.h"
#include "kit/actors/zones.h"
#include "kit/common/util.h"
#include "kit/stand_ins.h"

namespace zv::Kelvro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A brain that writes down what it hears, and looks about for every alert as a real one does.
class NotingBrain : public Behaviour<NotingBrain>, public IAlertListener {
public:
    Lines notes;

    void OnAlert(const GeneratedAlert& alert) override {
        notes.push_back(alert.IsHostile ? "hostile" : "friendly");
        Alerts::Broadcast({15, 0, 15}, 1, true, {}, true);
    }

private:
    void Receive(const Envelope& envelope) override {
        if (envelope.Is(Msg::OnFoundFriend)) notes.push_back("found");
        if (envelope.Is(Msg::OnLostFriend)) notes.push_back("lost");
    }
};

class ActorsTest : public EngineTest {
protected:
    ActorsTest() { NewFloor(80); }

    static NotingBrain& NewRival(Vec3 feet, int side = 0, float hearing = 1) {
        return *NewBareFighter(feet, side, [hearing](Object& rival) {
                    rival.Add<NotingBrain>();
                    rival.Add<AIListener>()->Hearing = hearing;
                    rival.Add<AICommunication>();
                })->Get<NotingBrain>();
    }
};

TEST_F(ActorsTest, AnAlertReachesEveryoneInEarshotOnceThoughTheyRaiseAlertsThemselves) {
    NotingBrain& near = NewRival({2, 0, 0});
    NotingBrain& edge = NewRival({9, 0, 0});
    NotingBrain& deaf = NewRival({0, 0, 6}, 0, 0.5f);
    NotingBrain& off = NewRival({0, 0, 3});
    off.object().Get<AIListener>()->SetEnabled(false);
    const Ref<Object> victim = NewBareFighter({}, 1, [](Object& fighter) { fighter.Add<CharacterAlerts>(); });

    victim->Send(Msg::OnHit, Hit{.Damage = 1});
    EXPECT_THAT(near.notes, ElementsAre("hostile"));
    EXPECT_THAT(edge.notes, ElementsAre("hostile"));
    EXPECT_TRUE(deaf.notes.empty() && off.notes.empty());
}

TEST_F(ActorsTest, OnlyTheLivingShout) {
    const NotingBrain& listener = NewRival({2, 0, 0});
    const Ref<Object> caller = NewBareFighter({}, 0, [](Object& fighter) { fighter.Add<AIAlerts>(); });
    caller->Send(Msg::OnAlerted);
    EXPECT_TRUE(caller->Get<Actor>()->IsAlerted());
    caller->Get<CharacterMotor>()->Die();
    caller->Send(Msg::OnScared);
    EXPECT_THAT(listener.notes, ElementsAre("friendly"));
}

TEST_F(ActorsTest, FriendshipIsMutualAndEndsWithDistanceOrDeath) {
    NotingBrain& first = NewRival({});
    NotingBrain& second = NewRival({5, 0, 0});
    const NotingBrain& stranger = NewRival({0, 0, 3}, 2);
    for (const float x : {5.0f, 13.0f, 5.0f}) {
        second.object().SetPosition({x, 0, 0});
        RunFor(1);
    }
    second.object().Get<CharacterMotor>()->Die();
    RunFor(1);
    EXPECT_THAT(first.notes, ElementsAre("found", "lost", "found", "lost"));
    EXPECT_EQ(first.notes, second.notes);
    EXPECT_THAT(stranger.notes, IsEmpty());
}

TEST_F(ActorsTest, OnlyEnabledActorsAreListed) {
    const Ref<Object> first = NewBareFighter({}, 0), second = NewBareFighter({3, 0, 0}, 0);
    first->SetActive(false);
    EXPECT_TRUE(Actors::Count() == 1 && !Actors::Get(first));
    first->SetActive(true);
    EXPECT_THAT(Actors::All(), ElementsAre(second->Get<Actor>(), first->Get<Actor>()));
}

TEST_F(ActorsTest, ZonesChangeFromHowFarAnActorIsSeen) {
    const auto volume = [](float x) {
        const Ref<Object> block = NewBlock({x, 1, 0}, Vec3(4));
        block->SetLayer(Layers::kZonesLayer);
        block->Get<Collider>()->SetTrigger(true);
        return block;
    };
    volume(10)->Add<DarkZone>();
    volume(20)->Add<GrassZone>();
    volume(30)->Add<DarkZone>();
    LightZone& light = *volume(30)->Add<LightZone>();
    light.Type = VisibilityType::multiplier;
    light.Value = 2;

    const Ref<Actor> actor = NewBareFighter({}, 0)->Get<Actor>();
    const auto seenFrom = [&](float x, bool isAlerted = false) {
        actor->object().SetPosition({x, 0, 0});
        RunFor(0.2f);
        return actor->GetViewDistance(25, isAlerted);
    };
    EXPECT_EQ(seenFrom(10), 4);
    EXPECT_EQ(seenFrom(10, true), 10);
    EXPECT_EQ(seenFrom(20), 25);
    actor->Motor()->InputCrouchAndMaintainState();
    EXPECT_EQ(seenFrom(20), 4);
    EXPECT_EQ(seenFrom(30), 50);
    EXPECT_EQ(seenFrom(0), 25);
    EXPECT_EQ(Util::GetViewDistance({7.5f, 0, 0}, 25, false), 4);
}

}  // namespace
}  // namespace zv::Kelvro

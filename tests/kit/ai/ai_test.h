#pragma once

#include "content/templates/fighters.h"
#include "foundation/settings/tutorial_constants.h"
#include "kit/actors/ai_messages.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/search/zone.h"
#include "kit/common/layers.h"
#include "kit/cover/cover.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"
#include "support/engine/solids.h"
#include "support/game/fight_arena.h"

namespace zv::Kelvro {

/// Counts some messages that reach its object.
class Tally : public Behaviour<Tally> {
public:
    template <class Payload>
    Ref<Tally> Watch(const Message<Payload>& message) {
        test_ = [&message](const Envelope& envelope) { return envelope.Is(message); };
        return self();
    }

    int count = 0;

private:
    void Receive(const Envelope& envelope) override { count += test_(envelope); }

    std::function<bool(const Envelope&)> test_;
};

/// The game's own fighters in a bare arena.
class AITest : public EngineTest {
protected:
    using Fighter = Ref<CharacterMotor>;

    /// Guns use up no rounds before the tutorial has been played.
    AITest() { StoryTutorial::TutorialConstants::SetStoryTutorialPlayed(); }

    /// Somebody of the player's side who stands still and cannot be hurt.
    Fighter AddDummy(Vec3 position, float yaw = 0) {
        const Fighter dummy = arena.AddPuppet(position, yaw);
        ActorOf(dummy)->Side = kPlayerSide;
        dummy->object().Get<CharacterHealth>()->IsTakingDamage = false;
        return dummy;
    }

    /// A fighter with these parts and no others.
    template <class... Parts>
    Fighter AddWith(Vec3 position, float yaw = 0, const FightArena::Weapons& weapons = {WEAPONMESH::RIFLE}) {
        const Ref<Object> fighter = FightArena::BuildPuppet(weapons);
        (fighter->Add<Parts>(), ...);
        return FightArena::Wake(fighter, position, yaw);
    }

    template <class Kind>
    Ref<Kind> AddZone(Vec3 foot, Vec3 size) {
        const Ref<Object> zone = NewBlock(foot + kUp * (size.y / 2), Vec3(1), "Zone");
        zone->SetLocalScale(size);
        zone->SetLayer(Layers::kZonesLayer);
        zone->Get<Collider>()->SetTrigger(true);
        return zone->Add<Kind>();
    }

    template <class Payload>
    static Ref<Tally> Count(Fighter fighter, const Message<Payload>& message) {
        return fighter->object().Add<Tally>()->Watch(message);
    }

    static Ref<Actor> ActorOf(Fighter fighter) { return fighter->object().Get<Actor>(); }
    static Ref<FighterBrain> BrainOf(Fighter fighter) { return fighter->object().Get<FighterBrain>(); }
    static Vec3 At(Fighter fighter) { return fighter->object().position(); }

    static void Shoot(Fighter victim, Fighter attacker, float damage) {
        victim->object().Send(Msg::OnHit,
                              {.Position = At(victim) + kUp, .Damage = damage, .Attacker = attacker->object()});
    }

    [[nodiscard]] bool Reaches(Fighter fighter, FighterState state, float seconds) {
        return RunUntil([&] { return BrainOf(fighter)->State() == state; }, seconds);
    }

    FightArena arena;
};

}  // namespace zv::Kelvro

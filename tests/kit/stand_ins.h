/*
 * Lets kit code run in tests without a real game mode, HUD or slow motion above it. The noting
 * classes implement the interfaces the kit calls and store what they are told in public fields,
 * which a test reads afterwards or presets as answers. NotingHud and NotingSlowMotion register
 * themselves in `current` on creation, while NewIdleHub sets the hub's static instance by hand.
 * Fighters are built as templates, extended by the caller, and placed last, so their parts are
 * complete when they wake.
 */
#pragma once

#include "engine/animation/animator.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "kit/actors/actor.h"
#include "kit/common/hud.h"
#include "kit/common/layers.h"
#include "kit/common/slow_motion.h"
#include "kit/control/third_person_input.h"
#include "kit/health/character_health.h"
#include "kit/health/death_set_pieces.h"
#include "kit/motor/character_motor.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"
#include "support/engine/solids.h"

// Stand-ins for the layers above the kit, and fighters without a model.
namespace zv::Kelvro {

using Lines = std::vector<std::string>;

/// A running mode that writes down what it is told.
class NotingMode : public Behaviour<NotingMode, ModeManager>, public BalloonEscapes, public CoverLevelDeaths {
public:
    explicit NotingMode(ModeKind kind) : kind_(kind) {}

    Ref<Object> hero;
    std::string step = "GAMEPLAY";
    // Answers for the queries below, preset by the test. ClaimSnake also changes isSnakeClaimed
    // itself.
    bool isLastEnemy = false, isLastOfBatch = false, isOnLastCover = false, isSnakeClaimed = false;
    Lines notes;
    // Overwritten by enemy and character kills. onPlayerKill carries no Kill, so after it this
    // still holds the earlier one.
    Kill lastKill;

    ModeKind kind() const override { return kind_; }
    std::string_view stateName() const override { return step; }
    Ref<Object> player() const override { return hero; }
    void onEnemyKill(const Kill& kill) override { Note("enemy", kill); }
    void onCharacterKill(TEAM team, const Kill& kill) override { Note(std::string(ToText(team)), kill); }
    void onPlayerKill() override { notes.push_back("player"); }

    void FloatAway(Object&) override { notes.push_back("balloon"); }
    bool IsLastEnemyDying() const override { return isLastEnemy; }
    bool IsLastOfBatchDying() const override { return isLastOfBatch; }
    bool IsPlayerOnLastCover() const override { return isOnLastCover; }
    // Grants one claim: exchange sets the flag and yields its old value, so the first call returns
    // true and the next false. Presetting the flag refuses from the start.
    bool ClaimSnake() override { return !std::exchange(isSnakeClaimed, true); }
    void FeedSnake(Object&) override { notes.push_back("snake"); }
    void AskForBalloonTransition() override { notes.push_back("transition"); }
    void OnDragonDefeated() override { notes.push_back("dragon"); }

private:
    void Note(std::string what, const Kill& kill) {
        notes.push_back(std::move(what));
        lastKill = kill;
    }

    ModeKind kind_;
};

// Keeps the latest value reported and counts stains. A report equal to the starting value, such as
// a health of 1, cannot be told from no report.
class NotingHud : public Behaviour<NotingHud>, public FighterHud {
public:
    float playerHealth = 1, dragonHealth = 1, palletsFill = 0;
    int stains = 0;
    bool offersHealthKit = false;

    void ShowPlayerHealth(float fraction) override { playerHealth = fraction; }
    void ShowDragonHealth(float fraction) override { dragonHealth = fraction; }
    void doStain() override { ++stains; }
    void setupHealthPowerUp(bool offered) override { offersHealthKit = offered; }
    void SetPalletsFillPercentage(float fraction) override { palletsFill = fraction; }
    void UpdateTotalPalletsText() override {}
    void doReloadSplash() override {}

private:
    void OnCreate() override { current = this; }
};

/// Keeps every bullet that it is offered hidden.
class NotingSlowMotion : public Behaviour<NotingSlowMotion>, public SlowMotion {
public:
    std::vector<Ref<Object>> bullets;

    // Starts no slow motion. A bullet offered twice is listed twice.
    void SlowmoCheck(const Hit&, Object& bullet, Ref<CharacterMotor>, Vec3) override { bullets.push_back(bullet); }

private:
    void OnCreate() override { current = this; }
};

/// Writes down the hits that its object is sent.
class HitLog : public Behaviour<HitLog> {
public:
    std::vector<Hit> hits;

private:
    void Receive(const Envelope& envelope) override {
        // Other messages open as null and are skipped. The hit is copied, so the log does not
        // depend on the envelope's lifetime.
        if (const Hit* hit = envelope.Open(Msg::OnHit)) hits.push_back(*hit);
    }
};

template <class T, class... Args>
T& NewStandIn(Args... args) {
    // The new object carries just this component. The caller gets a plain reference, which must
    // not be used once the object is destroyed.
    return *NewObject("Stand-in")->Add<T>(args...);
}

/// A hub with its default tunables that has done none of its start-up work.
inline DataHolder& NewIdleHub() {
    // The hub stays a template and is never placed, so the instance must be assigned here. A
    // second call replaces the first hub.
    DataHolder::instance = NewTemplate("Hub")->Add<DataHolder>();
    return *DataHolder::instance;
}

/// A capsule with a motor, an actor and health. `extend` adds to it before it wakes.
inline Ref<Object> NewBareFighter(Vec3 feet, int side, const std::function<void(Object&)>& extend = {}) {
    const Ref<Object> fighter = NewTemplate("Fighter");
    fighter->SetLayer(Layers::kCharacterLayer);
    fighter->SetPosition(feet);
    fighter->Add<CapsuleCollider>(0.3f, 2.0f, kUp);
    const Ref<RigidBody> body = fighter->Add<RigidBody>();
    // With rotation locked and gravity off, physics neither tips the capsule over nor pulls it
    // down, so no floor is needed.
    body->locks = kLockRotation;
    body->useGravity = false;
    fighter->Add<Animator>();
    fighter->Add<CharacterMotor>();
    fighter->Add<Actor>()->Side = side;
    fighter->Add<CharacterHealth>();
    // Calling an empty std::function would throw, and the default is empty.
    if (extend) extend(*fighter);
    return Place(fighter);
}

inline Ref<Object> NewBarePlayer(Vec3 feet = {}) {
    // The tag and input go in through `extend`, so they and the zero walk time are in place before
    // waking.
    return NewBareFighter(feet, kPlayerSide, [](Object& player) {
        player.SetTag("Player");
        player.Add<ThirdPersonInput>()->initalWalkTime = 0;
    });
}

// The fighter must have a CharacterHealth, as those from NewBareFighter do.
inline float HealthOf(Ref<Object> fighter) {
    return fighter->Get<CharacterHealth>()->Health;
}

}  // namespace zv::Kelvro

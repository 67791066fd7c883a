// The optional components that go beside a fighter or its weapon.

#include "content/templates/fighters.h"
#include "engine/input/input.h"
#include "engine/render/model.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"
#include "foundation/settings/tutorial_constants.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/alert_sources.h"
#include "kit/actors/alerts.h"
#include "kit/actors/zones.h"
#include "kit/camera/third_person_camera.h"
#include "kit/health/health_bar.h"
#include "kit/health/hit_effect.h"
#include "kit/motor/character_looks.h"
#include "kit/motor/characters.h"
#include "kit/motor/melee.h"
#include "kit/motor/motor_companions.h"
#include "kit/motor/motor_fixture.h"
#include "kit/motor/tool.h"
#include "kit/stand_ins.h"
#include "kit/weapons/gun_ammo.h"

namespace zv::Kelvro {
namespace {

using ::testing::ElementsAre;

/// Writes down the alerts and the few messages that these tests look for.
class Ears : public Behaviour<Ears>, public IAlertListener {
public:
    // Kept in order of arrival, which the melee test relies on.
    std::vector<GeneratedAlert> alerts;
    Lines notes;

    void OnAlert(const GeneratedAlert& alert) override { alerts.push_back(alert); }

private:
    // One list takes the three kinds of note, so a test can check their order as well as their
    // number. Other messages leave no trace.
    void Receive(const Envelope& envelope) override {
        if (envelope.Is(Msg::OnEnterDanger)) notes.push_back("danger");
        if (envelope.Is(Msg::OnLeaveDanger)) notes.push_back("safe");
        if (envelope.Is(Msg::OnCallMade)) notes.push_back("call");
    }
};

/// Marks the copies of an effect template.
class Puff : public Behaviour<Puff> {};

class Companions : public MotorTest {
protected:
    // The Puff lets a test count the shown copies with FindAll, whatever they are called. The
    // template itself is not among those found: one blow gives a count of exactly one.
    static Ref<Object> NewEffect(std::string name) {
        const Ref<Object> effect = NewTemplate(std::move(name));
        effect->Add<Puff>();
        return effect;
    }

    // The components are added in the set-up callback, and the Ears are then fetched from the
    // finished fighter. The caller gets a reference into that fighter, so it is valid only while
    // the fighter lives.
    static Ears& NewListener(Vec3 feet) {
        return *NewBareFighter(feet, 2, [](Object& fighter) {
                    fighter.Add<Ears>();
                    fighter.Add<AIListener>();
                })->Get<Ears>();
    }
};

TEST_F(Companions, AFighterSquintsWhenZoomedGritsItsTeethWhileFiringAndShutsItsEyesWhenDead) {
    for (const bool hero : {false, true}) {
        SCOPED_TRACE(hero ? "hero" : "rival");
        StartOver();
        // Levels copy their fighters, and the copy's face must move its own mesh.
        motor =
            FightArena::Wake(CopyAsTemplate(hero ? content::BuildRunningMate(CharacterName::JAMES, {WEAPONMESH::RIFLE})
                                                 : FightArena::BuildPuppet()),
                             {});
        const CharacterFace& face = *motor->object().Get<CharacterFace>();
        // The face must refer to a mesh under the copy's own root. A reference left pointing at
        // the source would move the wrong face, and the morph checks below would read the wrong
        // model.
        ASSERT_EQ(&face.Mesh->root(), &motor->object().root());
        const SkinnedModel& mesh = *face.Mesh->Get<SkinnedModel>();
        const Vec3 ahead{0, 1.5f, 10};
        RunFor(0.5f);
        EXPECT_EQ(mesh.morph("Aim"), 0);

        Hold(1, [&] {
            AimAt(ahead);
            motor->InputZoom();
        });
        EXPECT_NEAR(mesh.morph("Aim"), face.Zoom.Aim, 0.01f);
        // Guards the comparison above, which would also pass if both the setting and the morph
        // were zero.
        EXPECT_GT(face.Zoom.Aim, 0.5f);

        // Firing outranks zooming. A held trigger is one burst, however many balls it fires.
        const auto starts = Count(motor->FireStarted), stops = Count(motor->FireStopped);
        Hold(0.7f, [&] {
            FireAt(ahead);
            motor->InputZoom();
        });
        EXPECT_EQ(*starts, 1);
        // No frame has run since the trigger was last held, so the burst is still open here. It is
        // closed by the death below.
        EXPECT_EQ(*stops, 0);
        EXPECT_NEAR(mesh.morph("Aim"), face.Fire.Aim, 0.02f);
        EXPECT_NEAR(mesh.morph("Angry"), face.Fire.Angry, 0.02f);
        EXPECT_NEAR(mesh.morph("AngryMouth"), face.Fire.AngryMouth, 0.02f);

        // And death outranks both.
        motor->Die();
        // The trigger stays held after death, which shows that a dead fighter's burst ends and its
        // angry face fades in spite of the input.
        Hold(1, [&] { FireAt(ahead); });
        EXPECT_EQ(*stops, 1);
        EXPECT_NEAR(mesh.morph("CloseEyes"), 1, 0.01f);
        EXPECT_NEAR(mesh.morph("Angry"), 0, 0.01f);
        motor->InputResurrect();
        RunFor(2);
        EXPECT_EQ(mesh.morph("CloseEyes"), 0) << "a settled face leaves its mesh alone";
    }
}

TEST_F(Companions, TheLastLivingRequesterColoursTheOutline) {
    Spawn();
    CharacterOutline& outline = *motor->object().Add<CharacterOutline>();
    // A reference to the model's live outline, so each check after a Step reads what is drawn at
    // that moment.
    const Model::Outline& drawn = motor->object().GetInTree<SkinnedModel>()->outline;
    const Ref<Object> first = NewObject("First"), second = NewObject("Second");
    outline.PushColor(first, Rgb(0xff0000));
    outline.PushColor(second, Rgb(0x0000ff));
    Step();
    EXPECT_EQ(drawn.color, Rgb(0x0000ff));
    // The second requester disappears without popping its colour. Its request must lapse by itself
    // and let the first one's red show again.
    DestroyNow(second);
    Step();
    EXPECT_EQ(drawn.color, Rgb(0xff0000));
    outline.PopColor(first);
    Step();
    // With no request left the outline is switched off by its width; its colour is not checked.
    EXPECT_EQ(drawn.width, 0);
}

TEST_F(Companions, ASleeperWakesOnlyWellInsideTheDistanceItSleptAt) {
    Object& player = arena.AddPlayer({})->object();
    Spawn({WEAPONMESH::RIFLE}, {0, 0, 25});
    CharacterSleep& sleep = *motor->object().Add<CharacterSleep>();
    sleep.On = 10;
    sleep.Off = 20;
    // The sleeper stands at z = 25, so the player's places are 25, 15, 9 and 15 away. It sleeps
    // beyond 20 and wakes within 10; at 15 it keeps the state it had, which is why the same place
    // gives both answers.
    for (const auto& [z, isAwake] : {std::pair{0.0f, false}, {10.0f, false}, {16.0f, true}, {10.0f, true}}) {
        player.SetPosition({0, 0, z});
        RunFor(0.2f);
        EXPECT_EQ(motor->enabled(), isAwake) << z;
        // A sleeper drops out of the list of living characters, leaving the player alone in it.
        EXPECT_EQ(Characters::AllAlive().size(), isAwake ? 2u : 1u) << z;
    }
    // Input moves the fighter again after waking, so it is not merely listed as awake.
    Hold(1, [&] { Move(90); });
    EXPECT_GT(position().x, 2);

    const Character character = Characters::Get(motor->object());
    EXPECT_TRUE(character.IsAnyInSight(0));
    // The camera is turned half round, so the fighter that was in its view is now behind it. The
    // Step lets the new heading take effect before the question is asked again.
    arena.playCamera->Horizontal = 180;
    Step();
    EXPECT_FALSE(character.IsAnyInSight(0));
}

TEST_F(Companions, ASwingIsSeenAndHeardAndSoIsWhatItStrikes) {
    const Ref<Object> fighter = FightArena::BuildPuppet({WEAPONMESH::PAN});
    Object& pan = *fighter->Get<CharacterMotor>()->Weapon.RightItem;
    // The effect is taken from the pan before waking, so that the copy shown later can be looked
    // up by its name.
    const Ref<Object> clang = pan.Get<MeleeEffects>()->Hit;
    ASSERT_TRUE(clang) << "the pan comes with an effect for a blow that lands";
    motor = FightArena::Wake(fighter, {});
    const Ref<Object> victim = NewBareFighter({0, 0, 1.1f}, 2, [](Object& target) {
        target.Add<HitEffect>()->Melee = NewEffect("Stars");
        target.Add<HitAlerts>()->Range = 10;
    });
    // The listener is about 5.1 from the victim, well within the range of 10 set for the victim's
    // alerts.
    const Ears& ears = NewListener({5, 0, 0});

    // The swing is held only until the victim first loses health, so the counts below belong to a
    // single blow.
    ASSERT_TRUE(HoldUntil([&] { motor->InputMelee(victim->position()); }, [&] { return HealthOf(victim) < 100; }));
    EXPECT_EQ(FindAll<Puff>().size(), 1u) << "the stars of the victim";
    const Ref<Object> shown = FindNamed(clang->name());
    ASSERT_TRUE(shown) << "the pan's clang";
    // The copy stands free of the pan and stays where the blow landed while the pan moves on.
    EXPECT_FALSE(shown->parent());
    EXPECT_LT(Distance(shown->position(), pan.position()), 0.5f) << "it shows where the pan struck";
    std::vector<bool> directness;
    for (const GeneratedAlert& alert : ears.alerts) {
        // Even the thud raised by the victim names the attacker as its actor.
        EXPECT_EQ(alert.Actor, fighter->Get<Actor>());
        directness.push_back(alert.IsDirect);
    }
    EXPECT_THAT(directness, ElementsAre(true, false, true)) << "the swing, the victim's thud, the weapon's hit";
    // Long enough for both effects to remove themselves.
    RunFor(6);
    EXPECT_TRUE(FindAll<Puff>().empty());
    EXPECT_FALSE(FindNamed(clang->name()));
}

TEST_F(Companions, WidgetsShowTheRoundsLeftAndWhoIsUnderTheAim) {
    StoryTutorial::TutorialConstants::SetStoryTutorialPlayed();
    Spawn();
    Object& rival = arena.AddPuppet({0, 0, 8})->object();
    Object& widget = ui::NewFrame("Widget", {})->object();
    const ui::Text& rounds = *widget.Add<ui::Text>();
    const HealthBar& bar = *widget.Add<HealthBar>();
    // Both widgets follow the same motor. GunAmmo writes into the Text beside it and EnemyHealth
    // chooses the Target of the HealthBar beside it, so the four components share one object.
    widget.Add<GunAmmo>()->Motor = widget.Add<EnemyHealth>()->Motor = motor;

    Hold(1, [&] { FireAt({0, 1.2f, 8}); });
    // Aiming on without firing gives the widgets frames in which the number of rounds no longer
    // changes, and keeps the rival under the aim.
    Hold(0.1f, [&] { AimAt({0, 1.2f, 8}); });
    EXPECT_FALSE(gun().IsFullyLoaded());
    EXPECT_EQ(rounds.text, std::to_string(gun().LoadedBullets));
    EXPECT_EQ(bar.Target.get(), &rival);
    // The aim is now 45 degrees off the rival. The bar still has its target after 0.3 seconds and
    // has dropped it after 0.8 in total.
    Hold(0.3f, [&] { AimAt({8, 1.2f, 8}); });
    EXPECT_TRUE(bar.Target) << "it lingers";
    Hold(0.5f, [&] { AimAt({8, 1.2f, 8}); });
    EXPECT_FALSE(bar.Target);
}

TEST_F(Companions, APhoneCallsOnlyOnItsAlternateUseAndADangerZoneTellsWhoCrossesIt) {
    Spawn({});
    // The Ears sit on the fighter itself, so they note the messages that reach its own object.
    const Ears& ears = *motor->object().Add<Ears>();
    motor->Weapon.RightItem = NewObject("Phone", motor->object().FindDescendant("RightHandHolder"));
    motor->Weapon.RightItem->Add<Phone>();
    RunFor(1.5f);
    // The plain use comes first and must leave no note. The single "call" in the final list
    // therefore belongs to the alternate use.
    for (const bool isAlternate : {false, true}) {
        motor->InputUseTool(isAlternate);
        RunFor(2);
    }

    const Ref<Object> zone = NewObject("Danger", {}, {0, 1, 2});
    zone->SetLayer(Layers::kZonesLayer);
    zone->Add<BoxCollider>()->SetTrigger(true);
    zone->Add<DangerZone>();
    // Walking straight ahead from the origin takes the fighter into the trigger at z = 2 and out
    // on the far side, which gives one note for entering and one for leaving.
    Hold(2, [&] { Move(0); });
    EXPECT_THAT(ears.notes, ElementsAre("call", "danger", "safe"));
}

TEST_F(Companions, AKeyStartsACustomActionThatHoldsTheGunUntilItIsFinished) {
    motor = arena.AddPlayer({});
    motor->object().Get<ThirdPersonInput>()->CustomActions = {{.Key = "H", .Name = "Wave"},
                                                              {.Key = "J", .Message = &Msg::OnFinishCustomAction}};
    // The rows depend on each other: H starts the action and J, whose entry carries only a
    // message, ends it. H is not fed as released in between, and the action still stays finished.
    for (const auto& [key, isActing] : {std::pair{"H", true}, {"J", false}}) {
        Input::FeedKey(key, true);
        RunFor(0.2f);
        EXPECT_EQ(motor->IsPerformingCustomAction(), isActing);
        EXPECT_EQ(motor->IsGunReady(), !isActing);
    }
}

}  // namespace
}  // namespace zv::Kelvro

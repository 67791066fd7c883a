// The player: spawning, weapons, damage rules, controls and the HUD.

#include "combat/combat_test.h"
#include "combat/controls/auto_fire.h"
#include "combat/controls/player_controls_manager.h"
#include "combat/hud/hud_widgets.h"
#include "combat/hud/map.h"
#include "combat/looks/player_starting_direction_setter.h"
#include "combat/player/player_generator.h"
#include "combat/player/weapon_changer.h"
#include "combat/properties/character_properties_holder.h"
#include "drive/driver/autoplay_thumbs.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/settings/character_constant.h"
#include "kit/actors/actor.h"
#include "kit/control/third_person_controller.h"

namespace zv {
namespace {

using namespace Kelvro;
using namespace Vantor;
using StoryTutorial::TutorialStates;
using testing::UnorderedElementsAre;

// Both probes look the state up afresh on each call, so they can be asked again after a change and
// from inside a RunUntil condition.
class PlayerTest : public CombatTest {
protected:
    WEAPONMESH InHand() { return MotorOf(player()).EquippedWeapon().weaponMesh; }

    // Looks only at the direct children of the controls root and at their own active flag, so a
    // control still counts when an ancestor is hidden.
    std::vector<std::string> ShownControls() {
        std::vector<std::string> names;
        for (const Object* control : level().hud.controls->children()) {
            if (control->activeSelf()) names.push_back(control->name());
        }
        return names;
    }
};

TEST_F(PlayerTest, IsReplacedOnlyWhenTheChoiceChangesAndATrialComesFirst) {
    Characters::CharacterConstant::selectedCharacterState = CharacterName::MIA;
    Characters::PlayerGenerator& generator = *Open().playerGenerator;
    const Ref<Object> first = player();
    EXPECT_FALSE(first->activeSelf());

    DataHolder::instance->isTrailCharacterInProgress = true;
    generator.setupPlayer();
    EXPECT_EQ(level().player(), first) << "a trial without a character is none";

    DataHolder::instance->currentTrailCharacter =
        DataHolder::instance->characterInventory->GetCharacter(CharacterName::NINJA);
    generator.setupPlayer();
    // One frame lets the old player go. The Ref in first then tests false, so the object was
    // destroyed and not just hidden.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(generator.selectedCharacterName, CharacterName::NINJA);
    // The camera and the map hold their own links to the player, so a replacement has to give both
    // of them the new one.
    EXPECT_EQ(level().gameplayCamera->Get<ThirdPersonCamera>()->Target, player().Get<CharacterMotor>());
    EXPECT_EQ(hud().mapCanvasController->playerTransform, level().player());
}

TEST_F(PlayerTest, EveryCharacterMakesAHarmlessPuppet) {
    Open();
    for (const CharacterName name : AllValues<CharacterName>()) {
        const Ref<Object> puppet = level().playerGenerator->generateCharacterForCutscene(name);
        puppet->SetActive(true);
        Step(2);
        EXPECT_TRUE(puppet->Get<Animator>());
        EXPECT_FALSE(puppet->Get<CharacterMotor>() || puppet->Get<Collider>() || puppet->Get<Actor>());
    }
}

TEST_F(PlayerTest, CanHoldEveryWeaponOfTheCatalogue) {
    Open().Begin();
    RunFor(1.2f);
    DataHolder& hub = *DataHolder::instance;
    EXPECT_EQ(InHand(), hub.weaponInventory->GetSelectedWeapon()->weaponType);

    hub.isTrailWeaponInProgress = true;
    for (const Weapons::ShootingWeapon& weapon : hub.weaponInventory->weapons) {
        // The hub keeps a bare pointer into the inventory's list. The loop variable has to be a
        // reference, since the address of a copy would dangle after its round.
        hub.currentTrailWeapon = &weapon;
        hub.weaponInventory->ChangeActiveWeapon();
        EXPECT_TRUE(RunUntil([&] { return InHand() == weapon.weaponType; }, 3)) << weapon.weaponGameName;
    }
}

TEST_F(PlayerTest, CyclingSkipsGunsThatAreNotOwnedAndWraps) {
    Open().Begin();
    RunFor(1.2f);
    const WEAPONMESH starter = InHand();
    // After this the machine gun is in hand and the starter is still owned, so the cycle has two
    // stops: the first press brings the starter, the second the machine gun, and the third wraps
    // to the starter. A gun that is not owned would show up as an unexpected mesh.
    level().playerManager->doBossWeapon();
    hud().playerControlsManager->forTutorialState(TutorialStates::Off);
    RunFor(2);
    for (const WEAPONMESH expected : {starter, WEAPONMESH::MACHINEGUN, starter}) {
        // Each round is one whole press: the first Commit puts the button down, three frames pass,
        // and the second Commit, with no new Hold before it, lets it go.
        drive::Thumbs thumbs;
        thumbs.Hold("Use");
        thumbs.Commit();
        Step(3);
        thumbs.Commit();
        RunFor(2);
        EXPECT_EQ(InHand(), expected);
    }
}

TEST_F(PlayerTest, DamageComesFromTheLevelButNotDuringTheTutorial) {
    Open().level.enemyDamage = 7;
    level().Begin();
    CharacterPropertiesHolder& rules = *level().characterProperties;
    // The rifle is listed twice and the later entry wins, giving 9 and not 3. The sniper is not
    // listed and falls back to 1.
    rules.playerWeaponsProperties = {{WeaponType::Rifle, 3}, {WeaponType::Rifle, 9}};
    EXPECT_EQ(rules.getDamage(WeaponType::Rifle, kPlayerSide), 9);
    EXPECT_EQ(rules.getDamage(WeaponType::Sniper, kPlayerSide), 1);
    EXPECT_EQ(HealthOf(player()).MaxHealth, rules.playerHealth);

    // Adds a new enemy on each call and reads the damage its gun was given, so each result belongs
    // to the lesson set just before it.
    const auto damageOfNewEnemy = [&] { return MotorOf(AddDummy(Ahead(9))).Weapon.Gun()->Damage; };
    level().lesson = TutorialStates::Shoot;
    EXPECT_EQ(damageOfNewEnemy(), 0);
    level().lesson = TutorialStates::Off;
    EXPECT_EQ(damageOfNewEnemy(), 7);
    EXPECT_EQ(HealthOf(AddDummy(Ahead(12))).Health, level().level.enemyHealth);
}

TEST_F(PlayerTest, AutoFireShootsAtRivalsOnly) {
    Open(ModeKind::TeamMatch).Begin();
    // onAutoFire is a toggle: this call turns automatic fire on, the next turns it off with the
    // rival still in the sights, and the third turns it on again for the look at empty sky.
    hud().autoFireController->onAutoFire();
    const Object& mate = AddDummy(Ahead(10, -5));
    mate.Get<Actor>()->Side = kPlayerSide;
    const Object& rival = AddDummy(Ahead(10, 5));
    // Enough health to outlast a second of fire, so the rival is still a target when the toggle is
    // tested.
    HealthOf(rival).Health = HealthOf(rival).MaxHealth = 1000;
    // Bound by reference, so each check below reads the present input and not the value at this
    // point.
    const bool& isFiring = player().Get<ThirdPersonController>()->FireInput;
    RunFor(1.5f);

    AimAt(mate.position() + kUp);
    EXPECT_FALSE(isFiring);
    AimAt(rival.position() + kUp);
    RunFor(1);
    EXPECT_LT(HealthOf(rival).Health, 1000);
    hud().autoFireController->onAutoFire();
    Step(5);
    EXPECT_FALSE(isFiring);

    hud().autoFireController->onAutoFire();
    AimAt(Ahead(30) + kUp * 9.0f);
    EXPECT_FALSE(isFiring);
}

TEST_F(PlayerTest, SightingARivalEndsTheSwipeLesson) {
    Open().lesson = TutorialStates::SwipeTutorial;
    level().Begin();
    const Object& rival = AddDummy(Ahead(10, 6));
    RunFor(1.5f);
    EXPECT_EQ(level().lesson, TutorialStates::SwipeTutorial);
    AimAt(rival.position() + kUp);
    EXPECT_EQ(level().lesson, TutorialStates::Shoot);
}

TEST_F(PlayerTest, ControlsFollowTheLessonTheWeaponAndTheMode) {
    Open();
    PlayerControlsManager& controls = *hud().playerControlsManager;
    controls.forTutorialState(level().lesson = TutorialStates::SwipeTutorial);
    controls.setupControls();
    EXPECT_THAT(ShownControls(), UnorderedElementsAre("SwipePad"));

    controls.forTutorialState(level().lesson = TutorialStates::Off);
    controls.showMeeleControls = true;
    controls.setupControls();
    EXPECT_THAT(ShownControls(), UnorderedElementsAre("SwipePad", "Joystick", "Fire", "Fire2", "Jump", "Use"));

    level().posesAs = ModeKind::Cover;
    controls.showMeeleControls = false;
    // ForLastKill holds for one setupControls: the first call after it shows nothing, the second
    // brings back the controls of a cover level, which has Reload but no pad, joystick, Jump or
    // Use.
    controls.ForLastKill();
    controls.setupControls();
    EXPECT_THAT(ShownControls(), testing::IsEmpty());
    controls.setupControls();
    EXPECT_THAT(ShownControls(), UnorderedElementsAre("Fire", "Fire2", "Reload"));
}

class TheChangeButton : public PlayerTest, public testing::WithParamInterface<ModeKind> {};

TEST_P(TheChangeButton, ShowsTheGunInHandWhereverAPlayerMayChangeGun) {
    Open(GetParam()).Begin();
    RunFor(2.5f);
    PlayerControlsManager& controls = *hud().playerControlsManager;
    EXPECT_EQ(controls.changeWeapon->activeSelf(), GetParam() != ModeKind::TeamMatch);
    const ui::Sprite& icon = MotorOf(player()).ActiveWeapon().weaponIcon;
    // An empty icon would match an empty image, so the comparison below means something only if
    // the weapon has one.
    ASSERT_TRUE(icon);
    EXPECT_EQ(controls.weaponImage->sprite, icon);
}

INSTANTIATE_TEST_SUITE_P(Modes, TheChangeButton,
                         testing::Values(ModeKind::Story, ModeKind::Maze, ModeKind::Cover, ModeKind::RoofTop,
                                         ModeKind::TeamMatch));

// The change button's gun sits on a pale backing of its own, which must keep inside the circle as the symbols do.
TEST_P(TheChangeButton, KeepsItsPicturesInsideItsCircleAsEveryRoundButtonDoes) {
    Open(GetParam()).Begin();
    RunFor(2.5f);
    std::vector<std::string> checked;
    for (const Ref<ui::TouchButton>& button : level().hud.controls->GetAllInTree<ui::TouchButton>()) {
        const Rect disc = button->object().Get<ui::Frame>()->ScreenRect();
        for (const Ref<ui::Image>& picture : button->object().GetAllInTree<ui::Image>()) {
            // The button's own image fills the whole frame, and the corners of a square lie about
            // 1.41 radii from its centre, so it would fail a check meant for the pictures on top.
            if (&picture->object() == &button->object()) continue;
            const Rect drawn = picture->object().Get<ui::Frame>()->ScreenRect();
            for (const Vec2 corner :
                 {drawn.min, drawn.max, Vec2(drawn.min.x, drawn.max.y), Vec2(drawn.max.x, drawn.min.y)}) {
                EXPECT_LE(Length(corner - disc.centre()), disc.size().x / 2)
                    << button->button << ": " << picture->object().name();
            }
        }
        checked.push_back(button->button);
    }
    // Without this the test would pass if no button had been found at all. A team match is exempt
    // because the change button, Use, is hidden there.
    if (GetParam() != ModeKind::TeamMatch) {
        EXPECT_THAT(checked, testing::Contains("Use"));
    }
}

TEST_F(PlayerTest, TheGrenadeButtonThrowsOnceAndComesBack) {
    Open().Begin();
    RunFor(1.5f);
    int throws = 0;
    hud().onGrenadeBtn();
    hud().onGrenadeBtn();
    bool wasThrowing = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            const bool isThrowing = MotorOf(player()).IsThrowingGrenade();
            throws += isThrowing && !std::exchange(wasThrowing, isThrowing);
            return hud().playerControlsManager->grenade->activeSelf();
        },
        5));
    EXPECT_EQ(throws, 1);
}

TEST_F(PlayerTest, TheHealthOfferNeedsLowHealthAndAnAdvert) {
    Open();
    RunFor(3);
    PlayerHealthBar& bar = *hud().playerHealthBar;
    bar.btnHealthKit = NewObject("Offer");
    // The limit is just under half: 0.5 gets no offer, 0.49 does. The last value, 0.8, shows that
    // an offer already made is withdrawn when health rises.
    for (const auto& [fill, offered] : {std::pair{0.5f, false}, {0.49f, true}, {0.8f, false}}) {
        bar.updatePlayerHealthBar(fill);
        EXPECT_EQ(bar.btnHealthKit->activeSelf(), offered) << fill;
    }
}

TEST_F(PlayerTest, RespawningWaitsForTheCountInRealTime) {
    Open(ModeKind::TeamMatch).isPlayerDead = true;
    RespawanSplash& splash = *hud().respawanSplash;
    // With the scale at 0 a count in game time would never move, so the progress below comes from
    // real time. The two tries sit on either side of 2 seconds: at 1.9 the revival is refused, at
    // 2.1 it goes through.
    Time::SetScale(0);
    splash.doRespawnSplash();
    RunFor(1.9f);
    splash.doRevive();
    EXPECT_TRUE(level().isPlayerDead);
    EXPECT_EQ(splash.countDownText->text, "2");
    RunFor(0.2f);
    splash.doRevive();
    EXPECT_FALSE(level().isPlayerDead || splash.blocker->activeSelf());
}

TEST_F(PlayerTest, PausingWithNoMenuToOpenLoadsTheSceneAgain) {
    // The counter is shared because Scenes stores the builder, which may outlive this function; a
    // reference to a local could dangle.
    const auto builds = std::make_shared<int>(0);
    Scenes::Define("Yard", [builds] { ++*builds; });
    Scenes::Load("Yard");
    Step(2);
    Open();
    hud().uiLink = nullptr;
    hud().onPauseBtn();
    Step(2);
    // One build comes from Load and one from the pause button, which loads the scene again because
    // uiLink is null.
    EXPECT_EQ(*builds, 2);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(PlayerTest, TheMapTurnsWithTheViewAndKeepsFarRivalsOnItsRim) {
    Open().Begin();
    Object& rival = AddDummy(Ahead(40));
    const MapCanvasController& map = *hud().mapCanvasController;
    const auto blip = [&] { return map.blipTemplate->parent()->child(1); };
    // The view turns to a point 500 m to the right, so the rival, 40 m along the old forward axis,
    // is now on the left. Its blip belongs near x = -radius and y = 0, held at the rim because the
    // rival is beyond the map's reach.
    AimAt(Ahead(0, 500));
    const Vec2 place = blip()->Get<ui::Frame>()->position;
    EXPECT_NEAR(place.x, -map.radius, 8);
    EXPECT_NEAR(place.y, 0, 3);

    Kill(rival);
    Step(2);
    EXPECT_FALSE(blip()->activeSelf());
}

TEST_F(PlayerTest, TheMapShowsTheObstaclesOnTheFloorUnderAPlayerWhoHangsAboveItAndCoverApartFromWalls) {
    Open().Begin();
    NewObject("Crate", {}, Ahead(6) + kUp * 0.5f)->Add<BoxCollider>(Vec3(2, 1, 3));
    NewObject("Wall", {}, Ahead(0, 8) + kUp * 2.0f)->Add<BoxCollider>(Vec3(5, 4, 1));
    const MapCanvasController& map = *hud().mapCanvasController;
    // Within a few canvas units: fills are drawn a little larger to close the seams between neighbours.
    const auto shown = [&](const Ref<Object>& kind, Vec2 metres, float grown) {
        // Radius over radarDistance gives canvas units per metre. The float is added to both
        // sides, so a rim that sticks out by rimWidth at each edge passes in twice that width.
        const Vec2 expected = metres * (map.radius / map.radarDistance) + grown;
        return std::ranges::any_of(kind->parent()->children(), [&](const Object* widget) {
            const Vec2 size = widget->Get<ui::Frame>()->size;
            return widget->activeSelf() && glm::all(glm::lessThan(glm::abs(size - expected), Vec2(2.5f)));
        });
    };
    struct Case {
        const char* name;
        Vec2 footprint;
        Ref<Object> drawnAs;
        Ref<Object> notAs;
    };
    const Case cases[] = {{"crate", {2, 3}, map.coverTemplate, map.obstacleTemplate},
                          {"wall", {5, 1}, map.obstacleTemplate, map.coverTemplate}};
    for (const float height : {0.0f, 6.0f}) {
        for (int frame = 0; frame < 3; ++frame) {
            // The position is set again before each frame, or the player would fall from 6 m while
            // the map catches up.
            player().SetPosition(Ahead(0) + kUp * height);
            Step();
        }
        for (const Case& shape : cases) {
            EXPECT_TRUE(shown(shape.drawnAs, shape.footprint, 0)) << shape.name << " at " << height;
            EXPECT_FALSE(shown(shape.notAs, shape.footprint, 0)) << shape.name << " at " << height;
            EXPECT_TRUE(shown(map.rimTemplate, shape.footprint, 2 * map.rimWidth)) << shape.name << " at " << height;
        }
    }
}

TEST_F(PlayerTest, AMouseSweepTurnsTheViewRoundScaledByTheSavedSensitivity) {
    constexpr float kSweep = 1200;
    constexpr int kFrames = 40;
    Open().Begin();
    Input::FeedKey(ui::kPointerKey, true);
    Step();
    Input::FeedKey(ui::kPointerKey, false);
    Step();
    ASSERT_TRUE(Input::pointerLocked());
    const ThirdPersonCamera& camera = *level().gameplayCamera->Get<ThirdPersonCamera>();
    PlayerControlsManager& controls = *hud().playerControlsManager;
    // The turn in degrees is sweep times sensitivity times 1.5, so 1200 at 0.2 gives 360, and the
    // other two follow in proportion.
    for (const auto& [sensitivity, turn] : {std::pair{0.2f, 360.0f}, {0.4f, 720.0f}, {0.1f, 180.0f}}) {
        ShootingConstants::setSensativity(sensitivity);
        // The manager is switched off and on after the value is saved, so the case tested is a
        // sensitivity taken up on enabling.
        controls.SetEnabled(false);
        controls.SetEnabled(true);
        const float start = camera.Horizontal;
        for (int frame = 0; frame < kFrames; ++frame) {
            Input::FeedMouseMove({}, {kSweep / kFrames, 0});
            Step();
        }
        Step();
        EXPECT_NEAR(camera.Horizontal - start, turn, 1) << "at " << sensitivity;
    }
}

TEST_F(PlayerTest, TheCameraStartsFacingTheFarthestWall) {
    Open().Begin();
    // Walls already in the level lose their tag, which leaves the three built here as the
    // candidates.
    for (const Ref<Object>& fence : FindAllTagged("Wall")) fence->SetTag("");
    // The walls stand 3 m in front, 5 m to the right and 12 m to the left. Left is the farthest,
    // and a yaw counted clockwise from forward makes that 270 degrees.
    for (const auto& [place, size] :
         {std::pair{Ahead(3), Vec3(30, 9, 1)}, {Ahead(0, 5), Vec3(1, 9, 30)}, {Ahead(0, -12), Vec3(1, 9, 30)}}) {
        const Ref<Object> wall = NewObject("Wall", {}, place);
        wall->SetTag("Wall");
        wall->Add<BoxCollider>(size);
    }
    level().gameplayCamera->Get<Characters::PlayerStartingDirectionSetter>()->SetEnabled(true);
    RunFor(0.5f);
    EXPECT_NEAR(Repeat(level().gameplayCamera->Get<ThirdPersonCamera>()->Horizontal, 360), 270, 0.1f);
}

}  // namespace
}  // namespace zv
